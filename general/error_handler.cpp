// The process-wide error handler: trace ring, nesting level, error status, the error file and the
// trace frame behind general/trace.h.
//
// A frame runs on every call of thousands of functions, from several threads, so its path is kept to
// a few atomic operations and no lock: the ring lives in static storage (no allocation, and a thread
// still inside a frame when the handler is deleted never touches freed memory), each append takes its
// slot with one atomic step on the write position (two threads never share a slot), and the level
// changes in that same step: both live in one word, so that opening a frame takes one atomic
// read-modify-write and closing it one (a compare-and-swap, for the clamp at 0 and the outermost
// exit). The word every frame writes sits on a cache line of its own, apart from those every frame
// reads. Everything that formats or writes is off that path and happens only when an error is
// reported.
#include "general/error_handler.h"

#include "general/internal/log_text.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/clock.h"
#include "platform/core/cstring.h"
#include "platform/core/messages.h"
#include "platform/core/safe_save.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

// On a cache line that frames only read: every frame and every status test reads them.
alignas(64) std::atomic<bool> g_errorHandlerExists{false};
std::atomic<int> g_errorStatus{0};

namespace
{

constexpr int kRingSize = 100;
constexpr int kStoredTextLength = 200; // StoreError keeps this much of a text
constexpr int kEntryTextLength = 203;  // LogError copies this much into its entry
constexpr int kTextWords = 26;         // 208 bytes: room for 203 characters and the terminator
constexpr int kLineLimit = 299;        // an assembled line after the time stamp, line end included
constexpr int kDumpTextLimit = 298;    // the text of a data-dump line
constexpr int kRaiseTextLimit = 181;   // the caller's text in the box of a raised error (type 1)
constexpr int kInternalBoxLimit = 99;  // the box text of an internal error
constexpr int kMaxIndentUnits = 50;
constexpr unsigned kMaxWrittenLevel = 20; // entries at this level or deeper are not written
constexpr int kBuildStringSize = 1000;

const char* const kInternalErrorTexts[] = {
    "An error has been detected in a monitor file",
    "An error has been detected in an IDB file",
    "An error has been detected in a configuration file",
    "Could not write to file",
};
// No caller passes an index outside the table; one that does must not read past it.
const char* const kUnknownInternalErrorText = "An unknown internal error has occurred";

const char* InternalErrorText(int index)
{
    constexpr int count = static_cast<int>(sizeof(kInternalErrorTexts) / sizeof(kInternalErrorTexts[0]));
    return index >= 0 && index < count ? kInternalErrorTexts[index] : kUnknownInternalErrorText;
}

// The entry as the writer formats it.
struct TraceEntry
{
    int kind = 0;
    const char* sourceFile = nullptr;
    int line = 0;
    char text[kTextWords * 8] = {};
    const char* functionName = nullptr;
    int level = 0;
};

// One ring slot. Every field is a relaxed atomic so that threads appending and a traceback reading
// never race; an entry read while another thread overwrites it may mix the two, which a traceback of
// concurrent calls can live with. Slots start on cache lines of their own, so that threads filling
// neighbouring slots do not slow each other.
struct alignas(64) RingSlot
{
    std::atomic<int> kind{0};
    std::atomic<const char*> sourceFile{nullptr};
    std::atomic<int> line{0};
    std::atomic<std::uint64_t> text[kTextWords] = {};
    std::atomic<const char*> functionName{nullptr};
    std::atomic<int> level{0};
};

struct HandlerState
{
    // Read by every frame, written seldom.
    std::atomic<int> type{0};
    std::atomic<DWORD> creatorThread{0};
    std::atomic<unsigned char> velkTraces{0};
    std::atomic<unsigned char> traces{0};
    // Written by every frame, on its own cache line: the nesting level in the low kLevelBits bits and
    // the write position above them. The position counts appends since the ring was cleared; at 48
    // bits it does not wrap in any run (2^48 appends), so the oldest slot is always position % size.
    // The level is bounded by the stack: 2^16 nested frames take more than a thread's stack holds.
    alignas(64) std::atomic<std::uint64_t> cursor{0};

    // The error file; its lock keeps a write from meeting the close of a delete on another thread.
    std::mutex fileLock;
    FILE* file = nullptr;
    std::string path;

