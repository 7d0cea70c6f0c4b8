/*
 * Pins down a message core with the Win32 interface: windows, posted and sent messages, timers,
 * quit requests, waits on descriptors and events, and memory blocks carried by messages. The
 * MessageCore fixture resets the core around each test and registers a class whose procedure,
 * RecordingProc, writes what it sees into the Recorder passed at creation and hands it to the
 * test's hook. Tests post or send, pump the thread's queue and then look at the Recorder. Long
 * waits run on a virtual clock, while waking between threads is mostly tested in real time.
 */
#include "platform/core/messages.h"

#include "platform/core/global_memory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

// What a test window saw, reached through the window's user data (set from WM_CREATE's parameter).
struct Recorder
{
    // Both vectors grow by one per message, so equal indexes belong together. They have no lock:
    // where another thread serves the window, the tests read them once that thread has answered or
    // ended.
    std::vector<UINT> messages;
    std::vector<WPARAM> wParams;
    DWORD thread = 0;
    // When set, its result is the answer to the message and the default procedure is not called; a
    // hook that wants default handling has to call it itself.
    std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> hook;
};

// The window keeps a bare pointer to its Recorder, so the Recorder has to live as long as messages
// can still reach the window.
LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
    {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    // Read after the store above, so WM_CREATE itself is recorded too. A message that comes before
    // the pointer is set goes straight to the default procedure.
    auto* recorder = reinterpret_cast<Recorder*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    if (recorder)
    {
        recorder->messages.push_back(message);
        recorder->wParams.push_back(wParam);
        recorder->thread = GetCurrentThreadId();
        if (recorder->hook)
            return recorder->hook(hwnd, message, wParam, lParam);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int Count(const Recorder& r, UINT message)
{
    return static_cast<int>(std::count(r.messages.begin(), r.messages.end(), message));
}

// The lines the core reported during a test.
std::mutex g_reportMutex;
// Touched only under g_reportMutex, since tests use the core from several threads at once.
std::vector<std::string> g_reports;

void CaptureReport(const char* text)
{
    std::lock_guard<std::mutex> lock(g_reportMutex);
    g_reports.push_back(text);
}

std::vector<std::string> Reports()
{
    std::lock_guard<std::mutex> lock(g_reportMutex);
    // The copy is made under the lock, so the caller can go through it while further reports
    // arrive.
    return g_reports;
}

class MessageCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            std::lock_guard<std::mutex> lock(g_reportMutex);
            g_reports.clear();
        }
        velk::SetMessageProblemReporter(CaptureReport);
        // Titled windows are announced to the user's other processes: a folder of the test's own keeps
        // them from the test processes that run beside this one.
        char pattern[] = "/tmp/velk-messages-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_runtime = pattern;
        // setenv may invalidate the pointer that getenv returned, so the value is copied first. An
        // unset variable is kept apart from an empty one, because TearDown must remove the first
        // and restore the second.
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        m_oldRuntime = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
        velk::ResetMessageCore();
        // The reset drops registered classes, so the class has to be registered after it.
        WNDCLASS wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "Velk Test";
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    void TearDown() override
    {
        // The Recorders of the test's body are already gone while their windows may still stand.
        // That works because the reset runs no window procedure.
        velk::ResetMessageCore();
        velk::SetMessageProblemReporter(nullptr);
        // The limit survives a reset of the fixture's making only if nobody restores it; one test
        // lowers it to 30 ms, which would make later sends fail early.
        velk::SetSendMessageTimeLimit(velk::kDefaultSendMessageLimitMs);
        if (m_oldRuntime)
            setenv("XDG_RUNTIME_DIR", m_oldRuntime->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(m_runtime);
    }

    std::string m_runtime;
    std::optional<std::string> m_oldRuntime;

    // The window belongs to the calling thread. WM_CREATE runs inside CreateWindow, so the
    // Recorder already has entries when this returns.
    static HWND Make(Recorder& recorder, const char* title = "Test Window")
    {
        return CreateWindow("Velk Test", title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, &recorder);
    }

    // Runs the thread's messages until the predicate holds; false when `limitMs` passes first.
    static bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = 10000)
    {
        // Measured on the core's clock: with a virtual clock installed the limit is virtual time
        // too.
        const ULONGLONG end = GetTickCount64() + limitMs;
        // The condition is asked before the limit, so one that comes true at the last moment still
        // counts.
        while (!done())
        {
            if (GetTickCount64() >= end)
                return false;
            MSG msg;
            // With no message waiting, the thread sleeps at most 100 ms at a time, because the
            // condition may be met by another thread that posts nothing here.
            if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
            else
                MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
        return true;
    }
};

TEST_F(MessageCore, RegisteredMessagesAreOneNumberPerNameForTheProcess)
{
    const UINT est = RegisterWindowMessage("wm_est_ind_event");
    // Registered numbers lie from 0xC000 to 0xFFFF, away from WM_USER and WM_APP. Names differing
    // only in case share a number, and an empty or null name gets 0, which is no number of that
    // range.
    EXPECT_GE(est, 0xC000u);
    EXPECT_LE(est, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessage("wm_est_ind_event"), est);
    EXPECT_EQ(RegisterWindowMessage("WM_EST_IND_EVENT"), est);
    EXPECT_NE(RegisterWindowMessage("wm_rel_ind_event"), est);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);

    // Threads racing for a new name all get the same number.
    std::vector<UINT> got(8);
    // Each thread writes its own element of got, so no lock is needed, and the joins come before
    // the results are read.
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&got, i] { got[i] = RegisterWindowMessage("wm_udata_ind_event"); });
    for (auto& t : threads)
        t.join();
    // Eight equal numbers collapse to one element; two threads that each made an entry for the
    // name would leave more.
    EXPECT_EQ(std::set<UINT>(got.begin(), got.end()).size(), 1u);

    // A reset for tests keeps the numbers that modules hold.
    velk::ResetMessageCore();
    EXPECT_EQ(RegisterWindowMessage("wm_est_ind_event"), est);
}

