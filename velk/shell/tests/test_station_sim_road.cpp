// The station that `scripts/run --station-sim` serves, as a technician first meets it: the built
// simulator started with the arguments the build wrote for it (the IDB the configuration database
// created and the capabilities of the station's series), then Connect, Read IDB, the Radio page, Check
// IDB and Install sent by id as the toolbar and the View menu send them.
#include "program_fixture.h"

#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/compare_hw_and_idb_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/result_view_resources.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace
{

using namespace velk::resources;
using shell_test::kConnect;
using shell_test::kDisconnect;
using shell_test::SimulatorProcess;
using shell_test::SimulatorProgramTest;

// The simulator's arguments as scripts/run passes them, one a line.
std::vector<std::string> StationArguments()
{
    std::ifstream in(STATION_SIM_ARGUMENTS);
    std::vector<std::string> arguments;
    for (std::string line; std::getline(in, line);)
        arguments.push_back(line);
    return arguments;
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
    RunForPicked(frame, kolm, ID_CHECK_IDB_FOOTER);
    auto* const check = dynamic_cast<CDisplayFrameWindow*>(frame->MDIGetActive());
    ASSERT_NE(check, nullptr) << DataFile("velk.err");
    auto* const view = dynamic_cast<CCompareHW_AndIDB_View*>(check->GetView());
    ASSERT_NE(view, nullptr);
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

} // namespace
