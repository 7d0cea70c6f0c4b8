// The node parameters dialog from the station object's menu: its entry, its form and pages by revision
// and role (tables and a picture of each tab), the pages on the tab control's display area, the keys
// of the pages, OK with an undefined hub position, Reset and help.
#include "../../tests/hub_position_host.h"
#include "node_parameters_fixture.h"

#include "velk/resources/node_dialog_resources.h"

#include "platform/ui/controls.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <string>

namespace
{

using namespace velk::resources;
using hub_test::Choose;
using hub_test::Items;
using hub_test::Selected;
using node_test::NodeParametersTest;
using node_test::PageOf;
using node_test::Shown;

// Clicks the middle of a tab, so the page changes the way it does for a user, through the tab
// control's own mouse handling. A failed assertion leaves only this helper, and the calling test
// goes on.
void ClickTab(velk::ui::CDialog& d, int tab)
{
    CNodeParameterTabCtrl& tabs = Shown(d).Tabs();
    RECT place{};
    ASSERT_TRUE(tabs.GetItemRect(tab, &place));
    velk::ui::SimulateClick(tabs,
                            velk::ui::CPoint((place.left + place.right) / 2, (place.top + place.bottom) / 2));
}

using NodeDialogTest = NodeParametersTest;

TEST_F(NodeDialogTest, TheEntryStandsOnTheNewerFamilyOnly)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    COperationManager::Get()->Update();
    EXPECT_EQ(EntryOf(kolm, ID_DEFINE_NODE_PARAMETERS), "E2");
    // Station creates a new operation manager, so the one from the first station is deleted before
    // the second is set up.
    delete COperationManager::Get();
    Station(9, oms_kolm_struct_rev_50_0);
    COperationManager::Get()->Update();
    EXPECT_EQ(EntryOf(kolm, ID_DEFINE_NODE_PARAMETERS), "-");
}

TEST_F(NodeDialogTest, TheFormAndItsPagesByRevisionAndRole)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        const char* name;
        DWORD control;
        // Connected to a station without node control: role and positions stay as they are.
        bool connected = false;
    };
    // The revisions come in pairs around a change: 32:0 is the first with room for unit positions
    // and 44:0 the first with cascading orders. At 50:0 both roles are shown, each disconnected
    // and connected.
    const Case cases[] = {
        {oms_kolm_struct_rev_31_0, "176", 1},       {oms_kolm_struct_rev_32_0, "177", 1},
        {oms_kolm_struct_rev_43_0, "188", 1},       {oms_kolm_struct_rev_44_0, "189", 1},
        {oms_kolm_struct_rev_50_0, "195", 1},       {oms_kolm_struct_rev_50_0, "195", 0},
        {oms_kolm_struct_rev_50_0, "195", 1, true}, {oms_kolm_struct_rev_50_0, "195", 0, true},
    };
    std::string forms;
    for (const Case& c : cases)
    {
        // The order matters: the connection to the last station is closed first, then its
        // operation manager is deleted, and only then does Station build the next one.
        DisconnectStation();
        delete COperationManager::Get();
        Station(ctKevoRUG, c.rev, {{int(ftSCU), 0, 'E'}});
        Node(c.control, hpECX, 252, {{hpA2, 250}}, 1, {0});
        UnitPositions({{DWORD(hpA5), ftSCU, 0}});
        if (c.connected)
        {
            // Connected uses fatal assertions, which by themselves leave only that function. The
            // wrapper ends the test too, so no form is recorded for a station that failed to
            // connect.
            ASSERT_NO_FATAL_FAILURE(Connected({}));
        }
        Open(
            [&](velk::ui::CDialog& d)
            {
                forms += std::string("== revision ") + c.name +
                         (c.control ? ", controller" : ", not controller") +
                         (c.connected ? ", connected without node control" : "") + ", " +
                         std::to_string(Shown(d).Tabs().GetItemCount()) + " tabs\n" +
                         velk_test::DialogControlTable(d);
                velk_test::ExpectTemplateGeometry(d);
                for (int tab = 0; tab < Shown(d).Tabs().GetItemCount(); ++tab)
                {
                    ClickTab(d, tab);
                    EXPECT_EQ(Shown(d).Tabs().GetCurrentPage(), tab);
                    // The page is found by adding the tab's index to the first template number, so
                    // the three forms must keep consecutive numbers in tab order. The
                    // support-system page, form 6105, is at index 2, which puts the own page at
                    // 6103.
                    forms += "-- " + std::string(Shown(d).Tabs().GetItemText(tab).GetString()) + "\n" +
                             velk_test::DialogControlTable(PageOf(d, UINT(IDD_OWN_HUB_POSITION + tab)));
                }
                d.ClickDlgButton(IDCANCEL);
            });
    }
    // All cases go into one text that is compared once at the end, so a difference shows up under
    // the heading of its revision and role.
    EXPECT_GOLDEN(forms, "define_node_parameters_forms.txt");
}