TEST_F(MessageCore, WindowsAreFoundByTitleAndClassAndGoneAfterDestroy)
{
    Recorder kolm;
    Recorder other;
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "Kolm";
    ASSERT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0) << "a class name is taken once";
    HWND hidden = CreateWindow("Kolm", "Kolm Window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, &kolm);
    HWND plain = Make(other, "L1-Server");
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Count(kolm, WM_CREATE), 1);

    // A null argument matches anything, and with both given the same window must match both.
    // Letter case does not count for either.
    EXPECT_EQ(FindWindow(nullptr, "L1-Server"), plain);
    EXPECT_EQ(FindWindow(nullptr, "l1-server"), plain);
    EXPECT_EQ(FindWindow("kolm", nullptr), hidden);
    EXPECT_EQ(FindWindow("Kolm", "Kolm Window"), hidden);
    // Both names exist, but on different windows, so nothing is found.
    EXPECT_EQ(FindWindow("Kolm", "L1-Server"), nullptr);
    EXPECT_EQ(FindWindow(nullptr, "Quil Window"), nullptr);
    EXPECT_EQ(CreateWindow("No Such Class", "x", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), nullptr);

    DWORD pid = 0;
    EXPECT_EQ(GetWindowThreadProcessId(hidden, &pid), GetCurrentThreadId());
    EXPECT_EQ(pid, static_cast<DWORD>(getpid()));

    EXPECT_FALSE(UnregisterClass("Kolm", nullptr)) << "a window of the class still exists";
    EXPECT_TRUE(DestroyWindow(hidden));
    EXPECT_EQ(Count(kolm, WM_DESTROY), 1);
    EXPECT_EQ(Count(kolm, WM_NCDESTROY), 1);
    EXPECT_FALSE(IsWindow(hidden));
    EXPECT_FALSE(DestroyWindow(hidden));
    EXPECT_EQ(FindWindow("Kolm", nullptr), nullptr);
    // A handle of a destroyed window gets neutral answers: no user data, a refused post, and 0
    // from a send.
    EXPECT_EQ(GetWindowLongPtr(hidden, GWLP_USERDATA), 0);
    EXPECT_FALSE(PostMessage(hidden, WM_USER, 0, 0));
    EXPECT_EQ(SendMessage(hidden, WM_USER, 0, 0), 0);
    // Refused above while the window stood; with the last window of the class gone the same call
    // succeeds.
    EXPECT_TRUE(UnregisterClass("Kolm", nullptr));

    // WM_CLOSE through the default procedure destroys the window.
    SendMessage(plain, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(plain));
}

TEST_F(MessageCore, CreationRefusedByItsProcedureGivesNoWindow)
{
    Recorder refusing;
    // -1 from WM_CREATE refuses the window. CreateWindow then returns null, but the procedure
    // still gets WM_DESTROY, so it can release what it took before refusing.
    refusing.hook = [](HWND, UINT message, WPARAM, LPARAM) -> LRESULT
    { return message == WM_CREATE ? -1 : 0; };
    EXPECT_EQ(Make(refusing, "Refused"), nullptr);
    EXPECT_EQ(FindWindow(nullptr, "Refused"), nullptr);
    EXPECT_EQ(Count(refusing, WM_DESTROY), 1);
}

TEST_F(MessageCore, DestroyDropsTheWindowsQueuedMessagesAndTimers)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    Recorder doomed;
    Recorder survivor;
    HWND a = Make(doomed);
    HWND b = Make(survivor);
    PostMessage(a, WM_USER + 1, 0, 0);
    PostMessage(b, WM_USER + 2, 0, 0);
    SetTimer(a, 1, 100, nullptr);
    ASSERT_TRUE(DestroyWindow(a));

    // Far past the 100 ms of the timer, so it would show up in the queue had it outlived its
    // window.
    clock.Advance(1000);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, b);
    EXPECT_EQ(msg.message, WM_USER + 2);
    // Only the survivor's message was left: neither the other window's post nor its timer came
    // through.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(KillTimer(a, 1));
}

TEST_F(MessageCore, PeekFiltersByWindowRangeAndRemoval)
{
    Recorder r1;
    Recorder r2;
    HWND w1 = Make(r1);
    HWND w2 = Make(r2);
    // The queue holds three entries in this order, told apart by wParam: 1 for the first window, 2
    // for the second, and 3 for the thread with no window.
    PostMessage(w1, WM_USER + 5, 1, 0);
    PostMessage(w2, 0x373, 2, 0);
    PostThreadMessage(GetCurrentThreadId(), WM_APP, 3, 0);

    MSG msg;
    // The filter takes the middle entry out from between the others, and their order stays as it
    // was.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0x373, 0x373, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2u);
    EXPECT_EQ(msg.hwnd, w2);
    // A window handle of -1 asks only for messages that belong to no window, so the older one for
    // the first window is passed over.
    ASSERT_TRUE(PeekMessage(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_APP);
    EXPECT_EQ(msg.hwnd, nullptr);
    // The second window's only message was taken by the range filter above.
    EXPECT_FALSE(PeekMessage(&msg, w2, 0, 0, PM_REMOVE));

    // The oldest first; PM_NOREMOVE leaves it for the next look.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 1u);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_EQ(DispatchMessage(&msg), 0);
    EXPECT_EQ(Count(r1, WM_USER + 5), 1);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageCore, TimerRepeatsUntilKilledAndResettingRestartsIt)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    Recorder r;
    HWND hwnd = Make(r);
    const ULONGLONG start = GetTickCount64();
    ASSERT_EQ(SetTimer(hwnd, 7, 1000, nullptr), 7u);

    std::vector<ULONGLONG> firedAt;
    MSG msg;
    // GetMessage has nothing to do between expiries, so the virtual clock jumps straight to each
    // one and the times are exact.
    while (firedAt.size() < 3 && GetMessage(&msg, nullptr, 0, 0))
    {
        DispatchMessage(&msg);
        if (msg.message == WM_TIMER)
            firedAt.push_back(GetTickCount64() - start);
    }
    EXPECT_EQ(firedAt, (std::vector<ULONGLONG>{1000, 2000, 3000}));
    EXPECT_EQ(Count(r, WM_TIMER), 3);
    EXPECT_EQ(r.wParams.back(), 7u);

    // Set again after 600 ms: the next expiry is a full period from then.
    clock.Advance(600);
    SetTimer(hwnd, 7, 1000, nullptr);
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    // 3000 from the first three expiries, 600 of waiting, then a full period of 1000 from the
    // second SetTimer. Without the restart this would be 4000.
    EXPECT_EQ(GetTickCount64() - start, 4600u);

    // An overdue timer gives one message, not one per period missed.
    clock.Advance(5500);
    // Set at 3600 and fired at 4600, the timer was due at 5600, 6600 and on to 9600, five times
    // before 10100, yet only one message comes.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));

    EXPECT_TRUE(KillTimer(hwnd, 7));
    EXPECT_FALSE(KillTimer(hwnd, 7));
    // With the timer killed nothing can end this wait early, so it runs to its limit.
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 5000, QS_ALLINPUT, MWMO_INPUTAVAILABLE), WAIT_TIMEOUT);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

