// The main frame's command routing: which table a command id belongs to, its enable state and the
// callee in menu-bar and context-menu mode; the five built popups of the menu bar and the context
// menu in the terminal states, with a maximised display frame; the object selection dialog's rules,
// run and sort.
#include "view_bar_fixture.h"
#include "test_support/desktop_opener.h"
#include "test_support/golden.h"
#include "ui_test_environment.h"

#include "platform/core/clock.h"
#include "platform/ui/help.h"
#include "platform/ui/launcher.h"
#include "platform/ui/menu.h"
#include "platform/ui/ui_script.h"
#include "platform/ui/win_app.h"
#include "velk/dialogs/transmission/calibrate_oscillator.h"
#include "velk/objects/oper_table.h"
#include "velk/objects/station/managed_objects.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/object_selection_dialog.h"
#include "velk/shell/view_manager.h"
#include "velk/views/base_view.h"
#include "velk/views/view_object_button.h"

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using velk::ui::CCmdUI;
using velk::ui::CMenu;
using velk::ui::CRect;

std::vector<std::string>* g_calls = nullptr;
void Record(CBaseObject* object)
{
    CString name;
    object->GetName(name);
    if (g_calls != nullptr)
        g_calls->emplace_back(name.GetString());
}

// An object selected in a view page, with a table of its own.
class CPickedObj : public TOperTable<CPickedObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CPickedObj";
    CPickedObj() : TOperTable("PICKED", -1, -1, Velk_ObjectType(-1)) {}
};

// A station object of any name, group and kind, for the listing rules.
class CNamedObj : public TOperTable<CNamedObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CNamedObj";
    CNamedObj(const char* name, const char* group = "Misc", int kind = -1)
        : TOperTable("NAMED", -1, -1, Velk_ObjectType(kind)), m_text(name), m_group(group)
    {
    }
    void GetName(CString& name) override { name = m_text; }
    CString GetObjectGroup() override { return m_group; }

private:
    CString m_text;
    CString m_group;
};

// A display view for the maximised-frame case.
class CRoutingTestView : public CBaseDisplayView
{
    DECLARE_DYNCREATE(CRoutingTestView)
public:
    CRoutingTestView() : CBaseDisplayView(velk::resources::IDD_DISPLAY_FORM) {}
    void Update() override {}
};
IMPLEMENT_DYNCREATE(CRoutingTestView, CBaseDisplayView)

