#include "fake_controller.h"
#include "link_test_support.h"

#include "general/error_handler.h"
#include "general/link_ind_blocks.h"
#include "general/user_info.h"
#include "platform/core/async_socket.h"
#include "platform/core/clock.h"
#include "platform/core/global_memory.h"
#include "platform/core/messages.h"
#include "platform/core/settings_store.h"
#include "rvelk_ip/rvelk_ip.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace link_test;

class RvelkIpLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char name[] = "/tmp/velk-rvelk-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_dir = name;
        setenv("VELK_CONFIG_DIR", (m_dir + "/user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (m_dir + "/machine").c_str(), 1);
        velk::ResetSettingsStore();
        velk::ResetErrorReporting();
        ASSERT_TRUE(RVELK_IP_ModuleStart());
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = ClientProc;
        windowClass.lpszClassName = "RvelkTestClient";
        RegisterClass(&windowClass);
        m_client0 =
            CreateWindow("RvelkTestClient", "link 0", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        m_client1 =
            CreateWindow("RvelkTestClient", "link 1", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        m_ids0 = {RegisterWindowMessage("wm_est_ind_event"), RegisterWindowMessage("wm_rel_ind_event"),
                  RegisterWindowMessage("wm_rvelk_ip_info_event"),
                  RegisterWindowMessage("wm_udata_ind_event")};
        m_ids1 = {RegisterWindowMessage("quil_est"), RegisterWindowMessage("quil_rel"),
                  RegisterWindowMessage("quil_info"), RegisterWindowMessage("quil_data")};
        Indications().clear();
        m_record.bscAddress = "127.0.0.1";
        m_record.bscPort.Format("%d", m_controller.Port());
        m_record.bscPassword = "secret";
        m_record.bscMOIndex = "2A000800";
    }

    void TearDown() override
    {
        RVELK_IP_ModuleStop();
        velk::rvelk_ip::ResetModuleForTest();
        DestroyWindow(m_client0);
        DestroyWindow(m_client1);
        UnregisterClass("RvelkTestClient", nullptr);
        PumpUntil([] { return false; }, 20);
        Indications().clear();
        EXPECT_EQ(velk::GlobalBlockCount(), 0u);
        velk::ResetErrorReporting();
        velk::ResetSettingsStore();
        std::filesystem::remove_all(m_dir);
    }

    int Connect(Link link)
    {
        const auto& ids = link == LINK_STATION ? m_ids0 : m_ids1;
        return Connect_Velk_to_BSC(link == LINK_STATION ? m_client0 : m_client1, link, ids[0], ids[1], ids[2],
                                   ids[3], &m_record, 0);
    }

    // Link 0 up and confirmed with a segment size of 255.
    void Establish()
    {
        ASSERT_EQ(Connect(LINK_STATION), 0);
        ASSERT_TRUE(PumpUntil([&] { return m_controller.ReceivedCount() >= 27; }));
        m_request = m_controller.Take(27);
        m_controller.Send(Confirm(9, 255, 0));
        ASSERT_TRUE(PumpUntil([&] { return Count(m_client0, m_ids0[0]) == 1; }));
    }

    std::string m_dir;
    FakeController m_controller;
    RVELKIP_Connection m_record;
    HWND m_client0 = nullptr;
    HWND m_client1 = nullptr;
    std::vector<UINT> m_ids0;
    std::vector<UINT> m_ids1;
    Bytes m_request;
};

} // namespace

TEST_F(RvelkIpLinkTest, EstablishesAndCarriesDataOnEveryLink)
{
    Establish();
    EXPECT_EQ(m_request, (Bytes{0xAB, 0x82, 0x00, 0x17, 0x00, 0x00, 2, 10, 0x00, 0x08, 0, 6, 's', 'e',
                                'c',  'r',  'e',  't',  0,    0,    0, 0,  0,    0,    0, 0, 0}));
    EXPECT_EQ(velk::rvelk_ip::MaximumSegmentSize(), 255);
    const Indication* established = Last(m_client0, m_ids0[0]);
    ASSERT_NE(established, nullptr);
    EXPECT_EQ(established->block.messageId, m_ids0[0]);
    EXPECT_EQ(established->block.link, 0u);

    // Link 1 joins; a second link 0 is refused.
    EXPECT_EQ(Connect(LINK_QUIL), 0);
    EXPECT_EQ(Connect(LINK_STATION), -1);

    // Data out: 13 bytes in one frame of 23.
    char data[] = "hello station";
    EXPECT_EQ(SendDataPacket(LINK_STATION, 13, data), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_controller.ReceivedCount() >= 23; }));
    const Bytes frame = m_controller.Take(23);
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 10),
              (Bytes{0xAB, 0x82, 0x00, 19, 0x04, 0xA2, 0x00, 15, 0, 1}));
    EXPECT_EQ(std::string(frame.begin() + 10, frame.end()), "hello station");

    // 500 bytes in two frames of 250, 501 in three.
    std::string big(501, 'x');
    EXPECT_EQ(SendDataPacket(LINK_QUIL, 500, big.data()), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_controller.ReceivedCount() >= 520; }));
    const Bytes two = m_controller.Take(520);
    EXPECT_EQ(two[5], 0xA1);
    EXPECT_EQ(two[8], 0);
    EXPECT_EQ(two[9], 2);
    EXPECT_EQ(two[260 + 8], 1);
    EXPECT_EQ(SendDataPacket(LINK_STATION, 501, big.data()), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_controller.ReceivedCount() >= 531; }));
    const Bytes three = m_controller.Take(531);
    EXPECT_EQ(three[520 + 7], 3); // the last segment: 1 byte + 2
    EXPECT_EQ(three[520 + 9], 3);

    // Data in, for link 0, link 1 and any other link byte, the last split across two reads and two
    // frames joined in one read.
    m_controller.Send(Segment(0xA2, 0, 1, "to station"));
    m_controller.Send(Segment(0xA1, 0, 1, "to quil"));
    const Bytes other = Segment(0x55, 0, 2, "first half");
    m_controller.Send(Bytes(other.begin(), other.begin() + 7));
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client1, m_ids1[3]) == 1; }));
    Bytes joined(other.begin() + 7, other.end());
    const Bytes second = Segment(0x55, 1, 2, ", second");
    joined.insert(joined.end(), second.begin(), second.end());
    m_controller.Send(joined);
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client0, m_ids0[3]) == 2; }));
    const Indication* toStation = nullptr;
    for (const Indication& i : Indications())
        if (i.window == m_client0 && i.message == m_ids0[3] && toStation == nullptr)
            toStation = &i;
    ASSERT_NE(toStation, nullptr);
    EXPECT_EQ(toStation->block.link, 0u);
    EXPECT_EQ(std::string(toStation->data.begin(), toStation->data.end()), "to station");
    const Indication* toOther = Last(m_client0, m_ids0[3]);
    EXPECT_EQ(toOther->block.link, 2u);
    EXPECT_EQ(std::string(toOther->data.begin(), toOther->data.end()), "first half, second");
    const Indication* toQuil = Last(m_client1, m_ids1[3]);
    EXPECT_EQ(toQuil->block.link, 1u);
    EXPECT_EQ(std::string(toQuil->data.begin(), toQuil->data.end()), "to quil");

    // A heartbeat is answered.
    m_controller.Send({0xAB, 0x82, 0x00, 0x01, 0x06});
    ASSERT_TRUE(PumpUntil([&] { return m_controller.ReceivedCount() >= 5; }));
    EXPECT_EQ(m_controller.Take(5), (Bytes{0xAB, 0x82, 0x00, 0x01, 0x07}));
}