// Timer procedures are plain functions and cannot capture a test's locals, so the results go
// through globals that the test clears first.
int g_timerProcCalls = 0;
UINT_PTR g_timerProcId = 0;

void CountingTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD)
{
    EXPECT_EQ(hwnd, nullptr);
    EXPECT_EQ(message, WM_TIMER);
    g_timerProcId = id;
    ++g_timerProcCalls;
}

TEST_F(MessageCore, ThreadTimerWithProcedureRunsThroughDispatch)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    g_timerProcCalls = 0;
    // With no window the id passed in is not used; the core picks one, and killing the timer later
    // needs the returned value.
    const UINT_PTR id = SetTimer(nullptr, 0, 250, CountingTimerProc);
    ASSERT_NE(id, 0u);
    EXPECT_NE(SetTimer(nullptr, 0, 250, CountingTimerProc), id) << "each new thread timer gets its own id";

    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    DispatchMessage(&msg);
    EXPECT_EQ(g_timerProcCalls, 1);
    // Two timers with the same period are running and either may come first, so the id is compared
    // with the message and not with the first timer's id.
    EXPECT_EQ(g_timerProcId, msg.wParam);

    // A WM_TIMER whose lParam names no live timer's procedure is not called through.
    MSG forged = msg;
    forged.lParam = 0x1234;
    DispatchMessage(&forged);
    // After the kill even the genuine message, dispatched late, no longer reaches the procedure,
    // so the count stays at 1.
    KillTimer(nullptr, msg.wParam);
    DispatchMessage(&msg);
    EXPECT_EQ(g_timerProcCalls, 1);
}

TEST_F(MessageCore, TenMinuteTimerAndWaitLimitPassAtOnceOnTheVirtualClock)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    Recorder r;
    HWND hwnd = Make(r);
    const auto realStart = Clock::now();
    const ULONGLONG start = GetTickCount64();

    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 600000, QS_ALLINPUT, MWMO_INPUTAVAILABLE),
              WAIT_TIMEOUT);
    EXPECT_EQ(GetTickCount64() - start, 600000u);

    SetTimer(hwnd, 5, 600000, nullptr);
    // A shorter wait limit ends first; the next wait runs to the timer.
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 10000, QS_ALLINPUT, MWMO_INPUTAVAILABLE), WAIT_TIMEOUT);
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE),
              WAIT_OBJECT_0);
    // The first wait brings the clock to 600000, where the timer is set for 1200000. The 10 s wait
    // ends at 610000 with the timer still pending, and the unlimited one runs on to its expiry.
    EXPECT_EQ(GetTickCount64() - start, 1200000u);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.wParam, 5u);
    // Twenty minutes of virtual time are allowed two real seconds.
    EXPECT_LT(Clock::now() - realStart, std::chrono::seconds(2));
}

TEST_F(MessageCore, MessagePostedFromAnotherThreadWakesTheWaitingThread)
{
    Recorder r;
    HWND hwnd = Make(r);
    const DWORD self = GetCurrentThreadId();
    std::thread poster(
        [hwnd, self]
        {
            // The two posts are spaced so that the first finds the thread in its wait and the
            // second most likely in GetMessage; both have to wake it.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            PostMessage(hwnd, WM_USER + 9, 42, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            PostThreadMessage(self, WM_APP + 1, 43, 0);
        });
    const auto start = Clock::now();
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 10000, QS_ALLINPUT, MWMO_INPUTAVAILABLE),
              WAIT_OBJECT_0);
    MSG msg;
    ASSERT_EQ(GetMessage(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.hwnd, hwnd);
    EXPECT_EQ(msg.wParam, 42u);
    ASSERT_EQ(GetMessage(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.message, WM_APP + 1);
    EXPECT_EQ(msg.wParam, 43u);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    poster.join();
    // A post to an unknown thread id is refused at once and not kept for a thread that might get
    // that id later.
    EXPECT_FALSE(PostThreadMessage(0xFFFFFFF0u, WM_APP, 0, 0)) << "no such thread";
}

TEST_F(MessageCore, PumpNestedInsideADispatchedMessageRunsTheOtherMessages)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    Recorder r;
    HWND hwnd = Make(r);
    bool replied = false;
    std::vector<UINT> order;
    // Installed after the window was made, so the creation messages do not appear in order.
    r.hook = [&](HWND h, UINT message, WPARAM, LPARAM) -> LRESULT
    {
        // Noted on entry, so the outer message stands before those that its own loop runs.
        order.push_back(message);
        if (message == WM_USER + 1)
        {
            // A request waits for its reply in a loop of its own, with a timer beside it.
            SetTimer(h, 3, 5000, nullptr);
            while (!replied)
            {
                MSG msg;
                if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
                {
                    TranslateMessage(&msg);
                    DispatchMessage(&msg);
                }
                else
                {
                    // Longer than the timer's 5 s, so the timer is what ends this wait.
                    MsgWaitForMultipleObjectsEx(0, nullptr, 10000, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
                }
            }
            KillTimer(h, 3);
        }
        else if (message == WM_TIMER)
        {
            PostMessage(h, WM_USER + 2, 0, 0);
        }
        else if (message == WM_USER + 2)
        {
            replied = true;
        }
        return 0;
    };
    // The first message enters the nested loop, which takes the second one, then the timer's at
    // 5000 ms. That one posts WM_USER + 2, which sets replied, and only then does the first call
    // return.
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    PostMessage(hwnd, WM_USER + 3, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return order.size() >= 4; }));
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 3, WM_TIMER, WM_USER + 2}));
}

