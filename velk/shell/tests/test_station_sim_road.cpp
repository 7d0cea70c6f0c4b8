// The station that `scripts/run --station-sim` serves, as a technician first meets it: the built
// simulator started with the arguments the build wrote for it (the IDB the configuration database
// created and the capabilities of the station's series), then Connect, Read IDB, the Radio page, Check
// IDB and Install sent by id as the toolbar and the View menu send them; and with the terminal's own Quil
// client, the station's hardware, the TNOM written through its dialog and a monitor of its main unit.
#include "program_fixture.h"

#include "velk/facade/app.h"
#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/monitors/views/monitor_selection_dialog.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/compare_hw_and_idb_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/monitor_dialog_resources.h"
#include "velk/resources/result_view_resources.h"

#include "platform/ui/tree_ctrl.h"
#include "quil_client/internal/quil_com.h"

#include <gmock/gmock.h>

#include <sstream>

namespace
{

using namespace velk::resources;
using shell_test::kConnect;
using shell_test::kDisconnect;
using shell_test::SimulatorProcess;
using shell_test::SimulatorProgramTest;
using shell_test::StationArguments;

// Check IDB from the main menu with the station object picked: its view, or null.
CCompareHW_AndIDB_View* CheckIdb(CMainFrame* frame, CKolm_Obj* kolm)
{
    SimulatorProgramTest::RunForPicked(frame, kolm, ID_CHECK_IDB_FOOTER);
    auto* const check = dynamic_cast<CDisplayFrameWindow*>(frame->MDIGetActive());
    return check != nullptr ? dynamic_cast<CCompareHW_AndIDB_View*>(check->GetView()) : nullptr;
}

TEST_F(SimulatorProgramTest, TheTryItStationReadsChecksAsSupportedAndInstallComparesItsHardware)
{
    SimulatorProcess station;
    ASSERT_TRUE(station.Start(StationArguments()));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame, station.Port()));

    // The Radio page from the View menu: the radio units drawn with their cables, nothing told.
    NoteBoxes(4);
    auto* const radio =
        dynamic_cast<CHW_CablePageView*>(shell_test::ShowRadioPage(*frame, *frame->GetViewManager()));
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_NE(shell_test::CableTable(*radio), "");
    EXPECT_EQ(DataFile("velk.err"), "");
    boxes.clear();

    // Check IDB from the main menu with the station object picked.
    CKolm_Obj* const kolm = CKolm_Obj::Get();
    ASSERT_NE(kolm, nullptr);
    CCompareHW_AndIDB_View* const view = CheckIdb(frame, kolm);
    ASSERT_NE(view, nullptr) << DataFile("velk.err");
    CString type;
    view->GetDlgItem(IDC_IDB_TYPE)->GetWindowText(type);
    EXPECT_THAT(std::string(type.GetString()), testing::AnyOf("Standard IDB", "Expert IDB"));
    CCompareHW_AndIDB_View::RemoveAllFrames();

    // Disconnected and connected again, the terminal holds the IDB as its own, which Install takes: it
    // compares the station's hardware with the IDB before it asks; No leaves both as they are.
    frame->SendMessage(WM_COMMAND, kDisconnect);
    CObjectManager::GetApp()->WaitDisconnectKolm();
    ASSERT_EQ(State(), 2);
    boxes.clear();
    NoteBoxes(4);
    AnswerIpDialog("secret12", station.Port());
    frame->SendMessage(WM_COMMAND, kConnect);
    velk::ui::ClearScripts();
    ASSERT_EQ(State(), 4) << (boxes.empty() ? DataFile("velk.err") : boxes.front());
    NoteBoxes(4, {IDNO});
    frame->SendMessage(WM_COMMAND, ID_INSTALL_IDB_FOOTER);
    velk::ui::ClearScripts();
    ASSERT_FALSE(boxes.empty());
    const std::string& question = boxes.front();
    EXPECT_NE(question.find("Do you really want to overwrite the IDB data in the Kolm ?"), std::string::npos)
        << question;
    EXPECT_EQ(question.find("No HW information could be collected"), std::string::npos) << question;
    EXPECT_EQ(question.find("Could not check IDB/HW inconsistencies"), std::string::npos) << question;
    EXPECT_EQ(State(), 4);

    // The configuration database logs nothing about the station's IDB but the length check that every
    // build of the current structure revision writes.
    const std::string log = DataFile("pomu.err");
    const std::string header = "This is a error log file for velk/pomu\r\n";
    ASSERT_EQ(log.rfind(header, 0), 0u) << log;
    std::istringstream lines(log.substr(header.size()));
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("The Specific Length(=32520) is not equal to the check sum(=", 0), 0u) << line;
}