TEST_F(NodeDialogTest, EachPageFillsTheTabsDisplayAreaAndLooksAsItsForm)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0, {{int(ftSCU), 0, 'E'}});
    Node(1, hpECX, 252, {{hpECX, 250}}, 1, {2});
    UnitPositions({{DWORD(hpA5), ftSCU, 0}});
    Open(
        [&](velk::ui::CDialog& d)
        {
            CNodeParameterTabCtrl& tabs = Shown(d).Tabs();
            velk::ui::CRect area;
            tabs.GetClientRect(&area);
            // With FALSE, AdjustRect turns the control's whole rectangle into the display area
            // below the tabs. The result is still relative to the tab control.
            tabs.AdjustRect(FALSE, &area);
            velk::ui::CRect placed;
            tabs.GetWindowRect(&placed);
            d.ScreenToClient(&placed);
            // Moves the area into the dialog's coordinates, in which the pages are measured below.
            // For example, an area starting at (4, 24) in a control placed at (10, 20) starts at
            // (14, 44) in the dialog.
            area.OffsetRect(placed.left, placed.top);
            const char* pictures[] = {"define_node_parameters_gsm_node.png",
                                      "define_node_parameters_external_nodes.png",
                                      "define_node_parameters_support_system.png"};
            for (int tab = 0; tab < 3; ++tab)
            {
                ClickTab(d, tab);
                // All three pages are checked for each tab, the hidden ones too: each must already
                // have its place, and only the one belonging to the clicked tab may be visible.
                for (int page = 0; page < 3; ++page)
                {
                    Hub_Position& shown = PageOf(d, UINT(IDD_OWN_HUB_POSITION + page));
                    velk::ui::CRect rect;
                    shown.GetWindowRect(&rect);
                    d.ScreenToClient(&rect);
                    EXPECT_EQ(rect, area) << page;
                    EXPECT_EQ(shown.IsWindowVisible() != FALSE, page == tab) << tab << " " << page;
                }
                EXPECT_IMAGE_GOLDEN(d.Grab(), pictures[tab],
                                    velk::ui::test::SamplesOf({{129, 214, 50, 14}, {243, 214, 50, 14}}));
            }
            d.ClickDlgButton(IDCANCEL);
        });
}

TEST_F(NodeDialogTest, APageSwallowsEnterAndItsEscapeClosesTheDialog)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    Node(1, hpECX, 252);
    // Starts as false, so the test also fails when the dialog never opens and the script does not
    // run.
    bool openAfterEnter = false;
    Open(
        [&](velk::ui::CDialog& d)
        {
            Hub_Position& page = PageOf(d, IDD_OWN_HUB_POSITION);
            velk::ui::SimulateKey(*page.GetDlgItem(IDC_OWN_LOGICAL_NAME), VK_RETURN);
            openAfterEnter = d.IsModalLoopRunning() && !Shown(d).IsStoreSet();
            // No Cancel follows, because Escape itself has to end the dialog. If the page kept the
            // key, the modal loop would go on.
            velk::ui::SimulateKey(*page.GetDlgItem(IDC_OWN_LOGICAL_NAME), VK_ESCAPE);
        });
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(app->GetStructRev(), kSharedCabinetStructRev);
}