TEST_F(MessageCore, QuitEndsNestedAndOuterLoopsAndStaysRequested)
{
    struct Case
    {
        const char* name;
        bool fromOtherThread;
        bool nestedUsesPeek;
    };
    const Case cases[] = {
        {"own thread, nested GetMessage loop", false, false},
        {"other thread, nested GetMessage loop", true, false},
        {"other thread, nested PeekMessage loop", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the quit request of the case before, which would end this case's loops at once.
        // The class goes with it and is registered again.
        velk::ResetMessageCore();
        WNDCLASS wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "Velk Test";
        RegisterClass(&wc);
        Recorder r;
        HWND hwnd = Make(r);
        const DWORD self = GetCurrentThreadId();
        bool nestedEnded = false;
        std::thread quitter;
        r.hook = [&](HWND, UINT message, WPARAM, LPARAM) -> LRESULT
        {
            if (message != WM_USER)
                return 0;
            if (c.fromOtherThread)
                quitter = std::thread(
                    [self]
                    {
                        std::this_thread::sleep_for(std::chrono::milliseconds(30));
                        // WM_QUIT posted to a thread has the same effect as PostQuitMessage called
                        // on it, with wParam as the exit code.
                        PostThreadMessage(self, WM_QUIT, 1, 0);
                    });
            else
                PostQuitMessage(1);
            MSG msg;
            if (c.nestedUsesPeek)
            {
                // PumpWaitingMessages answers false once the quit has come. The outer loop below
                // still ends, so this nested pump does not use the request up.
                while (velk::PumpWaitingMessages())
                    MsgWaitForMultipleObjectsEx(0, nullptr, 10000, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            }
            else
            {
                // GetMessage answers 0 for the quit and leaves it requested, which is how the
                // outer loop gets to see it as well.
                while (GetMessage(&msg, nullptr, 0, 0))
                    DispatchMessage(&msg);
                EXPECT_EQ(msg.message, WM_QUIT);
            }
            nestedEnded = true;
            return 0;
        };
        PostMessage(hwnd, WM_USER, 0, 0);
        MSG msg;
        int outerTurns = 0;
        while (GetMessage(&msg, nullptr, 0, 0))
        {
            DispatchMessage(&msg);
            // Turns a quit that got lost into a failure, provided messages keep coming, instead of
            // an endless loop.
            ASSERT_LT(++outerTurns, 100);
        }
        if (quitter.joinable())
            quitter.join();
        EXPECT_TRUE(nestedEnded);
        EXPECT_EQ(msg.message, WM_QUIT);
        EXPECT_EQ(msg.wParam, 1u);
        EXPECT_TRUE(velk::IsQuitRequested());
        EXPECT_EQ(velk::GetQuitExitCode(), 1);
        // Any loop started later ends at once, too.
        EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), 0);
    }
}

TEST_F(MessageCore, PeekLoopSeesTheQuitOnceUnlessItIsPutBack)
{
    PostQuitMessage(4);
    // With a limit of zero the wait only looks, and a pending quit counts as input.
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, MWMO_INPUTAVAILABLE), WAIT_OBJECT_0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0x373, 0x373, PM_REMOVE)) << "the quit comes whatever the filter";
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 4u);
    // Taken: a drain loop ends, and a wait does not spin on it.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, MWMO_INPUTAVAILABLE), WAIT_TIMEOUT);
    // A loop that took the quit with PeekMessage has to put it back, or the loops around it would
    // not learn of it.
    velk::RepostQuitMessage(msg);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
}

// A window served by a thread of its own, as a server thread serves its window.
class WindowThread
{
public:
    explicit WindowThread(Recorder& recorder)
    {
        m_thread = std::thread(
            [this, &recorder]
            {
                m_hwnd = CreateWindow("Velk Test", "Worker Window", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                      &recorder);
                // The handle is a plain field, written before this atomic flag, so the constructor
                // sees it once it reads true.
                m_ready.store(true);
                MSG msg;
                while (GetMessage(&msg, nullptr, 0, 0))
                    DispatchMessage(&msg);
            });
        while (!m_ready.load())
            std::this_thread::yield();
    }
    ~WindowThread() { Stop(); }
    void Stop()
    {
        // Makes a second call harmless: a test may stop the thread itself and the destructor then
        // finds nothing to join.
        if (!m_thread.joinable())
            return;
        DWORD pid = 0;
        // The thread's id is asked from its window, so the window must still exist here. The quit
        // ends the GetMessage loop, and the window goes when the thread does.
        PostThreadMessage(GetWindowThreadProcessId(m_hwnd, &pid), WM_QUIT, 0, 0);
        m_thread.join();
    }
    HWND Window() const { return m_hwnd; }

private:
    std::thread m_thread;
    // The thread starts in the constructor's body, after all members are initialised, so it may
    // use this flag although it is declared after m_thread.
    std::atomic<bool> m_ready{false};
    HWND m_hwnd = nullptr;
};

