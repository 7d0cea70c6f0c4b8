#include "platform/core/messages.h"

#include "platform/core/internal/remote_windows.h"

#include "platform/core/global_memory.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace velk
{
namespace
{

struct ThreadState;

// A message sent from another thread, waiting for the window's thread to run it.
struct SentMessage
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
    std::shared_ptr<ThreadState> sender;
};

// A posted message; `block`: the global-memory block it carries (in wParam or lParam), which goes with
// it when it is dropped unread.
struct Posted
{
    MSG msg;
    HGLOBAL block = nullptr;
};

struct Timer
{
    HWND hwnd; // null for a thread timer
    UINT_PTR id;
    UINT period;
    std::uint64_t due;
    TIMERPROC proc;
};

struct Descriptor
{
    int fd;
    short events;
    WaitDescriptorCallback callback;
    std::uint64_t serial;
};

std::atomic<std::uint64_t> g_nextDescriptorSerial{1};

struct ThreadState
{
    DWORD id = 0;
    std::deque<Posted> posted;
    // A full queue's refusals are reported at the first and then at most once a second, however often
    // the receiver makes room for one message and the queue fills again.
    bool queueFullReported = false;
    std::uint64_t queueFullReportMs = 0;
    std::size_t refusedSinceReport = 0;
    bool linkThread = false;
    std::deque<std::shared_ptr<SentMessage>> incoming;
    std::vector<Timer> timers;
    bool quitRequested = false; // stays until the thread's state is reset
    bool quitPending = false;   // not yet taken out of the queue
    int quitCode = 0;
    std::unique_ptr<IThreadWaiter> waiter;
    // Wakes this thread while it waits in SendMessage: its answer came, or a message was sent to it.
    CWakeFlag sendWake;
    std::shared_ptr<ClockThread> clock;
    std::vector<Descriptor> descriptors;
};

struct Window
{
    std::string className;
    std::string title;
    WNDPROC proc;
    HINSTANCE instance;
    DWORD thread;
    LONG_PTR userData = 0;
    bool destroying = false;
};

struct WindowClass
{
    WNDCLASS wc;
    std::string name;
    ATOM atom;
};

struct Core
{
    std::mutex mutex;
    std::map<DWORD, std::shared_ptr<ThreadState>> threads;
    std::map<std::uintptr_t, Window> windows; // handle values grow, so this is creation order
    std::map<std::string, WindowClass> classes;
    std::map<std::string, UINT> messages;
    UINT nextMessage = 0xC000;
    ATOM nextAtom = 0xC000;
    DWORD nextThreadId = 0x100;
    UINT_PTR nextThreadTimerId = 1;
};

Core& TheCore()
{
    // Never destroyed: static objects of other modules destroy their windows during exit.
    static Core* core = new Core;
    return *core;
}

std::string Folded(const char* text)
{
    std::string s(text ? text : "");
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Only trivially destructible thread_locals are read after the thread's exit handlers have run.
thread_local DWORD t_threadId = 0;
thread_local bool t_exitHandlerArmed = false;
// Whether the core holds this thread's state under t_threadId: set when the state is found or made,
// cleared when the thread retires it. While it is set the thread's id is answered without the lock.
thread_local bool t_stateHeld = false;

void RetireThread();

struct ThreadExit
{
    ~ThreadExit() { RetireThread(); }
};

Window* WindowLocked(Core& core, HWND hwnd)
{
    auto it = core.windows.find(HandleValue(hwnd));
    return it == core.windows.end() ? nullptr : &it->second;
}

// The thread a window belongs to; null when the window (or its thread) is gone.
ThreadState* OwnerLocked(Core& core, HWND hwnd)
{
    Window* window = WindowLocked(core, hwnd);
    if (!window)
        return nullptr;
    auto it = core.threads.find(window->thread);
    return it == core.threads.end() ? nullptr : it->second.get();
}

// Every wake of a thread goes through its clock standing, so a virtual clock sees it busy. The caller
// holds the core lock. A post wakes the pump only; a sent message or an answer wakes a send's wait too.
void WakePumpLocked(ThreadState& ts)
{
    WakeClockThread(*ts.clock, *ts.waiter);
}

void WakeSenderLocked(ThreadState& ts)
{
    WakeClockThread(*ts.clock, ts.sendWake);
}

void FinishSent(SentMessage& sent, LRESULT result)
{
    sent.result = result;
    sent.done = true;
    if (sent.sender)
        WakeSenderLocked(*sent.sender);
}

std::atomic<MessageProblemReporter> g_reporter{nullptr};

void Report(const std::string& text)
{
    if (text.empty())
        return;
    const MessageProblemReporter reporter = g_reporter.load();
    if (reporter)
        reporter(text.c_str());
    else
        std::fprintf(stderr, "velk: %s\n", text.c_str());
}

// A posted message that nobody will read: the block it carries is freed here, as its receiver would.
void DropPosted(const Posted& posted)
{
    if (posted.block != nullptr)
        GlobalFree(posted.block);
}

// The calling thread's state, made on first use. The caller holds the core lock.
ThreadState& CurrentLocked(Core& core)
{
    if (t_threadId != 0)
    {
        auto it = core.threads.find(t_threadId);
        if (it != core.threads.end())
        {
            t_stateHeld = true;
            return *it->second;
        }
    }
    else
    {
        t_threadId = core.nextThreadId++;
    }
    auto state = std::make_shared<ThreadState>();
    state->id = t_threadId;
    state->waiter = std::make_unique<CPollWaiter>();
    state->clock = CurrentClockThread();
    core.threads[t_threadId] = state;
    t_stateHeld = true;
    return *state;
}

std::shared_ptr<ThreadState> CurrentShared(Core& core)
{
    ThreadState& state = CurrentLocked(core);
    return core.threads[state.id];
}

// The calling thread's state; also arms the handler that drops the state when the thread ends.
std::shared_ptr<ThreadState> Current()
{
    if (!t_exitHandlerArmed)
    {
        t_exitHandlerArmed = true;
        thread_local ThreadExit exitHandler;
        (void)exitHandler;
    }
    Core& core = TheCore();
    std::lock_guard<std::mutex> lock(core.mutex);
    return CurrentShared(core);
}

// Drops what goes with a window: its timers, its queued messages, the messages still being sent to it.
void DropWindowLocked(Core& core, std::uintptr_t value)
{
    auto it = core.windows.find(value);
    if (it == core.windows.end())
        return;
    const HWND hwnd = HandleFromValue<HWND>(value);
    // Other processes no longer find it (the remote-window lock is only ever taken after this one).
    WithdrawWindow(hwnd);
    auto owner = core.threads.find(it->second.thread);
    if (owner != core.threads.end())
    {
        ThreadState& ts = *owner->second;
        std::erase_if(ts.timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
        std::erase_if(ts.posted,
                      [hwnd](const Posted& p)
                      {
                          if (p.msg.hwnd != hwnd)
                              return false;
                          DropPosted(p);
                          return true;
                      });
        for (auto sent = ts.incoming.begin(); sent != ts.incoming.end();)
        {
            if ((*sent)->hwnd == hwnd)
            {
                FinishSent(**sent, 0);
                sent = ts.incoming.erase(sent);
            }
            else
            {
                ++sent;
            }
        }
    }
    core.windows.erase(it);
}

void ClearThreadLocked(ThreadState& ts)
{
    for (const Posted& p : ts.posted)
        DropPosted(p);
    ts.posted.clear();
    ts.queueFullReported = false;
    ts.refusedSinceReport = 0;
    ts.linkThread = false;
    for (auto& sent : ts.incoming)
        FinishSent(*sent, 0);
    ts.incoming.clear();
    ts.timers.clear();
    ts.quitRequested = false;
    ts.quitPending = false;
    ts.quitCode = 0;
    for (const Descriptor& d : ts.descriptors)
        ts.waiter->RemoveDescriptor(d.fd);
    ts.descriptors.clear();
}

void RetireThread()
{
    Core& core = TheCore();
    std::shared_ptr<ThreadState> state;
    {
        std::lock_guard<std::mutex> lock(core.mutex);
        auto it = core.threads.find(t_threadId);
        if (it == core.threads.end())
            return;
        state = it->second;
        for (auto w = core.windows.begin(); w != core.windows.end();)
        {
            if (w->second.thread == t_threadId)
            {
                const std::uintptr_t value = w->first;
                ++w;
                DropWindowLocked(core, value);
            }
            else
            {
                ++w;
            }
        }
        ClearThreadLocked(*state);
        core.threads.erase(it);
        t_stateHeld = false;
    }
    // The waiter (and its descriptor) goes with the last reference, outside the lock.
}

bool WindowMatches(HWND messageWindow, HWND filter)
{
    if (filter == nullptr)
        return true;
    if (filter == reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1)))
        return messageWindow == nullptr;
    return messageWindow == filter;
}

bool RangeMatches(UINT message, UINT filterMin, UINT filterMax)
{
    if (filterMin == 0 && filterMax == 0)
        return true;
    return message >= filterMin && message <= filterMax;
}

MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::uint64_t now)
{
    return MSG{hwnd, message, wParam, lParam, static_cast<DWORD>(now), POINT{0, 0}};
}