TEST_F(NodeDialogTest, OkWithoutAHubPositionAsksAControllerAndStopsAnyOtherNode)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    struct Case
    {
        DWORD control;
        std::vector<int> answers;
        std::vector<std::string> texts;
        bool stored;
    };
    const std::string question = "Hub position is undefined.\r\nDo you want to define it ? ";
    // A controller is asked on each OK: Yes returns to the dialog and No stores without a
    // position. Any other node gets a plain message and cannot store.
    const Case cases[] = {
        {1, {IDYES, IDNO}, {question, question}, true},
        {0, {IDOK}, {"Hub position must be defined."}, false},
    };
    for (const Case& c : cases)
    {
        // Writes the node afresh for each case, since the first case ends by storing into the same
        // IDB.
        Node(c.control, hpNA, 0);
        std::vector<std::string> texts;
        std::vector<bool> open;
        velk::ui::NoteMessageBoxes(texts, int(c.answers.size()), c.answers);
        Open(
            [&](velk::ui::CDialog& d)
            {
                // One press of OK belongs to each prepared answer. The state is noted after every
                // press: open means that the modal loop runs and no store was asked for.
                for (std::size_t i = 0; i < c.answers.size(); ++i)
                {
                    d.ClickDlgButton(IDOK);
                    open.push_back(d.IsModalLoopRunning() && !Shown(d).IsStoreSet());
                }
                // The refused node leaves the dialog open, and Open returns only once it is
                // closed. After a store this step is skipped.
                if (d.IsModalLoopRunning())
                    d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_EQ(texts, c.texts) << c.control;
        // Without this check front and back would be read from an empty vector if the script never
        // ran. With a single answer both are the same entry, so the second case expects true
        // twice.
        ASSERT_EQ(open.size(), c.answers.size()) << "the dialog opened";
        EXPECT_TRUE(open.front()) << "Yes, or the message, keeps the dialog open";
        EXPECT_EQ(open.back(), !c.stored);
    }
}

TEST_F(NodeDialogTest, ConnectedToAStationWithoutNodeControlOkStoresAtOnce)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    Node(0, hpNA, 0);
    // An empty capability list makes the station one without node control. The position is
    // undefined and the role is not controller, which would stop OK if the station were not
    // connected.
    ASSERT_NO_FATAL_FAILURE(Connected({}));
    const std::size_t before = station.Elements().size();
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1);
    bool closed = false;
    Open(
        [&](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDOK);
            closed = Shown(d).IsStoreSet();
        });
    EXPECT_TRUE(closed) << "no question about the undefined hub position";
    // The streamed text is evaluated only when the expectation fails, and then the vector holds at
    // least one entry, so reading the first one is valid.
    EXPECT_TRUE(texts.empty()) << texts.front();
    EXPECT_GT(station.Elements().size(), before) << "stored in the station";
}