TEST_F(MessageCore, SendMessageAcrossThreadsRunsOnTheOwnerAndWaitsForTheAnswer)
{
    Recorder mine;
    HWND local = Make(mine);
    std::atomic<int> callbacks{0};
    mine.hook = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT
    {
        if (message == WM_USER + 7)
        {
            ++callbacks;
            return static_cast<LRESULT>(wParam + 1);
        }
        return 0;
    };

    Recorder remote;
    remote.hook = [local](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
    {
        if (message != WM_USER + 1)
            return 0;
        // While answering, it sends back to the caller's window: the caller runs it while it waits.
        const LRESULT back = SendMessage(local, WM_USER + 7, wParam, 0);
        return back * 100 + lParam;
    };
    WindowThread worker(remote);

    // The worker sends the 4 back and this thread answers 5 while it still waits; 5 * 100 + 2 =
    // 502. A sender that did not serve incoming sends while waiting would leave both threads
    // stuck.
    EXPECT_EQ(SendMessage(worker.Window(), WM_USER + 1, 4, 2), 502);
    EXPECT_EQ(callbacks.load(), 1);
    DWORD pid = 0;
    EXPECT_EQ(remote.thread, GetWindowThreadProcessId(worker.Window(), &pid));
    EXPECT_NE(remote.thread, GetCurrentThreadId());
    // The call that came back ran here, on the owner of the local window, although the worker made
    // it.
    EXPECT_EQ(mine.thread, GetCurrentThreadId());
    EXPECT_FALSE(DestroyWindow(worker.Window())) << "only the owner thread destroys a window";

    // When the owner thread ends, its window goes with it and a send answers 0.
    const HWND gone = worker.Window();
    worker.Stop();
    EXPECT_FALSE(IsWindow(gone));
    EXPECT_EQ(SendMessage(gone, WM_USER + 1, 4, 2), 0);
}

TEST_F(MessageCore, PendingSendAnswersZeroWhenTheOwnerThreadEnds)
{
    Recorder remote;
    std::atomic<bool> release{false};
    std::atomic<HWND> window{nullptr};
    std::thread owner(
        [&]
        {
            window.store(Make(remote, "Short-lived"));
            // Never pumps: it ends while a send to its window is still waiting.
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
    // A window belongs to the thread that made it, so the handle has to come from the owner thread
    // before anything can be sent.
    while (!window.load())
        std::this_thread::yield();
    std::thread releaser(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            release.store(true);
        });
    // The owner lives on for about 50 ms without taking messages, then ends. Its end must release
    // the waiting sender, with 0 as the answer.
    EXPECT_EQ(SendMessage(window.load(), WM_USER, 0, 0), 0);
    owner.join();
    releaser.join();
    // The message was dropped and not run late, so the procedure did not see it.
    EXPECT_EQ(Count(remote, WM_USER), 0);
}

TEST_F(MessageCore, TimerSetFromAnotherThreadRunsOnTheWindowsThread)
{
    Recorder remote;
    std::atomic<int> fired{0};
    std::atomic<DWORD> firedOn{0};
    remote.hook = [&](HWND, UINT message, WPARAM, LPARAM) -> LRESULT
    {
        if (message == WM_TIMER)
        {
            firedOn.store(GetCurrentThreadId());
            ++fired;
        }
        return 0;
    };
    WindowThread worker(remote);
    // Any thread may set the timer, but its message goes to the queue of the thread that owns the
    // window.
    ASSERT_EQ(SetTimer(worker.Window(), 2, 20, nullptr), 2u);
    const auto start = Clock::now();
    // Two expiries show that the timer repeats; the ten seconds only bound a failure.
    while (fired.load() < 2 && Clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(KillTimer(worker.Window(), 2));
    EXPECT_GE(fired.load(), 2);
    DWORD pid = 0;
    EXPECT_EQ(firedOn.load(), GetWindowThreadProcessId(worker.Window(), &pid));
}

TEST_F(MessageCore, RegisteredDescriptorIsServedInsideThePump)
{
    int fds[2];
    // The pipe does not block, so a read in a callback cannot hold up the pump if there is nothing
    // to take.
    ASSERT_EQ(pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
    Recorder r;
    HWND hwnd = Make(r);
    std::vector<char> received;
    DWORD servedOn = 0;
    ASSERT_TRUE(velk::RegisterWaitDescriptor(fds[0], POLLIN,
                                             [&](int fd, short revents)
                                             {
                                                 EXPECT_TRUE(revents & POLLIN);
                                                 char buffer[16];
                                                 const ssize_t n = read(fd, buffer, sizeof buffer);
                                                 // A failed read gives -1, which would make the end
                                                 // of the range lie before its start; it is taken as
                                                 // no bytes.
                                                 received.insert(received.end(), buffer,
                                                                 buffer + std::max<ssize_t>(n, 0));
                                                 servedOn = GetCurrentThreadId();
                                                 PostMessage(hwnd, 0x373, 0, 0);
                                             }));

    std::thread writer(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ASSERT_EQ(write(fds[1], "ab", 2), 2);
        });
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 10000, QS_ALLINPUT, MWMO_INPUTAVAILABLE),
              WAIT_OBJECT_0);
    writer.join();
    EXPECT_EQ(received, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(servedOn, GetCurrentThreadId());
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0x373, 0x373, PM_REMOVE));

    // PeekMessage looks at descriptors too, without blocking.
    ASSERT_EQ(write(fds[1], "c", 1), 1);
    // The descriptor is served before the queue is searched, so the message that the callback
    // posts is found by this same call.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0x373, 0x373, PM_REMOVE));
    EXPECT_EQ(received.size(), 3u);

    EXPECT_TRUE(velk::UnregisterWaitDescriptor(fds[0]));
    EXPECT_FALSE(velk::UnregisterWaitDescriptor(fds[0]));
    // Nobody reads this byte any more: it stays in the pipe and the count stays at the three bytes
    // a, b and c.
    ASSERT_EQ(write(fds[1], "d", 1), 1);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(received.size(), 3u);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(MessageCore, VirtualClockGivesDescriptorsAGraceBeforeItJumps)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    // The grace is real time that a wait gives its descriptors before virtual time jumps. 5000 ms
    // leave ample room for the peer, which writes after 30.
    clock.SetDescriptorGraceMs(5000);
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
    bool served = false;
    velk::RegisterWaitDescriptor(fds[0], POLLIN,
                                 [&](int fd, short)
                                 {
                                     char c;
                                     served = read(fd, &c, 1) == 1;
                                 });
    std::thread peer(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ASSERT_EQ(write(fds[1], "x", 1), 1);
        });
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 600000, QS_ALLINPUT, MWMO_INPUTAVAILABLE),
              WAIT_OBJECT_0);
    peer.join();
    EXPECT_TRUE(served);
    EXPECT_EQ(GetTickCount64(), start) << "the peer answered within the grace: no time passed";

    // Now nobody writes, so after 10 real milliseconds the clock jumps over the whole limit of
    // 600000.
    clock.SetDescriptorGraceMs(10);
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 600000, QS_ALLINPUT, MWMO_INPUTAVAILABLE),
              WAIT_TIMEOUT);
    EXPECT_EQ(GetTickCount64() - start, 600000u);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(MessageCore, WaitForEventsBesideMessages)
{
    // The first event resets itself when a wait takes it; the second stays signalled until
    // ResetEvent. The checks below depend on that difference.
    HANDLE events[2] = {CreateEvent(nullptr, FALSE, FALSE, nullptr),
                        CreateEvent(nullptr, TRUE, FALSE, nullptr)};
    std::thread setter(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            SetEvent(events[1]);
        });
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(2, events, 10000, QS_ALLINPUT, MWMO_INPUTAVAILABLE),
              WAIT_OBJECT_0 + 1);
    setter.join();

    // A signalled event comes before waiting input, the lowest index first.
    SetEvent(events[0]);
    PostThreadMessage(GetCurrentThreadId(), WM_APP, 0, 0);
    // Both events are signalled here, as the second is still set from before. Index 0 wins, and
    // taking it resets that event.
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(2, events, 0, QS_ALLINPUT, 0), WAIT_OBJECT_0);
    ResetEvent(events[1]);
    // With no event signalled the posted message is what is left, reported as the number of
    // handles, here 2.
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(2, events, 0, QS_ALLINPUT, 0), WAIT_OBJECT_0 + 2);

    CloseHandle(events[0]);
    // One closed handle in the list fails the whole wait, as does a missing array with a count
    // above zero.
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(2, events, 0, QS_ALLINPUT, 0), WAIT_FAILED);
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, nullptr, 0, QS_ALLINPUT, 0), WAIT_FAILED);
    CloseHandle(events[1]);
}

