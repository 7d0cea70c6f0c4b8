/*
 * Checks that windows of one process can be found, posted to and answered from another, with
 * XDG_RUNTIME_DIR pointed at a fresh temporary folder for each fixture test. One test starts this
 * same binary again as the server process and exchanges posted messages with it; another writes
 * raw packets to the socket of its own process. Results gather in two globals: ClientProc fills
 * g_received, and Capture, the reporter set in SetUp, fills g_problems. Posted messages reach
 * ClientProc only while the test pumps, so the tests wait through PumpUntil.
 */
#include "platform/core/internal/remote_windows.h"

#include "platform/core/child_process.h"
#include "platform/core/messages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr UINT kQuery = 32763;

// The condition is asked before the clock, so one that already holds returns true without pumping.
// A condition that is constantly false turns this into pumping for the whole limit, which is how a
// test shows that nothing more arrives.
bool PumpUntil(const std::function<bool()>& done, int limitMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        velk::PumpWaitingMessages();
        // Asked again so that a condition met by the pump costs no wait. The 20 ms cap also bounds
        // how late the time limit is noticed when no message comes.
        if (!done())
            MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, 0);
    }
    return true;
}

std::vector<UINT> g_received;

LRESULT ClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Window creation and other system messages lie below WM_USER and are left out, so a test can
    // compare g_received exactly. kQuery and registered messages (0xC000 and up) lie above it.
    if (message >= WM_USER)
        g_received.push_back(message);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The layer-1 server's side: answers the availability question on the asker's window.
LRESULT ServerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kQuery)
    {
        // The asker's handle travels in wParam and names a window of the other process, so both
        // posts go back across the process border. Their order matters: the client expects kQuery
        // first.
        const HWND asker = reinterpret_cast<HWND>(wParam);
        PostMessage(asker, kQuery, 0, 0);
        PostMessage(asker, RegisterWindowMessage("wm_connection_failure_event"), 0, 0);
        return 0;
    }
    // WM_CLOSE reaches DefWindowProc, which destroys the window; the quit posted here then ends
    // the server's message loop and lets its process exit.
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

std::mutex g_problemMutex;
std::vector<std::string> g_problems;

void Capture(const char* text)
{
    std::lock_guard<std::mutex> lock(g_problemMutex);
    g_problems.emplace_back(text);
}

// Counts reports that contain the word, not how often it occurs in them. An empty word is found in
// every report, so ProblemsWith("") is the total.
int ProblemsWith(const char* word)
{
    std::lock_guard<std::mutex> lock(g_problemMutex);
    int count = 0;
    for (const std::string& p : g_problems)
        count += p.find(word) != std::string::npos;
    return count;
}

class RemoteWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/velk-remote-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        runtime = pattern;
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        // Unset and empty are kept apart, so TearDown can remove the variable instead of leaving
        // it empty. The value is copied because setenv may invalidate the pointer getenv gave.
        hadRuntime = old != nullptr;
        oldRuntime = old ? old : "";
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        velk::ResetMessageCore();
        velk::SetRemoteWindowProblemReporter(&Capture);
        g_received.clear();
        g_problems.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = ClientProc;
        wc.lpszClassName = "RemoteClient";
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    void TearDown() override
    {
        velk::ResetMessageCore();
        velk::SetRemoteWindowProblemReporter(nullptr);
        // Undoes a user id set by a test, so the next one starts with senders of this user
        // accepted.
        velk::SetRemoteWindowPeerUid(geteuid());
        if (hadRuntime)
            setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(runtime);
    }

    std::string runtime;
    std::string oldRuntime;
    bool hadRuntime = false;
};

// Run as its own process by the test below.
TEST(RemoteWindowPeer, DISABLED_ServesAsTheLayerOneServer)
{
    // A second gate beside the DISABLED_ prefix: a run that includes disabled tests still skips
    // this one unless the parent set the variable.
    if (!std::getenv("VELK_TEST_L1_SERVER"))
        GTEST_SKIP();
    WNDCLASS wc{};
    wc.lpfnWndProc = ServerProc;
    wc.lpszClassName = "TL1-Server";
    ASSERT_NE(RegisterClass(&wc), 0);
    ASSERT_NE(CreateWindow("TL1-Server", "L1-Server", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                           nullptr),
              nullptr);
    // Printed only once the window exists, because the parent starts searching when it reads this.
    // The flush is needed since stdout into a pipe is buffered.
    std::printf("ready\n");
    std::fflush(stdout);
    // Without a window the timer's message comes to the thread's queue. After 20 seconds it fails
    // the test, so a server whose parent died does not stay behind.
    SetTimer(nullptr, 0, 20000, nullptr);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
    {
        if (msg.message == WM_TIMER)
            FAIL() << "nobody closed the server";
        DispatchMessage(&msg);
    }
}