class Routing : public shell_test::ViewBarTest
{
protected:
    void SetUp() override
    {
        ViewBarTest::SetUp();
        Settle();
        g_calls = &calls;
    }
    // What an earlier frame left behind (its deferred deletions and the quit request of its end)
    // goes before this test's modal runs.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            DropQuitRequest();
        }
    }
    void TearDown() override
    {
        g_calls = nullptr;
        COperationTable::DeleteAllRegistered();
        velk::ui::ClearScripts();
        ViewBarTest::TearDown();
        Settle();
    }
    // The frame, not the program's main window: the modal loops of these tests run inside one test
    // program, where the end of a main window would end every loop after it.
    CMainFrame* Start()
    {
        CMainFrame* const frame = ViewBarTest::Start();
        app.m_pMainWnd = nullptr;
        return frame;
    }

    // The object selected on the active page: its first button is bound to it, as a page binds its
    // station objects. False when the page has no button.
    static bool Pick(CViewManager& views, CBaseObject* object)
    {
        CBaseView* const page = views.GetView(views.GetActiveView());
        if (page == nullptr || page->GetWidgetArray().GetSize() == 0)
            return false;
        CViewObjectButton* const button = page->GetWidgetArray().GetAt(0);
        button->SetObjectPtr(object);
        button->SetButtonState(CViewObjectButton::kBound);
        views.SelectObject(object);
        return views.GetSelectedObject() == object;
    }

    // The end of a frame that was the main window posts the quit request, which would end the next
    // modal loop here: what an earlier test left is taken out before a test starts.
    static void DropQuitRequest()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {
        }
    }

    // The state the frame gives the command: "on", "off", "unset", with " checked".
    static std::string State(CMainFrame& frame, UINT id)
    {
        struct Probe : CCmdUI
        {
            std::string state = "unset";
            bool checked = false;
            void Enable(BOOL on) override
            {
                CCmdUI::Enable(on);
                state = on ? "on" : "off";
            }
            void SetCheck(int check) override { checked = check != 0; }
        } probe;
        probe.m_nID = id;
        probe.DoUpdate(&frame, TRUE);
        return probe.state + (probe.checked ? " checked" : "");
    }

    // A popup as lines: "id text [grayed] [checked]", "---" for a separator, members indented.
    static std::string Dump(CMenu& menu, const std::string& indent = "")
    {
        std::string out;
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i)
        {
            CString text;
            menu.GetMenuString(i, text, MF_BYPOSITION);
            const UINT state = menu.GetMenuState(i, MF_BYPOSITION);
            if (state & MF_SEPARATOR)
            {
                out += indent + "---\n";
                continue;
            }
            const UINT id = menu.GetMenuItemID(static_cast<int>(i));
            out += indent + (state & MF_POPUP ? std::string("popup") : std::to_string(id)) + " " +
                   text.GetString() + (state & MF_GRAYED ? " [grayed]" : "") +
                   (state & MF_CHECKED ? " [checked]" : "") + "\n";
            if (state & MF_POPUP)
                out += Dump(*menu.GetSubMenu(static_cast<int>(i)), indent + "    ");
        }
        return out;
    }
    // Opens the bar's popup at `position` (from the offset) as the menu loop does, and dumps it.
    static std::string OpenPopup(CMainFrame& frame, int position)
    {
        CMenu* const bar = frame.GetMenu();
        const int at = position + (bar->GetMenuItemCount() > 9 ? 1 : 0);
        CMenu* const popup = bar->GetSubMenu(at);
        frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->GetSafeHmenu()),
                          MAKELPARAM(at, FALSE));
        return Dump(*popup);
    }

    std::vector<std::string> calls;
};

