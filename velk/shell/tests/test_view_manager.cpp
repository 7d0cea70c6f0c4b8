/*
 * Drives the view bar of the velk terminal through its real windows and compares the pages it
 * shows, and what they contain, with expected text. A typical test starts the main frame, puts
 * units into a local IDB, creates the objects from it, rebuilds the views and then reads the tab
 * sheet, tree or list back as a string. The order matters: objects come from the IDB and pages
 * from the objects and the terminal state, so a later step shows an earlier change only if it runs
 * after it. The fixtures share the process-wide view manager, object manager, IDB and settings,
 * which is why nearly every helper works on globals. The second fixture adds helpers for the
 * object page, the last page of the sheet.
 */
#include "view_bar_fixture.h"

#include "test_support/idb_builder.h"
#include "kolm/kolm_exports_units.h"
#include "test_support/golden_image.h"
#include "platform/core/safe_save.h"
#include "platform/ui/help.h"
#include "platform/ui/input.h"
#include "platform/ui/launcher.h"
#include "test_support/desktop_opener.h"
#include "velk/facade/app.h"
#include "velk/operation/operation_manager.h"
#include "velk/shell/floating_dialog_bar.h"
#include "velk/shell/object_path_check.h"
#include "velk/shell/object_view.h"
#include "velk/shell/view_manager.h"
#include "velk/shell/view_sheet.h"
#include "velk/views/base_view.h"
#include "velk/views/cabinet/cab_base.h"

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace
{

using namespace velk::ui;

// Fixture for tests of the manager and its sheet. Its helpers turn the pages into text and fill
// the IDB by FuncType and instance, so that a test need not know in which list or at which number
// a unit was stored.
class ViewManagerTest : public shell_test::ViewBarTest
{
protected:
    CViewManager* Views() { return CViewManager::Get(); }
    // Goes through the float bar, so it needs a manager that Start() has already created.
    CViewSheet* Sheet() { return Views()->GetFloatBar()->GetPropertySheet(); }

    // The pages as "caption name command" lines, checking that the sheet holds the manager's pages in
    // its order.
    std::string Pages()
    {
        CViewManager* views = Views();
        CViewSheet* sheet = Sheet();
        // A wrong count fails here without stopping, so the text below still shows which pages the
        // manager had.
        EXPECT_EQ(sheet->GetPageCount(), views->GetNoOfViews());
        std::string text;
        for (int i = 0; i < views->GetNoOfViews(); ++i)
        {
            EXPECT_EQ(sheet->GetPage(i), views->GetView(i)) << i;
            TCITEM item{};
            char caption[64] = {};
            item.mask = TCIF_TEXT;
            // GetItem copies the caption into this buffer, which is why both the pointer and its
            // size go into the item; zero filling leaves an empty caption if the call writes
            // nothing.
            item.pszText = caption;
            item.cchTextMax = sizeof caption;
            sheet->GetTabControl()->GetItem(i, &item);
            // The two numbers are the manager's name and footer text ids for the index, so one
            // line ties the visible tab to the ids used elsewhere.
            text += std::string(caption) + " " + std::to_string(views->GetViewName(i)) + " " +
                    std::to_string(views->GetViewFooterText(i)) + "\n";
        }
        return text;
    }
    // The state must be set first, because the rebuild chooses the pages by it.
    void Rebuild(int state)
    {
        SetState(state);
        COperationManager::RebuildViews();
    }
    // The units, expected unless marked, each in the list the station keeps its FuncType in.
    void HoldUnits(const std::vector<std::tuple<int, int, char>>& functions,
                   OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0)
    {
        std::vector<idb_builder::Unit> units;
        // The next free number of each list, counted from 1 and indexed by the list value. Two
        // units of one list get 1 and 2, while a unit of another list between them gets 1 there.
        int number[5] = {1, 1, 1, 1, 1};
        for (const auto& [funcType, instance, mark] : functions)
        {
            int list = KindOf(static_cast<FuncType>(funcType));
            // A FuncType that belongs to no list still needs a place in the IDB and a valid index
            // into the counters, so it goes to the passive list.
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            // Recorded before the push below advances the counter, so both hold the same number.
            // Entries from an earlier call stay until the same key is written again.
            m_items[{funcType, instance}] = {list, number[list]};
            units.push_back({list, number[list]++, static_cast<FuncType>(funcType), BYTE(instance), mark});
        }
        Hold(units, false, rev);
    }
    // Finds the unit through m_items, so HoldUnits must have listed this FuncType and instance
    // before; an unknown pair makes at() throw.
    void Name(int funcType, int instance, const char* name)
    {
        // The using declaration in a struct makes the inherited SetType public, which lets this
        // helper call it.
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        const auto [kind, number] = m_items.at({funcType, instance});
        Types::SetType(*global_IDB, kind, number, name);
    }
    // Gives a cabinet its name and type. The number serves both as the instance of FuncType 7 and
    // as the index of the cabinet info, so {7, cabinet} must be among the held units.
    void CabinetOfType(int cabinet, int type, const char* name = "CABINET")
    {
        Name(7, cabinet, name);
        OMS_kolm_cabinet_info_3_0_type info;
        info.cabinetType = BYTE(type);
        Kolm_SetCabinetInfo_3_0(BYTE(cabinet), &info);
    }
    // From FuncType and instance to the IDB list and the number within it, filled by HoldUnits.
    std::map<std::pair<int, int>, std::pair<int, int>> m_items;
};

// Without a local IDB there is no cabinet to name, so a single general cabinet page appears. The
// initial state and states 1 and 3 must give identical pages, while state 0 drops the cabinet and
// radio pages.
TEST_F(ViewManagerTest, EachTerminalStateGetsItsPagesInOneOrderAcrossTheSheetAndTheIds)
{
    const std::string initOrConnectedWithoutIdb = "System 8159 8160\n"
                                                  "Cabinet 8152 8158\n"
                                                  "Radio 8188 8191\n"
                                                  "Object 8166 8171\n";
    ASSERT_NE(Start(), nullptr);
    ASSERT_EQ(global_state, oms_kolm_velk_state_init);
    EXPECT_EQ(Pages(), initOrConnectedWithoutIdb) << "at the start";
    for (int state : {1, 3})
    {
        Rebuild(state);
        EXPECT_EQ(Pages(), initOrConnectedWithoutIdb) << state;
    }
    Rebuild(0);
    EXPECT_EQ(Pages(), "System 8159 8160\n"
                       "Object 8166 8171\n");
    // State 0 leaves pages 0 and 1, so index 2 is just past the end: it is reported as disabled
    // and its name id is 0.
    EXPECT_FALSE(Views()->IsViewEnable(2));
    EXPECT_EQ(Views()->GetViewName(2), 0u);
}

TEST_F(ViewManagerTest, ALocalIdbGetsAPagePerCabinetAndTheRadioPageOfCabinetZero)
{
    ASSERT_NE(Start(), nullptr);
    // Cabinets 0 and 2 without a picture of their own (type 10), a "Kolm_Jemi" cabinet left out, and
    // a CDU, which asks for a radio page; cabinet 0's type gives it the empty one.
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}, {7, 2, 'E'}, {4, 0, 'E'}});
    CabinetOfType(0, 10);
    CabinetOfType(1, 10, "Kolm_Jemi");
    CabinetOfType(2, 10);
    // The rebuild makes its cabinet pages from the objects, so these have to exist first.
    CObjectManager::Get()->CreateObjects();
    COperationManager::RebuildViews();
    // The ids follow the cabinet's number and not the tab's position: cabinet 2 is on the second
    // cabinet tab but has 8155 and 8177, two and four above the 8153 and 8173 of cabinet 0. The
    // ids of cabinet 1 stay unused.
    EXPECT_EQ(Pages(), "System 8159 8160\n"
                       "Cabinet 0 8153 8173\n"
                       "Cabinet 2 8155 8177\n"
                       "Radio 8188 8191\n"
                       "Object 8166 8171\n");
    // With cabinet 1 left out, the cabinets take indexes 1 and 2 and the radio page moves to 3.
    EXPECT_EQ(Views()->GetView(1)->GetPageKind(), CBaseView::kCabinetPage);
    EXPECT_EQ(Views()->GetView(3)->GetPageKind(), CBaseView::kRadioPage);
}

