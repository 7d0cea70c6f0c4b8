// The Win32 handle types of the platform layer. A handle is a number drawn from one process-wide
// counter and is never a pointer to anything: a stale or forged handle is looked up, found missing
// and refused, instead of being followed into freed memory.
#pragma once

#include "platform/core/export.h"
#include "platform/core/win_types.h"

struct HANDLE__;
struct HWND__;
struct HINSTANCE__;
struct HICON__;
struct HBRUSH__;
struct HMENU__;

using HANDLE = HANDLE__*;
using HWND = HWND__*;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
using HICON = HICON__*;
using HCURSOR = HICON;
using HBRUSH = HBRUSH__*;
using HMENU = HMENU__*;
using HGLOBAL = HANDLE;
using ATOM = WORD;
using LONG_PTR = std::intptr_t;

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

namespace velk
{

// A fresh handle value, unique for the life of the process (never 0, never reused).
VELK_GENERAL_API std::uintptr_t NewHandleValue() noexcept;

template <typename H> H HandleFromValue(std::uintptr_t value) noexcept
{
    return reinterpret_cast<H>(value);
}

template <typename H> std::uintptr_t HandleValue(H handle) noexcept
{
    return reinterpret_cast<std::uintptr_t>(handle);
}

} // namespace velk