void RequestQuitLocked(ThreadState& ts, int code)
{
    ts.quitRequested = true;
    ts.quitPending = true;
    ts.quitCode = code;
    WakePumpLocked(ts);
}

// Takes (or looks at) the next message of the filter. The caller holds the core lock.
bool TakeLocked(ThreadState& ts, MSG* out, HWND hwnd, UINT filterMin, UINT filterMax, bool remove,
                bool quitSticky)
{
    const std::uint64_t now = Clock().MonotonicMs();
    for (auto it = ts.posted.begin(); it != ts.posted.end(); ++it)
    {
        if (WindowMatches(it->msg.hwnd, hwnd) && RangeMatches(it->msg.message, filterMin, filterMax))
        {
            // Taken: a block it carries is the receiver's from here on.
            *out = it->msg;
            if (remove)
            {
                ts.posted.erase(it);
            }
            return true;
        }
    }
    if (ts.quitPending || (quitSticky && ts.quitRequested))
    {
        *out = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(ts.quitCode), 0, now);
        if (remove)
            ts.quitPending = false;
        return true;
    }
    if (!RangeMatches(WM_TIMER, filterMin, filterMax))
        return false;
    Timer* due = nullptr;
    for (Timer& t : ts.timers)
        if (t.due <= now && WindowMatches(t.hwnd, hwnd) && (!due || t.due < due->due))
            due = &t;
    if (!due)
        return false;
    *out = MakeMessage(due->hwnd, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->proc), now);
    if (remove)
        due->due = now + due->period;
    return true;
}