TEST_F(ViewManagerTest, TheActiveTabSurvivesARebuildThatKeepsEnoughPages)
{
    ASSERT_NE(Start(), nullptr);
    Rebuild(1);
    // The user's click on the third tab selects its view.
    CRect tab;
    // The rectangle is in the tab control's own coordinates, so the click has to go to that
    // control and not to the sheet.
    Sheet()->GetTabControl()->GetItemRect(2, &tab);
    ASSERT_TRUE(SimulateClick(*Sheet()->GetTabControl(), tab.CenterPoint()));
    EXPECT_EQ(Views()->GetActiveView(), 2);
    Rebuild(3);
    EXPECT_EQ(Views()->GetActiveView(), 2);
    // Only two pages remain, so index 2 no longer exists and the selection falls back to page 0.
    // The rebuild before it kept four pages and therefore kept index 2.
    Rebuild(0);
    EXPECT_EQ(Views()->GetActiveView(), 0);
    Rebuild(1);
    Views()->SelectView(1);
    EXPECT_EQ(Views()->GetActiveView(), 1);
    // The four pages have indexes 0 to 3, so 4 is the first invalid one. Page 1 was selected
    // before, which shows that the fallback really changes the selection.
    Views()->SelectView(4);
    EXPECT_EQ(Views()->GetActiveView(), 0) << "past the last page: the system overview page";
}

