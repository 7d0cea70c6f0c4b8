/*
 * Drives CSSH_Handler and Connect_Velk_to_Drel against a fake plink, so that no server is needed.
 * The fixture puts the fake first in PATH and hands it, through environment variables, a scenario
 * file to play and a place to log its arguments and its input. A test writes the scenario, starts
 * a connection, then checks the result, the last error and those logs. ScriptedDialogs answers in
 * place of the user and records what it was asked. PATH has to be right before a handler is built,
 * because the constructor already reports a missing plink.
 */
#include "link_test_support.h"

#include "general/user_info.h"
#include "platform/core/settings_store.h"
#include "rvelk_ip/rvelk_ip.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"
#include "rvelk_ip/internal/ssh_handler.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A missing or empty file puts nothing into the stream and sets its failbit; str() then still
    // gives an empty string, so a log that was not written reads as "".
    s << in.rdbuf();
    return s.str();
}

using link_test::ScriptedDialogs;

// Bounds on the wall clock for the attempts that must end by themselves: far above what they take
// (a cancel costs plink's two seconds of grace), so that only a stall, not a loaded machine or a
// sanitizer, passes them.
constexpr auto kEndsWithin = std::chrono::seconds(30);

// The limit on a tunnel start for one case; the setting is gone again when the case ends, so that the
// cases after it have the default limit.
class ConnectTimeLimit
{
public:
    // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor. The object has to exist before the connection it limits is started.
    explicit ConnectTimeLimit(DWORD seconds)
    {
        HKEY key = nullptr;
        EXPECT_EQ(
            RegCreateKeyEx(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        RegSetValueEx(key, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&seconds), sizeof seconds);
        RegCloseKey(key);
    }
    ~ConnectTimeLimit()
    {
        // Opens the key and does not create it, so a key that is not there is simply left alone.
        // Only the value goes; the key itself stays.
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS)
        {
            RegDeleteValue(key, kValue);
            RegCloseKey(key);
        }
    }
    // A copy would delete the value when it died, while the first object still counted on it.
    ConnectTimeLimit(const ConnectTimeLimit&) = delete;
    ConnectTimeLimit& operator=(const ConnectTimeLimit&) = delete;

private:
    static constexpr const char* kKey = "SOFTWARE\\Halvex AB\\Velk Windows\\SSH Tunnel";
    static constexpr const char* kValue = "Connect Time Limit";
};

// Used both in the scenario text and in the checks. The prompt shows it after the key type and the
// bit count, so the comparisons prove that the handler takes just the "SHA256:..." part.
const char* const kFingerprint = "SHA256:11SfOSuriLuoPTLHblRfTnQG7n6VNZ/6Fvk5YDF2oCE";

class SshHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A writable array, as mkdtemp replaces the X's in place.
        char name[] = "/tmp/velk-ssh-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_dir = name;
        fs::create_directories(m_dir / "bin");
        // Copied under the name plink, since it is found by that name through PATH.
        fs::copy_file(fs::path(VELK_TEST_DATA_DIR) / "fake_plink", m_dir / "bin" / "plink");
        // Copied into a string, because the setenv that follows may invalidate the pointer from
        // getenv.
        m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", ((m_dir / "bin").string() + ":" + m_oldPath).c_str(), 1);
        setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
        setenv("VELK_CONFIG_DIR", (m_dir / "user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (m_dir / "machine").c_str(), 1);
        setenv("VELK_FAKE_PLINK_LOG", (m_dir / "plink").c_str(), 1);
        setenv("VELK_FAKE_PLINK_SCENARIO", (m_dir / "scenario").c_str(), 1);
        // After the environment is set, so that settings read from here on can come from this
        // test's own directories and not from those of the test before.
        velk::ResetSettingsStore();
        velk::ResetErrorReporting();
        SetTunnelDialogs(&m_dialogs);
        m_record.bscAddress = "10.0.0.1";
        m_record.bscPort = "3002";
        m_record.drelAddress = "127.0.0.1";
        m_record.drelSshPort = "2299";
        m_record.drelUserName = "tech";
        m_record.bscMOIndex = "2A000800";
    }
    void TearDown() override
    {
        // The dialogs are a member of the fixture, which dies after TearDown; the module must not
        // keep a pointer to them.
        SetTunnelDialogs(nullptr);
        setenv("PATH", m_oldPath.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        velk::ResetErrorReporting();
        velk::ResetSettingsStore();
        fs::remove_all(m_dir);
    }

    // Replaces the whole scenario. The temporary stream is closed at the end of the statement, so
    // the text is in the file before a plink started afterwards reads it.
    void Scenario(const std::string& text) { std::ofstream(m_dir / "scenario") << text; }
    std::string Stdin() { return ReadFile(m_dir / "plink.stdin"); }
    std::string Argv() { return ReadFile(m_dir / "plink.argv"); }

    static std::string HostKeyPrompt()
    {
        // A "\\n" stays a backslash and an n inside the step's text, while a real newline ends the
        // step. The last step is "expect", so a caller appends what plink does after the answer.
        // Address and port in the text match the record from SetUp.
        return std::string("out Host key fingerprint is:\\nssh-ed25519 255 ") + kFingerprint +
               "\\n\nout The host key is not cached for this server:\\n  127.0.0.1 (port 2299)\\nThe "
               "server's "
               "ssh-ed25519 key fingerprint is:\\n  ssh-ed25519 255 " +
               kFingerprint +
               "\\n\nout Store key in cache? (y/n, Return cancels connection, i for more info) \nexpect\n";
    }

    fs::path m_dir;
    std::string m_oldPath;
    ScriptedDialogs m_dialogs;
    RVELKIP_Connection m_record;
};

} // namespace

