// The process-wide error handler: the trace ring, the nesting level, the error status, the error
// file "velk.err", the trace switches and BuildString. Modules use these through general/trace.h;
// the plain operations are for the main program's start-up and exit, and for tests.
#pragma once

#include "platform/core/export.h"

class CString;

// Kinds of trace entries; the labels are written to the error file.
enum TraceKind : int
{
    TRACE_REQUIRE_FAILED = 0,
    TRACE_CHECK_FAILED = 1,
    TRACE_ENSURE_FAILED = 2,
    TRACE_ERROR_RAISED = 3,
    TRACE_FALL_THROUGH_ERROR = 4,
    TRACE_ENTERING = 5,
    TRACE_LEAVING = 6,
    TRACE_MESSAGE = 7,
};

// Indices of the internal-error texts.
enum InternalErrorIndex : int
{
    INTERNAL_ERROR_MONITOR_FILE = 0,
    INTERNAL_ERROR_IDB_FILE = 1,
    INTERNAL_ERROR_CONFIGURATION_FILE = 2,
    INTERNAL_ERROR_WRITE_FILE = 3,
};

// Exported under their plain names, without C++ decoration, so that every module and every tool
// finds them by name. None of them throws.
extern "C"
{

    VELK_GENERAL_API void ErrorHandlerCreate(int type, const char* path) noexcept;
    VELK_GENERAL_API void ErrorHandlerDelete() noexcept;
    VELK_GENERAL_API bool ErrorHandlerExists() noexcept;
    VELK_GENERAL_API int GetErrorHandlerType() noexcept;

    VELK_GENERAL_API void StoreEnter(const char* sourceFile, int line, const char* functionName) noexcept;
    VELK_GENERAL_API void StoreReturn(const char* sourceFile, int line) noexcept;
    VELK_GENERAL_API void StoreError(int kind, const char* sourceFile, int line, const char* text) noexcept;
    VELK_GENERAL_API void IncreaseLevel() noexcept;
    VELK_GENERAL_API void DecreaseLevel() noexcept;
    VELK_GENERAL_API int GetErrorStatus() noexcept;
    VELK_GENERAL_API void ClearErrorStatus() noexcept;

    VELK_GENERAL_API void RaiseError(const char* text) noexcept;
    VELK_GENERAL_API void RaiseInternalError(int index) noexcept;
    VELK_GENERAL_API void LogError(int kind, const char* sourceFile, int line, const char* text) noexcept;
    VELK_GENERAL_API void LogInternalError(int kind, const char* sourceFile, int line, int index) noexcept;
    VELK_GENERAL_API void LogStoredMessages() noexcept;
    VELK_GENERAL_API void LogErrorWithOnlyMsg(const char* text) noexcept;
    VELK_GENERAL_API void LogResultAndReason(int kind, int code, const CString& text) noexcept;

    VELK_GENERAL_API void EnableVelkTraces(unsigned char on) noexcept;
    VELK_GENERAL_API unsigned char IsVelkTracesEnabled() noexcept;
    VELK_GENERAL_API void EnableTraces(unsigned char on) noexcept;
    VELK_GENERAL_API unsigned char TracesEnabled() noexcept;

    // Formats into this thread's shared buffer (999 characters at most) and returns it; the result is
    // used before the next call on the same thread.
    VELK_GENERAL_API char* BuildString(const char* format, ...) noexcept
        __attribute__((format(printf, 1, 2)));

} // extern "C"

namespace velk
{

// The nesting level as it stands (for tests and diagnostics).
VELK_GENERAL_API int GetNestingLevel();

// Told the name of every traced function as it is entered, on the entering thread, while it is set
// and the handler exists; nullptr for none. For tests that record which functions an operation calls.
using FrameObserver = void (*)(const char* functionName);
VELK_GENERAL_API void SetFrameObserver(FrameObserver observer) noexcept;

// Back to the start state of a freshly loaded library: no handler, type 0, level and status 0, the
// ring empty, both switches off, no frame observer. The error file is closed.
VELK_GENERAL_API void ResetErrorHandler();

} // namespace velk
