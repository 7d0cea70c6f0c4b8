// The terminal end to end, in-process: the program started as main starts it (terminal type 2, remote
// over TCP/IP), its commands sent by id to the main window as the menu and the toolbar send them, the
// real dialogs answered by script, and the station simulator on a loopback port as the station.
#include "program_fixture.h"

#include "velk/facade/app.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/rus.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/command_ids.h"
#include "velk/shell/object_selection_dialog.h"

#include "tools/station_sim/station_model.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::kConnect;
using shell_test::kDisconnect;
using shell_test::kReadIdb;
using shell_test::OpenedView;
using shell_test::PageNames;
using shell_test::ProgramTest;
using shell_test::SimulatorProcess;

TEST_F(ProgramTest, ConnectByIdOpensTheIpDialogAndTheTypedValuesReachTheStationWithoutThePasswordInAnyFile)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);

    NoteBoxes(4);
    AnswerIpDialog("tYped7pw");
    frame->SendMessage(WM_COMMAND, kConnect);
    velk::ui::ClearScripts();
    EXPECT_EQ(m_dialogs, std::vector<UINT>{IDD_CONNECT_RVELKIP}) << DataFile("velk.err");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(m_station->Connects(), 1);
    EXPECT_EQ(State(), 3) << "connected, the station's IDB not read";

    CObjectManager::GetApp()->DisconnectKolm(1);
    CObjectManager::GetApp()->WaitDisconnectKolm();
    frame->DestroyWindow();
    m_velk.ExitInstance();
    m_started = false;
    for (const char* name : {"velk.err", "velk.log"})
        for (const char* secret : {"tYped7pw", "TYPED7PW"})
            EXPECT_EQ(DataFile(name).find(secret), std::string::npos) << name;
}

// A technician's first session: the program started, Connect and Read IDB from the toolbar against a
// station whose IDB has a cabinet, and the cabinet's page chosen in the view bar.
TEST_F(ProgramTest, ConnectAndReadIdbByIdShowTheStationsCabinetPageWithItsUnits)
{
    // A Bira cabinet 0 with the main unit, the ECU, TRUs in slots 0 and 14, a CDU in slot 0 and a PSU.
    StationHolding(StationImage(
        2, {{7, 0, 'E'}, {0, 0, 'E'}, {2, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {4, 0, 'E'}, {5, 0, 'E'}},
        {{1, 0, 0, 0}, {1, 1, 0, 14}, {4, 0, 0, 0}}));
    // The station serves it from the repository's sample IDB file, as the link-drop test's simulators
    // serve it: the sample is this station's IDB.
    ASSERT_TRUE(velk_test::FileMatchesGolden(folder / "station.dbb", "sample_station.dbb"));
    ASSERT_TRUE(station.LoadImageFile(velk_test::GoldenPath("sample_station.dbb").string()));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);

    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    const std::vector<UINT> names = PageNames(*views);
    std::string pages;
    for (UINT name : names)
        pages += std::to_string(name) + "\n";
    EXPECT_GOLDEN(pages, "program_pages.txt") << "the pages of the decision for a connected Bira station";
    const auto cabinet = std::find(names.begin(), names.end(), CabinetViewName(0));
    ASSERT_NE(cabinet, names.end()) << "the view bar rebuilt with a page for cabinet 0";
    const int index = static_cast<int>(cabinet - names.begin());
    frame->SendMessage(WM_COMMAND, CabinetViewCommand(0));
    EXPECT_EQ(views->GetActiveView(), index);
    CBaseView* const page = views->GetView(index);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_GOLDEN(Buttons(*page), "program_cabinet_page.txt");

    velk::ui::test::PumpUntil([] { return false; }, 100);
    // The toolbar as its idle cycle leaves it: Connect disabled, Disconnect enabled.
    frame->OnIdleUpdateCmdUI();
    QWidget* const window = frame->GetWidget();
    std::vector<QPoint> samples{window->rect().center()};
    for (int i = 0; i < frame->ToolBar().GetCount(); ++i)
        if (frame->ToolBar().GetItemID(i) == kConnect || frame->ToolBar().GetItemID(i) == kDisconnect)
        {
            RECT r;
            frame->ToolBar().GetItemRect(i, &r);
            samples.push_back(frame->ToolBar().GetWidget()->mapTo(
                window, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2)));
        }
    const CArray<CViewObjectButton*>& widgets = page->GetWidgetArray();
    for (INT_PTR i = 0; i < widgets.GetSize(); ++i)
        if (widgets[i]->IsWindowVisible())
        {
            QWidget* const button = widgets[i]->GetWidget();
            samples.push_back(button->mapTo(window, button->rect().center()));
        }
    EXPECT_IMAGE_GOLDEN(frame->Grab(), "program_cabinet_page.png", samples);

    // Disconnected, the terminal keeps the IDB it read: the rebuilt bar shows the same units.
    boxes.clear();
    NoteBoxes(4);
    frame->SendMessage(WM_COMMAND, kDisconnect);
    CObjectManager::GetApp()->WaitDisconnectKolm();
    velk::ui::ClearScripts();
    EXPECT_EQ(State(), 2) << (boxes.empty() ? "" : boxes.front());
    EXPECT_EQ(m_station->Connects(), 1);
    const std::vector<UINT> after = PageNames(*views);
    const auto kept = std::find(after.begin(), after.end(), CabinetViewName(0));
    ASSERT_NE(kept, after.end());
    const int keptIndex = static_cast<int>(kept - after.begin());
    frame->SendMessage(WM_COMMAND, CabinetViewCommand(0));
    ASSERT_NE(views->GetView(keptIndex), nullptr);
    EXPECT_GOLDEN(Buttons(*views->GetView(keptIndex)), "program_cabinet_page.txt");
}

