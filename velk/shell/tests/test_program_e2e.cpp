// The terminal end to end, in-process: the program started as main starts it (terminal type 2, remote
// over TCP/IP), its commands sent by id to the main window as the menu and the toolbar send them, the
// real dialogs answered by script, and the station simulator on a loopback port as the station.
#include "sound_transmission.h"
#include "unit_station.h"
#include "ui_test_environment.h"

#include "platform/core/clock.h"
#include "velk/resources/velk_resources.h"
#include "velk/resources/view_bar_resources.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/object_selection_dialog.h"
#include "velk/shell/view_manager.h"
#include "velk/shell/view_sheet.h"
#include "velk/shell/floating_dialog_bar.h"
#include "velk/views/base_view.h"
#include "velk/views/view_object_button.h"

#include "velk/facade/quil_client_if.h"
#include "velk/objects/object_manager.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/connect_dialog_resources.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/operation/operation_manager.h"
#include "velk/shell/velk_main.h"

#include "idb_builder.h"
#include "kolm/kolm.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_script.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

#include <QMessageBox>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using namespace velk::resources;

constexpr UINT kConnect = 46042;
constexpr UINT kReadIdb = 46273;
constexpr UINT kDisconnect = 46141;

// The Quil link comes up at once; the station link is what these tests are about.
struct QuilUp : objects_test::QuilClientDouble
{
    ServiceResult Connect(RVELKIP_Connection*) override
    {
        quilState = dstConnected;
        return srOK;
    }
};

// The unit-station fixture gives the station's IDB its cabinets; its own object manager goes before
// the program makes the terminal's. The links' waits pass on the virtual clock.
class ProgramTest : public objects_test::UnitStationTest
{
protected:
    void SetUp() override
    {
        objects_test::UnitStationTest::SetUp();
        velk::resources::RegisterVelkResources();
        m_realClock = velk::InstallClock(&m_clock);
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        kolm::SetAcceptedRadioUnitNames({});
    }
    void TearDown() override
    {
        velk::ui::ClearScripts();
        if (CApp* a = CObjectManager::GetApp(); a != nullptr && a->GetVelk_State() >= 3)
            a->DisconnectKolm(1);
        if (CApp* a = CObjectManager::GetApp(); a != nullptr)
            a->WaitDisconnectKolm();
        if (CMainFrame::Get() != nullptr)
            CMainFrame::Get()->DestroyWindow();
        if (m_started)
            m_velk.ExitInstance();
        SetQuil_Client(&quil);
        if (m_station != nullptr)
        {
            velk_test::LeaveIpRoute();
            kolm::SetLinkSeam(kolm::DefaultLinkSeam());
            m_station.reset();
        }
        // The program's start took the error handler to its own file.
        ErrorHandlerCreate(0, ErrPath().c_str());
        ClearErrorStatus();
        unsetenv("VELK_TERMINAL_TYPE");
        velk::ui::UnregisterResources("");
        velk::InstallClock(m_realClock);
        objects_test::UnitStationTest::TearDown();
    }

    // The image of a station of the cabinet type holding the functions {FuncType, instance, 'E' or
    // 'P'} at the places {FuncType, instance, cabinet, slot} (shelf 0), built through the fixture's
    // own object manager, which then goes, the terminal left without an IDB.
    idb_builder::Bytes StationImage(int cabinetType, const std::vector<std::tuple<int, int, char>>& functions,
                                    const std::vector<std::tuple<int, int, int, int>>& places)
    {
        HoldStation(cabinetType, 34, oms_kolm_struct_rev_55_0, UnitsOf(functions));
        for (const auto& [funcType, instance, cabinet, slot] : places)
            Place(FuncType(funcType), instance, BYTE(cabinet), 0, 0, BYTE(slot));
        // Transmission parameters that pass the read's PCM check.
        objects_test::MakeTransmissionSound();
        idb_builder::Bytes image = objects_test::StationImageOfTheIdb();
        EXPECT_EQ(global_IDB->Save((folder / "station.dbb").c_str(), nullptr, 1), oms_kolm_result_ok);
        delete CObjectManager::Get();
        manager = nullptr;
        app = nullptr;
        DropIdb();
        SetState(0);
        return image;
    }

