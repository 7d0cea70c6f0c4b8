// The check of the battery backup time and the battery change from the running terminal, connected to
// an older-family station (cabinet type 9, a BFU and a battery expected, capabilities 17 and 41): the
// station's "Check Battery ..." entry runs a test with a log file that the simulator ends, and the
// battery's "Change &Battery..." disconnects and reconnects the battery on the simulator.
#include "program_fixture.h"

#include "velk/dialogs/change_battery_dialog.h"
#include "velk/dialogs/check_battery_backup_time_dialog.h"
#include "velk/objects/units/battery.h"
#include "velk/resources/battery_check_resources.h"

#include "kolm/protocol/signal_catalogue.h"
#include "platform/core/messages.h"

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;
using shell_test::RunEntry;

constexpr int kDxuCabinet = 9;

std::vector<std::tuple<int, int, char>> Units()
{
    return {{7, 0, 'E'}, {0, 0, 'E'}, {ftBFU, 0, 'E'}, {ftBATTERY, 0, 'E'}};
}

station_sim::StationModel* g_station = nullptr;
// The station ends its check a moment after it began.
void EndCheck(HWND, UINT, UINT_PTR id, DWORD)
{
    if (g_station != nullptr && g_station->EndBackupTimeCheck(0))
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
    void Connected()
    {
        StationHolding(StationImage(kDxuCabinet, Units(), {}));
        station.SetCapabilities({kcBackupTimeTest, kcBackupTimeCheckConnected});
        station_sim::StationData data = station.Data();
        data.backupTimeHeld = true;
        station.SetData(data);
        CMainFrame* const frame = StartProgram();
        ASSERT_NE(frame, nullptr);
        ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    }
    void TearDown() override
    {
        g_station = nullptr;
        ProgramTest::TearDown();
    }
};

TEST_F(CheckBatteryProgramTest, TheStationsEntryRunsATestThatTheStationEnds)
{
    ASSERT_NO_FATAL_FAILURE(Connected());
    const std::string log = (folder / "check.log").string();
    g_station = &station;
    NoteBoxes(2);
    bool idleAfter = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDC_CB_LOG_TO_FILE);
            d.SetDlgItemText(IDC_CB_LOG_PATH, log.c_str());
            const UINT_PTR timer = ::SetTimer(nullptr, 0, 500, &EndCheck);
            d.ClickDlgButton(IDC_CB_START);
            ::KillTimer(nullptr, timer);
            idleAfter = d.GetDlgItem(IDC_CB_START)->IsWindowEnabled() &&
                        !d.GetDlgItem(IDC_CB_STOP)->IsWindowEnabled();
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_TRUE(RunEntry(CKolm_Obj::Get(), ID_CHECK_BATTERY));
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, std::vector<std::string>{"Check Battery Backup Time Completed"}) << DataFile("velk.err");
    EXPECT_TRUE(idleAfter);
    EXPECT_EQ(Taken(station, kolm::Signal::startBatteryBackupTimeCheck), 1u);
    EXPECT_EQ(facade_test::ReadFile(log), "\r\n") << "the log opened for the test";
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