TEST_F(Routing, EachKindOfCommandIsEnabledAndRunByTheOwnerOfItsTableInBothModes)
{
    CMainFrame* const frame = Start();
    ASSERT_NE(frame, nullptr);
    CObjectManager* const objects = frame->GetObjectManager();
    CViewManager* const views = frame->GetViewManager();
    // An IDB operation that is also a configuration entry (Read IDB): the IDB object's rule, which
    // says off, wins over another object that offers it enabled.
    // (The IDB object offers the entries of a placement, given in the expected mask.)
    CIDB_Obj::AddOperFunc(46272, 46273, Record, 0, 1, oitPlain, 0);
    CVelk_Obj::AddOperFunc(46272, 46273, Record, 255, 0, oitPlain, 0);
    // A terminal operation (its expected mask marks it for the Kolm GSM popup).
    CVelk_Obj::AddOperFunc(59101, 59102, Record, 255, 255, oitPlain, 0);
    // A main-menu command no single object runs (Reset), offered by the terminal object.
    CVelk_Obj::AddOperFunc(46298, 46297, Record, 255, 0, oitPlain, 0);
    // The selected object's own command, and a main-menu one it offers switched off.
    CPickedObj picked;
    CPickedObj::AddOperFunc(59201, 59202, Record, 255, 0, oitPlain, 0);
    CPickedObj::AddOperFunc(46298, 46297, Record, 0, 0, oitPlain, 0);
    ASSERT_TRUE(Pick(*views, &picked));
    CString velkName;
    objects->GetVelkObj()->GetName(velkName);

    struct Row
    {
        const char* kind;
        UINT id;
        bool mainMenu;
        const char* state;
        std::vector<std::string> ran;
    };
    const std::string idb = "PICKED";
    const std::string velk = velkName.GetString();
    const Row rows[] = {
        // Sent all the same, it runs as the single-object command it also is.
        {"IDB operation and configuration entry", 46273, true, "off", {velk}},
        {"terminal operation", 59102, true, "on", {velk}},
        {"terminal operation from the context menu", 59102, false, "on", {velk}},
        {"view page, the active one", 8160, true, "on", {}},
        {"main menu: any object enabling it", 46297, true, "on", {"selection"}},
        {"main menu from the context menu: the selected object's rule", 46297, false, "off", {}},
        {"selected object's own command", 59202, false, "on", {idb}},
        {"selected object's own command from the menu bar", 59202, true, "on", {idb}},
        {"toolbar switch", AFX_IDW_TOOLBAR, true, "on checked", {}},
        {"Close with no display view", 44031, true, "off", {}},
        {"Select All with no display view", ID_EDIT_SELECT_ALL, true, "off", {}},
        {"Copy with no display view", ID_EDIT_COPY, true, "off", {}},
        {"no table holds it", 59999, true, "off", {}},
    };
    for (const Row& row : rows)
    {
        CMainFrame::SetMainMenuMode(row.mainMenu);
        EXPECT_EQ(State(*frame, row.id), row.state) << row.kind;
        calls.clear();
        int selections = 0;
        velk::ui::ScriptDialog(
            [&selections](velk::ui::CDialog& dialog)
            {
                ++selections;
                dialog.EndDialog(IDOK);
            });
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(row.id, 0), 0);
        // The selection dialog took its script: it was opened for the command.
        if (selections > 0 || velk::ui::PendingScripts() == 0)
            calls.insert(calls.begin(), "selection");
        else
            velk::ui::ClearScripts();
        EXPECT_EQ(calls, row.ran) << row.kind;
    }
    EXPECT_TRUE(frame->ToolBar().IsWindowVisible() == FALSE) << "the class library switched the toolbar";

    // A main-menu command whose first entry is single-object runs through OpenDialog in both modes.
    // The station's own entry of these ids stays from a terminal run before, registered once.
    CKolm_Obj::DeleteOperFunc(46018, 46017, &CCalibrateOscillatorDialog::Operate);
    CVelk_Obj::AddOperFunc(46018, 46017, Record, 255, 0, oitPlain, 0);
    for (const bool mainMenu : {true, false})
    {
        CMainFrame::SetMainMenuMode(mainMenu);
        calls.clear();
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(46017, 0), 0);
        EXPECT_EQ(calls, std::vector<std::string>{velk}) << mainMenu;
    }
    // Maintenance mode and local/remote state never open the selection.
    CVelk_Obj::AddOperFunc(46397, 46398, Record, 255, 0, oitPlain, 0);
    CMainFrame::SetMainMenuMode(true);
    calls.clear();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(46398, 0), 0);
    EXPECT_EQ(calls, std::vector<std::string>{velk});
    EXPECT_EQ(velk::ui::PendingScripts(), 0);
    views->SelectObject(nullptr);
}

TEST_F(Routing, ChoosingAViewPageMakesItActiveAndChecksItsItemAndTheActivePageAgainChangesNothing)
{
    CMainFrame* const frame = Start();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    SetState(1);
    COperationManager::RebuildViews();
    ASSERT_EQ(views->GetNoOfViews(), 4) << "system, cabinet, radio and object without an IDB";
    EXPECT_EQ(OpenPopup(*frame, 2),
              "8160 &System [checked]\n8158 &Cabinet\n8191 &Radio\n8171 &Object\n---\n59392 &Tool Bar "
              "[checked]\n");
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(8191, 0), 0);
    EXPECT_EQ(views->GetActiveView(), 2);
    EXPECT_EQ(OpenPopup(*frame, 2),
              "8160 &System\n8158 &Cabinet\n8191 &Radio [checked]\n8171 &Object\n---\n59392 &Tool Bar "
              "[checked]\n");
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(8191, 0), 0);
    EXPECT_EQ(views->GetActiveView(), 2);
}

