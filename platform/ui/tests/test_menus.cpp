/*
 * Checks menus and accelerator tables built from resource rows, and what their owner window is
 * told. The fixture registers the rows, tests load them by one shared id, and a recording window
 * stands in as the owner. Menus are inspected and changed through CMenu, opened through the Qt
 * menu beneath, or tracked with a queued script that makes the choice. Commands chosen from a menu
 * may arrive later through the event loop, so those tests pump events before they look at the
 * record.
 */
#include "platform/ui/input.h"
#include "platform/ui/menu.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/wnd.h"
#include "ui_fixture.h"

#include <QAction>
#include <QMenu>

#include <vector>

namespace
{

using namespace velk::ui;
using velk::ui::test::PumpUntil;
using velk::ui::test::UiTest;

// The menu and the accelerator table share this id; they are told apart by the kind of resource.
constexpr UINT kMenuId = 500;
// The first number of a row is its depth, and a row belongs to the nearest popup above it that is
// one level higher. "Define &Loss..." at depth 2 therefore sits in Define, which sits in Edit.
// View has no deeper rows after it and so comes out empty.
const MenuRow kMenuRows[] = {
    {0, 0, "&File", MF_POPUP},     {1, 101, "&Open..."},
    {1, 0, nullptr, MF_SEPARATOR}, {1, ID_APP_EXIT, "E&xit", MF_GRAYED},
    {0, 0, "&Edit", MF_POPUP},     {1, ID_EDIT_COPY, "&Copy\tCtrl+C", MF_CHECKED},
    {1, 0, "&Define", MF_POPUP},   {2, 120, "Define &Loss..."},
    {0, 0, "&View", MF_POPUP},
};
const MenuResource kMenus[] = {{kMenuId, kMenuRows}};
const AcceleratorRow kAccelRows[] = {
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FVIRTKEY, VK_F1, ID_HELP},
    {FVIRTKEY | FSHIFT, VK_F1, ID_CONTEXT_HELP},
};
const AcceleratorResource kAccelerators[] = {{kMenuId, kAccelRows}};

// The window a menu reports to: what it was told, in order.
class COwner : public CWnd
{
public:
    // Gives the object a bare widget, and with it a window handle that menus can report to,
    // without any dialog template.
    COwner() { Attach(new QWidget, 0, nullptr); }
    ~COwner() override { Detach(); }
    struct Popup
    {
        HMENU menu;
        UINT index;
    };
    std::vector<Popup> popups;
    // Pairs of item and flags. The item is a command id, or a position when the flags contain
    // MF_POPUP.
    std::vector<std::pair<UINT, UINT>> selects;
    // Keeps the whole wParam, so the high word that marks an accelerator can be checked along with
    // the id.
    std::vector<UINT> commands;

protected:
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL) override
    {
        popups.push_back({popup ? popup->GetSafeHmenu() : nullptr, index});
    }
    void OnMenuSelect(UINT item, UINT flags, HMENU) override { selects.emplace_back(item, flags); }
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(static_cast<UINT>(wParam));
        // TRUE reports the command as handled.
        return TRUE;
    }
};

class Menus : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Just the last two fields, menus and accelerators, are filled; these tests need no
        // dialogs, strings or pictures.
        Register({"", {}, {}, {}, kMenus, kAccelerators});
    }
};

CString TextAt(CMenu& menu, UINT position)
{
    CString text;
    menu.GetMenuString(position, text, MF_BYPOSITION);
    return text;
}