TEST_F(RemoteWindows, AClientFindsTheServerOfAnotherProcessPostsAndIsAnswered)
{
    char self[4096];
    ASSERT_GT(GetModuleFileName(nullptr, self, sizeof self), 0u);
    // Set before the start so that the child inherits it, and removed before the assertion so that
    // it is gone even if the start failed. The child also inherits XDG_RUNTIME_DIR; its test uses
    // no fixture, so it keeps the parent's folder and both sides meet there.
    setenv("VELK_TEST_L1_SERVER", "1", 1);
    velk::CChildProcess server;
    const bool started = server.Start({self, "--gtest_also_run_disabled_tests",
                                       "--gtest_filter=RemoteWindowPeer.DISABLED_ServesAsTheLayerOneServer"});
    unsetenv("VELK_TEST_L1_SERVER");
    ASSERT_TRUE(started);
    std::string text;
    char buffer[4096];
    // The test framework prints its own lines first and a read may end anywhere, so the text is
    // collected until the word is whole.
    while (text.find("ready\n") == std::string::npos)
    {
        const int got = server.Read(buffer, sizeof buffer, 10000);
        ASSERT_GT(got, 0) << text;
        text.append(buffer, static_cast<std::size_t>(got));
    }

    const HWND found = FindWindow(nullptr, "L1-Server");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(FindWindow("tl1-server", "l1-server"), found) << "the same window, the same handle";
    EXPECT_EQ(FindWindow("Other", "L1-Server"), nullptr);

    const HWND client =
        CreateWindow("RemoteClient", nullptr, WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(PostMessage(found, kQuery, reinterpret_cast<WPARAM>(client), 0));
    const UINT failure = RegisterWindowMessage("wm_connection_failure_event");
    ASSERT_TRUE(PumpUntil([&] { return g_received.size() >= 2; }));
    EXPECT_EQ(g_received, (std::vector<UINT>{kQuery, failure}));

    ASSERT_TRUE(PostMessage(found, WM_CLOSE, 0, 0));
    ASSERT_TRUE(server.WaitForEnd(10000));
    EXPECT_EQ(server.ExitCode(), 0);
    EXPECT_EQ(FindWindow(nullptr, "L1-Server"), nullptr);
    EXPECT_EQ(ProblemsWith(""), 0);
}

TEST_F(RemoteWindows, OnlyWellFormedPacketsOfThisUserForAReachableWindowAreDispatched)
{
    const HWND target = CreateWindow("RemoteClient", "Packet Target", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                     nullptr, nullptr, nullptr);
    ASSERT_NE(target, nullptr);
    // False when the listener closed the connection before the bytes went (it refused the sender).
    auto send = [](const void* bytes, std::size_t size)
    {
        const std::string path = velk::RemoteWindowSocketPath(getpid());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        // SOCK_SEQPACKET keeps packet borders, so the listener sees exactly the length given here;
        // a stream could join or split the sends.
        const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        const bool sent = fd >= 0 &&
                          connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                          ::send(fd, bytes, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
        close(fd);
        return sent;
    };
    auto packet = [target](UINT message)
    {
        velk::RemoteWindowPacket p{};
        p.magic = velk::kRemoteWindowMagic;
        p.window = velk::HandleValue(target);
        p.message = message;
        return p;
    };

    // A sender of another user is refused.
    velk::SetRemoteWindowPeerUid(geteuid() + 1);
    const velk::RemoteWindowPacket first = packet(WM_USER + 1);
    // The result is left unchecked because the refusal may come before or after the bytes are
    // taken. The user id is put back only after the wait for the report, or the listener might
    // judge this sender by the restored id.
    send(&first, sizeof first);
    PumpUntil([] { return ProblemsWith("refused") > 0; });
    velk::SetRemoteWindowPeerUid(geteuid());

    // Malformed ones are dropped: every length but the right one (a good packet cut or padded), a wrong
    // mark, unknown flags, a window not reachable, a message number out of range.
    const velk::RemoteWindowPacket good = packet(WM_USER + 2);
    char padded[sizeof good + 8] = {};
    std::memcpy(padded, &good, sizeof good);
    int lengths = 0;
    // For a packet of N bytes the loop tries 0 to N + 8 and skips N, which makes N + 8 sends.
    // Length 0 counts as sent too, as ::send then returns 0.
    for (std::size_t length = 0; length <= sizeof padded; ++length)
    {
        if (length == sizeof good)
            continue;
        EXPECT_TRUE(send(padded, length)) << length;
        ++lengths;
    }
    // Each bad packet is the good one with a single field changed, so only that field can be the
    // reason for the drop.
    velk::RemoteWindowPacket bad = good;
    bad.magic ^= 1;
    EXPECT_TRUE(send(&bad, sizeof bad));
    bad = good;
    bad.flags = 0x80;
    EXPECT_TRUE(send(&bad, sizeof bad));
    bad = good;
    bad.window += 4;
    EXPECT_TRUE(send(&bad, sizeof bad));
    bad = good;
    bad.message = 0x10000;
    EXPECT_TRUE(send(&bad, sizeof bad));

    // The listener takes packets in order: once the good one is here, the others have been judged.
    EXPECT_TRUE(send(&good, sizeof good));
    ASSERT_TRUE(PumpUntil([] { return !g_received.empty(); }));
    // Pumps on for 100 ms so that a wrongly accepted packet would still show up in g_received.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(g_received, std::vector<UINT>{WM_USER + 2});
    EXPECT_EQ(ProblemsWith("refused: sender user id"), 1);
    EXPECT_EQ(ProblemsWith("dropped"), lengths + 4);
}

TEST_F(RemoteWindows, AFolderOpenToOthersOrLeftByAnEndedProcessIsNotTrusted)
{
    const std::string folder = velk::RemoteWindowFolder();
    // This search finds nothing, but the folder must exist once it returns.
    ASSERT_EQ(FindWindow(nullptr, "Nobody"), nullptr);
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    // An entry of a process that has ended is removed by the next search.
    const std::string stale = folder + "/999999999-1000.win";
    {
        FILE* f = std::fopen(stale.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // The length is spelled out because the text holds null bytes: 10 + 1 for the first name
        // and 9 + 1 for the second make 21.
        std::fwrite("TL1-Server\0L1-Server\0", 1, 21, f);
        std::fclose(f);
    }
    EXPECT_EQ(FindWindow(nullptr, "L1-Server"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(stale));

    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(FindWindow(nullptr, "L1-Server"), nullptr);
    // A null result alone would prove little, as no such window exists by now; the report shows
    // that the folder itself was turned down.
    EXPECT_GE(ProblemsWith("refused"), 1);
    chmod(folder.c_str(), 0700);
}

} // namespace
