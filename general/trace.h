// The trace frame every traced function of the system opens, and the macros for its conditions,
// errors, trace messages and data dumps. This is the only way modules talk to the error handler
// on the normal path; the handler's plain operations stand in error_handler.h.
//
// A traced function looks like this:
//
//     bool CFoo::Load(const char* name)
//     {
//         VELK_TRACE_FUNCTION("CFoo::Load()");
//         if (!VELK_REQUIRE(name != NULL))
//             VELK_ERROR_RETURN(false);
//         Parse(name);
//         if (VELK_FAILED())
//             VELK_ERROR_RETURN(false);
//         VELK_RETURN(true);
//     }
//
// Every exit goes through VELK_RETURN or VELK_ERROR_RETURN so that its own line is recorded in the
// "Leaving" entry. Falling off the end of a function records the line of the prologue.
//
// Faults found in outside data (a file, a station reply, a peer's message, a user's entry) are
// reported with VELK_DATA_ERROR or VELK_INTERNAL_ERROR: the error status becomes 2, the function
// that owns the operation turns it into a failure result (VELK_ERROR_RETURN_RECOVER), and the program
// goes on. VELK_RAISE and the failed conditions set status 1, which ends the application at the
// outermost exit: keep them for programming faults.
#pragma once

#include "general/error_handler.h"
#include "platform/core/export.h"

#include <atomic>

#ifndef __FILE_NAME__
#error "the trace frame needs __FILE_NAME__ (gcc 12 or clang 9 and later)"
#endif

// The base name of the source file, a literal that lives for the whole run.
#define VELK_SOURCE_FILE __FILE_NAME__

// True while the error handler exists. Every frame tests it in line, so that a function traced while
// there is no handler costs no more than a load; only a frame that records anything calls the handler.
extern VELK_GENERAL_API std::atomic<bool> g_errorHandlerExists;
// The error status (GetErrorStatus), read in line by every status test.
extern VELK_GENERAL_API std::atomic<int> g_errorStatus;

namespace velk
{

// The trace marker of handler type 1: a flag and the function's name, held inside the frame so
// that opening a frame never allocates. The name is written only when the marker is set, so a frame
// does not clear 100 bytes on every call.
struct TraceMarker
{
    char flag = 0;
    char name[100];
};

class VELK_GENERAL_API TraceFrame
{
public:
    TraceFrame(const char* sourceFile, int line, const char* functionName) noexcept
        : m_sourceFile(sourceFile), m_exitLine(line),
          m_traced(g_errorHandlerExists.load(std::memory_order_acquire)), m_hasMarker(false)
    {
        if (m_traced)
            Enter(functionName);
    }
    // The frame of a step that cannot fail: it records nothing inside a caller's frame with no error
    // pending (InsideSoundFrame), where the caller's frame stands for it.
    struct QuietWhereSound
    {
    };
    TraceFrame(const char* sourceFile, int line, const char* functionName, QuietWhereSound) noexcept;
    ~TraceFrame()
    {
        if (m_traced)
            Leave();
    }

    TraceFrame(const TraceFrame&) = delete;
    TraceFrame& operator=(const TraceFrame&) = delete;

    // Records the line of the exit that is about to be taken.
    void ExitAt(int line) noexcept { m_exitLine = line; }

    // The error section: reached with no error pending it reports a "Fall through error".
    void ErrorSection(int line) noexcept;

    const char* SourceFile() const noexcept { return m_sourceFile; }

private:
    void Enter(const char* functionName) noexcept;
    void Leave() noexcept;

    const char* m_sourceFile;
    int m_exitLine;
    bool m_traced;
    bool m_hasMarker;
    TraceMarker m_marker;
};

// True when the handler exists and an error status is pending: the test after each call that can fail.
inline bool ErrorPending() noexcept
{
    return g_errorHandlerExists.load(std::memory_order_acquire) &&
           g_errorStatus.load(std::memory_order_acquire) != 0;
}

// True inside a caller's frame with no error pending: there a step that cannot fail may run without a
// frame of its own, since the caller's frame stands for it in the trace and at the outermost exit.
inline bool InsideSoundFrame() noexcept
{
    return GetNestingLevel() > 0 && !ErrorPending();
}

inline TraceFrame::TraceFrame(const char* sourceFile, int line, const char* functionName,
                              QuietWhereSound) noexcept
    : m_sourceFile(sourceFile), m_exitLine(line),
      m_traced(g_errorHandlerExists.load(std::memory_order_acquire) && !InsideSoundFrame()),
      m_hasMarker(false)
{
    if (m_traced)
        Enter(functionName);
}

// Reports a failed Require (0), Check (1) or Ensure (2) condition, or an explicit error (3):
// RaiseError, LogError, LogStoredMessages. Always returns false so it can close a condition expression.
VELK_GENERAL_API bool ReportError(int kind, const char* sourceFile, int line, const char* text) noexcept;

// Reports an internal error by its text index: RaiseInternalError, LogInternalError, LogStoredMessages.
VELK_GENERAL_API void ReportInternalError(const char* sourceFile, int line, int index) noexcept;

// Reports a fault in outside data with its own text on the internal-error road: the box shows the
// text under the caption "Internal Error", the error file gets a block of the given kind (a failed
// Require, Check or Ensure, or by default "Error raised") with the text, the status becomes 2.
// Returns false.
VELK_GENERAL_API bool ReportDataError(const char* sourceFile, int line, const char* text,
                                      int kind = 3) noexcept;

// A trace message: stored in the ring, and written at once when the Velk-traces switch is on.
VELK_GENERAL_API void TraceMessage(const char* sourceFile, int line, const char* text) noexcept;

// A data-dump line, written only when the traces switch is on.
VELK_GENERAL_API void DumpData(const char* text) noexcept;
// The bytes of one link data unit as dump lines: each byte in decimal and a blank, 20 bytes a line,
// each line in "[ " and "]", the last closed by "];". Written only when the traces switch is on.
VELK_GENERAL_API void DumpBytes(const unsigned char* data, int length) noexcept;

// Clears an internal error (status 2) so that it becomes the caller's failure result; a raised
// error (status 1) stays. Returns true when there was an internal error.
VELK_GENERAL_API bool RecoverInternalError() noexcept;

} // namespace velk

