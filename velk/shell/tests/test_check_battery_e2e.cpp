// The check of the battery backup time and the battery change from the running terminal, connected to
// an older-family station (cabinet type 9, a BFU and a battery expected, capabilities 17 and 41): the
// station's "Check Battery ..." entry runs a test with a log file while the BFU's monitor reports on
// the second link through the program's own Quil client, until the simulator ends the test; and the
// battery's "Change &Battery..." disconnects and reconnects the battery on the simulator.
#include "program_fixture.h"

#include "velk/dialogs/battery/change_battery_dialog.h"
#include "velk/dialogs/battery/check_battery_backup_time_dialog.h"
#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/objects/units/battery.h"
#include "velk/resources/battery_check_resources.h"

#include "kolm/protocol/signal_catalogue.h"
#include "platform/core/messages.h"
#include "quil_client/internal/quil_com.h"
#include "tools/station_sim/quil_server.h"

#include <regex>

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;
using shell_test::RunEntry;

constexpr int kDxuCabinet = 9;
// The BFU's information monitor, which the energy control unit answers on the second link.
constexpr const char* kEnergyControl = "EC0:";
constexpr const char* kBfuInformation = "EC/POWERCTRL/BFU_0_INFO";

std::vector<std::tuple<int, int, char>> Units()
{
    return {{7, 0, 'E'}, {0, 0, 'E'}, {ftECU, 0, 'E'}, {ftBFU, 0, 'E'}, {ftBATTERY, 0, 'E'}};
}

station_sim::StationModel* g_station = nullptr;
velk::ui::CDialog* g_check = nullptr;
bool g_changed = false;
int g_polls = 0;
// Polled while the check waits: once the BFU's monitor runs, the BFU reports a new value; once the
// dialog shows it, the station ends its check (after 10 s in any case, for the test to tell what failed).
void DriveCheck(HWND, UINT, UINT_PTR id, DWORD)
{
    if (g_station == nullptr || g_check == nullptr)
        return;
    station_sim::QuilNewServer& quil = g_station->Quil().NewDialect();
    if (!g_changed && quil.Running(kEnergyControl).count(kBfuInformation) > 0)
    {
        quil.SetMonitor(kEnergyControl, kBfuInformation, "Ubat=51.9[V] I=-12.0[A]");
        g_changed = true;
    }
    const bool shown = g_changed && g_check->GetDlgItemText(IDC_CB_VOLTAGE) == "51.9";
    if ((shown || ++g_polls > 100) && g_station->EndBackupTimeCheck(0))
        ::KillTimer(nullptr, id);
}

std::size_t Taken(const station_sim::StationModel& station, kolm::Signal signal)
{
    std::size_t count = 0;
    for (const station_sim::Bytes& request : station.Requests())
        count += !request.empty() && request[0] == int(signal);
    return count;
}

class CheckBatteryProgramTest : public ProgramTest
{
protected:
    // With `ownQuilClient` the second link is the program's own client to the simulator's Quil side.
    void Connected(bool ownQuilClient = false)
    {
        StationHolding(StationImage(kDxuCabinet, Units(), {}));
        station.SetCapabilities({kcBackupTimeTest, kcBackupTimeCheckConnected});
        station_sim::StationData data = station.Data();
        data.backupTimeHeld = true;
        station.SetData(data);
        CMainFrame* const frame = StartProgram();
        ASSERT_NE(frame, nullptr);
        if (ownQuilClient)
            InstallQuilClient();
        ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    }
    void TearDown() override
    {
        g_station = nullptr;
        g_check = nullptr;
        g_changed = false;
        g_polls = 0;
        ProgramTest::TearDown();
        // The check's test ran the program's own Quil client.
        ResetQuilClientModule();
    }
};

TEST_F(CheckBatteryProgramTest, TheStationsEntryRunsATestWithTheBfusReportsThatTheStationEnds)
{
    station.Quil().NewDialect().SetMonitor(kEnergyControl, kBfuInformation, "Ubat=53.2[V] I=-11.5[A]");
    ASSERT_NO_FATAL_FAILURE(Connected(true));
    const std::string log = (folder / "check.log").string();
    g_station = &station;
    NoteBoxes(2);
    bool idleAfter = false;
    std::string voltage;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDC_CB_LOG_TO_FILE);
            d.SetDlgItemText(IDC_CB_LOG_PATH, log.c_str());
            g_check = &d;
            const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, &DriveCheck);
            d.ClickDlgButton(IDC_CB_START);
            ::KillTimer(nullptr, timer);
            g_check = nullptr;
            idleAfter = d.GetDlgItem(IDC_CB_START)->IsWindowEnabled() &&
                        !d.GetDlgItem(IDC_CB_STOP)->IsWindowEnabled();
            voltage = d.GetDlgItemText(IDC_CB_VOLTAGE).GetString();
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_TRUE(RunEntry(CKolm_Obj::Get(), ID_CHECK_BATTERY));
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, std::vector<std::string>{"Check Battery Backup Time Completed"}) << DataFile("velk.err");
    EXPECT_TRUE(idleAfter);
    EXPECT_EQ(voltage, "51.9") << "the last report's system voltage";
    EXPECT_EQ(Taken(station, kolm::Signal::startBatteryBackupTimeCheck), 1u);
    EXPECT_TRUE(station.Quil().NewDialect().Running(kEnergyControl).empty()) << "the monitor stopped";
    // Each report under the local time it came at.
    const std::string logged =
        std::regex_replace(facade_test::ReadFile(log),
                           std::regex("Time: [0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}\n"), "Time: <time>\n");
    EXPECT_EQ(logged, "\r\n"
                      "Time: <time>\nUbat=53.2[V] I=-11.5[A]\r\n"
                      "Time: <time>\nUbat=51.9[V] I=-12.0[A]\r\n");
}

TEST_F(CheckBatteryProgramTest, TheBatterysChangeEntryDisconnectsAndReconnects)
{
    ASSERT_NO_FATAL_FAILURE(Connected());
    CBatteryObj* const battery = CObjectManager::Get()->GetBatteryObj(0);
    ASSERT_NE(battery, nullptr);
    NoteBoxes(2);
    bool ended = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDC_DISCONNECT_BATTERY);
            d.ClickDlgButton(IDC_RECONNECT_BATTERY);
            ended = dynamic_cast<CChangeBatteryDialog&>(d).HasEnded();
        });
    EXPECT_TRUE(RunEntry(battery, ID_CHANGE_BATTERY));
    velk::ui::ClearScripts();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(Taken(station, kolm::Signal::disconnectBattery), 1u);
    EXPECT_EQ(Taken(station, kolm::Signal::reconnectBattery), 1u);
}

} // namespace