// Closing with a changed IDB while connected: Yes takes the station link and the Quil link down and
// waits until they are gone, no longer, before the window goes.
TEST_F(ProgramTest, YesAtTheCloseQuestionTakesBothLinksDownAndWaitsForThem)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    ASSERT_EQ(m_quil.quilState, dstConnected);
    CObjectManager::GetApp()->Set_IsChanged(true);

    std::vector<std::string> asked;
    velk::ui::ScriptMessageBox(
        [&asked](QMessageBox& box) -> std::optional<int>
        {
            asked.push_back(box.text().toStdString());
            return IDYES;
        });
    m_quil.calls.clear();
    const auto start = m_clock.MonotonicMs();
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(asked, std::vector<std::string>{"Do you want to exit without saving or installing the IDB ?"});
    EXPECT_EQ(CMainFrame::Get(), nullptr);
    EXPECT_LT(m_clock.MonotonicMs() - start, COperationManager::kLinksDownWaitMs)
        << "the station confirmed the removal: the wait ends there";
    EXPECT_FALSE(Kolm_IsLinkGoingDown());
    EXPECT_LT(int(global_state), 3) << "the station link is down";
    EXPECT_EQ(m_quil.quilState, dstDisconnected);
    EXPECT_NE(std::find_if(m_quil.calls.begin(), m_quil.calls.end(),
                           [](const std::string& call) { return call.rfind("Disconnect(", 0) == 0; }),
              m_quil.calls.end())
        << "the Quil link is disconnected";
}

// A link whose removal is never confirmed holds the exit for the links' time and no longer.
TEST_F(ProgramTest, AnExitWhoseLinkNeverGoesWaitsTheLinksTimeAndNoLonger)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    kolm::LinkSeam seam = kolm::GetLinkSeam();
    seam.ipIsRemovalPending = [] { return true; };
    kolm::SetLinkSeam(seam);

    const auto start = m_clock.MonotonicMs();
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(CMainFrame::Get(), nullptr);
    EXPECT_EQ(m_clock.MonotonicMs() - start, COperationManager::kLinksDownWaitMs);
}

// Links that drop during Read IDB, from a simulator of its own.
class LinkDropTest : public shell_test::SimulatorProgramTest
{
};

constexpr unsigned kLateMs = 1000;
constexpr const char* kOverwriteQuestion = "Do you really want to overwrite the IDB data in the Velk ?";
constexpr const char* kCouldNotRead =
    "Could not Read the Kolm IDB!\r\n\r\nThe Velk and Kolm has been disconnected!";