    RingSlot ring[kRingSize];
};

constexpr int kLevelBits = 16;
constexpr std::uint64_t kLevelMask = (std::uint64_t(1) << kLevelBits) - 1;
constexpr std::uint64_t kOneAppend = std::uint64_t(1) << kLevelBits;

constexpr int LevelOf(std::uint64_t cursor) noexcept
{
    return static_cast<int>(cursor & kLevelMask);
}

constexpr std::uint64_t PositionOf(std::uint64_t cursor) noexcept
{
    return cursor >> kLevelBits;
}

HandlerState g_handler;
std::atomic<velk::FrameObserver> g_frameObserver{nullptr};

bool HandlerExists() noexcept
{
    return g_errorHandlerExists.load(std::memory_order_acquire);
}

void ClearRing() noexcept
{
    for (RingSlot& slot : g_handler.ring)
    {
        slot.kind.store(0, std::memory_order_relaxed);
        slot.sourceFile.store(nullptr, std::memory_order_relaxed);
        slot.line.store(0, std::memory_order_relaxed);
        for (auto& word : slot.text)
            word.store(0, std::memory_order_relaxed);
        slot.functionName.store(nullptr, std::memory_order_relaxed);
        slot.level.store(0, std::memory_order_relaxed);
    }
    g_handler.cursor.fetch_and(kLevelMask, std::memory_order_relaxed);
}

// The level back to 0, the position kept.
void ClearLevel() noexcept
{
    g_handler.cursor.fetch_and(~kLevelMask, std::memory_order_relaxed);
}

RingSlot& SlotAt(std::uint64_t cursor) noexcept
{
    return g_handler.ring[PositionOf(cursor) % kRingSize];
}

// Claims the slot the next append fills and moves the position on, in one step: two threads
// appending at once get two slots.
RingSlot& NextSlot() noexcept
{
    return SlotAt(g_handler.cursor.fetch_add(kOneAppend, std::memory_order_relaxed));
}

int CurrentLevel() noexcept
{
    return LevelOf(g_handler.cursor.load(std::memory_order_relaxed));
}

inline void FillEnter(RingSlot& slot, const char* sourceFile, int line, const char* functionName,
                      int level) noexcept
{
    slot.kind.store(TRACE_ENTERING, std::memory_order_relaxed);
    slot.sourceFile.store(sourceFile, std::memory_order_relaxed);
    slot.line.store(line, std::memory_order_relaxed);
    slot.functionName.store(functionName, std::memory_order_relaxed);
    slot.level.store(level, std::memory_order_relaxed);
}

inline void FillReturn(RingSlot& slot, const char* sourceFile, int line, int level) noexcept
{
    slot.kind.store(TRACE_LEAVING, std::memory_order_relaxed);
    slot.sourceFile.store(sourceFile, std::memory_order_relaxed);
    slot.line.store(line, std::memory_order_relaxed);
    slot.level.store(level, std::memory_order_relaxed);
}

void AppendError(int kind, const char* sourceFile, int line, const char* text) noexcept
{
    char copy[kTextWords * 8] = {};
    if (text)
        std::memcpy(copy, text, strnlen(text, kStoredTextLength));
    RingSlot& slot = NextSlot();
    slot.kind.store(kind, std::memory_order_relaxed);
    slot.sourceFile.store(sourceFile, std::memory_order_relaxed);
    slot.line.store(line, std::memory_order_relaxed);
    for (int i = 0; i < kTextWords; ++i)
    {
        std::uint64_t word;
        std::memcpy(&word, copy + i * 8, 8);
        slot.text[i].store(word, std::memory_order_relaxed);
    }
    slot.level.store(CurrentLevel(), std::memory_order_relaxed);
}

TraceEntry ReadSlot(const RingSlot& slot) noexcept
{
    TraceEntry entry;
    entry.kind = slot.kind.load(std::memory_order_relaxed);
    entry.sourceFile = slot.sourceFile.load(std::memory_order_relaxed);
    entry.line = slot.line.load(std::memory_order_relaxed);
    for (int i = 0; i < kTextWords; ++i)
    {
        const std::uint64_t word = slot.text[i].load(std::memory_order_relaxed);
        std::memcpy(entry.text + i * 8, &word, 8);
    }
    entry.text[sizeof(entry.text) - 1] = '\0';
    entry.functionName = slot.functionName.load(std::memory_order_relaxed);
    entry.level = slot.level.load(std::memory_order_relaxed);
    return entry;
}

// The outermost exit: a raised error ends the application here. The status is taken and cleared in
// one step, so that two threads leaving their outermost frames at once end it only once.
void LeaveOutermost() noexcept
{
    if (g_errorStatus.load(std::memory_order_acquire) != 0 &&
        g_errorStatus.exchange(0, std::memory_order_acq_rel) == 1)
    {
        if (g_handler.type.load(std::memory_order_relaxed) == 2)
            std::_Exit(1); // the error file is flushed after every write, so nothing is lost
        // The quit goes to the thread that created the handler, which runs the main loop, whichever
        // thread raised the error; its nested loops end on it too. A fatal error ends with exit code 1.
        PostThreadMessage(g_handler.creatorThread.load(std::memory_order_relaxed), WM_QUIT, 1, 0);
    }
}

// The cursor with the level one down, clamped at 0, and the position moved on by `appends`.
constexpr std::uint64_t Lowered(std::uint64_t cursor, std::uint64_t appends) noexcept
{
    const int level = LevelOf(cursor);
    return ((cursor & ~kLevelMask) + appends * kOneAppend) | std::uint64_t(level >= 2 ? level - 1 : 0);
}

// The level one up or down, and the position moved on by `appends` (the slots of the entries of the
// change) in the same step. Both answer the cursor as it was before the change.
inline std::uint64_t RaiseLevel(std::uint64_t appends) noexcept
{
    return g_handler.cursor.fetch_add(appends * kOneAppend + 1, std::memory_order_relaxed);
}

inline std::uint64_t LowerLevel(std::uint64_t appends) noexcept
{
    std::uint64_t cursor = g_handler.cursor.load(std::memory_order_relaxed);
    while (
        !g_handler.cursor.compare_exchange_weak(cursor, Lowered(cursor, appends), std::memory_order_relaxed))
    {
    }
    if (LevelOf(cursor) < 2)
        LeaveOutermost();
    return cursor;
}

// ---- writing the error file ----

using velk::AfterLastSeparator;
using velk::AppendTimeStamp;

// Appends `line` (which ends with its line end) cut so that it holds at most kLineLimit characters;
// a cut line keeps its line end.
void AppendLimitedLine(std::string& out, std::string line)
{
    if (static_cast<int>(line.size()) > kLineLimit)
    {
        line.resize(kLineLimit - 1);
        line += '\n';
    }
    out += line;
}

// The entry writer: appends the trace line or error block of one entry, or nothing for an entry too
// deep or of an unknown kind.
void FormatEntry(std::string& out, const TraceEntry& entry)
{
    if (static_cast<unsigned>(entry.level) >= kMaxWrittenLevel || entry.kind < 0 || entry.kind > 7)
        return;
    const char* file = entry.kind == TRACE_ERROR_RAISED ? (entry.sourceFile ? entry.sourceFile : "")
                                                        : AfterLastSeparator(entry.sourceFile);
    int units = entry.kind == TRACE_LEAVING ? (entry.level > 0 ? entry.level - 1 : 0) : entry.level;
    if (units > kMaxIndentUnits)
        units = kMaxIndentUnits;
    const std::string indent(static_cast<size_t>(units) * 2, ' ');
    const std::string place = " at line " + std::to_string(entry.line) + " in file " + file + "\n";

    switch (entry.kind)
    {
    case TRACE_ENTERING:
    case TRACE_LEAVING:
    case TRACE_MESSAGE:
    {
        std::string line = indent;
        if (entry.kind == TRACE_ENTERING)
            line += std::string("Entering ") + (entry.functionName ? entry.functionName : "");
        else if (entry.kind == TRACE_LEAVING)
            line += "Leaving";
        else
            line += std::string("Trace message : ") + entry.text;
        line += place;
        AppendTimeStamp(out);
        AppendLimitedLine(out, std::move(line));
        break;
    }
    default:
    {
        static const char* const labels[] = {"Require failed : ", "Check failed : ", "Ensure failed : ",
                                             "Error raised : ", "Fall through error : "};
        out += "\n*** ERROR MESSAGE ***\n";
        AppendLimitedLine(out, indent + labels[entry.kind] + entry.text + place);
        out += "*********************\n\n";
        break;
    }
    }
}

void WriteToErrorFile(const std::string& text)
{
    std::lock_guard<std::mutex> guard(g_handler.fileLock);
    if (!g_handler.file)
        return;
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), g_handler.file);
    std::fflush(g_handler.file);
}