TEST_F(MessageCore, ResetDropsWindowsClassesQueuesAndTimers)
{
    Recorder r;
    HWND hwnd = Make(r);
    // A queued message, a quit request and a timer are left pending on purpose, one of each kind
    // that the reset has to drop.
    PostMessage(hwnd, WM_USER, 0, 0);
    PostQuitMessage(2);
    SetTimer(nullptr, 0, 10, nullptr);
    velk::ResetMessageCore();

    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(velk::IsQuitRequested());
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "Velk Test";
    EXPECT_NE(RegisterClass(&wc), 0) << "the class can be registered anew";
    EXPECT_EQ(Count(r, WM_DESTROY), 0) << "no procedure runs during a reset";
}

} // namespace

namespace
{

TEST_F(MessageCore, VirtualTimeWaitsWhileAnotherThreadIsBusyWithTheReply)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    Recorder mine;
    HWND local = Make(mine);
    Recorder remote;
    remote.hook = [local](HWND, UINT message, WPARAM, LPARAM) -> LRESULT
    {
        if (message == WM_USER + 1)
        {
            // Real work, with no wait on the clock in it.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            PostMessage(local, WM_USER + 2, 0, 0);
        }
        return 0;
    };
    // The clock counts the worker too, so while it works on a message, virtual time cannot jump to
    // this thread's timer.
    WindowThread worker(remote);
    const ULONGLONG start = GetTickCount64();
    ASSERT_EQ(SetTimer(local, 9, 600000, nullptr), 9u);
    // The worker spends 100 real milliseconds on this before it replies. A clock that looked only
    // at this thread would jump ten minutes and deliver the timer first.
    ASSERT_TRUE(PostMessage(worker.Window(), WM_USER + 1, 0, 0));