std::optional<std::uint64_t> NextTimerLocked(const ThreadState& ts, HWND hwnd, UINT filterMin, UINT filterMax)
{
    std::optional<std::uint64_t> next;
    if (!RangeMatches(WM_TIMER, filterMin, filterMax))
        return next;
    for (const Timer& t : ts.timers)
        if (WindowMatches(t.hwnd, hwnd) && (!next || t.due < *next))
            next = t.due;
    return next;
}

// Runs the messages other threads have sent to this one; answers whether there were any.
bool RunIncoming(ThreadState& ts)
{
    Core& core = TheCore();
    bool ran = false;
    for (;;)
    {
        std::shared_ptr<SentMessage> sent;
        WNDPROC proc = nullptr;
        {
            std::lock_guard<std::mutex> lock(core.mutex);
            if (ts.incoming.empty())
                return ran;
            sent = ts.incoming.front();
            ts.incoming.pop_front();
            Window* window = WindowLocked(core, sent->hwnd);
            if (!window)
            {
                FinishSent(*sent, 0);
                continue;
            }
            proc = window->proc;
        }
        ran = true;
        const LRESULT result = proc(sent->hwnd, sent->message, sent->wParam, sent->lParam);
        std::lock_guard<std::mutex> lock(core.mutex);
        FinishSent(*sent, result);
    }
}

// Gives the registered descriptors a look without blocking, so their callbacks can queue messages.
void LookAtDescriptors(ThreadState& ts)
{
    if (ts.waiter->HasDescriptors())
        ts.waiter->Wait(0);
}

// Blocks the calling thread until it is woken or the deadline passes on the clock in force.
// `wakeSerial` was read before the caller last looked at its queue.
WaitOutcome Block(ThreadState& ts, std::optional<std::uint64_t> deadline, std::uint64_t wakeSerial)
{
    IThreadWaiter& waiter = *ts.waiter;
    WaitOutcome outcome = WaitOutcome::kTimeout;
    Clock().IdleUntil(deadline, waiter.HasDescriptors(), waiter, wakeSerial,
                      [&](int limitMs)
                      {
                          outcome = waiter.Wait(limitMs);
                          return outcome != WaitOutcome::kTimeout;
                      });
    return outcome;
}

bool InputWaitingLocked(const ThreadState& ts, DWORD wakeMask)
{
    if ((wakeMask & QS_SENDMESSAGE) && !ts.incoming.empty())
        return true;
    if ((wakeMask & (QS_POSTMESSAGE | QS_ALLPOSTMESSAGE)) && (!ts.posted.empty() || ts.quitPending))
        return true;
    if (wakeMask & QS_TIMER)
    {
        const std::uint64_t now = Clock().MonotonicMs();
        for (const Timer& t : ts.timers)
            if (t.due <= now)
                return true;
    }
    return false;
}

// `problem` receives a line to report once the core lock is let go.
BOOL PostToThreadLocked(ThreadState& ts, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, HGLOBAL block,
                        std::string& problem)
{
    const std::uint64_t now = Clock().MonotonicMs();
    const Posted posted{MakeMessage(hwnd, message, wParam, lParam, now), block};
    if (message == WM_QUIT)
    {
        DropPosted(posted);
        RequestQuitLocked(ts, static_cast<int>(wParam));
        return TRUE;
    }
    if (ts.posted.size() >= kPostedMessageLimit)
    {
        // A receiver that has stopped reading must not make the process grow without bound.
        DropPosted(posted);
        if (ts.queueFullReported && now - ts.queueFullReportMs < 1000)
        {
            ++ts.refusedSinceReport;
            return FALSE;
        }
        char text[200];
        int length =
            std::snprintf(text, sizeof text,
                          "the message queue of thread %lu is full (%zu messages): message 0x%04X refused",
                          static_cast<unsigned long>(ts.id), kPostedMessageLimit, message);
        if (ts.refusedSinceReport > 0 && length > 0 && static_cast<size_t>(length) < sizeof text)
            std::snprintf(text + length, sizeof text - static_cast<size_t>(length),
                          " (%zu more refused since the last report)", ts.refusedSinceReport);
        problem = text;
        ts.queueFullReported = true;
        ts.queueFullReportMs = now;
        ts.refusedSinceReport = 0;
        return FALSE;
    }
    ts.posted.push_back(posted);
    WakePumpLocked(ts);
    return TRUE;
}