TEST_F(RvelkIpLinkTest, RemovalByTheControllerAndByTheQuilLink)
{
    Establish();
    ASSERT_EQ(Connect(LINK_QUIL), 0);

    // The controller asks for removal: both links hear of it, the confirm goes back, the link stays.
    m_controller.Send({0xAB, 0x82, 0x00, 0x02, 0x02, 77});
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client1, m_ids1[2]) == 1; }));
    const Indication* info0 = Last(m_client0, m_ids0[2]);
    ASSERT_NE(info0, nullptr);
    EXPECT_EQ(info0->block.kind, velk::kInfoRemovalRequested);
    EXPECT_EQ(info0->block.code, 77u);
    ASSERT_TRUE(PumpUntil([&] { return m_controller.ReceivedCount() >= 5; }));
    EXPECT_EQ(m_controller.Take(5), (Bytes{0xAB, 0x82, 0x00, 0x01, 0x03}));

    // Link 0 stopping while link 1 is registered sends nothing.
    EXPECT_EQ(StopLink(129, LINK_STATION), 1);
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(m_controller.ReceivedCount(), 0u);

    // Link 1 stops: the removal request goes out, the confirm ends the link with "C:OK" to link 1 and
    // no release block for link 0.
    EXPECT_EQ(StopLink(129, LINK_QUIL), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_controller.ReceivedCount() >= 6; }));
    EXPECT_EQ(m_controller.Take(6), (Bytes{0xAB, 0x82, 0x00, 0x02, 0x02, 129}));
    m_controller.Send({0xAB, 0x82, 0x00, 0x01, 0x03});
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client1, m_ids1[3]) == 1; }));
    const Indication* ok = Last(m_client1, m_ids1[3]);
    EXPECT_EQ(std::string(ok->data.begin(), ok->data.end()), "C:OK");
    EXPECT_EQ(Count(m_client0, m_ids0[1]), 0);
    EXPECT_EQ(Connect(LINK_STATION), 0); // the link is closed, so link 0 may open a new one
}