// Builds one record and writes it in one go. A record that cannot be built (no memory) is dropped:
// reporting an error must never fail its caller.
template <class Build> void WriteRecord(Build build) noexcept
{
    try
    {
        std::string out;
        build(out);
        WriteToErrorFile(out);
    }
    catch (...)
    {
    }
}

void LogEntryNow(int kind, const char* sourceFile, int line, const char* text)
{
    TraceEntry entry;
    entry.kind = kind;
    entry.sourceFile = sourceFile;
    entry.line = line;
    entry.level = CurrentLevel();
    if (kind == TRACE_ENTERING)
        entry.functionName = text;
    else if (text)
        std::memcpy(entry.text, text, strnlen(text, kEntryTextLength));
    WriteRecord([&](std::string& out) { FormatEntry(out, entry); });
}

void CopyCut(char* buffer, size_t size, const char* text, size_t limit)
{
    const size_t length = text ? strnlen(text, limit) : 0;
    std::snprintf(buffer, size, "%.*s", static_cast<int>(length), text ? text : "");
}

} // namespace

// ---- the handler's plain operations ----

void ErrorHandlerCreate(int type, const char* path) noexcept
{
    g_errorHandlerExists.store(false, std::memory_order_release);
    g_handler.type.store(type, std::memory_order_relaxed);
    ClearLevel();
    g_errorStatus.store(0, std::memory_order_relaxed);
    g_handler.creatorThread.store(GetCurrentThreadId(), std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> guard(g_handler.fileLock);
        if (g_handler.file)
            std::fclose(g_handler.file);
        // The whole path is kept: a cut path would open a file somewhere else. Without the memory to
        // hold it the handler goes on without an error file, as with a file that cannot be opened.
        try
        {
            g_handler.path = path ? path : "";
        }
        catch (const std::bad_alloc&)
        {
            g_handler.path.clear();
        }
        g_handler.file = g_handler.path.empty() ? nullptr : velk::StartLogFile(g_handler.path);
    }
    ClearRing();
    g_errorHandlerExists.store(true, std::memory_order_release);
}