BOOL PostToWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, HGLOBAL block)
{
    Core& core = TheCore();
    std::string problem;
    BOOL posted = FALSE;
    {
        std::lock_guard<std::mutex> lock(core.mutex);
        ThreadState* owner = OwnerLocked(core, hwnd);
        if (owner)
            posted = PostToThreadLocked(*owner, hwnd, message, wParam, lParam, block, problem);
        else if (block != nullptr)
            GlobalFree(block);
    }
    Report(problem);
    return posted;
}

BOOL PostToThread(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam, HGLOBAL block)
{
    Core& core = TheCore();
    std::string problem;
    BOOL posted = FALSE;
    {
        std::lock_guard<std::mutex> lock(core.mutex);
        auto owner = core.threads.find(threadId);
        if (owner != core.threads.end())
            posted = PostToThreadLocked(*owner->second, nullptr, message, wParam, lParam, block, problem);
        else if (block != nullptr)
            GlobalFree(block);
    }
    Report(problem);
    return posted;
}

} // namespace

namespace
{

struct ThreadEndTasks
{
    std::vector<void (*)()> tasks;
    ~ThreadEndTasks()
    {
        for (auto it = tasks.rbegin(); it != tasks.rend(); ++it)
            (*it)();
    }
};

} // namespace

void AtThreadEnd(void (*task)())
{
    // The thread's state is made before the tasks' list, so that the list goes first.
    (void)Current();
    thread_local ThreadEndTasks ending;
    if (task != nullptr && std::find(ending.tasks.begin(), ending.tasks.end(), task) == ending.tasks.end())
        ending.tasks.push_back(task);
}

void RepostQuitMessage(const MSG& quit)
{
    PostQuitMessage(static_cast<int>(quit.wParam));
}

bool PumpWaitingMessages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            RepostQuitMessage(msg);
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return true;
}

PumpTurn PumpOneMessage(DWORD idleLimitMs)
{
    MSG msg;
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            RepostQuitMessage(msg);
            return PumpTurn::quit;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        return PumpTurn::dispatched;
    }
    MsgWaitForMultipleObjectsEx(0, nullptr, idleLimitMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    return PumpTurn::idle;
}

bool IsQuitRequested()
{
    auto ts = Current();
    std::lock_guard<std::mutex> lock(TheCore().mutex);
    return ts->quitRequested;
}

int GetQuitExitCode()
{
    auto ts = Current();
    std::lock_guard<std::mutex> lock(TheCore().mutex);
    return ts->quitCode;
}

bool RegisterWaitDescriptor(int fd, short events, WaitDescriptorCallback callback)
{
    if (fd < 0 || !callback)
        return false;
    auto ts = Current();
    const std::uint64_t serial = g_nextDescriptorSerial.fetch_add(1);
    // A hang-up or error is reported once: the registration is gone before the callback hears of it,
    // so the pump does not spin on a descriptor that stays ready; the callback may register it again.
    WaitDescriptorCallback armed = [fd, serial, callback = std::move(callback)](int readyFd, short revents)
    {
        if (revents & (POLLHUP | POLLERR | POLLNVAL))
        {
            auto owner = Current();
            std::lock_guard<std::mutex> lock(TheCore().mutex);
            if (std::erase_if(owner->descriptors,
                              [serial](const Descriptor& d) { return d.serial == serial; }))
                owner->waiter->RemoveDescriptor(fd);
        }
        callback(readyFd, revents);
    };
    std::lock_guard<std::mutex> lock(TheCore().mutex);
    std::erase_if(ts->descriptors, [fd](const Descriptor& d) { return d.fd == fd; });
    ts->descriptors.push_back(Descriptor{fd, events, armed, serial});
    ts->waiter->AddDescriptor(fd, events, std::move(armed));
    return true;
}

bool UnregisterWaitDescriptor(int fd)
{
    auto ts = Current();
    std::lock_guard<std::mutex> lock(TheCore().mutex);
    const auto removed = std::erase_if(ts->descriptors, [fd](const Descriptor& d) { return d.fd == fd; });
    ts->waiter->RemoveDescriptor(fd);
    return removed > 0;
}

void SetCurrentThreadWaiter(std::unique_ptr<IThreadWaiter> waiter)
{
    if (!waiter)
        waiter = std::make_unique<CPollWaiter>();
    auto ts = Current();
    {
        std::lock_guard<std::mutex> lock(TheCore().mutex);
        for (const Descriptor& d : ts->descriptors)
            waiter->AddDescriptor(d.fd, d.events, d.callback);
        std::swap(ts->waiter, waiter);
        // Whatever was posted before the change must still end the next wait.
        ts->waiter->Wake();
    }
}

void ResetMessageCore()
{
    ResetRemoteWindows();
    Core& core = TheCore();
    std::lock_guard<std::mutex> lock(core.mutex);
    for (auto& [id, ts] : core.threads)
        ClearThreadLocked(*ts);
    core.windows.clear();
    core.classes.clear();
}

} // namespace velk