TEST_F(ViewManagerTest, F1OnTheSheetOpensTheTopicOfTheActiveViewsName)
{
    velk_test::StandInOpener opener;
    std::vector<std::vector<std::string>> launched;
    // The recorder keeps the command lines instead of starting a program. It refers to the local
    // vector, so it has to be removed before the test returns.
    SetLaunchRecorder(
        [&](const std::vector<std::string>& argv)
        {
            launched.push_back(argv);
            return true;
        });
    // The help file is a directory here, holding one HTML page per topic number.
    const std::filesystem::path help = folder / "velk.chm";
    std::filesystem::create_directories(help);
    for (const char* topic : {"139072", "139086", "139087", "139091", "131672"})
        std::ofstream(help / (std::string(topic) + ".html")) << "<html></html>";
    SetApplicationHelpFile(help.string());
    ASSERT_NE(Start(), nullptr);
    Rebuild(1);
    auto topicOf = [&](int page, UINT keys) -> std::string
    {
        // Clearing first separates the key presses: an empty result means that this key launched
        // nothing, and not that an older launch was read again.
        launched.clear();
        Views()->SelectView(page);
        // The key goes to the page, not the sheet, and the page is selected beforehand because the
        // topic is taken from the active view.
        SimulateKey(*Sheet()->GetPage(page), VK_F1, keys);
        return launched.empty() ? "" : std::filesystem::path(launched.back().back()).filename().string();
    };
    EXPECT_EQ(topicOf(0, 0), "139072.html");
    EXPECT_EQ(topicOf(1, 0), "139086.html");
    EXPECT_EQ(topicOf(2, 0), "139087.html");
    EXPECT_EQ(topicOf(3, 0), "139091.html");
    EXPECT_NE(topicOf(1, MK_CONTROL), "139086.html") << "with Ctrl the sheet's own help runs";
    // Both settings outlive the fixture's windows, so they are reset for the tests that follow.
    SetApplicationHelpFile(std::string());
    SetLaunchRecorder(nullptr);
}

TEST_F(ViewManagerTest, TheBarsWidthIsStoredAtTheNextRebuildAndAtTheEnd)
{
    // Stored before Start() so that the bar opens 250 wide and the mouse positions below fit.
    StoreWindowsValue(velk::constants::kViewWindowWidth, "250");
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(0, 0, 800, 600);
    CFloatingDialogBar* bar = Views()->GetFloatBar();
    bar->UpdateWindow();
    QApplication::processEvents();
    // Nine pixels inside the right edge of the 250 wide bar, where a drag resizes it.
    const CPoint press(250 - 9, 100);
    SimulateMouse(*bar, WM_MOUSEMOVE, press);
    // The move and the release are queued before the button goes down, so they are already waiting
    // when the handler of WM_LBUTTONDOWN tracks the mouse. Sent afterwards, they would come too
    // late for the drag.
    QueueMouse(*bar, WM_MOUSEMOVE, CPoint(press.x + 40, press.y), MK_LBUTTON);
    QueueMouse(*bar, WM_LBUTTONUP, CPoint(press.x + 40, press.y));
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    // The drag changes the window alone; the setting keeps its old value until the rebuild, which
    // stores 250 + 40 = 290.
    EXPECT_EQ(WindowsValue(velk::constants::kViewWindowWidth), "250");
    COperationManager::RebuildViews();
    EXPECT_EQ(WindowsValue(velk::constants::kViewWindowWidth), "290");
    // Widths the settings hold already are not saved again (each save goes to the disk).
    static int saves = 0;
    velk::SetSafeSaveHook(
        [](velk::SafeSaveStep step)
        {
            // One step of the save is counted, so that a save made of several steps counts once.
            saves += step == velk::SafeSaveStep::TemporaryCreated ? 1 : 0;
            return true;
        });
    COperationManager::RebuildViews();
    velk::SetSafeSaveHook(nullptr);
    EXPECT_EQ(saves, 0);
    // A different value is put into the settings so that the store at the window's destruction
    // becomes visible: 290 can come back only from the bar's own width.
    StoreWindowsValue(velk::constants::kViewWindowWidth, "1");
    frame->DestroyWindow();
    EXPECT_EQ(WindowsValue(velk::constants::kViewWindowWidth), "290");
}

TEST_F(ViewManagerTest, ASecondManagerIsRefusedAndTheOperationQueriesGoToTheActivePage)
{
    ASSERT_NE(Start(), nullptr);
    CViewManager* views = Views();
    // The existing manager is returned and the null arguments are not used to make another.
    EXPECT_EQ(CViewManager::Create(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), views);
    // Keeps any error reported by the refused creation from being carried into the rest of the
    // test.
    ClearErrorStatus();
    // Nothing is selected on the system overview page.
    EXPECT_EQ(views->GetNoOfOperations(), 0);
    EXPECT_EQ(views->GetItemType(0), 4);
    EXPECT_FALSE(views->IsOperationEnable(0));
    EXPECT_EQ(views->GetSelectedObject(), nullptr);
}