std::string Text(velk::ui::CWnd& view, int id)
{
    CString text;
    view.GetDlgItem(id)->GetWindowText(text);
    return text.GetString();
}

// The built station as `scripts/run --station-sim` starts it, with the terminal's own Quil client on its
// second link; the terminal connected and holding the station's IDB.
class TryItStationTest : public SimulatorProgramTest
{
protected:
    void TearDown() override
    {
        SimulatorProgramTest::TearDown();
        ResetQuilClientModule();
    }
    CMainFrame* Started()
    {
        if (!simulator.Start(StationArguments()))
            return nullptr;
        CMainFrame* const frame = StartProgram();
        if (frame == nullptr)
            return nullptr;
        // The program's own client, over TCP/IP as the program's start sets it for terminal type 2 (the
        // fixture's object manager, which the program took over, was made before).
        InstallQuilClient();
        CObjectManager::Get()->SetCommunicationMode(true);
        ConnectAndRead(frame, simulator.Port());
        return State() == 5 ? frame : nullptr;
    }
    // Disconnect, Connect and Read IDB again, by id.
    void Reconnect(CMainFrame* frame)
    {
        frame->SendMessage(WM_COMMAND, kDisconnect);
        CObjectManager::GetApp()->WaitDisconnectKolm();
        ASSERT_EQ(State(), 2);
        NoteBoxes(6);
        AnswerIpDialog("secret12", simulator.Port());
        frame->SendMessage(WM_COMMAND, kConnect);
        velk::ui::ClearScripts();
        ASSERT_GE(State(), 3) << (boxes.empty() ? DataFile("velk.err") : boxes.front());
        // Yes to overwriting the terminal's IDB with the station's.
        boxes.clear();
        NoteBoxes(1, {IDYES});
        frame->SendMessage(WM_COMMAND, shell_test::kReadIdb);
        std::string said;
        for (const std::string& box : boxes)
            said += box + "\n";
        ASSERT_EQ(State(), 5) << said << DataFile("velk.err");
    }

    SimulatorProcess simulator;
};

// A new user's first Check IDB finds the station and its IDB agreeing, and Detected HW names the
// units of the IDB.
TEST_F(TryItStationTest, CheckIdbFindsNoInconsistenciesAndDetectedHwNamesTheStationsUnits)
{
    CMainFrame* const frame = Started();
    ASSERT_NE(frame, nullptr) << DataFile("velk.err");
    CKolm_Obj* const kolm = CKolm_Obj::Get();
    ASSERT_NE(kolm, nullptr);
    CCompareHW_AndIDB_View* const view = CheckIdb(frame, kolm);
    ASSERT_NE(view, nullptr) << DataFile("velk.err");
    EXPECT_EQ(Text(*view, IDC_HW_IDB_RESULT), "No inconsistencies were detected")
        << Text(*view, IDC_HW_IDB_DETAILS);
    EXPECT_EQ(Text(*view, IDC_CAPABILITIES_RESULT), "No inconsistencies were detected")
        << Text(*view, IDC_CAPABILITIES_DETAILS);
    // The station's IDB is one the terminal's own database builds again as it stands: of the standard
    // type, with nothing to upgrade.
    EXPECT_EQ(Text(*view, IDC_IDB_TYPE), "Standard IDB");
    EXPECT_EQ(Text(*view, IDC_IDB_CHECK_RESULT), "No reason for upgrade has been detected\r\n");
    CCompareHW_AndIDB_View::RemoveAllFrames();

    const shell_test::OpenedView detected =
        OpenByMenu(frame, kolm, ID_DISPLAY_DETECTED_HW_INFORMATION_FOOTER);
    ASSERT_NE(detected.view, nullptr) << DataFile("velk.err");
    // The cabinet and the main unit of this station of radio units: its transceivers are carried by the
    // radio units, no units of their own.
    for (const char* unit : {"Kolm Jiru\r\n", "Number of DUG is 1."})
        EXPECT_NE(detected.text.find(unit), std::string::npos) << unit << "\n" << detected.text;
    for (const char* other : {"TRU", "DXU", "RUG"})
        EXPECT_EQ(detected.text.find(other), std::string::npos) << other << "\n" << detected.text;
    COperationManager::RemoveAllViews();
}

