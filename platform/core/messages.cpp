#include "platform/core/messages.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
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
};

struct ThreadState
{
    DWORD id = 0;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> incoming;
    std::vector<Timer> timers;
    bool quitRequested = false; // stays until the thread's state is reset
    bool quitPending = false;   // not yet taken out of the queue
    int quitCode = 0;
    std::unique_ptr<IThreadWaiter> waiter;
    // Wakes this thread while it waits in SendMessage: its answer came, or a message was sent to it.
    std::condition_variable sendCv;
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

void FinishSent(SentMessage& sent, LRESULT result)
{
    sent.result = result;
    sent.done = true;
    if (sent.sender)
        sent.sender->sendCv.notify_all();
}

// The calling thread's state, made on first use. The caller holds the core lock.
ThreadState& CurrentLocked(Core& core)
{
    if (t_threadId != 0)
    {
        auto it = core.threads.find(t_threadId);
        if (it != core.threads.end())
            return *it->second;
    }
    else
    {
        t_threadId = core.nextThreadId++;
    }
    auto state = std::make_shared<ThreadState>();
    state->id = t_threadId;
    state->waiter = std::make_unique<CPollWaiter>();
    core.threads[t_threadId] = state;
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
    auto owner = core.threads.find(it->second.thread);
    if (owner != core.threads.end())
    {
        ThreadState& ts = *owner->second;
        std::erase_if(ts.timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
        std::erase_if(ts.posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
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
    ts.posted.clear();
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
    ts.waiter->Wake();
}

// Takes (or looks at) the next message of the filter. The caller holds the core lock.
bool TakeLocked(ThreadState& ts, MSG* out, HWND hwnd, UINT filterMin, UINT filterMax, bool remove,
                bool quitSticky)
{
    const std::uint64_t now = Clock().MonotonicMs();
    for (auto it = ts.posted.begin(); it != ts.posted.end(); ++it)
    {
        if (WindowMatches(it->hwnd, hwnd) && RangeMatches(it->message, filterMin, filterMax))
        {
            *out = *it;
            if (remove)
                ts.posted.erase(it);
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
WaitOutcome Block(ThreadState& ts, std::optional<std::uint64_t> deadline)
{
    IThreadWaiter& waiter = *ts.waiter;
    if (!deadline)
        return waiter.Wait(-1);
    IClock& clock = Clock();
    const WaitOutcome outcome = waiter.Wait(clock.BlockLimitMs(*deadline, waiter.HasDescriptors()));
    if (outcome == WaitOutcome::kTimeout)
        clock.PassIdleTime(*deadline);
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

BOOL PostToThreadLocked(ThreadState& ts, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUIT)
    {
        RequestQuitLocked(ts, static_cast<int>(wParam));
        return TRUE;
    }
    ts.posted.push_back(MakeMessage(hwnd, message, wParam, lParam, Clock().MonotonicMs()));
    ts.waiter->Wake();
    return TRUE;
}

} // namespace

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
    std::lock_guard<std::mutex> lock(TheCore().mutex);
    std::erase_if(ts->descriptors, [fd](const Descriptor& d) { return d.fd == fd; });
    ts->descriptors.push_back(Descriptor{fd, events, callback});
    ts->waiter->AddDescriptor(fd, events, std::move(callback));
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
    if (core.nextMessage > 0xFFFF)
        return 0;
    const UINT number = core.nextMessage++;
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
    std::lock_guard<std::mutex> lock(core.mutex);
    for (auto it = core.windows.rbegin(); it != core.windows.rend(); ++it)
    {
        if (className && velk::Folded(it->second.className.c_str()) != cls)
            continue;
        if (windowName && velk::Folded(it->second.title.c_str()) != title)
            continue;
        return velk::HandleFromValue<HWND>(it->first);
    }
    return nullptr;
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
    return velk::Current()->id;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hwnd)
        return PostThreadMessage(GetCurrentThreadId(), message, wParam, lParam);
    velk::Core& core = TheCore();
    std::lock_guard<std::mutex> lock(core.mutex);
    velk::ThreadState* owner = velk::OwnerLocked(core, hwnd);
    if (!owner)
        return FALSE;
    return velk::PostToThreadLocked(*owner, hwnd, message, wParam, lParam);
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    velk::Core& core = TheCore();
    std::lock_guard<std::mutex> lock(core.mutex);
    auto owner = core.threads.find(threadId);
    if (owner == core.threads.end())
        return FALSE;
    return velk::PostToThreadLocked(*owner->second, nullptr, message, wParam, lParam);
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    velk::Core& core = TheCore();
    auto ts = velk::Current();
    std::shared_ptr<velk::SentMessage> sent;
    WNDPROC proc = nullptr;
    {
        std::lock_guard<std::mutex> lock(core.mutex);
        velk::ThreadState* owner = velk::OwnerLocked(core, hwnd);
        if (!owner)
            return 0;
        if (owner == ts.get())
        {
            proc = velk::WindowLocked(core, hwnd)->proc;
        }
        else
        {
            sent = std::make_shared<velk::SentMessage>(
                velk::SentMessage{hwnd, message, wParam, lParam, 0, false, ts});
            owner->incoming.push_back(sent);
            owner->sendCv.notify_all();
            owner->waiter->Wake();
        }
    }
    if (proc)
        return proc(hwnd, message, wParam, lParam);
    // Wait for the answer, and meanwhile run what other threads send to this one, so that two threads
    // sending to each other do not lock up.
    for (;;)
    {
        velk::RunIncoming(*ts);
        std::unique_lock<std::mutex> lock(core.mutex);
        ts->sendCv.wait(lock, [&] { return sent->done || !ts->incoming.empty(); });
        if (sent->done)
        {
            sent->sender.reset();
            return sent->result;
        }
    }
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
    velk::LookAtDescriptors(*ts);
    for (;;)
    {
        velk::RunIncoming(*ts);
        std::optional<std::uint64_t> deadline;
        {
            std::lock_guard<std::mutex> lock(TheCore().mutex);
            if (velk::TakeLocked(*ts, msg, hwnd, filterMin, filterMax, true, true))
                return msg->message == WM_QUIT ? 0 : 1;
            deadline = velk::NextTimerLocked(*ts, hwnd, filterMin, filterMax);
        }
        velk::Block(*ts, deadline);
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
    const bool limited = milliseconds != INFINITE;
    const std::uint64_t deadline = clock.MonotonicMs() + (limited ? milliseconds : 0);

    DWORD added = 0;
    for (; added < count; ++added)
        if (!velk::AddEventWakeTarget(handles[added], ts->waiter.get()))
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
            if (velk::Block(*ts, wakeAt) == velk::WaitOutcome::kDescriptor)
            {
                result = WAIT_OBJECT_0 + count;
                break;
            }
        }
    }
    for (DWORD i = 0; i < added; ++i)
        velk::RemoveEventWakeTarget(handles[i], ts->waiter.get());
    return result;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc)
{
    velk::Core& core = TheCore();
    auto current = velk::Current();
    const UINT period = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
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
            owner->waiter->Wake();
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
    owner->waiter->Wake();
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
