// The newer family's battery test from the running terminal against the station simulator: on a
// support-system controller with a BFU and a battery, its main unit a DUG without a REC, the station's
// "Define Battery Test Parameters" opens the dialog and OK writes the record to the station; "Start Battery
// Test On Demand" starts a forced test on it; and the main unit's "Display Battery Test Result" opens the
// result window.
#include "program_fixture.h"

#include "velk/dialogs/battery/define_battery_test_parameters.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/battery_test_resources.h"
#include "velk/resources/command_ids.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/protocol/signal_catalogue.h"
#include "tools/station_sim/station_model.h"

namespace
{

using namespace velk::resources;
using shell_test::OpenedView;
using shell_test::ProgramTest;
using shell_test::RunEntry;

// The three entries run one after another on a single connection, so the later steps start from
// what the earlier ones left: boxes, scripts and the simulator's request list carry over unless
// reset in between.
TEST_F(ProgramTest, TheBatteryTestEntriesOfANewerFamilyControllerReachTheStation)
{
    constexpr BYTE kCabinetSub = 102;
    const std::vector<std::tuple<int, int, char>> units = {
        {7, 0, 'E'}, {0, 0, 'E'}, {kCabinetSub, 0, 'E'}, {ftBFU, 0, 'E'}, {ftBATTERY, 0, 'E'}};
    // A failing ASSERT inside the lambda returns from the lambda alone; the failure is recorded
    // but the test body goes on.
    StationHolding(StationImage(
        ctJokaRUS, units, {{0, 0, 0, 0}, {kCabinetSub, 0, 0, 1}}, {},
        [&]
        {
            NameUnits(units, {{ftDX, {"DUG", 4}}});
            // Read before it is written, so that the fields other than m_supportSystemControl go
            // back as they were read.
            Kolm_NodeControl nodeControl;
            app->GetKolm_NodeControl(nodeControl);
            nodeControl.m_supportSystemControl = 1;
            ASSERT_EQ(app->SetKolm_NodeControl(nodeControl), srOK);
            BatteryTestParameters parameters;
            parameters.minimumBackupTime = 120;
            parameters.minimumStateOfHealth = 70;
            parameters.testMode = 1;
            parameters.testStartDay = 10;
            parameters.noOfMonths = 1;
            parameters.months[0] = 6;
            // The shift binds tighter than the or: 3 * 256 + 15 = 783, with 3 in the high byte and
            // 15 in the low one.
            parameters.testStartTime = 3 << 8 | 15;
            ASSERT_EQ(app->SetKolm_BatteryTestParameters(parameters), srOK);
        },
        {}, g_cabinetTypeConvTableObj.ID_ToGI_Text(ctJokaRUS).GetString()));
    station.SetCapabilities({kcBatteryVariants});
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CKolm_Obj* const kolm = CKolm_Obj::Get();
    ASSERT_NE(kolm, nullptr);

    NoteBoxes(4);
    std::string selected;
    // Queued before the entry runs, because the script is called from inside the open dialog. The
    // selected month is read there too, while its list box still exists.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            CString text;
            dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(IDC_BTP_SELECTED))->GetText(0, text);
            selected = text.GetString();
            d.SetDlgItemText(IDC_BTP_HEALTH, "75");
            d.ClickDlgButton(IDOK);
            // If OK is refused the dialog stays open and its modal run would not return; Cancel
            // ends it, and the checks below report the failure instead.
            if (!dynamic_cast<CDefineBatteryTestParameters&>(d).HasEnded())
                d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_TRUE(RunEntry(kolm, ID_DEFINE_BATTERY_TEST_PARAMETERS));
    velk::ui::ClearScripts();
    EXPECT_EQ(selected, "6");
    EXPECT_TRUE(boxes.empty()) << boxes.front() << DataFile("velk.err");
    // Looks at the simulator's own elements, so a value held by the program alone would not pass.
    EXPECT_EQ(station.Elements().count(dbh_element::BatteryTestParameters.Station()), 1u);
    BatteryTestParameters stored;
    ASSERT_EQ(kolm->GetKolm_BatteryTestParameters(stored), srOK);
    // The image was built with 70, so 75 can come only from the text typed in the dialog.
    EXPECT_EQ(stored.minimumStateOfHealth, 75);

    // Marks the end of the requests made so far; the loop below starts here and leaves out those
    // of connecting and of the define step.
    const std::size_t asked = station.Requests().size();
    NoteBoxes(2);
    velk::ui::ScriptDialog([](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    EXPECT_TRUE(RunEntry(CKolm_Obj::Get(), ID_START_BATTERY_TEST_ON_DEMAND));
    velk::ui::ClearScripts();
    std::string starts;
    const std::vector<station_sim::Bytes> requests = station.Requests();
    // The string checks number and kind together: no start gives an empty string, two forced ones
    // give "1;1;". The size test comes first because the second byte is read.
    for (std::size_t i = asked; i < requests.size(); ++i)
        if (requests[i].size() >= 2 && requests[i][0] == int(kolm::Signal::startBatteryTestOnDemand))
            starts += std::to_string(int(requests[i][1])) + ";";
    EXPECT_EQ(starts, "1;") << "a forced test";
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Succeed starting on-demand battery test.");

    NoteBoxes(4);
    CRU_Obj* const dug = CObjectManager::Get()->GetRU_Obj(ftDX, 0);
    // The cast also yields null for a missing unit, so this guards the GetName call below.
    ASSERT_NE(dynamic_cast<CDUG_Obj*>(dug), nullptr);
    CString name;
    dug->GetName(name);
    const OpenedView result = OpenByMenu(frame, dug, ID_DISPLAY_BATTERY_TEST_RESULT_FOOTER);
    ASSERT_NE(result.view, nullptr);
    EXPECT_EQ(result.caption, std::string("Battery Test Result for ") + name.GetString());
    COperationManager::RemoveAllViews();
}

} // namespace
