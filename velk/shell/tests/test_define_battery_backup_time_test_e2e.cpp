// The battery backup time test parameters dialog from the running terminal: connected to an older-family
// station (cabinet type 9, a BFU and a battery expected, capability 17) the station's "&Define" entry
// opens the dialog, its pages are filled by script and OK writes element 14 to the station; with an
// IDB opened from its file and no link the same dialog writes the IDB only.
#include "program_fixture.h"

#include "velk/dialogs/battery/define_battery_backup_time_test_dialog.h"
#include "velk/resources/backup_time_test_resources.h"

#include "kolm/dbh/elements/element_numbers.h"

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;
using shell_test::RunEntry;

constexpr int kDxuCabinet = 9;

// The older family's station with a DXU, a battery fuse unit and a battery, holding `parameters`.
std::vector<std::tuple<int, int, char>> Units()
{
    return {{7, 0, 'E'}, {0, 0, 'E'}, {ftBFU, 0, 'E'}, {ftBATTERY, 0, 'E'}};
}

// The station's entry with the test turned off, an interval of 120 days and 23.1 V typed, then OK;
// whether the dialog ended.
bool DefineByScript()
{
    bool ended = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto& dialog = dynamic_cast<CDefineBatteryBackupTimeTestDialog&>(d);
            velk::ui::CDialog& enable = *dialog.Tabs().Page(0);
            enable.CheckDlgButton(IDC_BT_ENABLE_YES, BST_UNCHECKED);
            enable.CheckDlgButton(IDC_BT_ENABLE_NO, BST_CHECKED);
            dialog.Tabs().SelectPage(1);
            velk::ui::CDialog& start = *dialog.Tabs().Page(1);
            start.SetDlgItemText(IDC_BT_INTERVAL, "120");
            start.SetDlgItemText(IDC_BT_STOP_VOLTAGE, "23.1");
            d.ClickDlgButton(IDOK);
            ended = dialog.HasEnded();
            if (!ended)
                d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_TRUE(RunEntry(CKolm_Obj::Get(), ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS));
    velk::ui::ClearScripts();
    return ended;
}

BatteryBackupTimeTestParameters Parameters()
{
    BatteryBackupTimeTestParameters parameters;
    parameters.testEnabled = 1;
    parameters.startDate = "250601";
    parameters.startTime = "0730";
    parameters.intervalDays = 30;
    parameters.stopVoltage = 23000;
    parameters.expectedBackupTime[0] = 3 << 8 | 15;
    return parameters;
}

TEST_F(ProgramTest, TheStationsDefineEntryWritesTheBackupTimeTestToTheStation)
{
    BatteryBackupTimeTestParameters parameters = Parameters();
    StationHolding(
        StationImage(kDxuCabinet, Units(), {}, {},
                     [&] { ASSERT_EQ(global_IDB->SetBatteryBackupTimeTestParameters(parameters), 0); }));
    station.SetCapabilities({kcBackupTimeTest});
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    const int element = dbh_element::BatteryTimeTest.Station();
    ASSERT_EQ(station.Elements().count(element), 0u);

    NoteBoxes(4);
    EXPECT_TRUE(DefineByScript());
    EXPECT_TRUE(boxes.empty()) << boxes.front() << DataFile("velk.err");
    EXPECT_EQ(station.Elements().count(element), 1u) << "element 14 written to the station";
    BatteryBackupTimeTestParameters stored;
    ASSERT_EQ(CKolm_Obj::Get()->GetBatteryBackupTimeTestParameters(stored), srOK);
    EXPECT_EQ(stored.testEnabled, 0);
    EXPECT_EQ(stored.intervalDays, 120);
    EXPECT_EQ(stored.stopVoltage, 23100);
}

TEST_F(ProgramTest, WithAnIdbOpenAndNoLinkTheBackupTimeTestIsWrittenToTheIdb)
{
    BatteryBackupTimeTestParameters parameters = Parameters();
    StationImage(kDxuCabinet, Units(), {}, {},
                 [&] { ASSERT_EQ(global_IDB->SetBatteryBackupTimeTestParameters(parameters), 0); });
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    shell_test::OpenIdbFile(frame, (folder / "station.dbb").string());
    ASSERT_EQ(State(), 2) << DataFile("velk.err");

    NoteBoxes(4);
    EXPECT_TRUE(DefineByScript());
    EXPECT_TRUE(boxes.empty()) << boxes.front() << DataFile("velk.err");
    BatteryBackupTimeTestParameters stored;
    ASSERT_EQ(global_IDB->GetBatteryBackupTimeTestParameters(stored), 0);
    EXPECT_EQ(stored.intervalDays, 120);
    EXPECT_EQ(stored.stopVoltage, 23100);
    EXPECT_TRUE(global_IDB->DBH_IsChanged());
}

} // namespace