using velk::TheCore;

UINT RegisterWindowMessage(LPCSTR name)
{
    if (!name || !*name)
        return 0;
    velk::Core& core = TheCore();
    const std::string key = velk::Folded(name);
    std::lock_guard<std::mutex> lock(core.mutex);
    auto it = core.messages.find(key);
    if (it != core.messages.end())
        return it->second;
    // The number follows from the name (FNV-1a), so that processes registering a name agree on it.
    // Two names of one process on one number: the later one takes the next free number.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : key)
        hash = (hash ^ c) * 16777619u;
    UINT number = 0xC000 + hash % 0x4000;
    auto used = [&core](UINT n)
    {
        return std::any_of(core.messages.begin(), core.messages.end(),
                           [n](const auto& m) { return m.second == n; });
    };
    for (UINT tries = 0; used(number); ++tries)
    {
        if (tries == 0x4000)
            return 0;
        number = 0xC000 + (number - 0xC000 + 1) % 0x4000;
    }
    core.messages.emplace(key, number);
    return number;
}

ATOM RegisterClass(const WNDCLASS* windowClass)
{
    if (!windowClass || !windowClass->lpfnWndProc || !windowClass->lpszClassName ||
        !*windowClass->lpszClassName)
        return 0;
    velk::Core& core = TheCore();
    const std::string key = velk::Folded(windowClass->lpszClassName);
    std::lock_guard<std::mutex> lock(core.mutex);
    if (core.classes.count(key) || core.nextAtom == 0xFFFF)
        return 0;
    velk::WindowClass entry{*windowClass, windowClass->lpszClassName, core.nextAtom++};
    // The caller's text may not outlive the call.
    entry.wc.lpszClassName = nullptr;
    entry.wc.lpszMenuName = nullptr;
    const ATOM atom = entry.atom;
    core.classes.emplace(key, std::move(entry));
    return atom;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE)
{
    velk::Core& core = TheCore();
    const std::string key = velk::Folded(className);
    std::lock_guard<std::mutex> lock(core.mutex);
    auto it = core.classes.find(key);
    if (it == core.classes.end())
        return FALSE;
    for (const auto& [value, window] : core.windows)
        if (velk::Folded(window.className.c_str()) == key)
            return FALSE;
    core.classes.erase(it);
    return TRUE;
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    velk::Core& core = TheCore();
    auto ts = velk::Current();
    // The window's thread will wait on the clock for the window's messages; until it does, what it is
    // busy with holds a virtual clock still.
    velk::Clock().RegisterCallingThread();
    HWND hwnd = nullptr;
    WNDPROC proc = nullptr;
    std::string classText;
    std::string titleText = windowName ? windowName : "";
    {
        std::lock_guard<std::mutex> lock(core.mutex);
        auto cls = core.classes.find(velk::Folded(className));
        if (cls == core.classes.end())
            return nullptr;
        proc = cls->second.wc.lpfnWndProc;
        classText = cls->second.name;
        const std::uintptr_t value = velk::NewHandleValue();
        core.windows.emplace(value, velk::Window{classText, titleText, proc, instance, ts->id});
        hwnd = velk::HandleFromValue<HWND>(value);
    }
    CREATESTRUCT cs{param,
                    instance,
                    menu,
                    parent,
                    height,
                    width,
                    y,
                    x,
                    static_cast<LONG>(style),
                    titleText.c_str(),
                    classText.c_str(),
                    exStyle};
    if (proc(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1)
    {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!parent && !titleText.empty())
        velk::PublishWindow(hwnd, classText.c_str(), titleText.c_str());
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd)
{
    velk::Core& core = TheCore();
    auto ts = velk::Current();
    WNDPROC proc = nullptr;
    {
        std::lock_guard<std::mutex> lock(core.mutex);
        auto it = core.windows.find(velk::HandleValue(hwnd));
        if (it == core.windows.end() || it->second.destroying || it->second.thread != ts->id)
            return FALSE;
        it->second.destroying = true;
        proc = it->second.proc;
    }
    proc(hwnd, WM_DESTROY, 0, 0);
    proc(hwnd, WM_NCDESTROY, 0, 0);
    std::lock_guard<std::mutex> lock(core.mutex);
    velk::DropWindowLocked(core, velk::HandleValue(hwnd));
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    velk::Core& core = TheCore();
    std::lock_guard<std::mutex> lock(core.mutex);
    return core.windows.count(velk::HandleValue(hwnd)) ? TRUE : FALSE;
}

HWND FindWindow(LPCSTR className, LPCSTR windowName)
{
    velk::Core& core = TheCore();
    const std::string cls = velk::Folded(className);
    const std::string title = velk::Folded(windowName);
    {
        std::lock_guard<std::mutex> lock(core.mutex);
        for (auto it = core.windows.rbegin(); it != core.windows.rend(); ++it)
        {
            if (className && velk::Folded(it->second.className.c_str()) != cls)
                continue;
            if (windowName && velk::Folded(it->second.title.c_str()) != title)
                continue;
            return velk::HandleFromValue<HWND>(it->first);
        }
    }
    return velk::FindRemoteWindow(className, windowName);
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE)
        DestroyWindow(hwnd);
    return 0;
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId)
{
    velk::Core& core = TheCore();
    std::lock_guard<std::mutex> lock(core.mutex);
    velk::Window* window = velk::WindowLocked(core, hwnd);
    if (!window)
        return 0;
    if (processId)
        *processId = static_cast<DWORD>(getpid());
    return window->thread;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value)
{
    velk::Core& core = TheCore();
    std::lock_guard<std::mutex> lock(core.mutex);
    velk::Window* window = velk::WindowLocked(core, hwnd);
    if (!window || index != GWLP_USERDATA)
        return 0;
    const LONG_PTR previous = window->userData;
    window->userData = value;
    return previous;
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index)
{
    velk::Core& core = TheCore();
    std::lock_guard<std::mutex> lock(core.mutex);
    velk::Window* window = velk::WindowLocked(core, hwnd);
    return window && index == GWLP_USERDATA ? window->userData : 0;
}