TEST_F(Routing, TheHelpPopupsContentsOpensTheCompiledHelpAndTheSearchMakesVelkHlpTheHelpFile)
{
    velk_test::StandInOpener opener;
    std::vector<std::string> opened;
    velk::ui::SetLaunchRecorder(
        [&](const std::vector<std::string>& argv)
        {
            opened.push_back(std::filesystem::relative(argv.back(), folder).string());
            return true;
        });
    for (const char* file : {"velk.chm", "velk.hlp"})
    {
        std::filesystem::create_directories(folder / file);
        std::ofstream(folder / file / "index.html") << "<html></html>";
    }
    velk::ui::SetApplicationHelpFile((folder / "velk.chm").string());
    CMainFrame* const frame = Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(OpenPopup(*frame, 7),
              "57667 &Contents...\n57669 Context &help...\n---\n57664 &About Velk...\n");
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(57667, 0), 0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(44024, 0), 0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(57667, 0), 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"velk.chm/index.html", "velk.hlp/index.html",
                                                "velk.hlp/index.html"}));

    // No help beside the program: the user is told once that it is not installed, the place named
    // from the program's folder, and nothing is opened by Contents or Search.
    velk::ui::SetApplicationHelpFile(std::string());
    const std::string program = std::filesystem::path(velk::ui::GetApplicationHelpFile()).stem().string();
    std::vector<std::string> boxes;
    velk::ui::NoteMessageBoxes(boxes, 3);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(57667, 0), 0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(57667, 0), 0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(44024, 0), 0);
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, std::vector<std::string>{"Help is not installed.\r\n (The help text " + program +
                                              ".chm/index.html beside the program is missing.)"});
    EXPECT_EQ(opened.size(), 3u);
    // A help file elsewhere is named by its whole path.
    const std::string elsewhere = (folder / "gone.chm" / "index.html").string();
    EXPECT_EQ(velk::ui::HelpPlace(elsewhere), elsewhere);
    velk::ui::SetApplicationHelpFile(std::string());
    velk::ui::SetLaunchRecorder(nullptr);
}

TEST_F(Routing, TheBuiltPopupsAndTheContextMenuInStatesOneTwoAndFiveAlsoWithAMaximisedDisplayFrame)
{
    // A popup header with members and one without, on the IDB object for the context menu; the
    // members' texts lose the header's words.
    CPickedObj picked;
    for (const int state : {1, 2, 5})
    {
        if (state != 1)
            Hold({{dbh_MainFunction, 1, FuncType(0), 0}});
        SetState(state);
        CMainFrame* const frame = Start();
        ASSERT_NE(frame, nullptr);
        // The terminal's state as the station library holds it once the frame is up, and the pages
        // and lists that follow it.
        SetState(state);
        COperationManager::Get()->Update();
        COperationManager::RebuildViews();
        ASSERT_TRUE(Pick(*frame->GetViewManager(), &picked));
        CPickedObj::AddPopupHeader(46127, 46126, 7);
        CPickedObj::AddOperFunc(46125, 46124, Record, 255, 0, oitPopupEntry, 7);
        CPickedObj::AddPopupHeader(46162, 46161, 8);
        CPickedObj::AddOperFunc(46298, 46297, Record, 255, 0, oitPlain, 0);
        CPickedObj::AddOperFunc(46018, 46017, Record, 255, 0, 3, 0);
        const auto dumpAll = [&]
        {
            std::string out;
            const char* const names[] = {"Kolm GSM", "", "View", "Configuration", "Maintenance", "Tools"};
            for (const int position : {0, 2, 3, 4, 5})
                out += std::string("== ") + names[position] + "\n" + OpenPopup(*frame, position);
            out += "== context menu\n" + Dump(*CMainFrame::GetContextMenu());
            return out;
        };
        const std::string normal = dumpAll();
        EXPECT_GOLDEN(normal, "menus_state_" + std::to_string(state) + ".txt");
        EXPECT_FALSE(CMainFrame::IsMainMenuMode()) << "the context menu came last";
        if (state == 5)
        {
            // A maximised display frame puts its window menu first: everything moves by one.
            auto* const child = new CDisplayFrameWindow;
            velk::ui::CCreateContext context;
            context.m_pNewViewClass = RUNTIME_CLASS(CRoutingTestView);
            ASSERT_TRUE(child->LoadFrame(velk::resources::IDD_DISPLAY_FORM, 0xCF0000, frame, &context));
            child->ActivateFrame(SW_SHOWMAXIMIZED);
            ASSERT_GT(frame->GetMenu()->GetMenuItemCount(), 9u);
            EXPECT_EQ(dumpAll(), normal);
            EXPECT_EQ(CMainFrame::GetMenuOffset(), 1);
            // The popup descriptions while a popup of the bar is highlighted.
            const HMENU bar = frame->GetMenu()->GetSafeHmenu();
            frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(1 + 4, MF_POPUP | MF_HILITE),
                               reinterpret_cast<LPARAM>(bar));
            EXPECT_EQ(std::string(frame->StatusBar().GetPaneText(0).GetString()),
                      "Maintenance related operations");
            frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(1 + 0, MF_POPUP | MF_HILITE),
                               reinterpret_cast<LPARAM>(bar));
            EXPECT_EQ(std::string(frame->StatusBar().GetPaneText(0).GetString()), "Velk to Kolm connection");
            child->DestroyWindow();
            // The sub-window goes later in Qt; it must go while its frame is still there.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        frame->DestroyWindow();
        ASSERT_EQ(CMainFrame::Get(), nullptr);
    }
}

