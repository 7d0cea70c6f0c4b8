/*
 * Checks that blocking waits of the message core and Qt's own event handling keep each other
 * running: timers, posted messages, descriptors, repaints and deferred deletes. A plain message
 * window is created for each test, and its procedure counts what arrives and passes each message
 * to an optional hook, through which tests act from inside a handler. Most results are judged by
 * counts within generous time bounds, since the waits run on the real clock except where a virtual
 * one is installed. The core is reset before and after each test, so timers, messages and scripts
 * do not leak from one to the next.
 */
#include "platform/core/clock.h"
#include "platform/core/messages.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_script.h"
#include "platform/ui/win_app.h"
#include "ui_test_environment.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Steady = std::chrono::steady_clock;

// Measures on the steady clock, which a virtual clock installed in the core does not move, so it
// tells real time even then. Fractions of a millisecond are cut off.
long long MsSince(Steady::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start).count();
}

// Counts what a window of the message core receives.
struct Counts
{
    int timers = 0;
    int posted = 0;
    // Runs after the counting and before DefWindowProc, so a hook already sees the message
    // counted. Left empty, it is skipped.
    std::function<void(UINT)> hook;
};

// The address of the test's Counts travels as the creation parameter: WM_CREATE stores it in the
// window's user data, and later messages read it back from there. Messages that come before
// WM_CREATE find null, which is why each use checks the pointer first.
LRESULT CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        SetWindowLongPtr(
            hwnd, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCT*>(lParam)->lpCreateParams));
    auto* counts = reinterpret_cast<Counts*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    if (counts && message == WM_TIMER)
        ++counts->timers;
    if (counts && message >= WM_APP)
        ++counts->posted;
    if (counts && counts->hook)
        counts->hook(message);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class QtWaiter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first because the same class name is registered again for each test, and
        // that registration must succeed.
        velk::ResetMessageCore();
        velk::ui::ClearScripts();
        WNDCLASS wc{};
        wc.lpfnWndProc = CountingProc;
        wc.lpszClassName = "Qt Waiter Test";
        ASSERT_NE(RegisterClass(&wc), 0);
        // The window keeps the address of m_counts, not a copy, so the member must stay in place
        // as long as the window can receive messages.
        m_hwnd = CreateWindow("Qt Waiter Test", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, &m_counts);
        ASSERT_NE(m_hwnd, nullptr);
    }
    void TearDown() override
    {
        // Runs while m_counts still exists, before the fixture's members are destroyed.
        velk::ResetMessageCore();
        velk::ui::ClearScripts();
    }

    Counts m_counts;
    HWND m_hwnd = nullptr;
};