void ErrorHandlerDelete() noexcept
{
    g_errorHandlerExists.store(false, std::memory_order_release);
    std::lock_guard<std::mutex> guard(g_handler.fileLock);
    if (g_handler.file)
    {
        std::fclose(g_handler.file);
        g_handler.file = nullptr;
    }
}

bool ErrorHandlerExists() noexcept
{
    return HandlerExists();
}

int GetErrorHandlerType() noexcept
{
    return g_handler.type.load(std::memory_order_relaxed);
}

void StoreEnter(const char* sourceFile, int line, const char* functionName) noexcept
{
    if (!HandlerExists())
        return;
    const std::uint64_t cursor = g_handler.cursor.fetch_add(kOneAppend, std::memory_order_relaxed);
    FillEnter(SlotAt(cursor), sourceFile, line, functionName, LevelOf(cursor));
}

void StoreReturn(const char* sourceFile, int line) noexcept
{
    if (!HandlerExists())
        return;
    const std::uint64_t cursor = g_handler.cursor.fetch_add(kOneAppend, std::memory_order_relaxed);
    FillReturn(SlotAt(cursor), sourceFile, line, LevelOf(cursor));
}

void StoreError(int kind, const char* sourceFile, int line, const char* text) noexcept
{
    if (HandlerExists())
        AppendError(kind, sourceFile, line, text);
}

void IncreaseLevel() noexcept
{
    if (HandlerExists())
        RaiseLevel(0);
}

void DecreaseLevel() noexcept
{
    if (HandlerExists())
        LowerLevel(0);
}

int GetErrorStatus() noexcept
{
    return g_errorStatus.load(std::memory_order_acquire);
}

void ClearErrorStatus() noexcept
{
    g_errorStatus.store(0, std::memory_order_release);
}

void RaiseError(const char* text) noexcept
{
    const int type = g_handler.type.load(std::memory_order_relaxed);
    if (type == 0 || type == 1)
    {
        char box[200];
        if (type == 1)
        {
            char cut[kRaiseTextLimit + 1];
            CopyCut(cut, sizeof(cut), text, kRaiseTextLimit);
            std::snprintf(box, sizeof(box), "Error message : \n%s\n", cut);
        }
        else
        {
            std::snprintf(box, sizeof(box), "%s",
                          "Error message : \nAn internal error has occurred and\n"
                          "the Velk application will terminate.\n");
        }
        velk::ShowMessageBox(box, "Error", MB_OK, 0, IDOK); // the system box's own caption
    }
    ClearLevel();
    g_errorStatus.store(1, std::memory_order_release);
}