TEST_F(NodeDialogTest, ResetBringsBackWhatWasReadButNotAllHubPositionsNorTheIdentifier)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    Node(0, hpA1, 252);
    Kolm_SharedCabinetParameters shared{"CAB 1"};
    ASSERT_EQ(kolm->SetKolm_SharedCabinetParameters(shared), srOK);
    std::string hubAfterReset;
    std::string nameAfterReset;
    // Neither role has the value 9, so the comparison with 0 below cannot succeed unless the
    // script really read the role.
    DWORD controlAfterReset = 9;
    UINT allAfterReset = 0;
    std::string identifierAfterReset;
    Open(
        [&](velk::ui::CDialog& d)
        {
            Hub_Position& own = PageOf(d, IDD_OWN_HUB_POSITION);
            // A DUG with RUG shares no cabinet: the box is empty and closed.
            EXPECT_FALSE(own.GetDlgItem(IDC_SHARED_CABINET_ID)->IsWindowEnabled());
            Choose(own, IDC_OWN_HUB_POSITION, "A2");
            own.SetDlgItemText(IDC_OWN_LOGICAL_NAME, "OTHER");
            own.SetDlgItemText(IDC_SHARED_CABINET_ID, "CAB 2");
            d.CheckDlgButton(IDC_ALL_HUB_POSITIONS, BST_CHECKED);
            // CheckDlgButton changes the mark but sends no notification. The click message is sent
            // by hand so that the dialog reacts to the new state as it would to a user.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALL_HUB_POSITIONS, BN_CLICKED),
                          LPARAM(d.GetDlgItem(IDC_ALL_HUB_POSITIONS)->GetSafeHwnd()));
            own.CheckDlgButton(IDC_SUPPORT_SYSTEM_TRUE, BST_CHECKED);
            // Setting one radio button from code does not clear the other, so both are set before
            // the click is reported.
            own.CheckDlgButton(IDC_SUPPORT_SYSTEM_FALSE, BST_UNCHECKED);
            own.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SUPPORT_SYSTEM_TRUE, BN_CLICKED),
                            LPARAM(own.GetDlgItem(IDC_SUPPORT_SYSTEM_TRUE)->GetSafeHwnd()));
            // By now the position, name, role, flag and identifier all differ from what was read,
            // so each check below shows whether Reset touched that value.
            d.ClickDlgButton(IDC_NODE_RESET);
            hubAfterReset = Selected(own, IDC_OWN_HUB_POSITION);
            nameAfterReset = own.GetDlgItemText(IDC_OWN_LOGICAL_NAME).GetString();
            controlAfterReset = Shown(d).NodeControl().m_supportSystemControl;
            allAfterReset = d.IsDlgButtonChecked(IDC_ALL_HUB_POSITIONS);
            identifierAfterReset = Shown(d).SharedCabinetParameters().identifier.GetString();
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(hubAfterReset, "A1");
    EXPECT_EQ(nameAfterReset, "OWN NODE");
    EXPECT_EQ(controlAfterReset, 0u);
    EXPECT_EQ(allAfterReset, UINT(BST_CHECKED)) << "not reset";
    EXPECT_EQ(identifierAfterReset, "CAB 2") << "what the box held as the node became controller, not reset";
}

TEST_F(NodeDialogTest, HelpGivesTheGroupsContextsOnThePagesAndF1TheDialogs)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    Node(1, hpECX, 252);
    const std::vector<std::string> opened = HelpOpened(
        {"137164.html", "72622.html", "72565.html", "72554.html", "72575.html", "72670.html"},
        [&]
        {
            Open(
                [&](velk::ui::CDialog& d)
                {
                    // The first number is the page that receives the request, with 0 for the
                    // dialog itself. The order is that of the list expected at the end, where the
                    // two hub-position controls lead to the same page.
                    const std::pair<UINT, int> asked[] = {
                        {IDD_EXTERNAL_HUB_POSITION, IDC_DELETE_NODE},
                        {IDD_OWN_HUB_POSITION, IDC_OWN_LOGICAL_NAME},
                        {IDD_OWN_HUB_POSITION, IDC_OWN_HUB_POSITION},
                        {IDD_EXTERNAL_HUB_POSITION, IDC_EXTERNAL_HUB_LABEL},
                        {IDD_OWN_HUB_POSITION, IDC_SUPPORT_SYSTEM_FALSE},
                        {0, IDC_ALL_HUB_POSITIONS},
                        {0, IDOK},
                    };
                    for (const auto& [page, control] : asked)
                    {
                        // WM_HELP carries a pointer to this structure. A local variable is enough,
                        // because SendMessage returns only after the request has been handled.
                        HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, control, nullptr, 0, {}};
                        velk::ui::CWnd& to = page != 0 ? static_cast<velk::ui::CWnd&>(PageOf(d, page)) : d;
                        to.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
                    }
                    // The same field gave 72565.html when asked through WM_HELP with its number.
                    // The F1 key pressed in it opens the dialog's own page, 137164.html, as the
                    // request for OK does.
                    velk::ui::SimulateKey(*PageOf(d, IDD_OWN_HUB_POSITION).GetDlgItem(IDC_OWN_LOGICAL_NAME),
                                          VK_F1);
                    d.ClickDlgButton(IDCANCEL);
                });
        });
    EXPECT_EQ(opened, (std::vector<std::string>{"72622.html", "72565.html", "72554.html", "72554.html",
                                                "72575.html", "72670.html", "137164.html", "137164.html"}));
}

} // namespace