// ---- The object page ----

class ObjectPageTest : public ViewManagerTest
{
protected:
    // The objects made anew from what the IDB holds, the pages rebuilt and the object page shown.
    CObject_View* ShowObjectPage()
    {
        // Deletion, creation, rebuild and selection depend on each other in this order. The
        // rebuild may replace the pages, so callers use the returned page and not a pointer from
        // before the call.
        CObjectManager::Get()->DeleteObjects();
        CObjectManager::Get()->CreateObjects();
        COperationManager::RebuildViews();
        Views()->SelectView(Views()->GetNoOfViews() - 1);
        return Page();
    }
    // The object page is the last one in every layout used here. A page of another class gives a
    // failed expectation and null, which callers check with ASSERT_NE.
    CObject_View* Page()
    {
        auto* page = dynamic_cast<CObject_View*>(Views()->GetView(Views()->GetNoOfViews() - 1));
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Finds a tree item by its names below the root. For "RU/Active" it looks for "RU" among the
    // root's children, then for "Active" among the children of that item. An empty path gives the
    // root, an unknown name gives null.
    HTREEITEM Item(CObject_View* page, const char* path)
    {
        CTreeCtrl& tree = page->Tree();
        HTREEITEM item = tree.GetRootItem();
        std::string rest = path;
        while (item != nullptr && !rest.empty())
        {
            const std::size_t slash = rest.find('/');
            const std::string part = rest.substr(0, slash);
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
            // The loop body is empty because the condition does the search. Running out of
            // siblings leaves item null, which also ends the outer loop.
            for (item = tree.GetChildItem(item); item != nullptr && tree.GetItemText(item) != part.c_str();
                 item = tree.GetNextSiblingItem(item))
            {
            }
        }
        return item;
    }
    // The tree below the item as indented lines.
    std::string TreeText(CObject_View* page, HTREEITEM item, int depth = 0)
    {
        std::string text = std::string(2 * depth, ' ') + page->Tree().GetItemText(item).GetString() + "\n";
        for (HTREEITEM child = page->Tree().GetChildItem(item); child != nullptr;
             child = page->Tree().GetNextSiblingItem(child))
            text += TreeText(page, child, depth + 1);
        return text;
    }
    // One line per list row, as "name|type|present", in the order shown.
    std::string Rows(CObject_View* page)
    {
        std::string text;
        CListCtrl& list = page->List();
        for (int row = 0; row < list.GetItemCount(); ++row)
            text += std::string(list.GetItemText(row, 0).GetString()) + "|" +
                    list.GetItemText(row, 1).GetString() + "|" + list.GetItemText(row, 2).GetString() + "\n";
        return text;
    }
};

TEST_F(ObjectPageTest, TheTreeGroupsTheObjectsAndAGroupListsItsRowsWithTypeAndPresence)
{
    ASSERT_NE(Start(), nullptr);
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {4, 0, 'E'}, {4, 1, 'E'}});
    CabinetOfType(0, 10);
    CObjectManager::Get()->CreateObjects();
    COperationManager::RebuildViews();
    // A page is made when it is first shown.
    Views()->SelectView(Views()->GetNoOfViews() - 1);
    CObject_View* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TreeText(page, page->Tree().GetRootItem()), "Objects\n"
                                                          "  Misc\n"
                                                          "  MO\n"
                                                          "  RU\n"
                                                          "    Active\n"
                                                          "    Passive\n")
        << "no MO children outside the connected state";
    // RUS_01 comes last although its unit was held first, so the rows do not follow the order of
    // the units in the IDB.
    page->Tree().SelectItem(Item(page, "RU/Active"));
    EXPECT_EQ(Rows(page), "CDU 0|SRU|Yes\n"
                          "CDU 1|SRU|Yes\n"
                          "RUS_01 0|CMRU|Yes\n");
    page->Tree().SelectItem(Item(page, "RU/Passive"));
    EXPECT_EQ(Rows(page), "CABINET 0|PRU|Yes\n");
    // Choosing a row selects its object for the footer; a group without objects clears it.
    ASSERT_GT(page->List().GetItemCount(), 0);
    // Changing the state notifies the page at once, so the selected object can be read without
    // running the event loop.
    page->List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_NE(page->GetSelectedObject(), nullptr);
    CBaseObject* chosen = page->GetSelectedObject();
    // "RU" is a parent group with no objects of its own, so both the list and the selection become
    // empty.
    page->Tree().SelectItem(Item(page, "RU"));
    EXPECT_EQ(page->List().GetItemCount(), 0);
    EXPECT_EQ(page->GetSelectedObject(), nullptr);
    page->Tree().SelectItem(Item(page, "RU/Passive"));
    // The chosen object is the cabinet, so its group has to be listed again before the call.
    // Selecting by object must then mark its row, the first one.
    page->SelectObject(chosen);
    EXPECT_EQ(page->GetSelectedObject(), chosen);
    EXPECT_EQ(page->List().GetNextItem(-1, LVNI_SELECTED), 0);
}