    MSG msg;
    ASSERT_EQ(GetMessage(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.message, WM_USER + 2u) << "the reply comes before the ten-minute timer";
    EXPECT_LT(GetTickCount64() - start, 1000u);

    // Once the worker waits too, time runs on to the timer at once.
    ASSERT_EQ(GetMessage(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(GetTickCount64() - start, 600000u);
    KillTimer(local, 9);
    worker.Stop();
}

TEST_F(MessageCore, HungUpDescriptorGetsOneCallbackAndIsDisarmed)
{
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
    // A byte is written before the end is closed, so data and hang-up are both present at the
    // first look.
    ASSERT_EQ(write(fds[1], "z", 1), 1);
    close(fds[1]);
    int calls = 0;
    short seen = 0;
    std::vector<char> read_;
    auto callback = [&](int fd, short revents)
    {
        ++calls;
        seen = revents;
        char buffer[8];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        read_.insert(read_.end(), buffer, buffer + std::max<ssize_t>(n, 0));
    };
    ASSERT_TRUE(velk::RegisterWaitDescriptor(fds[0], POLLIN, callback));
    const auto end = Clock::now() + std::chrono::milliseconds(200);
    // A hung-up descriptor stays ready for good. Left armed, it would be called on each of these
    // turns and keep the waits from resting.
    while (Clock::now() < end)
        MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(seen & POLLHUP);
    EXPECT_EQ(read_, std::vector<char>{'z'}) << "the last bytes are read in the one callback";
    EXPECT_FALSE(velk::UnregisterWaitDescriptor(fds[0])) << "disarmed";

    // Armed again on purpose, it reports the hang-up once more.
    ASSERT_TRUE(velk::RegisterWaitDescriptor(fds[0], POLLIN, callback));
    MSG msg;
    // Two looks, but only one more callback: arming it again is good for a single report, and the
    // count goes from 1 to 2.
    PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
    PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
    EXPECT_EQ(calls, 2);
    close(fds[0]);
}

// A window whose thread takes nothing from its queue until it is released.
class StuckWindowThread
{
public:
    explicit StuckWindowThread(Recorder& recorder)
    {
        m_thread = std::thread(
            [this, &recorder]
            {
                // The atomic handle is also the sign that the window exists; the constructor waits
                // for it to become non-null.
                m_hwnd.store(CreateWindow("Velk Test", "Stuck Window", 0, 0, 0, 0, 0, nullptr, nullptr,
                                          nullptr, &recorder));
                while (!m_release.load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                MSG msg;
                // After the release the queue is emptied, so a send that had not been taken back
                // would run now and be counted by the test.
                while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
                    DispatchMessage(&msg);
            });
        while (!m_hwnd.load())
            std::this_thread::yield();
    }
    ~StuckWindowThread()
    {
        // The release must come before the join, because the thread leaves its loop only when it
        // sees it.
        m_release.store(true);
        m_thread.join();
    }
    HWND Window() const { return m_hwnd.load(); }

private:
    std::thread m_thread;
    std::atomic<bool> m_release{false};
    std::atomic<HWND> m_hwnd{nullptr};
};

TEST_F(MessageCore, SendToAThreadThatTakesNothingFailsAtItsLimitAndNeverRuns)
{
    Recorder remote;
    // Starts at a value that is not zero, so the check below shows that a failed send clears the
    // result.
    DWORD_PTR result = 77;
    {
        // The inner scope ends with the thread released, drained and joined, and only then are the
        // counts read.
        StuckWindowThread stuck(remote);
        const auto start = Clock::now();
        EXPECT_EQ(SendMessageTimeout(stuck.Window(), WM_USER + 4, 0, 0, SMTO_NORMAL, 50, &result), FALSE);
        EXPECT_EQ(result, 0u);
        // The core counts whole milliseconds, so its 50 ms may end up to one of ours early.
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(49));

        // SendMessage has the same road, with the default limit.
        velk::SetSendMessageTimeLimit(30);
        EXPECT_EQ(SendMessage(stuck.Window(), WM_USER + 5, 0, 0), 0);
    }
    EXPECT_EQ(Count(remote, WM_USER + 4), 0) << "taken back: a late procedure call would read a dead lParam";
    EXPECT_EQ(Count(remote, WM_USER + 5), 0);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    // WM_USER is 0x0400, so WM_USER + 4 is reported as 0x0404.
    EXPECT_NE(reports[0].find("message 0x0404 sent to window"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("not taken within 50 ms"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("not taken within 30 ms"), std::string::npos) << reports[1];

    // A window of the calling thread is called directly, whatever the limit.
    Recorder mine;
    mine.hook = [](HWND, UINT, WPARAM wParam, LPARAM) -> LRESULT { return static_cast<LRESULT>(wParam); };
    EXPECT_EQ(SendMessageTimeout(Make(mine), WM_USER, 6, 0, SMTO_NORMAL, 0, &result), TRUE);
    EXPECT_EQ(result, 6u);
}

TEST_F(MessageCore, LinkThreadMayNotSendToAnotherThreadButMayPost)
{
    Recorder mine;
    HWND local = Make(mine);
    std::atomic<LRESULT> sent{-1};
    // Neither TRUE nor FALSE, so the FALSE expected below must have been stored by the link
    // thread.
    std::atomic<BOOL> timedSend{-1};
    std::atomic<LRESULT> own{-1};
    std::atomic<BOOL> posted{FALSE};
    std::thread link(
        [&]
        {
            // The mark belongs to the calling thread: the test's own thread is still unmarked at
            // the end.
            velk::SetLinkThread(true);
            EXPECT_TRUE(velk::IsLinkThread());
            sent = SendMessage(local, WM_USER + 1, 0, 0);
            timedSend = SendMessageTimeout(local, WM_USER + 1, 0, 0, SMTO_NORMAL, 1000, nullptr);
            Recorder its;
            its.hook = [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 5; };
            // A send to a window of the same thread waits for nobody, so the ban does not touch
            // it.
            own = SendMessage(Make(its, "Link Window"), WM_USER, 0, 0);
            posted = PostMessage(local, WM_USER + 2, 0, 0);
        });
    link.join();
    EXPECT_EQ(sent.load(), 0);
    EXPECT_EQ(timedSend.load(), FALSE);
    EXPECT_EQ(own.load(), 5) << "its own windows are called directly";
    EXPECT_TRUE(posted.load());
    EXPECT_FALSE(velk::IsLinkThread());
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2u);
    EXPECT_EQ(Count(mine, WM_USER + 1), 0);
    const auto reports = Reports();
    // One report for each of the two refused sends; the direct call and the post add none.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("from link thread"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("refused"), std::string::npos) << reports[0];
}

TEST_F(MessageCore, TwoThreadsSendingToEachOtherAtOnceBothGetTheirAnswers)
{
    Recorder mine;
    HWND local = Make(mine);
    mine.hook = [](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT
    { return message == WM_USER + 7 ? static_cast<LRESULT>(wParam * 2) : 0; };
    std::atomic<LRESULT> workerGot{0};
    Recorder remote;
    remote.hook = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT
    {
        if (message == WM_USER + 1)
            workerGot = SendMessage(local, WM_USER + 7, 21, 0); // while the caller is sending to it
        return message == WM_USER + 2 ? static_cast<LRESULT>(wParam + 1) : 0;
    };
    WindowThread worker(remote);
    ASSERT_TRUE(PostMessage(worker.Window(), WM_USER + 1, 0, 0));
    EXPECT_EQ(SendMessage(worker.Window(), WM_USER + 2, 9, 0), 10);
    // The worker may take the send before the posted message, so its own send can come after
    // SendMessage above has returned; this thread must keep pumping to answer it.
    ASSERT_TRUE(PumpUntil([&] { return workerGot.load() != 0; }));
    EXPECT_EQ(workerGot.load(), 42);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(MessageCore, BlocksOfMessagesDroppedUnreadAreFreed)
{
    const std::size_t before = velk::GlobalBlockCount();
    // Each call makes a new block. Once passed to one of the post functions it belongs to the
    // queue, and the test does not free it itself.
    auto block = [] { return GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 16); };
    Recorder r1;
    Recorder r2;
    HWND doomed = Make(r1);
    HWND kept = Make(r2);
    ASSERT_TRUE(velk::PostBlockMessage(doomed, WM_APP, 0, block()));
    ASSERT_TRUE(velk::PostBlockMessage(doomed, WM_APP, 1, block()));
    ASSERT_TRUE(velk::PostBlockMessage(kept, WM_APP, 2, block()));
    EXPECT_EQ(velk::GlobalBlockCount(), before + 3);

    // The window goes with two indications queued: their blocks go too.
    ASSERT_TRUE(DestroyWindow(doomed));
    EXPECT_EQ(velk::GlobalBlockCount(), before + 1);
    // Taken: the receiver frees it.
    MSG msg;
    // Taking the message hands the block over: it still counts, and the receiver must free the
    // handle found in lParam.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2u);
    EXPECT_EQ(velk::GlobalBlockCount(), before + 1);
    EXPECT_EQ(GlobalFree(reinterpret_cast<HGLOBAL>(msg.lParam)), nullptr);
    // A post that cannot be made frees the block at once.
    EXPECT_FALSE(velk::PostBlockMessage(doomed, WM_APP, 3, block()));
    EXPECT_FALSE(velk::PostThreadBlockMessage(0xFFFFFFF0u, WM_APP, 3, block()));
    EXPECT_EQ(velk::GlobalBlockCount(), before);

    // A thread that ends with indications in its queue.
    std::atomic<DWORD> id{0};
    std::atomic<bool> go{false};
    std::thread receiver(
        [&]
        {
            id = GetCurrentThreadId();
            // The thread takes nothing from its queue, so all three blocks are still in it when it
            // ends.
            while (!go.load())
                std::this_thread::yield();
        });
    while (!id.load())
        std::this_thread::yield();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(velk::PostThreadBlockMessage(id.load(), WM_APP, 0, block()));
    EXPECT_EQ(velk::GlobalBlockCount(), before + 3);
    // Set only after the count was checked, since the thread's end frees the blocks.
    go = true;
    receiver.join();
    EXPECT_EQ(velk::GlobalBlockCount(), before);

    // The reset for tests drops the queues the same way.
    ASSERT_TRUE(velk::PostBlockMessage(nullptr, WM_APP, 0, block()));
    velk::ResetMessageCore();
    EXPECT_EQ(velk::GlobalBlockCount(), before);
}

TEST_F(MessageCore, FullQueueRefusesPostsAndReportsTheFirstRefusalThenAtMostOnceASecond)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    const DWORD self = GetCurrentThreadId();
    Recorder r;
    HWND hwnd = Make(r);
    // Fills the queue to its last place; the report below names the limit as 10000.
    for (std::size_t i = 0; i < velk::kPostedMessageLimit; ++i)
        ASSERT_TRUE(PostThreadMessage(self, WM_APP, i, 0)) << i;
    const std::size_t before = velk::GlobalBlockCount();
    // Three refusals in a row at the same virtual time give one report, which names the first
    // refused message, WM_USER or 0x0400.
    EXPECT_FALSE(PostMessage(hwnd, WM_USER, 0, 0));
    EXPECT_FALSE(PostThreadMessage(self, WM_APP, 0, 0));
    EXPECT_FALSE(velk::PostThreadBlockMessage(self, WM_APP, 0, GlobalAlloc(GHND, 8)));
    EXPECT_EQ(velk::GlobalBlockCount(), before) << "the refused indication's block is freed";
    EXPECT_TRUE(PostThreadMessage(self, WM_QUIT, 3, 0)) << "the quit request is no queued message";
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("is full (10000 messages): message 0x0400 refused"), std::string::npos)
        << reports[0];

    // A receiver that takes one message at a time keeps the queue full: room for one post, then a
    // refusal again, round after round, within the second of the first report: no new report.
    MSG msg;
    for (int round = 0; round < 500; ++round)
    {
        // Taking one makes room for exactly one post, so the second post of the round is refused
        // again.
        ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_TRUE(PostMessage(hwnd, WM_USER, 0, 0));
        EXPECT_FALSE(PostMessage(hwnd, WM_USER, 1, 0));
        // Puts the later rounds 999 ms after the first report, one short of the second at which a
        // new report is due.
        if (round == 250)
            clock.Advance(999);
    }
    EXPECT_EQ(Reports().size(), 1u);
    // A second after the first report, the next refusal is reported, with those refused in between.
    clock.Advance(1);
    // Refused since the first report: two right after it and one in each of the 500 rounds, 502 in
    // all. The message refused here is the one being reported and is not in that number.
    EXPECT_FALSE(PostMessage(hwnd, WM_USER, 2, 0));
    reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("refused (502 more refused since the last report)"), std::string::npos)
        << reports[1];
    std::size_t taken = 0;
    // The quit posted earlier comes only after the queued messages are gone, so it marks the end,
    // and the count shows that refusals cost no queued message.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT)
        ++taken;
    EXPECT_EQ(taken, velk::kPostedMessageLimit);

    // Filled again later: its first refusal is reported at once.
    clock.Advance(5000);
    for (std::size_t i = 0; i < velk::kPostedMessageLimit; ++i)
        ASSERT_TRUE(PostThreadMessage(self, WM_APP, i, 0)) << i;
    EXPECT_FALSE(PostMessage(hwnd, WM_USER, 0, 0));
    EXPECT_EQ(Reports().size(), 3u);
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT)
    {
    }
}

} // namespace