TEST_F(LinkDropTest, ALinkThatDropsDuringReadIdbFailsTheReadAndTheTerminalKeepsItsIdbAndReadsAgain)
{
    // The sample station: what the good simulator and the ones that go serve.
    const std::string idb = velk_test::GoldenPath("sample_station.dbb").string();
    SimulatorProcess good;
    ASSERT_TRUE(good.Start(idb, {}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame, good.Port()));
    frame->SendMessage(WM_COMMAND, kDisconnect);
    CObjectManager::GetApp()->WaitDisconnectKolm();
    ASSERT_EQ(State(), 2);
    const std::vector<UINT> pages = PageNames(*views);
    const unsigned blocks = static_cast<unsigned>((global_IDB->GetIDB_Size() + station_sim::kImageBlock - 1) /
                                                  station_sim::kImageBlock);
    ASSERT_GE(blocks, 3u) << "a block before the middle, one in it and one after";

    // Connects to `sim` and reads its IDB over the one the terminal holds; `signal` ends the simulator
    // `atMs` into the read.
    const auto read = [&](SimulatorProcess& sim, int signal, unsigned atMs)
    {
        boxes.clear();
        NoteBoxes(6, {IDYES}); // the terminal's own IDB overwritten?
        AnswerIpDialog("secret12", sim.Port());
        frame->SendMessage(WM_COMMAND, kConnect);
        EXPECT_EQ(State(), 4) << (boxes.empty() ? DataFile("velk.err") : boxes.front());
        std::thread end;
        if (signal != 0)
            end = std::thread(
                [&sim, signal, atMs]
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(atMs));
                    kill(sim.Pid(), signal);
                });
        frame->SendMessage(WM_COMMAND, kReadIdb);
        if (end.joinable())
            end.join();
    };
    struct Drop
    {
        const char* name;
        std::vector<std::string> faults;
        int signal; // 0: the fault drops the link
        unsigned atMs;
    };
    // Each end lands half way into a wait for a reply of kLateMs: the read's start, its second block
    // (the first one came late too) and its end after the last block. A simulator ended by SIGTERM
    // still sends the reply it is working on, so only SIGKILL ends the last wait unanswered.
    const std::string late = "late:" + std::to_string(kLateMs);
    const std::vector<std::string> first = {late + "@29"};
    const std::vector<std::string> middle = {late + "@33"};
    const std::vector<std::string> last = {late + "@31"};
    const Drop drops[] = {
        {"SIGTERM before the first block", first, SIGTERM, kLateMs / 2},
        {"SIGTERM in the middle", middle, SIGTERM, kLateMs + kLateMs / 2},
        {"SIGKILL before the first block", first, SIGKILL, kLateMs / 2},
        {"SIGKILL in the middle", middle, SIGKILL, kLateMs + kLateMs / 2},
        {"SIGKILL after the last block", last, SIGKILL, kLateMs / 2},
        {"the station releases at a block", {"release@33"}, 0, 0},
        {"the line fails at a block", {"line-failure@33"}, 0, 0},
    };
    for (const Drop& d : drops)
    {
        SCOPED_TRACE(d.name);
        SimulatorProcess victim;
        ASSERT_TRUE(victim.Start(idb, d.faults));
        read(victim, d.signal, d.atMs);
        velk::ui::test::PumpUntil([] { return false; }, 500);
        velk::ui::ClearScripts();
        // The read's failure tells the drop: the running operation reports it, no box of its own.
        EXPECT_EQ(boxes, (std::vector<std::string>{kOverwriteQuestion, kCouldNotRead}));
        EXPECT_EQ(GetErrorStatus(), 0);
        EXPECT_EQ(DataFile("velk.err").find("failed :"), std::string::npos) << DataFile("velk.err");
        EXPECT_EQ(State(), 2) << "not connected, holding the IDB it had";
        EXPECT_EQ(std::string(frame->StatusBar().GetPaneText(2).GetString()), "Local IDB");
        EXPECT_EQ(PageNames(*views), pages);
        if (d.signal != 0)
        {
            EXPECT_TRUE(victim.Ended());
        }

        // Connected again, the station's IDB read over the one it kept.
        read(good, 0, 0);
        velk::ui::ClearScripts();
        EXPECT_EQ(boxes, std::vector<std::string>{kOverwriteQuestion});
        ASSERT_EQ(State(), 5) << DataFile("velk.err");
        frame->SendMessage(WM_COMMAND, kDisconnect);
        CObjectManager::GetApp()->WaitDisconnectKolm();
        ASSERT_EQ(State(), 2);
    }
}