DWORD GetCurrentThreadId()
{
    // Asked on every call into the station library: a thread whose state stands answers its own id,
    // which never changes, without the core lock.
    if (velk::t_stateHeld)
        return velk::t_threadId;
    return velk::Current()->id;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hwnd)
        return PostThreadMessage(GetCurrentThreadId(), message, wParam, lParam);
    if (velk::PostToWindow(hwnd, message, wParam, lParam, nullptr))
        return TRUE;
    // Not a window here: perhaps one of another process, found by FindWindow or named in a message.
    return IsWindow(hwnd) ? FALSE : velk::PostRemoteMessage(hwnd, message, wParam, lParam);
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    return velk::PostToThread(threadId, message, wParam, lParam, nullptr);
}

namespace velk
{

BOOL PostBlockMessage(HWND hwnd, UINT message, WPARAM wParam, HGLOBAL block)
{
    const LPARAM lParam = reinterpret_cast<LPARAM>(block);
    if (!hwnd)
        return PostToThread(GetCurrentThreadId(), message, wParam, lParam, block);
    return PostToWindow(hwnd, message, wParam, lParam, block);
}

BOOL PostThreadBlockMessage(DWORD threadId, UINT message, WPARAM wParam, HGLOBAL block)
{
    return PostToThread(threadId, message, wParam, reinterpret_cast<LPARAM>(block), block);
}

BOOL PostIndicationBlock(HWND hwnd, UINT message, HGLOBAL block)
{
    if (!hwnd)
    {
        GlobalFree(block);
        return FALSE;
    }
    return PostToWindow(hwnd, message, reinterpret_cast<WPARAM>(block), 0, block);
}

MessageProblemReporter SetMessageProblemReporter(MessageProblemReporter reporter)
{
    return g_reporter.exchange(reporter);
}

namespace
{

std::atomic<DWORD> g_sendLimitMs{kDefaultSendMessageLimitMs};

// Sends and waits for the answer. False when the window is gone, when a link thread sends to another
// thread, or when the window's thread has not taken the message within the limit; a message it has
// begun to run is waited for, as its procedure may still read what lParam points to.
bool SendWithin(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD limitMs, LRESULT& result)
{
    result = 0;
    Core& core = TheCore();
    auto ts = Current();
    std::shared_ptr<SentMessage> sent;
    WNDPROC proc = nullptr;
    DWORD target = 0;
    {
        std::lock_guard<std::mutex> lock(core.mutex);
        ThreadState* owner = OwnerLocked(core, hwnd);
        if (!owner)
            return false;
        target = owner->id;
        if (owner == ts.get())
        {
            proc = WindowLocked(core, hwnd)->proc;
        }
        else if (!ts->linkThread)
        {
            sent = std::make_shared<SentMessage>(SentMessage{hwnd, message, wParam, lParam, 0, false, ts});
            owner->incoming.push_back(sent);
            WakePumpLocked(*owner);
            WakeSenderLocked(*owner);
        }
    }
    char text[200];
    if (proc)
    {
        result = proc(hwnd, message, wParam, lParam);
        return true;
    }
    if (!sent)
    {
        std::snprintf(text, sizeof text,
                      "message 0x%04X from link thread %lu to window 0x%lX of thread %lu refused: a link "
                      "thread posts, it never waits for another thread",
                      message, static_cast<unsigned long>(ts->id),
                      static_cast<unsigned long>(HandleValue(hwnd)), static_cast<unsigned long>(target));
        Report(text);
        return false;
    }
    // Wait for the answer, and meanwhile run what other threads send to this one, so that two threads
    // sending to each other do not lock up.
    IClock& clock = Clock();
    std::optional<std::uint64_t> deadline;
    if (limitMs != INFINITE)
        deadline = clock.MonotonicMs() + limitMs;
    for (;;)
    {
        const std::uint64_t serial = ClockThreadWakeSerial(*ts->clock);
        RunIncoming(*ts);
        {
            std::lock_guard<std::mutex> lock(core.mutex);
            if (sent->done)
            {
                sent->sender.reset();
                result = sent->result;
                return true;
            }
            if (!ts->incoming.empty())
                continue;
            if (deadline && clock.MonotonicMs() >= *deadline)
            {
                ThreadState* owner = OwnerLocked(core, hwnd);
                const auto taken = owner ? std::erase(owner->incoming, sent) : 0;
                if (taken > 0)
                {
                    sent->sender.reset();
                    break;
                }
                // Begun already: only its answer is awaited now.
                deadline.reset();
            }
        }
        clock.IdleUntil(deadline, false, ts->sendWake, serial,
                        [&ts](int limitMs) { return ts->sendWake.Wait(limitMs); });
    }
    std::snprintf(
        text, sizeof text,
        "message 0x%04X sent to window 0x%lX of thread %lu was not taken within %lu ms: the send fails",
        message, static_cast<unsigned long>(HandleValue(hwnd)), static_cast<unsigned long>(target),
        static_cast<unsigned long>(limitMs));
    Report(text);
    return false;
}

} // namespace

DWORD SetSendMessageTimeLimit(DWORD milliseconds)
{
    return g_sendLimitMs.exchange(milliseconds);
}

void SetLinkThread(bool linkThread)
{
    auto ts = Current();
    std::lock_guard<std::mutex> lock(TheCore().mutex);
    ts->linkThread = linkThread;
}

bool IsLinkThread()
{
    auto ts = Current();
    std::lock_guard<std::mutex> lock(TheCore().mutex);
    return ts->linkThread;
}

} // namespace velk

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    velk::SendWithin(hwnd, message, wParam, lParam, velk::g_sendLimitMs.load(), result);
    return result;
}