TEST_F(Routing, EachListingRuleDecidesOnceForTheObjectSelection)
{
    constexpr int kCommand = 59302;
    ASSERT_NE(MakeManager(), nullptr);
    // An expected and a prepared TRX (or none) on an IDB of the revision in the row; the main unit is
    // of no RU type 4.
    struct Row
    {
        const char* name;
        const char* group;
        int kind;
        int state;
        OMS_kolm_struct_rev_type rev;
        bool listed;
        const char* rule;
        bool trxs = true;
    };
    const auto r55 = oms_kolm_struct_rev_55_0;
    const auto r27 = oms_kolm_struct_rev_27_0;
    const Row rows[] = {
        {"PLAIN-0", "Misc", -1, 2, r55, true, "9: nothing else decides"},
        {"CDU_SPL_LOSS-0", "Misc", -1, 2, r55, false, "5: splitter loss"},
        {"BSU-1", "Misc", -1, 2, r55, false, "5: BSU"},
        {"Kolm_Hodu 1", "PRU", -1, 2, r55, false, "5: Hodu PRU"},
        {"Kolm_Hodu 1", "Misc", -1, 2, r55, true, "5: Hodu, another group"},
        {"VAV REG-0", "Misc", 32, 2, r55, true, "5: the radio-group object itself"},
        {"RUS VAV la-0", "Misc", -1, 2, r55, false, "5: a unit named by the radio-group word"},
        {"RUS_REG_0", "Misc", -1, 2, r55, true, "5: the object kind's abbreviation is not the word"},
        {"RUS_RUS_CPRI-1", "Misc", -1, 2, r27, true, "6 only from 180: 9"},
        {"RUS_RUS_CPRI-1", "Misc", -1, 2, r55, true, "6: no REG entry holds it"},
        {"ANTENNA-0", "Misc", -1, 2, r55, true, "7: no RUS unit, found"},
        {"ANTENNA SECTOR-0", "Misc", -1, 2, r55, true, "7 not for a sector: 9"},
        {"TRXC-1", "Misc", -1, 2, r55, true, "8 only connected: 9"},
        {"TRXC-1", "Misc", -1, 5, r27, false, "8: revision below 173"},
        {"TRXC-1", "Misc", -1, 5, r55, true, "8: without RU type 4 the number is 0, below one expected TRX"},
        {"TS3-7", "Misc", -1, 5, r55, true, "8: likewise for a timeslot"},
        {"TRXC-0", "Misc", -1, 5, r55, false, "8: no expected TRX", false},
    };
    CNamedObj::AddOperFunc(59301, kCommand, Record, 255, 0, oitPlain, 0);
    for (const Row& row : rows)
    {
        // The station library takes an IDB only while no link is up.
        SetState(1);
        std::vector<idb_builder::Unit> units = {{dbh_MainFunction, 1, FuncType(0), 0}};
        if (row.trxs)
        {
            units.push_back({dbh_MainFunction, 2, FuncType(1), 0, 'E'});
            units.push_back({dbh_MainFunction, 3, FuncType(1), 1, 'P'});
        }
        Hold(units, false, row.rev);
        SetState(row.state);
        CNamedObj object(row.name, row.group, row.kind);
        EXPECT_EQ(CObjectSelectionDialog::IsListed(&object, kCommand), row.listed) << row.rule;
    }
    SetState(5);
    EXPECT_FALSE(CObjectSelectionDialog::IsListed(nullptr, kCommand));
    CNamedObj other("PLAIN-1");
    EXPECT_FALSE(CObjectSelectionDialog::IsListed(&other, kCommand + 1)) << "2: no entry";
    // The first entry decides: a disabled one is not made good by a later enabled one.
    CNamedObj::AddOperFunc(59303, 59304, Record, 0, 0, oitPlain, 0);
    CNamedObj::AddOperFunc(59305, 59304, Record, 255, 0, oitPlain, 0);
    EXPECT_FALSE(CObjectSelectionDialog::IsListed(&other, 59304)) << "2: first entry disabled";
    // Display information also finds the IDB information entry.
    CNamedObj::AddOperFunc(46192, 46191, Record, 255, 0, oitPlain, 0);
    EXPECT_TRUE(CObjectSelectionDialog::IsListed(&other, 46199));
    SetState(1);
}