    // The station simulator holding `image` on the first free port the IP dialog takes (12000 to
    // 12110).
    void StationHolding(const idb_builder::Bytes& image)
    {
        station.SetImage(image);
        for (int port = 12000; port <= 12110 && m_station == nullptr; ++port)
        {
            m_station = std::make_unique<station_sim::TcpStation>(station, "127.0.0.1", port);
            if (!m_station->Listening())
                m_station.reset();
        }
        ASSERT_NE(m_station, nullptr);
        velk_test::UseIpRoute(m_station->Port());
    }

    // The program's start as main makes it; no error is left raised by it.
    CMainFrame* StartProgram()
    {
        static const char* argv[] = {"velk"};
        m_velk.SetArguments(1, argv);
        const BOOL started = m_velk.InitInstance();
        m_started = true;
        EXPECT_TRUE(started);
        EXPECT_EQ(GetErrorStatus(), 0) << DataFile("velk.err");
        EXPECT_EQ(DataFile("velk.err"), "") << "the start leaves no error";
        SetQuil_Client(&m_quil);
        return started ? CMainFrame::Get() : nullptr;
    }

    // The IP connect dialog answered as a technician fills it in for the simulator; its form noted.
    void AnswerIpDialog(const char* password)
    {
        velk::ui::ScriptDialog(
            [this, password](velk::ui::CDialog& d)
            {
                m_dialogs.push_back(d.GetTemplateId());
                d.SetDlgItemText(IDC_BSC_ADDRESS, "127.0.0.1");
                d.SetDlgItemText(IDC_BSC_PORT, std::to_string(m_station->Port()).c_str());
                d.SetDlgItemText(IDC_MO_INDEX, "8");
                d.SetDlgItemText(IDC_BSC_PASSWORD, password);
                d.ClickDlgButton(IDOK);
            });
    }
    // Every box from here on noted and answered OK.
    void NoteBoxes(int count) { velk::ui::NoteMessageBoxes(boxes, count); }
    // Connect and Read IDB sent by id, as the toolbar sends them, the IP dialog answered: the terminal
    // connected, holding the station's IDB.
    void ConnectAndRead(CMainFrame* frame)
    {
        NoteBoxes(6);
        AnswerIpDialog("secret12");
        frame->SendMessage(WM_COMMAND, kConnect);
        ASSERT_EQ(State(), 3) << (boxes.empty() ? DataFile("velk.err") : boxes.front());
        frame->SendMessage(WM_COMMAND, kReadIdb);
        velk::ui::ClearScripts();
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        ASSERT_EQ(State(), 5) << DataFile("velk.err");
    }
    std::string DataFile(const char* name) const { return facade_test::ReadFile(folder / "data" / name); }
    static int State() { return CObjectManager::GetApp()->GetVelk_State(); }

    CVelkApp m_velk;
    bool m_started = false;
    QuilUp m_quil;
    std::unique_ptr<station_sim::TcpStation> m_station;
    std::vector<UINT> m_dialogs;
    velk::CVirtualClock m_clock;
    velk::IClock* m_realClock = nullptr;
};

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

// A page's buttons in its widget order: control id, widget type, instance, caption lines, visible and
// the button's state (the unit's presence as the page draws it).
std::string Buttons(const CBaseView& page)
{
    std::string table;
    const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
    for (INT_PTR i = 0; i < widgets.GetSize(); ++i)
    {
        const CViewObjectButton& b = *widgets[i];
        std::string caption = b.GetText().GetString();
        for (char& c : caption)
            if (c == '\n')
                c = '|';
        table += std::to_string(b.GetDlgCtrlID()) + " type " + std::to_string(b.GetWgtType()) + " instance " +
                 std::to_string(b.GetWgtInstance()) + " \"" + caption + "\" visible " +
                 (b.IsWindowVisible() ? "1" : "0") + " state " + std::to_string(b.GetButtonState()) + "\n";
    }
    return table;
}