TEST_F(ObjectPageTest, DeletingTheObjectsLeavesNoPageHoldingOneUntilTheRebuild)
{
    ASSERT_NE(Start(), nullptr);
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {4, 0, 'E'}, {4, 1, 'E'}});
    CabinetOfType(0, 10);
    CObject_View* page = ShowObjectPage();
    ASSERT_NE(page, nullptr);
    page->Tree().SelectItem(Item(page, "RU/Active"));
    ASSERT_GT(page->List().GetItemCount(), 0);
    page->List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_NE(page->GetSelectedObject(), nullptr);
    int bound = 0;
    for (int i = 0; i < Views()->GetNoOfViews(); ++i)
    {
        // A page is made when first shown, so each one is selected before its buttons are counted;
        // otherwise the check after the deletion could pass on pages that had no buttons yet.
        Views()->SelectView(i);
        const CArray<CViewObjectButton*>& buttons = Views()->GetView(i)->GetWidgetArray();
        for (INT_PTR b = 0; b < buttons.GetSize(); ++b)
            bound += buttons[b]->GetObjectPtr() != nullptr ? 1 : 0;
    }
    ASSERT_GT(bound, 0) << "the pages bind buttons to the objects";

    // What a Read IDB does between the objects' deletion and the pages' rebuild: paint and refresh.
    CObjectManager::Get()->DeleteObjects();
    for (int i = 0; i < Views()->GetNoOfViews(); ++i)
    {
        CBaseView* view = Views()->GetView(i);
        // The page whose row was selected above is among these, so this also covers a selection
        // made by the user.
        EXPECT_EQ(view->GetSelectedObject(), nullptr) << i;
        const CArray<CViewObjectButton*>& buttons = view->GetWidgetArray();
        for (INT_PTR b = 0; b < buttons.GetSize(); ++b)
        {
            CViewObjectButton* const button = buttons[b];
            EXPECT_EQ(button->GetObjectPtr(), nullptr) << i;
            // A cabinet slot keeps a second pointer, to its RU, beside the object of its base
            // class. Both have to be cleared.
            if (auto* slot = dynamic_cast<cabinetRu*>(button))
            {
                EXPECT_EQ(slot->GetRU(), nullptr) << i;
            }
        }
    }
    EXPECT_EQ(page->List().GetItemCount(), 0);
    // Choosing another group refills the list from the object manager, which has nothing to offer
    // now.
    page->Tree().SelectItem(Item(page, "RU/Passive"));
    EXPECT_EQ(page->List().GetItemCount(), 0);
    // Updating and painting every page would read any object pointer left behind after the
    // deletion.
    Views()->Update();
    for (int i = 0; i < Views()->GetNoOfViews(); ++i)
        EXPECT_FALSE(Views()->GetView(i)->Grab().isNull()) << i;

    page = ShowObjectPage();
    ASSERT_NE(page, nullptr);
    page->Tree().SelectItem(Item(page, "RU/Passive"));
    EXPECT_EQ(Rows(page), "CABINET 0|PRU|Yes\n");
}

TEST_F(ObjectPageTest, PresentFollowsTheCabinetTypeOfCabinetZero)
{
    // A prepared PSU beside TRU 0: its own flag, always "Yes" on the type 17 model, and on type 41 the
    // flag of the TRU of its index.
    struct Row
    {
        // The type of cabinet 0, the mark of TRU 0 and the expected text in the PSU's last column.
        // The PSU itself is marked 'P' in each row.
        int cabinetType;
        char tru;
        const char* psu;
    };
    // Type 10 takes the PSU's own 'P' and says "No". Type 17 says "Yes" in spite of both marks.
    // Type 41 ignores the PSU's mark: TRU 0 marked 'E' gives "Yes", marked 'P' gives "No".
    const Row rows[] = {{10, 'E', "No"}, {17, 'P', "Yes"}, {41, 'E', "Yes"}, {41, 'P', "No"}};
    ASSERT_NE(Start(), nullptr);
    for (const Row& row : rows)
    {
        SetState(1);
        HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, row.tru}, {5, 0, 'P'}});
        Name(5, 0, "PSU");
        CabinetOfType(0, row.cabinetType);
        CObject_View* page = ShowObjectPage();
        ASSERT_NE(page, nullptr);
        std::string present;
        // The groups are all searched because the test does not depend on where the PSU is listed.
        // The texts are joined, so a PSU listed twice would give "YesYes" and fail.
        for (const char* group : {"RU/Active", "RU/Passive", "Misc"})
        {
            page->Tree().SelectItem(Item(page, group));
            for (int i = 0; i < page->List().GetItemCount(); ++i)
                if (page->List().GetItemText(i, 0).Find("PSU") >= 0)
                    present += page->List().GetItemText(i, 2).GetString();
        }
        EXPECT_EQ(present, row.psu) << row.cabinetType << row.tru;
    }
}