TEST_F(Routing, TheSelectionRunsOnThePickedRowStaysOpenForTheNextAndClosesForOneRowOrALostLink)
{
    constexpr int kCommand = 59402;
    CMainFrame* const frame = Start();
    ASSERT_NE(frame, nullptr);
    SetState(1);
    Hold({{dbh_MainFunction, 1, FuncType(0), 0}});
    CObjectManager* const objects = frame->GetObjectManager();
    ASSERT_NE(objects->GetIDB_Obj(), nullptr);
    CIDB_Obj::AddOperFunc(46125, kCommand, Record, 255, 1, oitPlain, 0);
    CVelk_Obj::AddOperFunc(46125, kCommand, Record, 255, 0, oitPlain, 0);
    CString idbName;
    objects->GetIDB_Obj()->GetName(idbName);
    CString velkName;
    objects->GetVelkObj()->GetName(velkName);
    frame->GetViewManager()->SelectObject(objects->GetIDB_Obj());

    std::vector<std::string> rows;
    std::string caption;
    CRect dialogRect;
    int selectedRow = -1;
    bool stillOpen = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& dialog)
        {
            auto& selection = dynamic_cast<CObjectSelectionDialog&>(dialog);
            CString text;
            selection.GetWindowText(text);
            caption = text.GetString();
            selection.GetWindowRect(&dialogRect);
            for (int i = 0; i < selection.List().GetItemCount(); ++i)
                rows.push_back(std::string(selection.List().GetItemText(i, 0).GetString()) + " | " +
                               selection.List().GetItemText(i, 2).GetString());
            selectedRow = selection.List().GetNextItem(-1, LVNI_SELECTED);
            selection.Run();
            stillOpen = selection.GetSafeHwnd() != nullptr && selection.IsWindowVisible();
            selection.EndDialog(IDOK);
        });
    CObjectSelectionDialog dialog(kCommand, 46125, nullptr);
    Settle();
    dialog.DoModal();
    EXPECT_EQ(caption, "Define VSWR Limits");
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    EXPECT_EQ(dialogRect.left - frameRect.left, 30);
    EXPECT_EQ(dialogRect.top - frameRect.top, 55);
    ASSERT_EQ(rows.size(), 2u);
    // The view's selection is the row selected at start, and the run takes it.
    EXPECT_EQ(calls, std::vector<std::string>{idbName.GetString()});
    EXPECT_EQ(rows[static_cast<size_t>(selectedRow)].rfind(idbName.GetString(), 0), 0u);
    EXPECT_TRUE(stillOpen) << "two rows: the dialog stays for the next";

    // One row: the run closes the dialog; a lost link closes it with Cancel.
    CVelk_Obj::DeleteOperFunc(46125, kCommand, Record);
    for (const bool loseLink : {false, true})
    {
        SetState(loseLink ? 5 : 2);
        calls.clear();
        bool closedByRun = false;
        bool closeRefused = false;
        static CObjectSelectionDialog* running = nullptr;
        static bool* refused = nullptr;
        refused = &closeRefused;
        CIDB_Obj::DeleteOperFunc(46125, kCommand, Record);
        CIDB_Obj::AddOperFunc(
            46125, kCommand,
            [](CBaseObject* object)
            {
                Record(object);
                // Close is refused while the operation runs.
                running->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
                *refused = running->IsRunning() && running->GetSafeHwnd() != nullptr;
                if (CObjectManager::Get()->GetVelk_State() == 5)
                    objects_test::ObjectsTest::SetState(1);
            },
            255, 1, oitPlain, 0);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                running = &dynamic_cast<CObjectSelectionDialog&>(d);
                running->Run();
                closedByRun = true;
            });
        CObjectSelectionDialog one(kCommand, 46125, nullptr);
        Settle();
        const INT_PTR result = one.DoModal();
        EXPECT_TRUE(closedByRun);
        EXPECT_EQ(result, loseLink ? IDCANCEL : IDOK) << loseLink;
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_TRUE(closeRefused);
    }
    SetState(1);
}

