// The process-wide error handler: the trace ring, the nesting level, the error status, the error
// file "velk.err", the trace switches and BuildString. Modules use these through general/trace.h;
// the plain operations are for the main program's start-up and exit, and for tests.
#pragma once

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

    void ErrorHandlerCreate(int type, const char* path) noexcept;
    void ErrorHandlerDelete() noexcept;
    bool ErrorHandlerExists() noexcept;
    int GetErrorHandlerType() noexcept;

    void StoreEnter(const char* sourceFile, int line, const char* functionName) noexcept;
    void StoreReturn(const char* sourceFile, int line) noexcept;
    void StoreError(int kind, const char* sourceFile, int line, const char* text) noexcept;
    void IncreaseLevel() noexcept;
    void DecreaseLevel() noexcept;
    int GetErrorStatus() noexcept;
    void ClearErrorStatus() noexcept;

    void RaiseError(const char* text) noexcept;
    void RaiseInternalError(int index) noexcept;
    void LogError(int kind, const char* sourceFile, int line, const char* text) noexcept;
    void LogInternalError(int kind, const char* sourceFile, int line, int index) noexcept;
    void LogStoredMessages() noexcept;
    void LogErrorWithOnlyMsg(const char* text) noexcept;
    void LogResultAndReason(int kind, int code, const CString& text) noexcept;

    void EnableVelkTraces(unsigned char on) noexcept;
    unsigned char IsVelkTracesEnabled() noexcept;
    void EnableTraces(unsigned char on) noexcept;
    unsigned char TracesEnabled() noexcept;

    // Formats into this thread's shared buffer (999 characters at most) and returns it; the result is
    // used before the next call on the same thread.
    char* BuildString(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));

} // extern "C"

namespace velk
{

// The nesting level as it stands (for tests and diagnostics).
int GetNestingLevel();

// Back to the start state of a freshly loaded library: no handler, type 0, level and status 0, the
// ring empty, both switches off. The error file is closed.
void ResetErrorHandler();

} // namespace velk
