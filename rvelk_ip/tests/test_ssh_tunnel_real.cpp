// The tunnel for real: OpenSSH's sshd on a loopback port with a host key and an account made for the
// test, the real plink, and a controller behind the adjunct processor at port 14000.
#include "fake_controller.h"
#include "link_test_support.h"

#include "platform/core/child_process.h"
#include "platform/core/settings_store.h"
#include "rvelk_ip/rvelk_ip.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"
#include "rvelk_ip/internal/ssh_handler.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace fs = std::filesystem;
using namespace link_test;

namespace
{

// A port below the system's range of ephemeral ports, which nothing else of the machine is handed while we
// hold it free: test programs that run at once cannot take the tunnel's local port from under plink.
int FreePort()
{
    static int next = 20000 + static_cast<int>(getpid() % 500) * 20;
    for (int tries = 0; tries < 10000; ++tries)
    {
        const int port = next++;
        if (next >= 32000)
            next = 20000;
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (free)
            return port;
    }
    return 0;
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs a tool from its argument vector, never through a shell, with `input` on its standard input;
// true when it ends with 0.
bool RunTool(const std::vector<std::string>& argv, const std::string& input = std::string())
{
    velk::CChildProcess tool;
    if (!tool.Start(argv))
        return false;
    if (!input.empty() && tool.Write(input.data(), input.size(), 10000) != static_cast<int>(input.size()))
        return false;
    tool.CloseInput();
    char drain[256];
    while (tool.Read(drain, sizeof drain, 10000) > 0)
    {
    }
    return tool.WaitForEnd(10000) && tool.ExitCode() == 0;
}

class SshTunnelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "the real tunnel needs root, to make a throwaway account for sshd";
        for (const char* tool : {"/usr/sbin/sshd", "/usr/bin/plink", "/usr/sbin/useradd", "/usr/sbin/userdel",
                                 "/usr/sbin/chpasswd", "/usr/bin/ssh-keygen"})
            if (access(tool, X_OK) != 0)
                GTEST_SKIP() << tool
                             << " is missing (scripts/bootstrap installs openssh-server and putty-tools)";
        m_user = "velkt" + std::to_string(getpid() % 100000);
        // The account is the test's own: one of that name that is already there is someone's, and stays.
        if (getpwnam(m_user.c_str()) != nullptr)
            GTEST_SKIP() << "an account " << m_user << " exists already";
        char name[] = "/tmp/velk-sshd-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_dir = name;
        std::random_device random;
        m_password = "Pw-" + std::to_string(random()) + std::to_string(random());
        ASSERT_TRUE(RunTool({"/usr/sbin/useradd", "-M", "-s", "/bin/false", m_user}));
        m_userMade = true;
        // The password goes to chpasswd on its input, so that no command line shows it.
        ASSERT_TRUE(RunTool({"/usr/sbin/chpasswd"}, m_user + ":" + m_password + "\n"));
        m_sshPort = FreePort();
        StartSshd();

        setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
        setenv("VELK_CONFIG_DIR", (m_dir / "user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (m_dir / "machine").c_str(), 1);
        velk::ResetSettingsStore();
        velk::ResetErrorReporting();
        SetTunnelDialogs(&m_dialogs);
        ASSERT_TRUE(RVELK_IP_ModuleStart());
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = ClientProc;
        windowClass.lpszClassName = "TunnelTestClient";
        RegisterClass(&windowClass);
        m_client =
            CreateWindow("TunnelTestClient", "link 0", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        m_ids = {RegisterWindowMessage("wm_est_ind_event"), RegisterWindowMessage("wm_rel_ind_event"),
                 RegisterWindowMessage("wm_rvelk_ip_info_event"),
                 RegisterWindowMessage("wm_udata_ind_event")};
        Indications().clear();

        // The controller stands at port 14000 of a loopback address of this process's own, so that test
        // programs running at once never meet there.
        const unsigned pid = static_cast<unsigned>(getpid());
        m_controllerHost = "127.1." + std::to_string(pid / 250 % 250) + "." + std::to_string(pid % 250 + 2);
        m_record.bscAddress = m_controllerHost.c_str();
        m_record.bscPort = std::to_string(FreePort()).c_str();
        m_record.drelAddress = "127.0.0.1";
        m_record.drelSshPort = std::to_string(m_sshPort).c_str();
        m_record.drelUserName = m_user.c_str();
        m_record.drelPassword = m_password.c_str();
        m_record.bscMOIndex = "2A000800";
        m_record.bscPassword = "bsc";
    }

    void TearDown() override
    {
        if (m_dir.empty())
            return;
        RVELK_IP_ModuleStop();
        velk::rvelk_ip::ResetModuleForTest();
        SetTunnelDialogs(nullptr);
        DestroyWindow(m_client);
        UnregisterClass("TunnelTestClient", nullptr);
        m_sshd.reset();
        if (m_userMade)
            RunTool({"/usr/sbin/userdel", m_user});
        velk::ResetSettingsStore();
        unsetenv("XDG_DATA_HOME");
        fs::remove_all(m_dir);
    }

    // sshd with a host key of its own, in the foreground as our child; a new key on every start.
    void StartSshd()
    {
        m_sshd.reset();
        fs::remove(m_dir / "hostkey");
        fs::remove(m_dir / "hostkey.pub");
        ASSERT_TRUE(RunTool(
            {"/usr/bin/ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", (m_dir / "hostkey").string()}));
        std::ofstream(m_dir / "sshd_config")
            << "Port " << m_sshPort << "\nListenAddress 127.0.0.1\nHostKey " << (m_dir / "hostkey").string()
            << "\nPidFile " << (m_dir / "sshd.pid").string()
            << "\nPasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
               "UsePAM yes\nAllowTcpForwarding yes\nAllowUsers "
            << m_user << "\nStrictModes no\n";
        fs::create_directories("/run/sshd");
        m_sshd = std::make_unique<velk::CChildProcess>();
        std::string error;
        ASSERT_TRUE(
            m_sshd->Start({"/usr/sbin/sshd", "-D", "-e", "-f", (m_dir / "sshd_config").string()}, &error))
            << error;
        // Up when it takes a connection.
        for (int i = 0; i < 100; ++i)
        {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(m_sshPort));
            const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            if (up)
                return;
            usleep(50000);
        }
        FAIL() << "sshd did not come up";
    }

    int Connect()
    {
        return Connect_Velk_to_BSC(m_client, LINK_STATION, m_ids[0], m_ids[1], m_ids[2], m_ids[3], &m_record,
                                   0);
    }

    fs::path m_dir;
    std::string m_controllerHost;
    std::string m_user;
    bool m_userMade = false;
    std::string m_password;
    int m_sshPort = 0;
    std::unique_ptr<velk::CChildProcess> m_sshd;
    ScriptedDialogs m_dialogs;
    RVELKIP_Connection m_record;
    HWND m_client = nullptr;
    std::vector<UINT> m_ids;
};

} // namespace

TEST_F(SshTunnelTest, CarriesTheLinkThroughARealTunnel)
{
    FakeController controller(m_controllerHost.c_str(), 14000);
    ASSERT_TRUE(controller.Listening()) << m_controllerHost;
    ASSERT_EQ(Connect(), 0);
    EXPECT_TRUE(UseDrel());
    EXPECT_FALSE(m_dialogs.shownFingerprint.empty()); // the first key is shown, approved and pinned

    // The open exchange, then the connect request and the confirm, all through the tunnel.
    ASSERT_TRUE(PumpUntil([&] { return controller.ReceivedCount() >= 6; }, 30000))
        << "socket error " << GetSocketError() << "; plink said:\n"
        << ReadText(m_dir / "data" / "Halvex" / "Velk" / "plinkMessageLog.txt");
    const Bytes open = controller.Take(6);
    const int bscPort = std::atoi(m_record.bscPort);
    EXPECT_EQ(open, (Bytes{0x00, 0x02, 0x0E, 0x00, static_cast<std::uint8_t>(bscPort >> 8),
                           static_cast<std::uint8_t>(bscPort & 0xFF)}));
    controller.Send({0x00, 0x02, 0x0F, 0x00, 0x00, 0x00});
    ASSERT_TRUE(PumpUntil([&] { return controller.ReceivedCount() >= 27; }));
    const Bytes request = controller.Take(27);
    EXPECT_EQ(Bytes(request.begin(), request.begin() + 4), (Bytes{0x00, 0x17, 0x09, 0x00}));
    controller.Send(Confirm(3, 255, 0, true));
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client, m_ids[0]) == 1; }));

    // Data both ways.
    char data[] = "through the tunnel";
    EXPECT_EQ(SendDataPacket(LINK_STATION, 18, data), 1);
    ASSERT_TRUE(PumpUntil([&] { return controller.ReceivedCount() >= 28; }));
    const Bytes frame = controller.Take(28);
    EXPECT_EQ(std::string(frame.begin() + 10, frame.end()), "through the tunnel");
    controller.Send(Segment(0xA2, 0, 1, "and back", true));
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client, m_ids[3]) == 1; }));
    const Indication* back = Last(m_client, m_ids[3]);
    EXPECT_EQ(std::string(back->data.begin(), back->data.end()), "and back");

    // The removal ends the link and closes the tunnel.
    EXPECT_EQ(StopLink(129, LINK_STATION), 1);
    ASSERT_TRUE(PumpUntil([&] { return controller.ReceivedCount() >= 6; }));
    EXPECT_EQ(controller.Take(6), (Bytes{0x00, 0x02, 0x09, 0x00, 0x02, 129}));
    controller.Send({0x00, 0x01, 0x06, 0x00, 0x03});
    ASSERT_TRUE(PumpUntil([&] { return !UseDrel() || controller.PeerClosed(); }));
}

TEST_F(SshTunnelTest, AChangedHostKeyAndAWrongPasswordAreRefused)
{
    {
        FakeController controller(m_controllerHost.c_str(), 14000);
        ASSERT_EQ(Connect(), 0);
        EXPECT_EQ(StopLink(130, LINK_STATION), 1); // a local reset
    }
    // The server's key changes: the pinned key is refused before any password is sent. (Another BSC
    // port makes another tunnel; an equal one would be used again.)
    StartSshd();
    m_dialogs.shownFingerprint.clear();
    m_record.bscPort = std::to_string(FreePort()).c_str();
    EXPECT_EQ(Connect(), 14);
    EXPECT_TRUE(m_dialogs.shownFingerprint.empty());

    // A wrong password with a known key fails cleanly.
    HKEY key = nullptr;
    RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Velk Windows\\SSH Host Keys", 0, KEY_ALL_ACCESS,
                 &key);
    RegDeleteValue(key, (std::string("127.0.0.1:") + std::to_string(m_sshPort)).c_str());
    RegCloseKey(key);
    m_record.drelPassword = "not-the-password";
    EXPECT_EQ(Connect(), 14);
    EXPECT_FALSE(UseDrel() && SocketError());
}