TEST_F(ObjectPageTest, ASplitterLossObjectIsLeftOutOfTheActiveUnits)
{
    struct Row
    {
        const char* name;
        const char* rows; // the active units' rows
    };
    // The two names differ only in the ending. The second row shows that the same unit is listed
    // under a similar name, so the name and not the FuncType leaves it out.
    const Row rows[] = {
        {"CDU_SPL_LOSS", "RUS_01 0|CMRU|Yes\nTRU 0|DMRU|Yes\n"},
        {"CDU_SPL", "CDU_SPL 0|SRU|Yes\nRUS_01 0|CMRU|Yes\nTRU 0|DMRU|Yes\n"},
    };
    ASSERT_NE(Start(), nullptr);
    for (const Row& row : rows)
    {
        SetState(1);
        HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {4, 0, 'E'}});
        Name(4, 0, row.name);
        CabinetOfType(0, 10);
        CObject_View* page = ShowObjectPage();
        ASSERT_NE(page, nullptr);
        page->Tree().SelectItem(Item(page, "RU/Active"));
        EXPECT_EQ(Rows(page), row.rows) << row.name;
    }
}

TEST_F(ObjectPageTest, ACpriCableOfARadioGroupUnitIsLeftOut)
{
    // CPRI cable 1; the radio groups hold FuncType 157 instance 1, another instance, or nothing.
    struct Row
    {
        int regInstance; // -1: no radio group
        bool listed;
    };
    // The row without a radio group comes first, before this loop has written any configuration.
    const Row rows[] = {{-1, true}, {1, false}, {2, true}};
    ASSERT_NE(Start(), nullptr);
    for (const Row& row : rows)
    {
        SetState(1);
        HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {157, 1, 'E'}});
        Name(157, 1, "RUS_RUS_CPRI");
        CabinetOfType(0, 10);
        if (row.regInstance >= 0)
        {
            REG_ConfigurationType reg;
            // One group with one unit is enough: the counts are set to match the single entry
            // filled in below.
            reg.noOfGroups = 1;
            reg.groups[0].noOfUnits = 1;
            // FuncType and instance must both match the cable. Instance 1 hides it, while instance
            // 2 has the same FuncType but leaves it listed.
            reg.groups[0].units[0] = FuncId{FuncType(157), static_cast<BYTE>(row.regInstance)};
            ASSERT_EQ(CObjectManager::GetApp()->SetKolm_REG_Configuration(reg), srOK);
        }
        CObject_View* page = ShowObjectPage();
        ASSERT_NE(page, nullptr);
        // The rows of all three groups are collected, so a hidden cable is shown to be absent
        // everywhere and not just moved to another group.
        std::string all;
        for (const char* group : {"RU/Active", "RU/Passive", "Misc"})
        {
            page->Tree().SelectItem(Item(page, group));
            all += Rows(page);
        }
        EXPECT_EQ(all.find("RUS_RUS_CPRI") != std::string::npos, row.listed) << row.regInstance << "\n"
                                                                             << all;
    }
}

TEST_F(ObjectPageTest, ConnectedToTheSimulatorTheRebuildKeepsThePagesAndTheMoGroupHoldsTheManagedObjects)
{
    ASSERT_NE(Start(), nullptr);
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {4, 0, 'E'}});
    CabinetOfType(0, 10);
    // The station is given the IDB held here, so the units and the cabinet type have to be
    // complete before connecting.
    ConnectStationHoldingTheIdb();
    CObject_View* page = ShowObjectPage();
    // Connected, the cabinet page is numbered by the station's cabinet, with the ids of cabinet 0.
    EXPECT_EQ(Pages(), "System 8159 8160\n"
                       "Cabinet 0 8153 8173\n"
                       "Radio 8188 8191\n"
                       "Object 8166 8171\n");
    ASSERT_NE(page, nullptr);
    // The MO group gets children in the connected state, whereas the same group stays empty for a
    // local IDB.
    EXPECT_EQ(TreeText(page, Item(page, "MO")), "MO\n  CF\n  TRXC-0\n") << "the expected SO objects";
}