LRESULT SendMessageTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT, UINT timeoutMs,
                           PDWORD_PTR result)
{
    LRESULT answer = 0;
    const bool answered = velk::SendWithin(hwnd, message, wParam, lParam, timeoutMs, answer);
    if (result)
        *result = static_cast<DWORD_PTR>(answer);
    return answered ? TRUE : FALSE;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    if (!msg)
        return FALSE;
    auto ts = velk::Current();
    velk::RunIncoming(*ts);
    velk::LookAtDescriptors(*ts);
    std::lock_guard<std::mutex> lock(TheCore().mutex);
    return velk::TakeLocked(*ts, msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0, false)
               ? TRUE
               : FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    if (!msg)
        return -1;
    const HWND threadOnly = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1));
    if (hwnd && hwnd != threadOnly && !IsWindow(hwnd))
        return -1;
    auto ts = velk::Current();
    velk::Clock().RegisterCallingThread();
    velk::LookAtDescriptors(*ts);
    for (;;)
    {
        const std::uint64_t serial = velk::ClockThreadWakeSerial(*ts->clock);
        velk::RunIncoming(*ts);
        std::optional<std::uint64_t> deadline;
        {
            std::lock_guard<std::mutex> lock(TheCore().mutex);
            if (velk::TakeLocked(*ts, msg, hwnd, filterMin, filterMax, true, true))
                return msg->message == WM_QUIT ? 0 : 1;
            deadline = velk::NextTimerLocked(*ts, hwnd, filterMin, filterMax);
        }
        velk::Block(*ts, deadline, serial);
    }
}

