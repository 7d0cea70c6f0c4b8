// The station's password and its reset after an install, as the terminal meets them: a wrong
// password drops the link; an accepted install with the reset asked for drops it too, and the station
// takes a new link only once its reset delay has passed, over the serial line and over TCP/IP. And
// the report the station sends on its own when a battery backup check ends.
#include "protocol_fixture.h"

#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_transfer.h"
#include "kolm/protocol/request_builders.h"
#include "outside/pls_ylda/internal/pls_ylda_internal.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_pty.h"
#include "tools/station_sim/station_tcp.h"

#include <chrono>
#include <thread>

namespace
{

using namespace std::chrono_literals;
using station_sim::Bytes;
using Clock = std::chrono::steady_clock;

Bytes PasswordPdu(int code, const std::string& password)
{
    Bytes pdu(1 + station_sim::kPasswordField, ' ');
    pdu[0] = static_cast<std::uint8_t>(code);
    std::copy(password.begin(), password.end(), pdu.begin() + 1);
    return pdu;
}

TEST(StationPassword, AWrongPasswordDropsTheLinkAndASetOneReplacesIt)
{
    station_sim::StationModel model;
    model.SetPassword("secret");
    struct Case
    {
        int code;
        const char* password;
        bool accepted;
    };
    const Case cases[] = {
        {111, "secret", true},  {111, "Secret", false}, {111, "", false},
        {111, "secret ", true}, // blanks fill
        {109, "new one", true}, {111, "new one", true}, {111, "secret", false},
    };
    for (const Case& c : cases)
    {
        const station_sim::Outcome outcome = model.Answer(PasswordPdu(c.code, c.password));
        if (c.accepted)
            EXPECT_EQ(outcome.replies, (std::vector<Bytes>{{static_cast<std::uint8_t>(c.code + 1), 0}}))
                << c.code << " " << c.password;
        else
            EXPECT_TRUE(outcome.replies.empty() && outcome.release) << c.code << " " << c.password;
    }
    EXPECT_EQ(model.Password(), "new one");
}

const char* const kSerialKey = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";

void PutSetting(const char* name, const BYTE* value, DWORD size, DWORD type)
{
    HKEY h = nullptr;
    ASSERT_EQ(
        RegCreateKeyEx(HKEY_CURRENT_USER, kSerialKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
        ERROR_SUCCESS);
    RegSetValueEx(h, name, 0, type, value, size);
    RegCloseKey(h);
}

// Pumps the terminal's messages until the station's drop has reached it.
bool WaitForDrop()
{
    const auto end = Clock::now() + 3s;
    while (g_tcom_state != state_disconnected && Clock::now() < end)
    {
        velk::PumpWaitingMessages();
        std::this_thread::sleep_for(5ms);
    }
    return g_tcom_state == state_disconnected;
}

// An install of three bytes, the reset asked for first when `reset`.
void Install(bool reset, const Bytes& image)
{
    if (reset)
    {
        ASSERT_EQ(TCOM_AutoResetAfterInstall(1), 0);
    }
    ASSERT_EQ(TCOM_WriteIDBX_Init(static_cast<DWORD>(image.size())), 0);
    ASSERT_EQ(TCOM_XferPacketToKolm(static_cast<WORD>(image.size()), image.data()), 0);
    ASSERT_EQ(TCOM_WriteIDBX_End(1), 0);
}

class StationOnPty : public kolmtest::ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        ASSERT_TRUE(station.Open());
        velk::pls_ylda::ResetModule();
        const DWORD port = 1;
        PutSetting("COM Port", reinterpret_cast<const BYTE*>(&port), sizeof port, REG_DWORD);
        const std::string& device = station.SlavePath();
        PutSetting("COM1 Device", reinterpret_cast<const BYTE*>(device.data()),
                   static_cast<DWORD>(device.size()), REG_SZ);
        kolm::SetLinkSeam(kolm::DefaultLinkSeam());
        g_tcp_ip_mode = 0;
        model.SetResetDelay(400ms);
        ASSERT_EQ(StartLink(), 0);
    }
    void TearDown() override
    {
        velk::pls_ylda::ResetModule();
        ProtocolTest::TearDown();
    }
    static OMS_kolm_result_type StartLink()
    {
        const kolm::TcomMessages& m = kolm::Messages();
        if (pls_ylda_start_link(g_tcom_hwnd, 0, m.estInd, m.relInd, m.udataInd, 63, 0, 0) == 0)
            return oms_kolm_result_not_ok;
        return StartTCOM_KolmTimeout(connect_tmo, 5000);
    }

    station_sim::StationModel model;
    station_sim::PtyStation station{model};
};

