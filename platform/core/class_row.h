// A row of a class registry names its class once: VELK_CLASS_ROW(Row, C, args...) is Row<C>(name,
// args...). The name is C's run-time class name where C declares one itself (DECLARE_DYNAMIC), so
// that the registry and IsKindOf can never spell it two ways; else the class's own token.
#pragma once

#include <type_traits>

namespace velk
{

// A class that declares its own run-time class (not one inherited from a base).
template <class C>
concept OwnRuntimeClass = std::is_same_v<typename C::RuntimeClassOwner, C>;

template <class C> constexpr const char* ClassRowName(const char* token)
{
    if constexpr (OwnRuntimeClass<C>)
        return C::ThisRuntimeClass()->m_lpszClassName;
    else
        return token;
}

} // namespace velk

#define VELK_CLASS_ROW(row, cls, ...) row<cls>(::velk::ClassRowName<cls>(#cls) __VA_OPT__(, ) __VA_ARGS__)