// The view bar's pages by their View menu names.
std::vector<UINT> PageNames(const CViewManager& views)
{
    std::vector<UINT> names;
    for (int i = 0; i < views.GetNoOfViews(); ++i)
        names.push_back(views.GetViewName(i));
    return names;
}

// A technician's first session: the program started, Connect and Read IDB from the toolbar against a
// station whose IDB has a cabinet, and the cabinet's page chosen in the view bar.
TEST_F(ProgramTest, ConnectAndReadIdbByIdShowTheStationsCabinetPageWithItsUnits)
{
    // A Bira cabinet 0 with the main unit, the ECU, TRUs in slots 0 and 14, a CDU in slot 0 and a PSU.
    StationHolding(StationImage(
        2, {{7, 0, 'E'}, {0, 0, 'E'}, {2, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {4, 0, 'E'}, {5, 0, 'E'}},
        {{1, 0, 0, 0}, {1, 1, 0, 14}, {4, 0, 0, 0}}));
    // The station serves it from the repository's sample IDB file, as `scripts/run --station-sim`
    // serves it: the sample is this station's IDB.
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

// The station object's Display entries, sent as its menu sends them with the station object picked:
// each opens its view in its own frame, with the station object's own text.
TEST_F(ProgramTest, TheStationsDisplayEntriesOpenTheirViewsWithTheStationsTexts)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}}, {{1, 0, 0, 0}}));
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
        {ID_DISPLAY_HUB_POSITION_FOOTER, "Hub Position", text(&CKolm_Obj::GetHubPositionInfo)},
        {ID_DISPLAY_FAULTY_RUS_FOOTER, "Faulty RUs", ""},
    };
    for (const Entry& entry : entries)
    {
        SCOPED_TRACE(entry.caption);
        // The main menu's entry lists the objects it is for, the picked one selected: Run, then Close.
        frame->GetViewManager()->SelectObject(kolm);
        velk::ui::ScriptDialog(
            [](velk::ui::CDialog& dialog)
            {
                dialog.ClickDlgButton(CObjectSelectionDialog::kRun);
                if (dialog.GetSafeHwnd() != nullptr)
                    dialog.ClickDlgButton(IDCANCEL);
            });
        const int before = COperationManager::GetNoOfViews();
        frame->SendMessage(WM_COMMAND, entry.command);
        velk::ui::ClearScripts();
        ASSERT_EQ(COperationManager::GetNoOfViews(), before + 1);
        CBaseDisplayView* const view = COperationManager::GetView(before);
        CString caption;
        view->GetParentFrame()->GetWindowText(caption);
        EXPECT_EQ(caption.GetString(), entry.caption);
        CString shown;
        view->GetDlgItem(IDC_DISPLAY_TEXT)->GetWindowText(shown);
        if (entry.text.empty())
            EXPECT_EQ(std::string(shown.GetString()).rfind("Could not read faulty RUs: ", 0), 0u)
                << shown.GetString();
        else
            EXPECT_EQ(shown.GetString(), entry.text);
    }
    COperationManager::RemoveAllViews();
}

// Closing with a changed IDB while connected: Yes takes the station link and the Quil link down and
// gives them their time to go before the window goes.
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
    EXPECT_GE(m_clock.MonotonicMs() - start, 3000u) << "the links get their time to go down";
    EXPECT_LT(int(global_state), 3) << "the station link is down";
    EXPECT_EQ(m_quil.quilState, dstDisconnected);
    EXPECT_NE(std::find_if(m_quil.calls.begin(), m_quil.calls.end(),
                           [](const std::string& call) { return call.rfind("Disconnect(", 0) == 0; }),
              m_quil.calls.end())
        << "the Quil link is disconnected";
}

} // namespace