// The station object's Display entries: each opens its view in its own frame, with the station
// object's own text.
TEST_F(ProgramTest, TheStationsDisplayEntriesOpenTheirViewsWithTheStationsTexts)
{
    // The main unit's IP switch off: TNOM is offered.
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}}, {{1, 0, 0, 0}},
                                {{{0, 0}, {{"PX0001", {0}}}}},
                                [this] { ASSERT_EQ(app->SetQorv_Equipment(qeNoQorv), srOK); }));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CKolm_Obj* const kolm = CKolm_Obj::Get();
    ASSERT_NE(kolm, nullptr);
    CString name;
    kolm->GetName(name);
    const auto text = [kolm](void (CKolm_Obj::*read)(CString&))
    {
        CString value;
        (kolm->*read)(value);
        return std::string(value.GetString());
    };
    CString information;
    kolm->GetInfo(information);
    struct Entry
    {
        UINT command;
        std::string caption;
        std::string text; // empty: only a failure may show
    };
    const Entry entries[] = {
        {ID_DISPLAY_INFORMATION_FOOTER, std::string(name.GetString()) + " Info", information.GetString()},
        {ID_DISPLAY_TEI_VALUES_FOOTER, "TEI Values", text(&CKolm_Obj::GetTEI_Info)},
        {ID_DISPLAY_TNOM_VALUES_FOOTER, "TNOM Values", text(&CKolm_Obj::GetTNOM_InfoStr)},
        {ID_DISPLAY_HUB_POSITION_FOOTER, "Hub Position", text(&CKolm_Obj::GetHubPositionInfo)},
        {ID_DISPLAY_FAULTY_RUS_FOOTER, "Faulty RUs", ""},
    };
    for (const Entry& entry : entries)
    {
        SCOPED_TRACE(entry.caption);
        const OpenedView opened = ProgramTest::OpenByMenu(frame, kolm, entry.command);
        ASSERT_NE(opened.view, nullptr);
        EXPECT_EQ(opened.caption, entry.caption);
        if (entry.text.empty())
            EXPECT_EQ(opened.text.rfind("Could not read faulty RUs: ", 0), 0u) << opened.text;
        else
            EXPECT_EQ(opened.text, entry.text);
    }
    COperationManager::RemoveAllViews();
}

// A radio unit's SFP Information on a station of the newer family: its two CPRI ports asked one by
// one on the Quil link (the program's client in the tests answers "SFP" for each), each port's
// block on its line.
TEST_F(ProgramTest, TheSfpEntryOfARadioUnitOpensItsViewPortByPort)
{
    const std::vector<std::tuple<int, int, char>> functions = {
        {7, 0, 'E'}, {0, 0, 'E'}, {152, 0, 'E'}, {151, 0, 'E'}, {153, 0, 'E'}};
    // A main unit with integrated radios: its radio units are RUS objects.
    StationHolding(StationImage(48, functions, {}, {},
                                [&] {
                                    NameUnits(functions, {{ftDX, {"DUG", 4}}, {ftRUS, {"RUS 01", 1}}});
                                }));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CRUS_Obj* const rus = CObjectManager::Get()->GetRUS_Obj(0);
    ASSERT_NE(rus, nullptr);
    CString name;
    rus->GetName(name);
    const OpenedView opened = ProgramTest::OpenByMenu(frame, rus, ID_DISPLAY_SFP_INFORMATION_FOOTER);
    ASSERT_NE(opened.view, nullptr);
    EXPECT_EQ(opened.caption, std::string(name.GetString()) + " SFP Information");
    EXPECT_EQ(opened.text, "SFP\r\nSFP\r\n");
    COperationManager::RemoveAllViews();
}

// A file of a newer-family station whose REC links radios through cables the file does not hold: Open
// IDB marks the cables it has and leaves the terminal running, no quit pending.
TEST_F(ProgramTest, AnIdbOpenedWithoutTheCablesOfItsRadioLinksOpensAndTheProgramGoesOn)
{
    const std::vector<std::tuple<int, int, char>> functions = {
        {7, 0, 'E'}, {0, 0, 'E'}, {152, 0, 'E'}, {151, 0, 'E'}, {151, 1, 'E'}};
    StationImage(48, functions, {}, {},
                 [&]
                 {
                     NameUnits(functions, {{ftDX, {"DUG", 4}}});
                     ConnectedUnits units;
                     units.noOfSlots = 1;
                     units.slots[0].noOfEntries = 2;
                     units.slots[0].entries[0] = {206, 206, 151, 0};
                     units.slots[0].entries[1] = {207, 206, 151, 1};
                     ASSERT_EQ(app->Kolm_SetConnectedUnits(ftREC, 0, units), srOK);
                 });
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(4);
    shell_test::OpenIdbFile(frame, (folder / "station.dbb").string());
    EXPECT_EQ(State(), 2) << DataFile("velk.err");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_FALSE(velk::IsQuitRequested());
}

} // namespace