void RaiseInternalError(int index) noexcept
{
    if (g_handler.type.load(std::memory_order_relaxed) != 2)
    {
        char box[kInternalBoxLimit + 1];
        std::snprintf(box, sizeof(box), "Error message : \n%s\n", InternalErrorText(index));
        velk::ShowMessageBox(box, "Internal Error", MB_OK, 0, IDOK);
    }
    g_errorStatus.store(2, std::memory_order_release);
    ClearLevel();
}

void LogError(int kind, const char* sourceFile, int line, const char* text) noexcept
{
    if (HandlerExists())
        LogEntryNow(kind, sourceFile, line, text);
}

void LogInternalError(int kind, const char* sourceFile, int line, int index) noexcept
{
    if (HandlerExists())
        LogEntryNow(kind, sourceFile, line, InternalErrorText(index));
}

void LogStoredMessages() noexcept
{
    if (!HandlerExists())
        return;
    // The whole traceback goes out in one write, so lines of other threads never land inside it.
    WriteRecord(
        [](std::string& out)
        {
            out = "*** TRACEBACK FOR THE ERROR ABOVE ***";
            const std::uint64_t position = PositionOf(g_handler.cursor.load(std::memory_order_relaxed));
            for (int i = 0; i < kRingSize; ++i)
            {
                const TraceEntry entry = ReadSlot(g_handler.ring[(position + i) % kRingSize]);
                if (entry.line != 0)
                    FormatEntry(out, entry);
            }
            out += "*************************************\n\n";
        });
}

void LogErrorWithOnlyMsg(const char* text) noexcept
{
    if (!HandlerExists())
        return;
    WriteRecord(
        [text](std::string& out)
        {
            AppendTimeStamp(out);
            out += ' ';
            if (text)
                out.append(text, strnlen(text, kDumpTextLimit));
            out += '\n';
        });
}

void LogResultAndReason(int kind, int code, const CString& text) noexcept
{
    if (!HandlerExists())
        return;
    WriteRecord(
        [&](std::string& out)
        {
            out = "\n";
            AppendTimeStamp(out);
            out += "\n*** ERROR MESSAGE ***\n";
            out += text.GetString();
            char codeLine[64];
            std::snprintf(codeLine, sizeof(codeLine), "\n%s%3d: \n",
                          kind == 1 ? "Return Code " : "Reason Code ", code);
            out += codeLine;
            out += "*********************\n\n";
        });
}

void EnableVelkTraces(unsigned char on) noexcept
{
    g_handler.velkTraces.store(on, std::memory_order_relaxed);
}

unsigned char IsVelkTracesEnabled() noexcept
{
    return g_handler.velkTraces.load(std::memory_order_relaxed);
}

void EnableTraces(unsigned char on) noexcept
{
    g_handler.traces.store(on, std::memory_order_relaxed);
}

unsigned char TracesEnabled() noexcept
{
    return g_handler.traces.load(std::memory_order_relaxed);
}