// An MCTR report that rebuilds the managed objects (a main unit of RU type 4, IDB revision 28:0)
// clears the object page's selection, which may name an object the rebuild deleted.
TEST_F(ObjectPageTest, AnMctrRebuildOfTheManagedObjectsClearsTheSelection)
{
    ASSERT_NE(Start(), nullptr);
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {4, 0, 'E'}}, oms_kolm_struct_rev_28_0);
    // Name() passes no RU type, so SetType is called here directly to give the main unit type 4 as
    // well.
    struct Types : IdbTest
    {
        using IdbTest::SetType;
    };
    const auto [kind, number] = m_items.at({0, 0});
    Types::SetType(*global_IDB, kind, number, "DUG", 4);
    CabinetOfType(0, 10);
    CObject_View* page = ShowObjectPage();
    ASSERT_NE(page, nullptr);
    page->Tree().SelectItem(Item(page, "RU/Active"));
    ASSERT_GT(page->List().GetItemCount(), 0);
    page->List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_NE(page->GetSelectedObject(), nullptr);
    // Each line has twelve columns, with '-' where there is no value. The first column maps a TRX
    // and sets 430 in units of 0.1 dBm, that is 43 dBm.
    const char* report = "TRX to MCTR Mapping: 0,0,-,-,-,-,-,-,-,-,-,-\n*0.1dBm: 430,-,-,-,-,-,-,-,-,-,-,-\n"
                         "mwatt: -,-,-,-,-,-,-,-,-,-,-,-";
    EXPECT_EQ(CObjectManager::Get()->GetKolmObj()->StoreMCTR_Configuration(report), srOK);
    // The same page pointer is used because storing the report rebuilds the managed objects but
    // not the views.
    EXPECT_EQ(page->GetSelectedObject(), nullptr);
}

TEST_F(ObjectPageTest, ConnectedBeforeTheStationsIdbIsReadTheRebuildFollowsTheLocalIdb)
{
    struct Row
    {
        bool localIdb;
        int state;
        const char* pages;
    };
    // With a local IDB the connection ends in state 4 and the pages name cabinet 0. Without one it
    // ends in state 3 and the general cabinet page is shown, although the station has the same
    // image in both rows.
    const Row rows[] = {
        {true, 4, "System 8159 8160\nCabinet 0 8153 8173\nRadio 8188 8191\nObject 8166 8171\n"},
        {false, 3, "System 8159 8160\nCabinet 8152 8158\nRadio 8188 8191\nObject 8166 8171\n"},
    };
    ASSERT_NE(Start(), nullptr);
    for (const Row& row : rows)
    {
        SetState(1);
        HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {4, 0, 'E'}});
        CabinetOfType(0, 10);
        // Copied out before the local IDB may be dropped, so that the station can hold it in both
        // cases.
        const idb_builder::Bytes image(global_IDB->GetImage(),
                                       global_IDB->GetImage() + global_IDB->GetIDB_Size());
        // As ConnectStation, without reading the station's IDB.
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        station.SetImage(image);
        stationTcp = std::make_unique<station_sim::TcpStation>(station);
        ASSERT_TRUE(stationTcp->Listening());
        stationRecord = velk_test::UseIpRoute(stationTcp->Port());
        kolm::SetAcceptedRadioUnitNames({});
        // Removes the terminal's IDB after the station has got its copy, then sets state 1 again
        // as the starting point for connecting.
        if (!row.localIdb)
        {
            DropIdb();
            SetState(1);
        }
        // Starts as an error, so the check for crNoError passes only if the connection really
        // wrote its outcome.
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(CObjectManager::GetApp()->ConnectKolm(&stationRecord, outcome, 0), srOK) << NewErrors();
        ASSERT_EQ(outcome, crNoError);
        ASSERT_EQ(int(global_state), row.state);
        ASSERT_NE(ShowObjectPage(), nullptr);
        EXPECT_EQ(Pages(), row.pages) << row.state;
        // Ends the connection so that the next row starts without a station.
        DisconnectStation();
    }
}

TEST_F(ObjectPageTest, ThePageLooksAsItsTemplateWithTheTreeTheSplitterAndTheList)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(0, 0, 800, 600);
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {4, 0, 'E'}, {4, 1, 'P'}});
    CabinetOfType(0, 10);
    CObject_View* page = ShowObjectPage();
    ASSERT_NE(page, nullptr);
    page->Tree().SelectItem(Item(page, "RU/Active"));
    page->UpdateWindow();
    // Lets pending layout and painting finish before the rectangles are measured and the image is
    // taken.
    QApplication::processEvents();
    // Inside the tree and the list (their field), the splitter's gap, the label's line.
    CRect tree;
    page->Tree().GetWindowRect(&tree);
    // The image has its origin at the page's client area, so the screen rectangles are converted
    // before points are taken from them.
    page->ScreenToClient(&tree);
    CRect list;
    page->List().GetWindowRect(&list);
    page->ScreenToClient(&list);
    // The points are derived from the measured controls, so they stay inside the intended areas if
    // the layout shifts: tree field, list field, one pixel into the splitter gap, and the label's
    // line.
    const std::vector<QPoint> samples = {QPoint(tree.left + 4, tree.bottom - 6),
                                         QPoint(list.right - 8, list.bottom - 8),
                                         QPoint(tree.right + 1, tree.CenterPoint().y), QPoint(2, 2)};
    EXPECT_IMAGE_GOLDEN(page->Grab(), "object_page.png", samples);
}