#define VELK_TRACE_FUNCTION(functionText)                                                                    \
    ::velk::TraceFrame velk_frame_(VELK_SOURCE_FILE, __LINE__, functionText)

// The frame of a function that cannot fail, quiet where a caller's sound frame stands for it.
#define VELK_TRACE_LOOKUP(functionText)                                                                      \
    ::velk::TraceFrame velk_frame_(VELK_SOURCE_FILE, __LINE__, functionText,                                 \
                                   ::velk::TraceFrame::QuietWhereSound{})

#define VELK_RETURN(...)                                                                                     \
    do                                                                                                       \
    {                                                                                                        \
        velk_frame_.ExitAt(__LINE__);                                                                        \
        return __VA_ARGS__;                                                                                  \
    } while (0)

// Takes the error section and returns through it.
#define VELK_ERROR_RETURN(...)                                                                               \
    do                                                                                                       \
    {                                                                                                        \
        velk_frame_.ErrorSection(__LINE__);                                                                  \
        return __VA_ARGS__;                                                                                  \
    } while (0)

// The same for a function that turns an internal error into its failure result.
#define VELK_ERROR_RETURN_RECOVER(...)                                                                       \
    do                                                                                                       \
    {                                                                                                        \
        velk_frame_.ErrorSection(__LINE__);                                                                  \
        ::velk::RecoverInternalError();                                                                      \
        return __VA_ARGS__;                                                                                  \
    } while (0)

// The exit of a failed operation. While an error status is pending the error section records it;
// once the frame of the operation that reported the fault has cleared it (as every frame at the
// outermost level does), the failure travels on as the plain failure result, so that a recoverable
// fault never turns into a "Fall through error" on its way up.
#define VELK_FAILURE_RETURN(...)                                                                             \
    do                                                                                                       \
    {                                                                                                        \
        if (VELK_FAILED())                                                                                   \
            VELK_ERROR_RETURN(__VA_ARGS__);                                                                  \
        VELK_RETURN(__VA_ARGS__);                                                                            \
    } while (0)

// The error section for functions that clean up before they return.
#define VELK_ERROR_SECTION() velk_frame_.ErrorSection(__LINE__)

#define VELK_FAILED() (::velk::ErrorPending())

// Conditions evaluate to true when they hold; a false one is reported with its own text.
#define VELK_REQUIRE(cond)                                                                                   \
    (static_cast<bool>(cond) || ::velk::ReportError(0, VELK_SOURCE_FILE, __LINE__, #cond))
#define VELK_CHECK(cond)                                                                                     \
    (static_cast<bool>(cond) || ::velk::ReportError(1, VELK_SOURCE_FILE, __LINE__, #cond))
#define VELK_ENSURE(cond)                                                                                    \
    (static_cast<bool>(cond) || ::velk::ReportError(2, VELK_SOURCE_FILE, __LINE__, #cond))
// The same with a condition text given apart, where the written condition differs from its text.
#define VELK_REQUIRE_TEXT(cond, text)                                                                        \
    (static_cast<bool>(cond) || ::velk::ReportError(0, VELK_SOURCE_FILE, __LINE__, text))

#define VELK_RAISE(text) ((void)::velk::ReportError(3, VELK_SOURCE_FILE, __LINE__, (text)))
#define VELK_INTERNAL_ERROR(index) ::velk::ReportInternalError(VELK_SOURCE_FILE, __LINE__, (index))
#define VELK_DATA_ERROR(text) ((void)::velk::ReportDataError(VELK_SOURCE_FILE, __LINE__, (text)))
// Conditions over outside data: written with their own kind, but on the internal-error road, so that
// a fault of a file or a peer never ends the program.
#define VELK_DATA_REQUIRE_TEXT(cond, text)                                                                   \
    (static_cast<bool>(cond) || ::velk::ReportDataError(VELK_SOURCE_FILE, __LINE__, text, 0))
#define VELK_DATA_CHECK_TEXT(cond, text)                                                                     \
    (static_cast<bool>(cond) || ::velk::ReportDataError(VELK_SOURCE_FILE, __LINE__, text, 1))
#define VELK_DATA_CHECK(cond)                                                                                \
    (static_cast<bool>(cond) || ::velk::ReportDataError(VELK_SOURCE_FILE, __LINE__, #cond, 1))
#define VELK_DATA_ENSURE(cond)                                                                               \
    (static_cast<bool>(cond) || ::velk::ReportDataError(VELK_SOURCE_FILE, __LINE__, #cond, 2))
#define VELK_TRACE_MSG(text) ::velk::TraceMessage(VELK_SOURCE_FILE, __LINE__, (text))
#define VELK_DUMP(text) ::velk::DumpData(text)