char* BuildString(const char* format, ...) noexcept
{
    // One buffer per thread: threads that build their texts at the same time keep them apart.
    thread_local char buffer[kBuildStringSize];
    if (format == nullptr)
    {
        buffer[0] = '\0';
        return buffer;
    }
    va_list args;
    va_start(args, format);
    velk::VsnprintfC(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

// ---- the trace frame ----

namespace velk
{

int GetNestingLevel()
{
    return CurrentLevel();
}

void SetFrameObserver(FrameObserver observer) noexcept
{
    g_frameObserver.store(observer, std::memory_order_relaxed);
}

void ResetErrorHandler()
{
    ErrorHandlerDelete();
    g_frameObserver.store(nullptr, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> guard(g_handler.fileLock);
        g_handler.path.clear();
    }
    g_handler.type.store(0, std::memory_order_relaxed);
    ClearLevel();
    g_errorStatus.store(0, std::memory_order_relaxed);
    g_handler.creatorThread.store(0, std::memory_order_relaxed);
    g_handler.velkTraces.store(0, std::memory_order_relaxed);
    g_handler.traces.store(0, std::memory_order_relaxed);
    ClearRing();
}

void TraceFrame::Enter(const char* functionName) noexcept
{
    // The level goes up and the entry takes its slot in one step; the entry carries the level from
    // before the change, as a StoreEnter before IncreaseLevel would.
    const std::uint64_t cursor = RaiseLevel(1);
    FillEnter(SlotAt(cursor), m_sourceFile, m_exitLine, functionName, LevelOf(cursor));
    if (const FrameObserver observer = g_frameObserver.load(std::memory_order_relaxed))
        observer(functionName);
    if (g_handler.type.load(std::memory_order_relaxed) == 1)
    {
        m_hasMarker = true;
        m_marker.flag = 1;
        CopyCut(m_marker.name, sizeof(m_marker.name), functionName, sizeof(m_marker.name) - 1);
    }
}

void TraceFrame::Leave() noexcept
{
    if (!HandlerExists())
        return;
    // The level goes down and the entry takes its slot in one step, as a DecreaseLevel and then a
    // StoreReturn would.
    const std::uint64_t cursor = LowerLevel(1);
    FillReturn(SlotAt(cursor), m_sourceFile, m_exitLine, LevelOf(cursor));
    if (!m_hasMarker)
        return;
    if (g_handler.type.load(std::memory_order_relaxed) == 1)
        m_marker.flag = 0;
    // A marker still set shows that the handler changed its type while this call ran.
    if (m_marker.flag == 1)
        ShowMessageBox(m_marker.name, "Error", MB_OK, 0, IDOK);
}

void TraceFrame::ErrorSection(int line) noexcept
{
    m_exitLine = line;
    if (HandlerExists() && GetErrorStatus() == 0)
    {
        RaiseError("");
        LogError(TRACE_FALL_THROUGH_ERROR, m_sourceFile, line, "");
        LogStoredMessages();
    }
}

bool ReportError(int kind, const char* sourceFile, int line, const char* text) noexcept
{
    if (!HandlerExists())
        return false;
    RaiseError(text);
    LogError(kind, sourceFile, line, text);
    LogStoredMessages();
    return false;
}

void ReportInternalError(const char* sourceFile, int line, int index) noexcept
{
    if (!HandlerExists())
        return;
    RaiseInternalError(index);
    LogInternalError(TRACE_ERROR_RAISED, sourceFile, line, index);
    LogStoredMessages();
}

bool ReportDataError(const char* sourceFile, int line, const char* text, int kind) noexcept
{
    if (!HandlerExists())
        return false;
    if (g_handler.type.load(std::memory_order_relaxed) != 2)
    {
        char cut[kRaiseTextLimit + 1];
        CopyCut(cut, sizeof(cut), text, kRaiseTextLimit);
        char box[200];
        std::snprintf(box, sizeof(box), "Error message : \n%s\n", cut);
        ShowMessageBox(box, "Internal Error", MB_OK, 0, IDOK);
    }
    g_errorStatus.store(2, std::memory_order_release);
    ClearLevel();
    LogError(kind, sourceFile, line, text);
    LogStoredMessages();
    return false;
}

void TraceMessage(const char* sourceFile, int line, const char* text) noexcept
{
    if (!HandlerExists())
        return;
    AppendError(TRACE_MESSAGE, sourceFile, line, text);
    if (IsVelkTracesEnabled() == 1)
        LogError(TRACE_MESSAGE, sourceFile, line, text);
}

void DumpData(const char* text) noexcept
{
    if (HandlerExists() && TracesEnabled() == 1)
        LogErrorWithOnlyMsg(text);
}

void DumpBytes(const unsigned char* data, int length) noexcept
{
    if (!HandlerExists() || TracesEnabled() != 1)
        return;
    // "[ " + 20 bytes of at most four characters + "];"
    char line[4 + 20 * 4 + 1];
    int at = 0;
    for (int i = 0; i < length; ++i)
    {
        if (at == 0)
        {
            line[at++] = '[';
            line[at++] = ' ';
        }
        at += std::snprintf(line + at, sizeof line - at, "%u ", static_cast<unsigned>(data[i]));
        const bool last = i + 1 == length;
        if (last || (i + 1) % 20 == 0)
        {
            line[at++] = ']';
            if (last)
                line[at++] = ';';
            line[at] = '\0';
            LogErrorWithOnlyMsg(line);
            at = 0;
        }
    }
}

bool RecoverInternalError() noexcept
{
    int internal = 2;
    return g_errorStatus.compare_exchange_strong(internal, 0, std::memory_order_acq_rel);
}

} // namespace velk