TEST_F(QtWaiter, TimersRepeatOnTheRealClockAndJumpOnTheVirtualOne)
{
    SetTimer(m_hwnd, 1, 20, nullptr);
    const auto start = Steady::now();
    MSG msg;
    // The count is tested before GetMessage, so the loop stops right after the third tick instead
    // of waiting for a fourth.
    while (m_counts.timers < 3 && GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    EXPECT_EQ(m_counts.timers, 3);
    // Three ticks of 20 ms take about 60 ms; the bound of 50 leaves room for rounding but still
    // fails if the ticks come without waiting.
    EXPECT_GE(MsSince(start), 50);
    // Left running, this timer would be due long before the ten-minute one below, and GetMessage
    // would return its tick instead.
    KillTimer(m_hwnd, 1);

    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    // Read after the scoped clock is in place, so both readings come from the virtual clock. Ten
    // minutes must pass there while less than two real seconds go by.
    const ULONGLONG before = GetTickCount64();
    SetTimer(m_hwnd, 2, 600000, nullptr);
    const auto realStart = Steady::now();
    ASSERT_GT(GetMessage(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_GE(GetTickCount64() - before, 600000u);
    EXPECT_LT(MsSince(realStart), 2000);
}

TEST_F(QtWaiter, PostFromAnotherThreadWakesTheQtWait)
{
    // Taken here because inside the lambda the call would give the poster's own id.
    const DWORD self = GetCurrentThreadId();
    std::thread poster(
        [self]
        {
            // Gives the main thread time to block in GetMessage, so the post has to wake a wait
            // already under way.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            PostThreadMessage(self, WM_APP + 7, 42, 0);
        });
    const auto start = Steady::now();
    MSG msg;
    ASSERT_GT(GetMessage(&msg, nullptr, 0, 0), 0);
    poster.join();
    EXPECT_EQ(msg.message, WM_APP + 7);
    EXPECT_EQ(msg.wParam, 42u);
    EXPECT_LT(MsSince(start), 2000);
}

TEST_F(QtWaiter, NestedPumpRunsOtherMessagesAndQuitEndsNestedAndOuterLoops)
{
    bool nestedGotB = false;
    bool nestedEndedByQuit = false;
    // The first message posts the second and pumps it in a loop of its own. Handling the second
    // posts a quit with code 5, which ends the inner loop; the quit is then posted again and ends
    // the outer loop with the same code.
    m_counts.hook = [&](UINT message)
    {
        if (message == WM_APP + 1)
        {
            PostMessage(m_hwnd, WM_APP + 2, 0, 0);
            MSG inner;
            while (GetMessage(&inner, nullptr, 0, 0) > 0)
            {
                nestedGotB = nestedGotB || inner.message == WM_APP + 2;
                DispatchMessage(&inner);
            }
            nestedEndedByQuit = inner.message == WM_QUIT;
            // The inner GetMessage has already taken the quit out of the queue. Without posting it
            // again the outer loop would go on waiting and not see code 5.
            velk::RepostQuitMessage(inner);
        }
        else if (message == WM_APP + 2)
        {
            PostQuitMessage(5);
        }
    };
    PostMessage(m_hwnd, WM_APP + 1, 0, 0);
    MSG msg;
    int outer = 0;
    // The limit of 100 messages ends the test with a failure if the quit gets lost while messages
    // keep coming.
    while (GetMessage(&msg, nullptr, 0, 0) > 0 && ++outer < 100)
        DispatchMessage(&msg);
    EXPECT_TRUE(nestedGotB);
    EXPECT_TRUE(nestedEndedByQuit);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_LT(outer, 100);
}

// What a message's handler lets go of for later (as a destroyed window's widget goes) is gone by the
// idle after that message in the program's pump: the pump runs outside any Qt event loop, so the
// waits in GetMessage alone would keep it, and a closed window's backing store, until the next
// blocking wait.
TEST_F(QtWaiter, TheProgramsPumpDeletesWhatAHandlerLetGoOfBeforeTheNextIdle)
{
    class CIdleApp : public velk::ui::CWinApp
    {
    public:
        std::function<void()> atIdle;
        // Acts on the first idle call of each round, count 0. Returning FALSE says there is no
        // more idle work, so the pump goes back to its messages.
        BOOL OnIdle(LONG count) override
        {
            if (count == 0)
                atIdle();
            return FALSE;
        }
    };
    // QPointer turns null when the widget is destroyed, which lets the idle step see the deletion
    // without touching a dead object.
    QPointer<QWidget> window = new QWidget;
    window->show();
    m_counts.hook = [&](UINT message)
    {
        if (message == WM_APP + 1)
        {
            window->hide();
            window->deleteLater();
        }
    };
    int idles = 0;
    bool goneAtIdle = false;
    CIdleApp app;
    app.atIdle = [&]
    {
        // The first idle posts the message whose handler lets the widget go. The second idle is
        // the next one after that message, so the widget must already be gone by then.
        if (++idles == 1)
            PostMessage(m_hwnd, WM_APP + 1, 0, 0);
        else if (idles == 2)
        {
            goneAtIdle = window.isNull();
            PostQuitMessage(0);
        }
    };
    app.Run();
    EXPECT_TRUE(goneAtIdle);
    // Deleting null does nothing, so this matters just when the expectation failed and the widget
    // is still there.
    delete window.data();
}

TEST_F(QtWaiter, DescriptorIsServedInsideTheWaitAndAHangUpGetsOneCallback)
{
    int fds[2];
    // O_NONBLOCK lets the callback's read loop end once the pipe is empty; a blocking read would
    // hang inside the callback.
    ASSERT_EQ(pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
    std::vector<short> seen;
    ASSERT_TRUE(velk::RegisterWaitDescriptor(fds[0], POLLIN,
                                             [&](int fd, short revents)
                                             {
                                                 seen.push_back(revents);
                                                 char buffer[16];
                                                 while (read(fd, buffer, sizeof buffer) > 0)
                                                 {
                                                 }
                                             }));
    std::thread writer(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ASSERT_EQ(write(fds[1], "x", 1), 1);
        });
    // With no handles passed, WAIT_OBJECT_0 means that something other than a handle ended the
    // wait, here the served descriptor. The 5000 ms are an upper limit, as the byte comes after
    // about 50.
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 5000, QS_ALLINPUT, 0), WAIT_OBJECT_0);
    writer.join();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0] & POLLIN);

    // The hang-up is told once, and the descriptor no longer ends waits.
    close(fds[1]);
    // About ten short waits follow the hang-up. A descriptor still being watched would report
    // POLLHUP again in them, and seen would grow past two entries.
    const auto end = Steady::now() + std::chrono::milliseconds(200);
    while (Steady::now() < end)
        MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1] & POLLHUP);
    EXPECT_FALSE(velk::UnregisterWaitDescriptor(fds[0])) << "dropped after the hang-up";
    close(fds[0]);
}