TEST_F(RvelkIpLinkTest, ClosesAndResetsAreReleases)
{
    Establish();
    ASSERT_EQ(Connect(LINK_QUIL), 0);
    m_controller.Close(true);
    ASSERT_TRUE(
        PumpUntil([&] { return Count(m_client0, m_ids0[1]) == 1 && Count(m_client1, m_ids1[1]) == 1; }));
    char data[] = "x";
    EXPECT_EQ(SendDataPacket(LINK_STATION, 1, data), 0); // no socket any more
    // The stale registration of link 1 went with its connection.
    EXPECT_EQ(Connect(LINK_STATION), 0);
}

TEST_F(RvelkIpLinkTest, RefusalsAndFailedConnects)
{
    m_record.bscMOIndex = "2A0008";
    EXPECT_EQ(Connect(LINK_STATION), -1);
    velk::ResetErrorReporting();
    m_record.bscMOIndex = "2A000800";
    m_record.bscPassword = "0123456789abcdef";
    EXPECT_EQ(Connect(LINK_STATION), -1);
    velk::ResetErrorReporting();
    m_record.bscPassword = "pw";

    // Before the confirm there is no segment size: nothing is sent.
    ASSERT_EQ(Connect(LINK_STATION), 0);
    char data[] = "early";
    EXPECT_EQ(SendDataPacket(LINK_STATION, 5, data), 0);
    // A rejected definition: an info block of kind 1 with the code; a stop then resets locally.
    ASSERT_TRUE(PumpUntil([&] { return m_controller.ReceivedCount() >= 27; }));
    m_controller.Send(Confirm(0, 255, 42));
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client0, m_ids0[2]) == 1; }));
    EXPECT_EQ(Last(m_client0, m_ids0[2])->block.kind, velk::kInfoConnectRejected);
    EXPECT_EQ(Last(m_client0, m_ids0[2])->block.code, 42u);
    EXPECT_EQ(StopLink(129, LINK_STATION), 1);
    EXPECT_EQ(Count(m_client0, m_ids0[0]), 0);
}

TEST(RvelkIpConnectTest, RefusedConnectIsASocketError)
{
    ASSERT_TRUE(RVELK_IP_ModuleStart());
    int port = 0;
    {
        FakeController probe; // a port that is free once the probe is gone
        port = probe.Port();
    }
    RVELKIP_Connection record;
    record.bscAddress = "127.0.0.1";
    record.bscPort.Format("%d", port);
    record.bscMOIndex = "2A000800";
    const int result = Connect_Velk_to_BSC(nullptr, LINK_STATION, 0, 0, 0, 0, &record, 0);
    if (result == 0)
        ASSERT_TRUE(PumpUntil([] { return SocketError(); }));
    else
        EXPECT_EQ(result, WSAECONNREFUSED);
    if (result == 0)
    {
        EXPECT_EQ(GetSocketError(), WSAECONNREFUSED);
        EXPECT_FALSE(SocketError());
    }
    EXPECT_EQ(StopLink(129, LINK_STATION), 1);
    RVELK_IP_ModuleStop();
    velk::rvelk_ip::ResetModuleForTest();
}