TEST_F(Menus, MenuFromResourceDataHasItsPopupsIdsTextsAndStates)
{
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(kMenuId));
    ASSERT_EQ(bar.GetMenuItemCount(), 3u);
    EXPECT_EQ(TextAt(bar, 0), "&File");
    // A popup item has no command id, so the answer is -1 seen as an unsigned number. A separator
    // differs: it answers 0.
    EXPECT_EQ(bar.GetMenuItemID(0), 0xFFFFFFFFu) << "a popup";
    CMenu* file = bar.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemCount(), 3u);
    EXPECT_EQ(file->GetMenuItemID(0), 101u);
    EXPECT_EQ(file->GetMenuItemID(1), 0u) << "a separator";
    EXPECT_EQ(file->GetMenuState(ID_APP_EXIT, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    // Copy is not in the bar itself but in the Edit popup, so finding it from the bar shows that a
    // search by command goes down into popups.
    EXPECT_EQ(bar.GetMenuState(ID_EDIT_COPY, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED))
        << "by command, popups searched too";
    CMenu* define = bar.GetSubMenu(1)->GetSubMenu(1);
    ASSERT_NE(define, nullptr);
    EXPECT_EQ(TextAt(*define, 0), "Define &Loss...");
    EXPECT_EQ(bar.GetSubMenu(2)->GetMenuItemCount(), 0u) << "an empty popup";
    EXPECT_EQ(bar.GetSubMenu(5), nullptr);
    EXPECT_FALSE(CMenu().LoadMenu(4242));
}

TEST_F(Menus, MenusChangeAtRunTimeByPositionAndById)
{
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(kMenuId));
    CMenu* view = bar.GetSubMenu(2);
    view->AppendMenu(MF_STRING, 8160, "&System");
    view->AppendMenu(MF_STRING | MF_CHECKED, 8171, "&Object");
    view->AppendMenu(MF_SEPARATOR);
    // Inserting at position 1 pushes Object and the separator down: the order is now System,
    // Radio, Object, separator.
    view->InsertMenu(1, MF_BYPOSITION | MF_STRING, 8191, "&Radio");
    EXPECT_EQ(view->GetMenuItemCount(), 4u);
    EXPECT_EQ(view->GetMenuItemID(1), 8191u);
    // The return value is the state before the call. Position 2 is Object, which was appended
    // checked, so MF_CHECKED comes back although the call clears it.
    EXPECT_EQ(view->CheckMenuItem(2, MF_BYPOSITION | MF_UNCHECKED), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(view->CheckMenuItem(0, MF_BYPOSITION | MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
    EXPECT_EQ(view->GetMenuState(0, MF_BYPOSITION) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(view->EnableMenuItem(8191, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    EXPECT_EQ(view->GetMenuState(8191, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    // An unknown id gives -1, which cannot be mistaken for the 0 of an unchecked item.
    EXPECT_EQ(view->CheckMenuItem(9999, MF_BYCOMMAND), 0xFFFFFFFFu);

    // A popup built at run time, taken out with RemoveMenu (it lives on) and put elsewhere.
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 46279, "&Reset...");
    // Detaching gives up the wrapper's hold on the handle. Without it the popup would be destroyed
    // with the local CMenu although a menu still contained it.
    const HMENU handle = popup.Detach();
    // With MF_POPUP the id argument carries the popup's handle. The view had four items, so the
    // new one is at position 4.
    ASSERT_TRUE(view->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(handle), "&Maintenance"));
    EXPECT_EQ(view->GetSubMenu(4)->GetSafeHmenu(), handle);
    EXPECT_EQ(GetParentMenu(handle), view->GetSafeHmenu());
    ASSERT_TRUE(view->RemoveMenu(4, MF_BYPOSITION));
    EXPECT_EQ(GetParentMenu(handle), nullptr);
    ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(handle), "&Tools"));
    EXPECT_EQ(bar.GetMenuItemCount(), 4u);
    // Unlike RemoveMenu above, DeleteMenu destroys the popup along with its item, so the handle
    // must not be used as a menu afterwards.
    EXPECT_TRUE(bar.DeleteMenu(3, MF_BYPOSITION));
    EXPECT_EQ(CMenu::FromHandle(handle), nullptr) << "deleted with its item";
    // Position 0 is removed each time because the remaining items move up; counting upwards would
    // skip every second one.
    while (view->GetMenuItemCount() > 0)
        view->RemoveMenu(0, MF_BYPOSITION);
    EXPECT_EQ(view->GetMenuItemCount(), 0u);
}

TEST_F(Menus, OpeningHighlightingAndChoosingReachTheOwner)
{
    COwner owner;
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(kMenuId));
    // Has to be set before the popup opens, or the opening would have no window to be reported to.
    SetMenuOwner(bar, owner.GetSafeHwnd());
    CMenu* edit = bar.GetSubMenu(1);
    QMenu* qmenu = edit->GetQMenu();
    // Shows the menu and returns at once, so the test can go on to hover and trigger its actions
    // itself.
    qmenu->popup(QPoint(10, 10));
    ASSERT_EQ(owner.popups.size(), 1u);
    EXPECT_EQ(owner.popups[0].menu, edit->GetSafeHmenu());
    EXPECT_EQ(owner.popups[0].index, 1u) << "its position in the bar";

    const QList<QAction*> actions = qmenu->actions();
    actions[0]->hover();
    actions[1]->hover();
    ASSERT_GE(owner.selects.size(), 2u);
    EXPECT_EQ(owner.selects[0].first, static_cast<UINT>(ID_EDIT_COPY));
    EXPECT_EQ(owner.selects[1].first, 1u) << "a popup item is told by its position";
    EXPECT_TRUE(owner.selects[1].second & MF_POPUP);
    actions[0]->trigger();
    qmenu->hide();
    // The command is waited for and not expected at once, since it may reach the owner only when
    // events are processed.
    EXPECT_TRUE(PumpUntil([&] { return !owner.commands.empty(); }));
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_EDIT_COPY}));
    // The closing of a menu is told as a selection with flags 0xFFFF. The wait is limited to 1000,
    // and the check after it reports a failure.
    PumpUntil([&] { return owner.selects.back().second == 0xFFFFu; }, 1000);
    EXPECT_EQ(owner.selects.back().second, 0xFFFFu) << "the menu closed";
}