class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), paints % 2 ? Qt::white : Qt::gray);
    }
};

// A shown window that asks to be painted again every 100 ms.
struct RepaintedWindow
{
    RepaintedWindow()
    {
        window.resize(120, 80);
        window.show();
        // The window is the connection's context object, so Qt drops the connection when the
        // window goes.
        QObject::connect(&repaint, &QTimer::timeout, &window, [this] { window.update(); });
        repaint.start(100);
    }
    PaintCounter window;
    // Declared after the window and therefore destroyed first, so no timeout can reach a window
    // that is already gone.
    QTimer repaint;
};

TEST_F(QtWaiter, WindowRepaintsDuringANestedWaitOfTwoSeconds)
{
    RepaintedWindow repainted;
    PaintCounter& window = repainted.window;
    const int before = window.paints;
    const auto start = Steady::now();
    // The repaints are served inside the wait but must not end it: the result has to be a timeout
    // after the full span. Of about 20 repaints in 2000 ms, 10 are enough.
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 2000, QS_ALLINPUT, 0),
              static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_GE(MsSince(start), 1900);
    EXPECT_GE(window.paints - before, 10);
}

// The pause a user-interface thread keeps before a comparison or between login steps: the window goes
// on painting and the core's timers (a progress dialog's) go on running.
TEST_F(QtWaiter, PauseRepaintsTheWindowAndRunsTheTimers)
{
    RepaintedWindow repainted;
    PaintCounter& window = repainted.window;
    SetTimer(m_hwnd, 6, 100, nullptr);
    const int before = window.paints;
    const auto start = Steady::now();

    // The test pumps no messages itself, so the ticks counted below must have been dispatched by
    // this call. A second holds about ten ticks and ten repaints; the bounds of 8 and 4 allow for
    // a slow machine.
    velk::WaitDispatchingTimers(1000);

    KillTimer(m_hwnd, 6);
    EXPECT_GE(MsSince(start), 950);
    EXPECT_GE(window.paints - before, 4);
    EXPECT_GE(m_counts.timers, 8);
    // No hold on the user's input may outlast the pause.
    EXPECT_FALSE(velk::IsUserInputHeld());
}

// A box opened at the top level and one opened from inside a nested wait of the core: in both,
// Qt's own loop runs the core's timers and posted messages while the box is open.
TEST_F(QtWaiter, TimerAndPostedMessageArriveWhileAScriptedBoxIsOpen)
{
    for (const bool fromNestedWait : {false, true})
    {
        SCOPED_TRACE(fromNestedWait ? "from a nested wait" : "at the top level");
        // Without this, counts from the first round would satisfy the script in the second.
        // Assigning in place keeps the address the window holds.
        m_counts = Counts{};
        int answer = 0;
        bool timersSeenInBox = false;
        velk::ui::ScriptMessageBox(
            [&](QMessageBox&) -> std::optional<int>
            {
                // An empty result leaves the box open to be asked again, so the box closes with OK
                // only after two ticks and the posted message have arrived while it was up.
                if (m_counts.timers < 2 || m_counts.posted < 1)
                    return std::nullopt;
                timersSeenInBox = true;
                return IDOK;
            });
        SetTimer(m_hwnd, 3, 20, nullptr);
        PostMessage(m_hwnd, WM_APP + 3, 0, 0);
        if (fromNestedWait)
        {
            // The shot fires once PumpUntil is waiting, so the box opens from inside that wait.
            // The answer stays 0 until the box returns.
            QTimer::singleShot(0, [&] { answer = AfxMessageBox("Still there?", MB_OKCANCEL); });
            velk::ui::test::PumpUntil([&] { return answer != 0; });
        }
        else
        {
            answer = AfxMessageBox("Still there?", MB_OKCANCEL);
        }
        KillTimer(m_hwnd, 3);
        EXPECT_EQ(answer, IDOK);
        EXPECT_TRUE(timersSeenInBox);
        // The message must arrive exactly once, though two loops are at work in the nested case.
        EXPECT_EQ(m_counts.posted, 1);
    }
}

} // namespace