TEST_F(SshHandlerTest, CommandLineFromTheRecord)
{
    CSSH_Handler handler(&m_record);
    ASSERT_STREQ(handler.GetLastError(), "");
    std::vector<std::string> argv;
    ASSERT_TRUE(handler.BuildCommandLine(argv));
    // The tunnel runs from bscPort on localhost to bscAddress at the fixed port 14000, and
    // drelAddress with drelSshPort is the server logged in to. No key is pinned yet, so there is
    // no -hostkey and "-L" stands at index 4.
    const std::vector<std::string> expected = {(m_dir / "bin" / "plink").string(),
                                               "-ssh",
                                               "-v",
                                               "-N",
                                               "-L",
                                               "localhost:3002:10.0.0.1:14000",
                                               "127.0.0.1",
                                               "-P",
                                               "2299",
                                               "-l",
                                               "tech"};
    EXPECT_EQ(argv, expected);

    // Fields that plink could take for options, or that are no host, port or user, are refused.
    const struct
    {
        CString RVELKIP_Connection::*field;
        const char* value;
    } bad[] = {
        {&RVELKIP_Connection::drelAddress, "-oProxyCommand=touch /tmp/x"},
        {&RVELKIP_Connection::drelAddress, "host name"},
        {&RVELKIP_Connection::bscAddress, "10.0.0.1:22"},
        {&RVELKIP_Connection::bscPort, "0"},
        {&RVELKIP_Connection::drelSshPort, "70000"},
        {&RVELKIP_Connection::drelSshPort, "22a"},
        {&RVELKIP_Connection::drelUserName, "-v"},
        {&RVELKIP_Connection::drelUserName, "a b"},
        {&RVELKIP_Connection::drelUserName, ""},
    };
    for (const auto& b : bad)
    {
        // A fresh copy each time, so that exactly one field is bad and the refusal can only come
        // from that one. For the port, 70000 is above 65535 and "22a" has digits followed by a
        // letter.
        RVELKIP_Connection record = m_record;
        record.*(b.field) = b.value;
        CSSH_Handler refusing(&record);
        EXPECT_FALSE(refusing.BuildCommandLine(argv)) << b.value;
        EXPECT_STRNE(refusing.GetLastError(), "") << b.value;
    }
    // Under a single-byte locale the C library counts 0xE9 as a letter; a host name is ASCII all the same.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // Where this locale is not installed, setlocale returns null and changes nothing, and the case
    // is skipped.
    if (std::setlocale(LC_ALL, "de_DE.ISO-8859-1") != nullptr)
    {
        RVELKIP_Connection record = m_record;
        // The hex escape ends at the "t", which is no hex digit; a letter from a to f there would
        // become part of the escape.
        record.drelAddress = "h\xE9te";
        CSSH_Handler refusing(&record);
        EXPECT_FALSE(refusing.BuildCommandLine(argv));
        std::setlocale(LC_ALL, saved.c_str());
    }

    // No plink anywhere.
    setenv("PATH", "/nonexistent", 1);
    // The error is there right after construction, before any command line is built. TearDown puts
    // PATH back.
    CSSH_Handler missing(&m_record);
    EXPECT_STREQ(missing.GetLastError(), "plink.exe does not exist in the same folder as velk.exe!");
}