TEST_F(Menus, TrackedPopupTakesItsScriptAndNothingUnattended)
{
    COwner owner;
    CMenu context;
    context.CreatePopupMenu();
    context.AppendMenu(MF_STRING, 46199, "&Display Information");
    context.AppendMenu(MF_STRING | MF_GRAYED, 46279, "&Reset");
    // The script has to be queued before the menu is tracked: it takes the user's place, and the
    // id it returns counts as the chosen item.
    ScriptPopupMenu(
        [](CMenu& shown)
        {
            EXPECT_EQ(shown.GetMenuItemCount(), 2u);
            return shown.GetMenuItemID(0);
        });
    // TPM_RETURNCMD makes the chosen id the return value. Without that flag, as further down, the
    // call just returns true and the id goes to the owner as a command.
    EXPECT_EQ(context.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, 5, 5, &owner), 46199);
    ASSERT_EQ(owner.popups.size(), 1u) << "prepared by its owner before it shows";
    EXPECT_EQ(owner.popups[0].menu, context.GetSafeHmenu());
    EXPECT_TRUE(owner.commands.empty()) << "answered, not sent";

    ScriptPopupMenu([](CMenu&) { return 46199u; });
    EXPECT_TRUE(context.TrackPopupMenu(TPM_RIGHTBUTTON, 5, 5, &owner));
    EXPECT_TRUE(PumpUntil([&] { return !owner.commands.empty(); }));
    EXPECT_EQ(owner.commands.back(), 46199u);

    ASSERT_TRUE(IsUnattended());
    // Both scripts are used up by now, so nothing is chosen and the call returns 0 without
    // waiting.
    EXPECT_EQ(context.TrackPopupMenu(TPM_RETURNCMD, 5, 5, &owner), 0) << "nobody to choose";
}

TEST_F(Menus, AcceleratorsFromResourceDataSendTheirCommands)
{
    COwner owner;
    const HACCEL table = LoadAccelerators(nullptr, MAKEINTRESOURCE(kMenuId));
    ASSERT_NE(table, nullptr);
    // A second load must give the same handle and not a new copy of the table.
    EXPECT_EQ(LoadAccelerators(nullptr, MAKEINTRESOURCE(kMenuId)), table);
    // The modifiers are the ones of the last input event: a key given through the window layer.
    struct Row
    {
        int key;
        UINT keys;
        UINT command;
    };
    // The last row is the counter-example: 'C' without Ctrl matches no entry, and its command of 0
    // means that nothing may be translated or sent.
    const Row rows[] = {{'C', MK_CONTROL, ID_EDIT_COPY},
                        {VK_INSERT, MK_CONTROL, ID_EDIT_COPY},
                        {VK_F1, 0, ID_HELP},
                        {VK_F1, MK_SHIFT, ID_CONTEXT_HELP},
                        {'C', 0, 0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.key);
        owner.commands.clear();
        // Sends a harmless mouse move just for its modifier keys, because WM_KEYDOWN itself
        // carries no Ctrl or Shift state.
        SimulateMouse(owner, WM_MOUSEMOVE, CPoint(1, 1), row.keys);
        MSG msg{owner.GetSafeHwnd(), WM_KEYDOWN, static_cast<WPARAM>(row.key), 0, 0, {}};
        EXPECT_EQ(TranslateAccelerator(owner.GetSafeHwnd(), table, &msg), row.command ? 1 : 0);
        // An accelerator's command has 1 in the high word of wParam, where a menu choice has 0.
        // The expected value is therefore the id plus 0x10000.
        EXPECT_EQ(owner.commands, row.command
                                      ? std::vector<UINT>{static_cast<UINT>(MAKEWPARAM(row.command, 1))}
                                      : std::vector<UINT>{});
    }
}

} // namespace