TEST_F(StationOnPty, AnInstallWithTheResetAskedForDropsTheLinkUntilTheDelayHasPassed)
{
    // Without 49 the station stays on the line.
    Install(false, {9});
    EXPECT_EQ(TCOM_StartOscAdjust(), 0);
    EXPECT_EQ(model.Resets(), 0);

    const auto installed = Clock::now();
    Install(true, {1, 2, 3});
    ASSERT_TRUE(WaitForDrop());
    EXPECT_EQ(model.Resets(), 1);
    EXPECT_EQ(model.Image(), (Bytes{1, 2, 3}));
    // The link layer repeats its open; the station answers it once it is back.
    EXPECT_EQ(StartLink(), 0);
    EXPECT_GE(Clock::now() - installed, 400ms);
    EXPECT_EQ(station.Opens(), 2);
    EXPECT_EQ(TCOM_StartOscAdjust(), 0);
}

TEST_F(StationOnPty, AtALineRateTheStationTakesAsLongAsTheLineWould)
{
    model.SetImage(Bytes(1900, 0x55));
    station.SetLineRate(19200);
    const auto start = Clock::now();
    DWORD size = 0;
    ASSERT_EQ(TCOM_ReadIDBX_Init(size), 0);
    WORD length = 0;
    BYTE* data = nullptr;
    ASSERT_EQ(TCOM_XferPacketFromKolm(length, data), 0);
    EXPECT_EQ(length, 1900);
    // 1900 bytes of image and the frames around them, ten bits a byte: about a second at 19200 baud.
    EXPECT_GE(Clock::now() - start, 990ms);
}

TEST_F(StationOnPty, AWrongPasswordIsAnsweredWithADrop)
{
    model.SetPassword("right");
    EXPECT_EQ(TCOM_VerifyPassword("right"), 0);
    EXPECT_EQ(TCOM_VerifyPassword("wrong"), oms_kolm_result_disconnected);
    EXPECT_EQ(g_tcom_state, state_disconnected);
    EXPECT_EQ(model.Resets(), 0);
    EXPECT_EQ(StartLink(), 0); // and the station takes the next link at once
}

TEST_F(StationOnPty, TheBatteryBackupCheckReportsWhenItEnds)
{
    station_sim::StationData d = model.Data();
    d.backupTimeResult = 1;
    d.backupTimeDelay = 100ms;
    model.SetData(d);
    ASSERT_EQ(TCOM_SetBatteryBackupTime_Data(0x0130), 0);
    EXPECT_EQ(TCOM_GetBatteryBackupTime(), 1);
    EXPECT_EQ(model.Requests().back(), (Bytes{85, 1, 0x30}));

    // An abandoned check sends no report: the check ends at the abort, its report never queued.
    ASSERT_EQ(TCOM_SetBatteryBackupTime_Data(0x0130), 0);
    EXPECT_TRUE(model.BackupTimeCheckRunning());
    TCOM_CheckBatteryBackupTimeAbort();
    const auto until = std::chrono::steady_clock::now() + 300ms;
    while (model.BackupTimeCheckRunning() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(model.BackupTimeCheckRunning());
    EXPECT_EQ(model.Requests().back(), Bytes{88});
    EXPECT_TRUE(model.TakeDue().empty());

    // A held check reports when the test ends it, with the result it gives.
    d.backupTimeHeld = true;
    model.SetData(d);
    ASSERT_EQ(TCOM_SetBatteryBackupTime_Data(0x0130), 0);
    EXPECT_TRUE(model.EndBackupTimeCheck(0));
    EXPECT_FALSE(model.EndBackupTimeCheck(0)) << "no check runs any more";
    EXPECT_EQ(TCOM_GetBatteryBackupTime(), 0);
}

class StationResetTcp : public kolmtest::ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        ASSERT_TRUE(station.Listening());
        record = velk_test::UseIpRoute(station.Port());
        model.SetResetDelay(400ms);
        ASSERT_EQ(Connect(), 0);
    }
    void TearDown() override
    {
        velk_test::LeaveIpRoute();
        ProtocolTest::TearDown();
    }
    OMS_kolm_result_type Connect()
    {
        const kolm::TcomMessages& m = kolm::Messages();
        if (Connect_Velk_to_BSC(g_tcom_hwnd, LINK_STATION, m.estInd, m.relInd, m.infoInd, m.udataInd, &record,
                                0) != 0)
            return oms_kolm_result_not_ok;
        return StartTCOM_KolmTimeout(connect_tmo, 5000);
    }

    station_sim::StationModel model;
    station_sim::TcpStation station{model};
    RVELKIP_Connection record;
};

TEST_F(StationResetTcp, AnInstallWithTheResetAskedForRemovesTheConnectionUntilTheDelayHasPassed)
{
    const auto installed = Clock::now();
    Install(true, {4, 5});
    ASSERT_TRUE(WaitForDrop());
    EXPECT_EQ(model.Resets(), 1);
    StopLink(0, LINK_STATION);
    // The controller takes the new connection at once and confirms it when the station is back.
    EXPECT_EQ(Connect(), 0);
    EXPECT_GE(Clock::now() - installed, 400ms);
    EXPECT_EQ(station.Connects(), 2);
    EXPECT_EQ(model.Image(), (Bytes{4, 5}));
    EXPECT_EQ(TCOM_StartOscAdjust(), 0);
}

} // namespace