// The TNOM written through its dialog is the station's: it is there after a new connect and Read IDB.
TEST_F(TryItStationTest, ATnomWrittenIsInTheIdbReadAfterAReconnect)
{
    CMainFrame* const frame = Started();
    ASSERT_NE(frame, nullptr) << DataFile("velk.err");
    CKolm_Obj* const kolm = CKolm_Obj::Get();
    ASSERT_NE(kolm, nullptr);
    TNOM_Information before;
    CObjectManager::GetApp()->GetTNOM_Info(before);
    ASSERT_NE(before.tnomTimeslot, 17);
    NoteBoxes(2);
    bool closed = false;
    const auto script = shell_test::AfterObjectSelection(
        [&](velk::ui::CDialog& d)
        {
            closed = shell_test::AnswerTnomDialog(d, "17", "12");
            if (!closed)
                d.ClickDlgButton(IDCANCEL);
        });
    velk::ui::ScriptDialog(script);
    velk::ui::ScriptDialog(script);
    frame->GetViewManager()->SelectObject(kolm);
    frame->SendMessage(WM_COMMAND, ID_DEFINE_TNOM_FOOTER);
    velk::ui::ClearScripts();
    ASSERT_TRUE(closed) << (boxes.empty() ? DataFile("velk.err") : boxes.front());

    ASSERT_NO_FATAL_FAILURE(Reconnect(frame));
    TNOM_Information after;
    CObjectManager::GetApp()->GetTNOM_Info(after);
    EXPECT_EQ(after.tnomUse, 1);
    EXPECT_EQ(after.tnomTimeslot, 17);
    EXPECT_EQ(after.tnomNodeId, 12);
}

// "DC System Voltage" of the main unit is a monitor the station has: it moves to the monitors to start.
TEST_F(TryItStationTest, TheMainUnitsDcSystemVoltageIsFoundOnTheStation)
{
    CMainFrame* const frame = Started();
    ASSERT_NE(frame, nullptr) << DataFile("velk.err");
    CBaseObject* const mainUnit = CObjectManager::Get()->GetRU_Obj(ftDX, 0);
    ASSERT_NE(mainUnit, nullptr);
    bool offered = false;
    bool moved = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& dialog)
        {
            auto* const d = dynamic_cast<CMonitorSelectionDialog*>(&dialog);
            if (d == nullptr)
            {
                dialog.ClickDlgButton(IDCANCEL);
                return;
            }
            velk::ui::CTreeCtrl& available = d->MonitorTree();
            for (HTREEITEM group = available.GetChildItem(available.GetRootItem()); group != nullptr;
                 group = available.GetNextSiblingItem(group))
            {
                if (available.GetItemText(group) != "DC System Voltage")
                    continue;
                for (HTREEITEM item = available.GetChildItem(group); item != nullptr;
                     item = available.GetNextSiblingItem(item))
                    if (reinterpret_cast<CBaseObject*>(available.GetItemData(item)) == mainUnit)
                    {
                        offered = true;
                        available.SelectItem(item);
                        d->ClickDlgButton(IDC_ADD_MONITOR);
                        moved = d->StartTree().GetChildItem(d->StartTree().GetRootItem()) != nullptr;
                        break;
                    }
            }
            d->ClickDlgButton(IDCANCEL);
        });
    NoteBoxes(2);
    frame->SendMessage(WM_COMMAND, ID_MONITOR_FOOTER);
    velk::ui::ClearScripts();
    EXPECT_TRUE(offered);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

} // namespace
