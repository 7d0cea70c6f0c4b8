// The main frame's command routing: which table a command id belongs to, its enable state and the
// callee in menu-bar and context-menu mode; the five built popups of the menu bar and the context
// menu in the terminal states, with a maximised display frame; the object selection dialog's rules,
// run and sort.
#include "objects_fixture.h"
#include "test_support/golden.h"
#include "ui_test_environment.h"

#include "platform/core/clock.h"
#include "platform/ui/menu.h"
#include "platform/ui/ui_script.h"
#include "platform/ui/win_app.h"
#include "velk/objects/oper_table.h"
#include "velk/objects/station/managed_objects.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/object_selection_dialog.h"
#include "velk/shell/view_manager.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace
{

using velk::ui::CCmdUI;
using velk::ui::CMenu;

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

// A display view for the maximised-frame case.
class CRoutingTestView : public CBaseDisplayView
{
    DECLARE_DYNCREATE(CRoutingTestView)
public:
    CRoutingTestView() : CBaseDisplayView(velk::resources::IDD_DISPLAY_FORM) {}
    void Update() override {}
};
IMPLEMENT_DYNCREATE(CRoutingTestView, CBaseDisplayView)

class Routing : public objects_test::ObjectsTest
{
protected:
    void SetUp() override
    {
        objects_test::ObjectsTest::SetUp();
        velk::resources::RegisterVelkResources();
        m_realClock = velk::InstallClock(&m_clock);
        g_calls = &calls;
    }
    void TearDown() override
    {
        g_calls = nullptr;
        COperationTable::DeleteAllRegistered();
        velk::ui::ClearScripts();
        if (CMainFrame::Get() != nullptr)
            CMainFrame::Get()->DestroyWindow();
        velk::ui::UnregisterResources("");
        velk::InstallClock(m_realClock);
        objects_test::ObjectsTest::TearDown();
    }
    CMainFrame* Start()
    {
        CMainFrame* const frame = CMainFrame::Create(SW_SHOWNORMAL);
        EXPECT_NE(frame, nullptr);
        if (frame != nullptr)
        {
            EXPECT_TRUE(frame->Init());
        }
        return frame;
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
    velk::ui::CWinApp app;
    velk::CVirtualClock m_clock;
    velk::IClock* m_realClock = nullptr;
};

TEST_F(Routing, EachKindOfCommandIsEnabledAndRunByTheOwnerOfItsTableInBothModes)
{
    CMainFrame* const frame = Start();
    ASSERT_NE(frame, nullptr);
    CObjectManager* const objects = frame->GetObjectManager();
    CViewManager* const views = frame->GetViewManager();
    // An IDB operation that is also a configuration entry (Read IDB): the IDB object's rule, which
    // says off, wins over another object that offers it enabled.
    CIDB_Obj::AddOperFunc(46272, 46273, Record, 0, 0, oitPlain, 0);
    CVelk_Obj::AddOperFunc(46272, 46273, Record, 255, 0, oitPlain, 0);
    // A terminal operation (its expected mask marks it for the Kolm GSM popup).
    CVelk_Obj::AddOperFunc(59101, 59102, Record, 255, 255, oitPlain, 0);
    // A main-menu command no single object runs (Reset), offered by the terminal object.
    CVelk_Obj::AddOperFunc(46298, 46297, Record, 255, 0, oitPlain, 0);
    // The selected object's own command, and a main-menu one it offers switched off.
    CPickedObj picked;
    CPickedObj::AddOperFunc(59201, 59202, Record, 255, 0, oitPlain, 0);
    CPickedObj::AddOperFunc(46298, 46297, Record, 0, 0, oitPlain, 0);
    views->SelectObject(&picked);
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
        if (selections > 0)
            calls.insert(calls.begin(), "selection");
        else
            velk::ui::ClearScripts();
        EXPECT_EQ(calls, row.ran) << row.kind;
    }
    EXPECT_TRUE(frame->ToolBar().IsWindowVisible() == FALSE) << "the class library switched the toolbar";

    // A main-menu command whose first entry is single-object runs through OpenDialog in both modes.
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
    ASSERT_EQ(views->GetNoOfViews(), 3) << "system, cabinet and radio without an IDB";
    EXPECT_EQ(OpenPopup(*frame, 2),
              "8160 &System [checked]\n8158 &Cabinet\n8191 &Radio\n---\n59392 &Tool Bar "
              "[checked]\n");
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(8191, 0), 0);
    EXPECT_EQ(views->GetActiveView(), 2);
    EXPECT_EQ(OpenPopup(*frame, 2),
              "8160 &System\n8158 &Cabinet\n8191 &Radio [checked]\n---\n59392 &Tool Bar "
              "[checked]\n");
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(8191, 0), 0);
    EXPECT_EQ(views->GetActiveView(), 2);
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
        frame->GetViewManager()->SelectObject(&picked);
        // The terminal's state as the station library holds it once the frame is up, and the pages
        // and lists that follow it.
        SetState(state);
        COperationManager::Get()->Update();
        COperationManager::RebuildViews();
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

} // namespace
