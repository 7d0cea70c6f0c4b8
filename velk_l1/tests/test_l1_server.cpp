// The server program run for real, as the terminal meets it: found by its title from this process,
// asked through the station connect's own question.
#include "velk_l1/l1_server.h"

#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/tcom.h"
#include "platform/core/child_process.h"
#include "platform/core/messages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

std::vector<UINT> g_received;

LRESULT ClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER)
        g_received.push_back(message);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

bool PumpUntil(const std::function<bool()>& done, int limitMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        velk::PumpWaitingMessages();
        if (!done())
            MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, 0);
    }
    return true;
}

// One folder for the whole program: a process opens its window socket once, in the folder of that time.
class L1Environment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        char name[] = "/tmp/velk-l1-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        mkdir((folder + "/runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (folder + "/runtime").c_str(), 1);
        setenv("VELK_CONFIG_DIR", (folder + "/user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (folder + "/machine").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

private:
    std::string folder;
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new L1Environment);

class L1ServerTest : public ::testing::Test
{
protected:
    void SetUp() override { g_received.clear(); }
    void TearDown() override { server.Terminate(); }

    void Start(bool busy)
    {
        std::vector<std::string> argv = {VELK_L1_PROGRAM};
        if (busy)
            argv.push_back("--busy");
        std::string error;
        ASSERT_TRUE(server.Start(argv, &error)) << error;
        std::string out;
        char buffer[64];
        while (out.find("ready\n") == std::string::npos)
        {
            const int n = server.Read(buffer, sizeof buffer, 10000);
            ASSERT_GT(n, 0) << out;
            out.append(buffer, static_cast<std::size_t>(n));
        }
    }

    void Tell(const char* line)
    {
        const std::string text = std::string(line) + "\n";
        ASSERT_EQ(server.Write(text.data(), text.size(), 5000), static_cast<int>(text.size()));
    }

    velk::CChildProcess server;
};

TEST_F(L1ServerTest, AnswersFreeThenBusyAndPassesTheLineFailureOn)
{
    Start(false);
    WNDCLASS wc{};
    wc.lpfnWndProc = ClientProc;
    wc.hInstance = reinterpret_cast<HINSTANCE>(1);
    wc.lpszClassName = "L1ClientTest";
    RegisterClass(&wc);
    HWND client = CreateWindow("L1ClientTest", nullptr, WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                               reinterpret_cast<HINSTANCE>(1), nullptr);
    ASSERT_NE(client, nullptr);
    HWND found = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (found = FindWindow("TL1-Server", "L1-Server")) != nullptr; }));

    ASSERT_TRUE(PostMessage(found, velk_l1::WM_L1_QUERY, reinterpret_cast<WPARAM>(client), 0));
    ASSERT_TRUE(PumpUntil([] { return !g_received.empty(); }));
    EXPECT_EQ(g_received, (std::vector<UINT>{velk_l1::WM_L1_QUERY}));

    Tell("line-failure");
    ASSERT_TRUE(PumpUntil([] { return g_received.size() == 2; }));
    EXPECT_EQ(g_received[1], RegisterWindowMessage("wm_connection_failure_event"));

    Tell("busy");
    g_received.clear();
    // The command and the question travel apart: ask until the server has taken the command.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!g_received.empty() && g_received.back() == velk_l1::WM_L1_ACTIVE)
                return true;
            PostMessage(found, velk_l1::WM_L1_QUERY, reinterpret_cast<WPARAM>(client), 0);
            MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, 0);
            velk::PumpWaitingMessages();
            return !g_received.empty() && g_received.back() == velk_l1::WM_L1_ACTIVE;
        }));
    DestroyWindow(client);
    UnregisterClass("L1ClientTest", nullptr);
    Tell("quit");
    EXPECT_TRUE(server.WaitForEnd(5000));
    EXPECT_EQ(server.ExitCode(), 0);
}

TEST_F(L1ServerTest, TheStationConnectMeetsABusyServer)
{
    kolm::ResetMessageLayer();
    DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
    TCOM_Init([](int) {}, [](unsigned short, OMS_kolm_result_type, unsigned char, char*) {},
              reinterpret_cast<HINSTANCE>(1));
    EXPECT_EQ(IsL1Available(), oms_kolm_result_ok); // no server: nothing to ask
    Start(true);
    ASSERT_TRUE(PumpUntil([] { return FindWindow(nullptr, "L1-Server") != nullptr; }));
    EXPECT_EQ(IsL1Available(), oms_kolm_result_other_velk_connected);
    // The connect itself ends there, before any link is started.
    EXPECT_EQ(TCOM_Connect(63, 0, 0, 0), oms_kolm_result_other_velk_connected);
    Tell("free");
    ASSERT_TRUE(PumpUntil([] { return IsL1Available() == oms_kolm_result_ok; }));
    kolm::ResetMessageLayer();
}

} // namespace