BOOL TranslateMessage(const MSG*)
{
    return FALSE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    velk::Core& core = TheCore();
    if (msg->message == WM_TIMER && msg->lParam != 0)
    {
        // Only a procedure that a live timer of this thread was set with is called: a posted WM_TIMER
        // with some other lParam must not become a jump to an arbitrary address.
        auto ts = velk::Current();
        TIMERPROC proc = nullptr;
        {
            std::lock_guard<std::mutex> lock(core.mutex);
            for (const velk::Timer& t : ts->timers)
                if (t.hwnd == msg->hwnd && t.id == msg->wParam &&
                    reinterpret_cast<LPARAM>(t.proc) == msg->lParam)
                    proc = t.proc;
        }
        if (proc)
            proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    WNDPROC proc = nullptr;
    {
        std::lock_guard<std::mutex> lock(core.mutex);
        velk::Window* window = velk::WindowLocked(core, msg->hwnd);
        if (!window)
            return 0;
        proc = window->proc;
    }
    return proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds, DWORD wakeMask,
                                  DWORD flags)
{
    if ((count > 0 && !handles) || count >= MAXIMUM_WAIT_OBJECTS || (flags & MWMO_WAITALL))
        return WAIT_FAILED;
    auto ts = velk::Current();
    velk::IClock& clock = velk::Clock();
    clock.RegisterCallingThread();
    const bool limited = milliseconds != INFINITE;
    const std::uint64_t deadline = clock.MonotonicMs() + (limited ? milliseconds : 0);

    // A signal counts this thread busy on the clock, as a posted message does.
    velk::CClockWake eventWake(*ts->clock, *ts->waiter);
    DWORD added = 0;
    for (; added < count; ++added)
        if (!velk::AddEventWakeTarget(handles[added], &eventWake))
            break;
    DWORD result = WAIT_TIMEOUT;
    if (added < count)
    {
        result = WAIT_FAILED;
    }
    else
    {
        velk::LookAtDescriptors(*ts);
        for (;;)
        {
            const std::uint64_t serial = velk::ClockThreadWakeSerial(*ts->clock);
            if ((wakeMask & QS_SENDMESSAGE) && velk::RunIncoming(*ts))
            {
                result = WAIT_OBJECT_0 + count;
                break;
            }
            bool done = false;
            for (DWORD i = 0; i < count && !done; ++i)
            {
                const velk::EventState state = velk::TakeEvent(handles[i]);
                if (state == velk::EventState::kSignalled)
                    result = WAIT_OBJECT_0 + i;
                else if (state == velk::EventState::kInvalid)
                    result = WAIT_FAILED;
                done = state != velk::EventState::kNotSignalled;
            }
            if (done)
                break;
            std::optional<std::uint64_t> wakeAt;
            {
                std::lock_guard<std::mutex> lock(TheCore().mutex);
                if (velk::InputWaitingLocked(*ts, wakeMask))
                {
                    result = WAIT_OBJECT_0 + count;
                    break;
                }
                if (wakeMask & QS_TIMER)
                    wakeAt = velk::NextTimerLocked(*ts, nullptr, 0, 0);
            }
            if (limited)
            {
                if (clock.MonotonicMs() >= deadline)
                {
                    result = WAIT_TIMEOUT;
                    break;
                }
                wakeAt = wakeAt ? std::min(*wakeAt, deadline) : deadline;
            }
            if (velk::Block(*ts, wakeAt, serial) == velk::WaitOutcome::kDescriptor)
            {
                result = WAIT_OBJECT_0 + count;
                break;
            }
        }
    }
    for (DWORD i = 0; i < added; ++i)
        velk::RemoveEventWakeTarget(handles[i], &eventWake);
    return result;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc)
{
    velk::Core& core = TheCore();
    auto current = velk::Current();
    const UINT period = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    velk::Clock().RegisterCallingThread();
    std::lock_guard<std::mutex> lock(core.mutex);
    velk::ThreadState* owner = hwnd ? velk::OwnerLocked(core, hwnd) : current.get();
    if (!owner)
        return 0;
    const std::uint64_t due = velk::Clock().MonotonicMs() + period;
    for (velk::Timer& t : owner->timers)
    {
        if (t.hwnd == hwnd && t.id == id)
        {
            t.period = period;
            t.due = due;
            t.proc = timerProc;
            velk::WakePumpLocked(*owner);
            return hwnd ? (id ? id : 1) : id;
        }
    }
    if (!hwnd)
    {
        // A fresh id for a new thread timer, unused among this thread's thread timers.
        auto used = [owner](UINT_PTR candidate)
        {
            return std::any_of(owner->timers.begin(), owner->timers.end(),
                               [candidate](const velk::Timer& t) { return !t.hwnd && t.id == candidate; });
        };
        do
        {
            id = core.nextThreadTimerId++;
        } while (id == 0 || used(id));
    }
    owner->timers.push_back(velk::Timer{hwnd, id, period, due, timerProc});
    velk::WakePumpLocked(*owner);
    return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    velk::Core& core = TheCore();
    auto current = velk::Current();
    std::lock_guard<std::mutex> lock(core.mutex);
    velk::ThreadState* owner = hwnd ? velk::OwnerLocked(core, hwnd) : current.get();
    if (!owner)
        return FALSE;
    const auto removed = std::erase_if(owner->timers, [hwnd, id](const velk::Timer& t)
                                       { return t.hwnd == hwnd && t.id == id; });
    return removed > 0 ? TRUE : FALSE;
}

void PostQuitMessage(int exitCode)
{
    auto ts = velk::Current();
    std::lock_guard<std::mutex> lock(TheCore().mutex);
    velk::RequestQuitLocked(*ts, exitCode);
}

namespace velk
{

bool NextTimerDue(std::uint64_t* due)
{
    auto ts = Current();
    std::lock_guard<std::mutex> lock(TheCore().mutex);
    const std::optional<std::uint64_t> next = NextTimerLocked(*ts, nullptr, 0, 0);
    if (next && due)
        *due = *next;
    return next.has_value();
}

namespace
{
thread_local int t_inputHeld = 0;
} // namespace

bool IsUserInputHeld()
{
    return t_inputHeld > 0;
}

void WaitDispatchingTimers(DWORD milliseconds)
{
    IClock& clock = Clock();
    const std::uint64_t deadline = clock.MonotonicMs() + milliseconds;
    struct Hold
    {
        Hold() { ++t_inputHeld; }
        ~Hold() { --t_inputHeld; }
    } hold;
    for (std::uint64_t now = clock.MonotonicMs(); now < deadline; now = clock.MonotonicMs())
    {
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_TIMER | QS_PAINT, 0);
        MSG msg;
        while (PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE))
            DispatchMessage(&msg);
    }
}

} // namespace velk