// Run by the test below in a process of its own: the program ends with a link left open, its
// window's close path skipped.
TEST(RvelkIpExitTest, ChildEndsWithALinkLeftOpen)
{
    const char* const dir = std::getenv("VELK_RVELK_EXIT_CHILD");
    if (dir == nullptr)
        GTEST_SKIP() << "run by TheProgramEndsSoundlyWithALinkLeftOpen";
    setenv("VELK_CONFIG_DIR", (std::string(dir) + "/user").c_str(), 1);
    setenv("VELK_MACHINE_CONFIG_DIR", (std::string(dir) + "/machine").c_str(), 1);
    ASSERT_TRUE(RVELK_IP_ModuleStart());
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    RVELKIP_Connection record;
    record.bscAddress = "127.0.0.1";
    record.bscPort.Format("%d", ntohs(address.sin_port));
    record.bscMOIndex = "2A000800";
    ASSERT_EQ(Connect_Velk_to_BSC(nullptr, LINK_STATION, 0, 0, 0, 0, &record, 0), 0);
    PumpUntil([] { return false; }, 100);
    // The program's windows go without their close path, the module's own among them.
    DestroyWindow(FindWindow("RVELK_IP", nullptr));
    std::exit(0);
}

TEST(RvelkIpExitTest, TheProgramEndsSoundlyWithALinkLeftOpen)
{
    char dir[] = "/tmp/velk-rvelk-exit-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        setenv("VELK_RVELK_EXIT_CHILD", dir, 1);
        execl("/proc/self/exe", "rvelk_ip_tests", "--gtest_filter=RvelkIpExitTest.ChildEndsWithALinkLeftOpen",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the link's socket is closed while what it needs still stands";
}

TEST_F(RvelkIpLinkTest, TimersRunOnTheVirtualClock)
{
    // The traffic log: "Traffic Count" of 10 seconds, written in the current folder.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\TCPIP", 0, nullptr,
                             0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD ten = 10;
    RegSetValueEx(key, "Traffic Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&ten), sizeof ten);
    RegCloseKey(key);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(m_dir);

    velk::CVirtualClock clock;
    velk::IClock* previous = velk::InstallClock(&clock);
    Establish();
    ASSERT_EQ(Connect(LINK_QUIL), 0);
    const std::uint64_t start = clock.MonotonicMs();

    // No confirm of the removal: after 10 s link 1 gets "C:OK" all the same.
    EXPECT_EQ(StopLink(129, LINK_QUIL), 1);
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client1, m_ids1[3]) == 1; }, 20000, 60000));
    EXPECT_GE(clock.MonotonicMs() - start, 10000u);
    EXPECT_LT(clock.MonotonicMs() - start, 11000u);
    const Indication* ok = Last(m_client1, m_ids1[3]);
    EXPECT_EQ(std::string(ok->data.begin(), ok->data.end()), "C:OK");

    // A hardware reset of the DX unit over link 1: 30 s later both links are released.
    FakeController second;
    m_record.bscPort.Format("%d", second.Port());
    ASSERT_EQ(Connect(LINK_STATION), 0);
    ASSERT_TRUE(PumpUntil([&] { return second.ReceivedCount() >= 27; }));
    second.Send(Confirm(1, 100, 0));
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client0, m_ids0[0]) == 2; }));
    ASSERT_EQ(Connect(LINK_QUIL), 0);
    std::string reset = "HARDWARE RESET 1 DX";
    const std::uint64_t sent = clock.MonotonicMs();
    EXPECT_EQ(SendDataPacket(LINK_QUIL, static_cast<unsigned short>(reset.size()), reset.data()), 1);
    ASSERT_TRUE(PumpUntil(
        [&] { return Count(m_client0, m_ids0[1]) == 1 && Count(m_client1, m_ids1[1]) == 1; }, 5000, 60000));
    EXPECT_GE(clock.MonotonicMs() - sent, 30000u);

    velk::InstallClock(previous);
    std::filesystem::current_path(before);
    // The traffic log was written while the second connection ran, then closed with it.
    std::ifstream log(m_dir + "/rvelk_ip_log.txt", std::ios::binary);
    std::string line;
    ASSERT_TRUE(std::getline(log, line));
    EXPECT_NE(line.find("  ;  bytes    ;  "), std::string::npos);
    EXPECT_EQ(line.back(), '\r');
}
