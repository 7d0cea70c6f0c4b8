// The battery backup-time views end to end: the program started as main starts it (terminal type 2),
// Connect and Read IDB by id against the station simulator, and the Display entries of the station and
// of its DXU sent as their menus send them, each opening its view with the IDB's and the station's
// texts.
#include "program_fixture.h"

#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/command_ids.h"

#include "tools/station_sim/station_model.h"
#include "tools/station_sim/station_replies.h"

#include <QLocale>

namespace
{

using namespace velk::resources;
using shell_test::OpenedView;
using shell_test::ProgramTest;

constexpr int kDxuCabinet = 9;

TEST_F(ProgramTest, TheBackupTimeEntriesOpenTheirViewsWithTheIdbsAndTheStationsTexts)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    BatteryBackupTimeTestParameters parameters;
    parameters.testEnabled = 1;
    parameters.startDate = "170512";
    parameters.startTime = "0730";
    parameters.intervalDays = 30;
    parameters.stopVoltage = 48000;
    parameters.expectedBackupTime[0] = 3 << 8 | 15;
    // A cabinet with a DXU, a battery fuse unit and a battery: the station entry is offered.
    StationHolding(
        StationImage(kDxuCabinet, {{7, 0, 'E'}, {0, 0, 'E'}, {ftBFU, 0, 'E'}, {ftBATTERY, 0, 'E'}}, {}, {},
                     [&] { ASSERT_EQ(global_IDB->SetBatteryBackupTimeTestParameters(parameters), 0); }));
    station.SetCapabilities({kcBackupTimeTest});
    station_sim::StationData data = station.Data();
    data.parameters = {station_sim::PackedParameter(ftECU, 0, "EE0026", {17, 5, 3}),
                       station_sim::PackedParameter(ftECU, 0, "EE0027", {1, 55}),
                       station_sim::PackedParameter(ftECU, 0, "EE0028", {1})};
    station.SetData(data);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    const OpenedView shown =
        OpenByMenu(frame, CKolm_Obj::Get(), ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_PARAMETERS_FOOTER);
    ASSERT_NE(shown.view, nullptr);
    EXPECT_EQ(shown.caption, "Battery Backup Time Test Parameters");
    EXPECT_EQ(shown.text, "Battery backup time test: Enabled\r\nStart at: 170512  07:30\r\n"
                          "Stop at system voltage: 48.0 V\r\nTest interval: 30 days\r\n"
                          "Expected backup time for cabinet 0: 3 hours 15 minutes");

    CRU_Obj* const dxu = CObjectManager::Get()->GetRU_Obj(ftDX, 0);
    ASSERT_NE(dynamic_cast<CDXU_Obj*>(dxu), nullptr);
    CString name;
    dxu->GetName(name);
    const OpenedView result = OpenByMenu(frame, dxu, ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT_FOOTER);
    ASSERT_NE(result.view, nullptr);
    EXPECT_EQ(result.caption, std::string("Battery Backup Time Test Result for ") + name.GetString());
    EXPECT_EQ(result.text, "Date for test: 2017-05-03\r\nResult: Test failed\r\n"
                           "Measured backup time: 1 hours 55 minutes\r\n");
    COperationManager::RemoveAllViews();
    QLocale::setDefault(QLocale::system());
}

} // namespace