TEST_F(MessageCore, PauseRunsTimersOnTimeButLeavesPostedMessagesQueuedInOrder)
{
    velk::CVirtualClock clock;
    velk::CScopedClock installed(clock);
    Recorder r;
    std::vector<bool> heldAtTick;
    // Notes at each tick whether user input is held, then leaves the message to the default
    // procedure.
    r.hook = [&heldAtTick](HWND h, UINT message, WPARAM w, LPARAM l)
    {
        if (message == WM_TIMER)
            heldAtTick.push_back(velk::IsUserInputHeld());
        return DefWindowProc(h, message, w, l);
    };
    HWND hwnd = Make(r);
    // Forgets the creation messages, so the counts below cover only the pause.
    r.messages.clear();
    SetTimer(hwnd, 4, 100, nullptr);
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    PostMessage(hwnd, WM_USER + 2, 0, 0);
    const ULONGLONG start = GetTickCount64();

    velk::WaitDispatchingTimers(1000);

    EXPECT_EQ(GetTickCount64() - start, 1000u) << "the pause keeps its length";
    // Ticks fall at 100, 200 and so on to 1000, so the one due at the very end of the pause is
    // still dispatched.
    EXPECT_EQ(Count(r, WM_TIMER), 10) << "a 100 ms timer ticks on time through a 1 s pause";
    EXPECT_EQ(Count(r, WM_USER + 1) + Count(r, WM_USER + 2), 0);
    // Input is held during each of the ten ticks and released by the time the pause returns.
    EXPECT_EQ(heldAtTick, std::vector<bool>(10, true));
    EXPECT_FALSE(velk::IsUserInputHeld());
    KillTimer(hwnd, 4);
    MSG msg;
    // The two posts waited through the pause and come out in the order in which they were made.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2u);

    // No timer at all: the pause still lasts its time and returns.
    velk::WaitDispatchingTimers(5000);
    // 1000 from the first pause and 5000 from this one.
    EXPECT_EQ(GetTickCount64() - start, 6000u);
}

namespace
{
// Written on the worker as it ends and read after the join, so it needs no lock.
std::vector<std::string> g_threadEnd;
void FirstAtEnd()
{
    // The thread's queue still stands: a message posted to itself is there to take.
    PostThreadMessage(GetCurrentThreadId(), WM_USER + 7, 0, 0);
    MSG msg{};
    // Records whether the post could still be taken, so a queue torn down before the tasks run
    // shows up as a different text.
    g_threadEnd.push_back(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_USER + 7
                              ? "first, queue up"
                              : "first, no queue");
}
void SecondAtEnd()
{
    g_threadEnd.push_back("second");
}
} // namespace

TEST_F(MessageCore, TasksForAThreadsEndRunOnceLastGivenFirstWhileItsQueueStands)
{
    g_threadEnd.clear();
    std::thread worker(
        []
        {
            // Given twice, this task runs once and keeps its first place. Had the later call moved
            // it to the end of the list, it would run before the second task.
            velk::AtThreadEnd(FirstAtEnd);
            velk::AtThreadEnd(SecondAtEnd);
            velk::AtThreadEnd(FirstAtEnd);
        });
    worker.join();
    EXPECT_EQ(g_threadEnd, (std::vector<std::string>{"second", "first, queue up"}));
}