TEST_F(SshHandlerTest, UnknownHostKeyIsApprovedThenPinned)
{
    Scenario(HostKeyPrompt() +
             "out Using username \"tech\".\\r\\ntech@127.0.0.1's password: \nexpect\n"
             "out \\nSent password\\nAccess granted\\nLocal port localhost:3002 forwarding\\n\nidle\n");
    m_record.drelPassword = "stored-pw";
    {
        CSSH_Handler handler(&m_record);
        ASSERT_TRUE(handler.ConnectSSH(true)) << handler.GetLastError().GetString();
        EXPECT_EQ(m_dialogs.shownFingerprint, kFingerprint);
        EXPECT_EQ(m_dialogs.opened, "127.0.0.1");
        // The "n" tells plink to go on without storing the key in its own cache; the handler keeps
        // the approved key itself, as the end of this test shows. The password follows only at its
        // prompt.
        EXPECT_EQ(Stdin(), "n\nstored-pw\n");
        // The transcript holds what plink wrote, never the password.
        const std::string transcript = ReadFile(handler.TranscriptPath());
        EXPECT_NE(transcript.find("Access granted"), std::string::npos);
        EXPECT_EQ(transcript.find("stored-pw"), std::string::npos);
        EXPECT_TRUE(handler.isConnected(&m_record));
        EXPECT_TRUE(handler.DisconnectSSH());
        EXPECT_FALSE(handler.isConnected(&m_record));
    }
    // The approved key is passed from now on.
    CSSH_Handler pinned(&m_record);
    std::vector<std::string> argv;
    ASSERT_TRUE(pinned.BuildCommandLine(argv));
    ASSERT_GE(argv.size(), 6u);
    // The pinned key takes index 4, where "-L" stands without one. A new handler finds it, so the
    // approval outlives the handler that got it.
    EXPECT_EQ(argv[4], "-hostkey");
    EXPECT_EQ(argv[5], kFingerprint);
}

TEST_F(SshHandlerTest, HostKeysThatAreRefused)
{
    // Unattended: an unknown key is never accepted.
    Scenario(HostKeyPrompt() + "out Access granted\\n\nidle\n");
    // The scenario would grant access after any answer, so a failure here is the handler's own
    // decision.
    m_record.unattended = true;
    {
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(false));
        EXPECT_NE(std::string(handler.GetLastError()).find("is not known"), std::string::npos);
        // An empty line is the Return that cancels the connection at plink's prompt, and no dialog
        // was shown.
        EXPECT_EQ(Stdin(), "\n");
        EXPECT_TRUE(m_dialogs.shownFingerprint.empty());
    }
    // The user says no.
    m_record.unattended = false;
    m_dialogs.approve = false;
    {
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(true));
        EXPECT_STREQ(handler.GetLastError(), "User canceled connection!");
    }
    // A changed key: plink refuses the pinned one.
    Scenario(
        "out Host key fingerprint is:\\nssh-ed25519 255 SHA256:other\\nHost key not in manually configured "
        "list\\nFATAL ERROR: Host key not in manually configured list\\n\nexit 1\n");
    {
        // No key was approved in this test; the scenario prints the refusal by itself, so the "has
        // changed" error is drawn from plink's output.
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(true));
        EXPECT_NE(std::string(handler.GetLastError()).find("has changed"), std::string::npos);
    }
    // plink's own store knows another key.
    Scenario(
        "out WARNING - POTENTIAL SECURITY BREACH!\\nUpdate cached key? (y/n, Return cancels connection) \n"
        "expect\nhang\n");
    {
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(true));
        EXPECT_NE(std::string(handler.GetLastError()).find("has changed"), std::string::npos);
    }
}

TEST_F(SshHandlerTest, PasswordsFromTheRecordAndTheDialog)
{
    // A stored password goes once; a second prompt ends the attempt.
    Scenario("out tech@127.0.0.1's password: \nexpect\nout \\nPassword authentication failed\\nAccess "
             "denied\\ntech@127.0.0.1's password: \nexpect\nhang\n");
    m_record.drelPassword = "stored-pw";
    {
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(true));
        EXPECT_STREQ(handler.GetLastError(), "User canceled connection!");
        EXPECT_EQ(m_dialogs.asked, 0);
    }
    // "stored-pw" and its newline make 10 characters. Only this start is compared; what follows at
    // the second prompt is left open.
    EXPECT_EQ(Stdin().substr(0, 10), "stored-pw\n");

    // Without one the dialog asks; the typed one answers a second prompt too, once.
    fs::remove(m_dir / "plink.stdin");
    // "Sent password" comes here before any prompt, and the handler still has to answer both
    // prompts that follow.
    Scenario("out Sent password\\n\nout tech@127.0.0.1's password: \nexpect\nout tech@127.0.0.1's password: "
             "\nexpect\nout Access granted\\n\nidle\n");
    m_record.drelPassword = "";
    {
        CSSH_Handler handler(&m_record);
        ASSERT_TRUE(handler.ConnectSSH(true)) << handler.GetLastError().GetString();
        // One question for two prompts: the second answer is the password typed for the first.
        EXPECT_EQ(m_dialogs.asked, 1);
        EXPECT_EQ(m_dialogs.askedFor, "tech@127.0.0.1");
        EXPECT_STREQ(handler.GetDrelPasswords(), "typed-pw");
    }
    // The log was removed before this case, so the comparison of the whole file sees no input from
    // the stored password above.
    EXPECT_EQ(Stdin(), "typed-pw\ntyped-pw\n");

    // Cancel in the password dialog, and no dialog at all.
    Scenario("out tech@127.0.0.1's password: \nexpect\nhang\n");
    m_dialogs.passwordAnswer = IDCANCEL;
    {
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(true));
        EXPECT_STREQ(handler.GetLastError(), "User canceled connection!");
    }
    // Without dialogs the error differs from a cancel, so a caller can tell the two apart.
    SetTunnelDialogs(nullptr);
    {
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(false));
        EXPECT_STREQ(handler.GetLastError(), "Error: Could not open password dialog box!");
    }
}