TEST_F(ObjectPageTest, TheTreeWidthComesFromTheSettingsAndASplitterDragIsStoredAtTheNextRebuild)
{
    for (const char* stored : {"", "200"})
    {
        // For the empty string nothing is stored, so the first page shows the default of 130 and
        // the second the stored 200.
        if (*stored != '\0')
            StoreWindowsValue(velk::constants::kObjectTreeWidth, stored);
        // The width is read when the page is constructed; no window is needed for it.
        CObject_View page;
        EXPECT_EQ(page.TreeWidth(), *stored == '\0' ? 130 : 200) << stored;
    }
    // Replaces the 200 left by the loop, so that the drag starts from a known width.
    StoreWindowsValue(velk::constants::kObjectTreeWidth, "130");
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(0, 0, 800, 600);
    Views()->SelectView(Views()->GetNoOfViews() - 1);
    CObject_View* page = Page();
    ASSERT_NE(page, nullptr);
    page->UpdateWindow();
    QApplication::processEvents();
    // The gap between the tree (10 + 130) and the list (130 + 12).
    const CPoint press(141, 100);
    SimulateMouse(*page, WM_MOUSEMOVE, press);
    ASSERT_TRUE(page->OnSplitter());
    // As with the bar's edge, the move and the release must be waiting before the button goes
    // down.
    QueueMouse(*page, WM_MOUSEMOVE, CPoint(press.x + 30, press.y), MK_LBUTTON);
    QueueMouse(*page, WM_LBUTTONUP, CPoint(press.x + 30, press.y));
    page->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    // 130 plus the 30 pixels dragged. The page has the new width at once, while the setting keeps
    // 130 until the rebuild.
    EXPECT_EQ(page->TreeWidth(), 160);
    EXPECT_EQ(WindowsValue(velk::constants::kObjectTreeWidth), "130");
    COperationManager::RebuildViews();
    EXPECT_EQ(WindowsValue(velk::constants::kObjectTreeWidth), "160");
}

TEST_F(ObjectPageTest, ARadioGroupUnitBefore35_0ShowsTheModelPrefixSettingWhenOneIsSet)
{
    CBaseObject unit("VAV", 3, 0, Velk_ObjectType(31));
    const StructRev before = oms_kolm_struct_rev_18_0;
    const StructRev from = oms_kolm_struct_rev_35_0;
    EXPECT_EQ(CObject_View::RowName(&unit, before), "VAV-3") << "unset: unchanged";
    StoreWindowsValue(velk::constants::kRadioUnitModelPrefix, "ABCD 12 ");
    // The setting replaces both the name and the dash, and the instance follows directly. The
    // space before the 3 is the last character of the stored value, so it must not be trimmed.
    EXPECT_EQ(CObject_View::RowName(&unit, before), "ABCD 12 3");
    // From revision 35.0 on the stored prefix has no effect, even though it is still set.
    EXPECT_EQ(CObject_View::RowName(&unit, from), "VAV-3");
}

TEST_F(ObjectPageTest, WithoutRadioUnitsThePageHidesPathObjectsWhileTheDialogListsThem)
{
    ASSERT_NE(Start(), nullptr);
    // A main unit and a cabinet alone, so no radio unit exists to which a path could lead.
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}});
    CabinetOfType(0, 10);
    CObjectManager::Get()->CreateObjects();
    for (const char* name : {"ANTENNA-1", "FEED_RXB-0", "EXTERNAL_RU-2"})
    {
        // The name is first shown to be one that needs a path at all. The same name then gives
        // opposite answers: the page does not find it, the selection dialog does.
        EXPECT_TRUE(velk::shell::IsPathCheckedName(name)) << name;
        EXPECT_EQ(velk::shell::ObjectPagePathCheck(name), velk::shell::PathCheck::kNotFound) << name;
        EXPECT_EQ(velk::shell::SelectionDialogPathCheck(name), velk::shell::PathCheck::kFound) << name;
    }
    // Near misses that are not checked for a path: "ANTENNA SECTOR-1" begins like "ANTENNA-1", so
    // the first word alone does not decide.
    for (const char* name : {"ANTENNA SECTOR-1", "CDU-0", "RUS_RUS_CPRI-1"})
        EXPECT_FALSE(velk::shell::IsPathCheckedName(name)) << name;
}

} // namespace
