// What a new user meets first against the station that `scripts/run --station-sim` serves: the
// built simulator started with the arguments the build wrote for it, the terminal started as main
// starts it, and the menus and pages reached by id as the menu bar and the view bar reach them.
#include "program_fixture.h"

#include "velk/objects/station/station_objects.h"
#include "velk/resources/command_ids.h"
#include "velk/shell/object_view.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::SimulatorProcess;
using shell_test::SimulatorProgramTest;
using shell_test::StationArguments;

// The menu bar's popup with the text, opened as the menu loop opens it; null without one.
velk::ui::CMenu* OpenBarPopup(CMainFrame& frame, const char* text)
{
    velk::ui::CMenu* const bar = frame.GetMenu();
    for (UINT i = 0; bar != nullptr && i < bar->GetMenuItemCount(); ++i)
    {
        CString caption;
        bar->GetMenuString(i, caption, MF_BYPOSITION);
        if (caption != text)
            continue;
        velk::ui::CMenu* const popup = bar->GetSubMenu(static_cast<int>(i));
        frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->GetSafeHmenu()),
                          MAKELPARAM(i, FALSE));
        return popup;
    }
    return nullptr;
}

// The submenus of a popup by their texts, each with whether it can be opened and the rows it shows
// enabled once it is.
struct Submenu
{
    bool enabled = false;
    std::set<UINT> rows;
    std::set<UINT> enabledRows;
};
std::map<std::string, Submenu> Submenus(CMainFrame& frame, velk::ui::CMenu& popup)
{
    std::map<std::string, Submenu> found;
    for (UINT i = 0; i < popup.GetMenuItemCount(); ++i)
    {
        velk::ui::CMenu* const members = popup.GetSubMenu(static_cast<int>(i));
        if (members == nullptr)
            continue;
        CString text;
        popup.GetMenuString(i, text, MF_BYPOSITION);
        Submenu& submenu = found[text.GetString()];
        submenu.enabled = (popup.GetMenuState(i, MF_BYPOSITION) & MF_GRAYED) == 0;
        frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(members->GetSafeHmenu()), 0);
        for (UINT k = 0; k < members->GetMenuItemCount(); ++k)
        {
            const UINT state = members->GetMenuState(k, MF_BYPOSITION);
            if (state & MF_SEPARATOR)
                continue;
            const UINT id = members->GetMenuItemID(static_cast<int>(k));
            submenu.rows.insert(id);
            if ((state & MF_GRAYED) == 0)
                submenu.enabledRows.insert(id);
        }
    }
    return found;
}

// Connected to the try-it station with its IDB read and the station object selected, the main menu's
// Define and Display submenus open as soon as a row in them is enabled (their first rows, Antenna
// Supervision, ALD Data and ALD Status, are not on this station), and they hold enabled what the
// station object's own menu offers.
TEST_F(SimulatorProgramTest, TheMainMenusSubmenusOpenWhenARowInThemIsEnabled)
{
    SimulatorProcess station;
    ASSERT_TRUE(station.Start(StationArguments()));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame, station.Port()));
    CKolm_Obj* const kolm = CKolm_Obj::Get();
    ASSERT_NE(kolm, nullptr);
    frame->GetViewManager()->SelectObject(kolm);
    std::set<UINT> offered;
    for (int i = 0; i < kolm->GetNoOfOperations(); ++i)
        if (kolm->IsOperationEnabled(i))
            offered.insert(kolm->GetOperationFooterText(i));

    struct Row
    {
        const char* popup;
        const char* submenu;
    };
    const Row rows[] = {
        {"&Configuration", "&Define"}, {"&Configuration", "Dis&play"}, {"&Maintenance", "Dis&play"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.popup) + " " + row.submenu);
        velk::ui::CMenu* const popup = OpenBarPopup(*frame, row.popup);
        ASSERT_NE(popup, nullptr);
        const std::map<std::string, Submenu> submenus = Submenus(*frame, *popup);
        for (const auto& [text, submenu] : submenus)
            EXPECT_EQ(submenu.enabled, !submenu.enabledRows.empty()) << text;
        const auto found = submenus.find(row.submenu);
        ASSERT_NE(found, submenus.end());
        EXPECT_TRUE(found->second.enabled);
        // The rows the station object offers are enabled here too.
        int own = 0;
        for (const UINT command : found->second.rows)
            if (offered.count(command) != 0)
            {
                ++own;
                EXPECT_EQ(found->second.enabledRows.count(command), 1u) << command;
            }
        EXPECT_GT(own, 0);
    }
}

// The object page's groups as lines "group: names of its rows", the tree walked in order with each
// group selected in turn.
std::string GroupRows(CObject_View& page)
{
    std::string out;
    velk::ui::CTreeCtrl& tree = page.Tree();
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = tree.GetChildItem(tree.GetRootItem()); item != nullptr;
         item = tree.GetNextSiblingItem(item))
    {
        items.push_back(item);
        for (HTREEITEM child = tree.GetChildItem(item); child != nullptr;
             child = tree.GetNextSiblingItem(child))
            items.push_back(child);
    }
    for (HTREEITEM item : items)
    {
        tree.SelectItem(item);
        out += std::string(tree.GetItemText(item).GetString()) + ":";
        for (int row = 0; row < page.List().GetItemCount(); ++row)
            out += std::string(" ") + page.List().GetItemText(row, 0).GetString();
        out += "\n";
    }
    return out;
}

// View > Object with no IDB, offline and then connected to the try-it station before its IDB is read:
// the object page with the terminal's own objects and no unit, and nothing raised.
TEST_F(SimulatorProgramTest, TheObjectPageWithoutAnIdbIsEmptyOfflineAndConnected)
{
    SimulatorProcess station;
    ASSERT_TRUE(station.Start(StationArguments()));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    for (const int state : {1, 3})
    {
        SCOPED_TRACE(state);
        if (state == 3)
        {
            NoteBoxes(4);
            AnswerIpDialog("secret12", station.Port());
            frame->SendMessage(WM_COMMAND, shell_test::kConnect);
            velk::ui::ClearScripts();
        }
        ASSERT_EQ(State(), state) << testing::PrintToString(boxes) << DataFile("velk.err");
        boxes.clear();
        NoteBoxes(6);
        frame->SendMessage(WM_COMMAND, kObjectViewCommand);
        velk::ui::ClearScripts();
        EXPECT_TRUE(boxes.empty()) << boxes.front() << DataFile("velk.err");
        EXPECT_EQ(GetErrorStatus(), 0) << DataFile("velk.err");
        auto* const page = dynamic_cast<CObject_View*>(views->GetView(views->GetActiveView()));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->IsWindowVisible());
        // The terminal's own objects under "Misc", and no unit.
        EXPECT_EQ(GroupRows(*page), "Misc: Flash Card IDB Kolm Velk\nMO:\nRU:\nActive:\nPassive:\n");
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        EXPECT_EQ(GetErrorStatus(), 0) << DataFile("velk.err");
        // Back to the system page, so that the next state's View > Object shows the page anew.
        frame->SendMessage(WM_COMMAND, kSystemViewCommand);
    }
}

} // namespace