TEST_F(SshHandlerTest, ErrorsCancelsAndMisbehavingClients)
{
    Scenario("out Looking up host\\nFATAL ERROR: Network error: Connection refused\\n\nexit 1\n");
    {
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(true));
        // Searched for and not compared whole, so the handler may put words of its own around
        // plink's line.
        EXPECT_NE(std::string(handler.GetLastError()).find("FATAL ERROR: Network error: Connection refused"),
                  std::string::npos);
    }
    // Cancel while plink says nothing.
    Scenario("hang\n");
    m_dialogs.cancelAfterMs = 300;
    {
        const auto start = std::chrono::steady_clock::now();
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(true));
        EXPECT_STREQ(handler.GetLastError(), "User canceled connection!");
        EXPECT_LT(std::chrono::steady_clock::now() - start, kEndsWithin);
    }
    // Back to its earlier value, as the cases below expect endings of their own and not a cancel.
    m_dialogs.cancelAfterMs = -1;
    // A client that dies at once.
    Scenario("exit 3\n");
    {
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(true));
        EXPECT_STRNE(handler.GetLastError(), "");
    }
    // One that hangs: the time limit ends it.
    Scenario("out Connecting\\n\nhang\n");
    {
        // Declared before the handler, so it is destroyed after it and the limit holds for the
        // handler's whole life.
        const ConnectTimeLimit oneSecond(1);
        CSSH_Handler handler(&m_record);
        EXPECT_FALSE(handler.ConnectSSH(true));
        EXPECT_NE(std::string(handler.GetLastError()).find("did not come up within 1 seconds"),
                  std::string::npos);
    }
    // One that floods its output before and after the tunnel is up: it never stalls.
    Scenario("flood 20000\nout Access granted\\n\nflood 20000\nidle\n");
    {
        CSSH_Handler handler(&m_record);
        ASSERT_TRUE(handler.ConnectSSH(true)) << handler.GetLastError().GetString();
        // Time for the second flood to fill the pipe after ConnectSSH has returned. If nobody read
        // it, the client would block on its output; the clock starts after this wait, so only the
        // disconnect is measured.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto start = std::chrono::steady_clock::now();
        handler.DisconnectSSH();
        EXPECT_LT(std::chrono::steady_clock::now() - start, kEndsWithin);
    }
}

TEST_F(SshHandlerTest, AnEqualTunnelIsUsedAgain)
{
    Scenario("out Access granted\\n\nidle\n");
    ASSERT_TRUE(RVELK_IP_ModuleStart());
    m_record.drelPassword = "pw";
    EXPECT_EQ(Connect_Velk_to_Drel(&m_record, 0), 0);
    EXPECT_EQ(Connect_Velk_to_Drel(&m_record, 0), 0);
    std::string argv = Argv();
    size_t starts = 0;
    // Counts the "--" lines in the argument log, one for each start of the fake. The step of 3 is
    // the marker's length, so the same one is not found again: a log with a single marker gives 1,
    // then npos ends the loop.
    for (size_t at = 0; (at = argv.find("--\n", at)) != std::string::npos; at += 3)
        ++starts;
    EXPECT_EQ(starts, 1u);

    // Another record gets a new tunnel; a failing one reports 14, or 41 without a user.
    RVELKIP_Connection other = m_record;
    // Only the SSH port differs, which is enough for the tunnel not to be shared.
    other.drelSshPort = "2300";
    Scenario("out FATAL ERROR: Network error: Connection refused\\n\nexit 1\n");
    EXPECT_EQ(Connect_Velk_to_Drel(&other, 0), 14);
    other.unattended = true;
    EXPECT_EQ(Connect_Velk_to_Drel(&other, 0), 41);
    setenv("PATH", "/nonexistent", 1);
    // The record is still unattended, yet the result is 31 and not 41: a missing plink has its own
    // code in both modes.
    EXPECT_EQ(Connect_Velk_to_Drel(&other, 0), 31);
    // Stopped here, while the dialogs and the temporary directory that TearDown takes away still
    // exist.
    RVELK_IP_ModuleStop();
    velk::rvelk_ip::ResetModuleForTest();
}