// Disabled for the same quit request as the test before.
TEST_F(Routing, ARunFindsItsRowsObjectAgainAfterTheObjectsWereMadeAnewAndAGoneObjectsRowLeaves)
{
    constexpr int kCommand = 59502;
    // Two antennas; the first run builds the objects again from an IDB that lost antenna 1.
    const auto hold = [this](bool withSecond)
    {
        std::vector<idb_builder::Unit> units = {{dbh_MainFunction, 1, FuncType(0), 0},
                                                {dbh_PassiveFunction, 1, FuncType(47), 0}};
        if (withSecond)
            units.push_back({dbh_PassiveFunction, 2, FuncType(47), 1});
        SetState(1);
        Hold(units, false);
    };
    CMainFrame* const frame = Start();
    ASSERT_NE(frame, nullptr);
    hold(true);
    SetState(2);
    CObjectManager* const objects = frame->GetObjectManager();
    objects->CreateObjects();
    ASSERT_NE(objects->GetAntennaObj(1), nullptr);
    static std::function<void()> rebuild;
    rebuild = [&]
    {
        hold(false);
        SetState(2);
        objects->CreateObjects();
    };
    static std::vector<const CBaseObject*> ranOn;
    ranOn.clear();
    CAntennaObj::AddOperFunc(
        59501, kCommand,
        [](CBaseObject* object)
        {
            ranOn.push_back(object);
            if (ranOn.size() == 1)
                rebuild();
        },
        255, 0, oitPlain, 0);
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::vector<std::string> sorted;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto& dialog = dynamic_cast<CObjectSelectionDialog&>(d);
            velk::ui::CListCtrl& list = dialog.List();
            const auto names = [&list]
            {
                std::vector<std::string> out;
                for (int i = 0; i < list.GetItemCount(); ++i)
                    out.emplace_back(list.GetItemText(i, 0).GetString());
                return out;
            };
            before = names();
            // The first header click sorts descending, the next ascending.
            NMLISTVIEW click{};
            click.hdr.code = LVN_COLUMNCLICK;
            click.hdr.idFrom = CObjectSelectionDialog::kList;
            click.hdr.hwndFrom = list.GetSafeHwnd();
            click.iSubItem = 0;
            dialog.SendMessage(WM_NOTIFY, CObjectSelectionDialog::kList, reinterpret_cast<LPARAM>(&click));
            sorted = names();
            dialog.SendMessage(WM_NOTIFY, CObjectSelectionDialog::kList, reinterpret_cast<LPARAM>(&click));
            // Run on the first row: the objects are made anew, TRU 1 is gone.
            list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            dialog.Run();
            list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
            dialog.Run();
            after = names();
            list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            dialog.Run();
            dialog.EndDialog(IDOK);
        });
    CObjectSelectionDialog dialog(kCommand, 46125, nullptr);
    Settle();
    dialog.DoModal();
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(sorted, (std::vector<std::string>{before[1], before[0]}));
    EXPECT_EQ(after, std::vector<std::string>{before[0]}) << "the gone object's row left";
    ASSERT_EQ(ranOn.size(), 2u) << "nothing ran on the gone object";
    EXPECT_EQ(ranOn[1], static_cast<CBaseObject*>(objects->GetAntennaObj(0)))
        << "the row's object found again";
    EXPECT_NE(ranOn[0], ranOn[1]);
    rebuild = nullptr;
    SetState(1);
}

} // namespace
