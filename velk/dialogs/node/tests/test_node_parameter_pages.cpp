// The node parameters dialog's pages at work: what choosing the controller role removes, adding,
// moving and removing external nodes with the limits of "Add node", the names typed on the own page,
// and the support-system page's defaults for a controller without positions.
#include "../../tests/hub_position_host.h"
#include "node_parameters_fixture.h"

#include "velk/resources/node_dialog_resources.h"

#include "platform/ui/controls.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_script.h"
#include "ui_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using hub_test::Choose;
using node_test::ExternalNode;
using node_test::NodeParametersTest;
using node_test::PageOf;
using node_test::Shown;

// The handler runs inside SendMessage, so its effects can be read as soon as Click returns. It
// doesn't alter any check mark, so a caller that needs one sets it first.
void Click(velk::ui::CDialog& page, int id)
{
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(page.GetDlgItem(id)->GetSafeHwnd()));
}

// The role chosen on the own page as a click does it.
void Role(velk::ui::CDialog& d, bool controller)
{
    // Both radio buttons are set by hand before the message, because a sent BN_CLICKED notifies
    // the page but moves no check mark. The handler then finds the pair in the state a real click
    // would leave.
    Hub_Position& own = PageOf(d, IDD_OWN_HUB_POSITION);
    own.CheckDlgButton(IDC_SUPPORT_SYSTEM_TRUE, controller ? BST_CHECKED : BST_UNCHECKED);
    own.CheckDlgButton(IDC_SUPPORT_SYSTEM_FALSE, controller ? BST_UNCHECKED : BST_CHECKED);
    Click(own, controller ? IDC_SUPPORT_SYSTEM_TRUE : IDC_SUPPORT_SYSTEM_FALSE);
}

// Reads the rows as the user sees them, so the tests can compare the display apart from the stored
// record. A control that is missing or no list box gives an empty vector.
std::vector<std::string> ListLines(velk::ui::CDialog& page, int id)
{
    auto* list = dynamic_cast<velk::ui::CListBox*>(page.GetDlgItem(id));
    std::vector<std::string> lines;
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
    {
        CString line;
        list->GetText(i, line);
        lines.emplace_back(line.GetString());
    }
    return lines;
}

// Takes the positions from the record, not from the page. The loop stops at the smaller of the
// stated count and the array size, so a count larger than the array reads nothing beyond its end.
std::vector<int> Hubs(const Kolm_NodeControl& node)
{
    std::vector<int> hubs;
    for (DWORD i = 0; i < node.m_noOfExternalNodes && INT_PTR(i) < node.m_externalNodes.GetSize(); ++i)
        hubs.push_back(int(node.m_externalNodes[i].hubPosition));
    return hubs;
}

using NodePagesTest = NodeParametersTest;

// Each case starts with the externals in place, chooses the non-controller role, then the
// controller role, and compares what is left in the record and in the list. In the first case the
// own node has address 252, so the external at EC X with 252 goes and A2 with 250 stays.
TEST_F(NodePagesTest, BecomingControllerRemovesTheNodesThatCannotStandBesideTheOwnNode)
{
    struct Case
    {
        const char* name;
        OMS_kolm_struct_rev_type rev;
        int hub;
        int address;
        DWORD order;
        std::vector<ExternalNode> externals;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"same address, below cascading",
         oms_kolm_struct_rev_43_0,
         hpA1,
         252,
         0,
         {{hpECX, 252}, {hpA2, 250}},
         {hpA2}},
        {"same address", oms_kolm_struct_rev_50_0, hpA1, 252, 0, {{hpECX, 252}, {hpA2, 250}}, {hpA2}},
        {"own node at EC X order 0", oms_kolm_struct_rev_50_0, hpECX, 252, 0, {{hpA2, 250}, {hpA3, 248}}, {}},
        {"node at EC Y order 0", oms_kolm_struct_rev_50_0, hpA2, 250, 0, {{hpA3, 248}, {hpECY, 252}}, {}},
        {"exclusive positions", oms_kolm_struct_rev_50_0, hpECX, 250, 2, {{hpECA, 0}, {hpA3, 248}}, {hpA3}},
    };
    for (const Case& c : cases)
    {
        // The cases differ in structure revision, so the manager of the case before is deleted
        // ahead of the new Station call.
        delete COperationManager::Get();
        Station(ctKevoRUG, c.rev);
        std::vector<DWORD> orders;
        // Each external gets the cascading order that the dialog itself calculates for its
        // position and address, so the starting record agrees with the dialog's own rule. Only the
        // own node's order is set by the case.
        for (const ExternalNode& external : c.externals)
            orders.push_back(
                DWORD(CDefineNodeParametersDialog::CalcCascadingOrder(external.hub, external.address)));
        Node(1, c.hub, c.address, c.externals, c.order, orders);
        std::vector<int> left;
        std::size_t lines = 0;
        // Starts at a value no case expects: if the script never ran, the check for 0 lines would
        // fail instead of passing by accident.
        std::size_t linesWhileFalse = 9;
        Open(
            [&](velk::ui::CDialog& d)
            {
                // Choosing the other role first makes the following choice a real change, and
                // shows that the list is empty while the node is no controller.
                Role(d, false);
                linesWhileFalse = ListLines(PageOf(d, IDD_EXTERNAL_HUB_POSITION), IDC_EXTERNAL_NODES).size();
                Role(d, true);
                // Taken from the dialog's working record before Cancel, since a cancelled dialog
                // is not the place to look for stored nodes.
                left = Hubs(Shown(d).NodeControl());
                lines = ListLines(PageOf(d, IDD_EXTERNAL_HUB_POSITION), IDC_EXTERNAL_NODES).size();
                d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_EQ(lines, c.left.size()) << c.name;
        EXPECT_EQ(linesWhileFalse, 0u) << c.name;
    }
}

// Runs add, move and remove on one open dialog and notes the list after each step, so every step
// builds on the one before: A2, then A2 and A5, then A3 and A5, then A5 alone.
TEST_F(NodePagesTest, ExternalNodesAreAddedMovedAndRemovedInARow)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    Node(1, hpA1, 252, {{hpA2, 250}}, 0, {0});
    std::vector<std::vector<std::string>> seen;
    std::string movedName;
    Open(
        [&](velk::ui::CDialog& d)
        {
            Hub_Position& external = PageOf(d, IDD_EXTERNAL_HUB_POSITION);
            seen.push_back(ListLines(external, IDC_EXTERNAL_NODES));
            // The answer to the add dialog is handed over before the click that opens it, as the
            // next line after the click already reads the new list.
            velk::ui::ScriptDialog([](velk::ui::CDialog& add) { add.ClickDlgButton(IDOK); });
            Click(external, IDC_ADD_NODE);
            seen.push_back(ListLines(external, IDC_EXTERNAL_NODES));
            // The first node moves: the station has not told its name at the new position.
            auto* list = dynamic_cast<velk::ui::CListBox*>(external.GetDlgItem(IDC_EXTERNAL_NODES));
            // Selecting a row from code sends no LBN_SELCHANGE, so the test sends it; the page has
            // to know which node the position chosen next belongs to.
            list->SetCurSel(0);
            external.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXTERNAL_NODES, LBN_SELCHANGE), 0);
            Choose(external, IDC_EXTERNAL_HUB_POSITION, "A3");
            movedName = external.GetDlgItemText(IDC_EXTERNAL_LOGICAL_NAME).GetString();
            seen.push_back(ListLines(external, IDC_EXTERNAL_NODES));
            // The moved node is still the selected one, so this removes A3 and leaves the added
            // A5.
            Click(external, IDC_DELETE_NODE);
            seen.push_back(ListLines(external, IDC_EXTERNAL_NODES));
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(
        seen,
        (std::vector<std::vector<std::string>>{
            {"Hub pos:A2, LN:EXT, FDN:EXT FULL"},
            {"Hub pos:A2, LN:EXT, FDN:EXT FULL", "Hub pos:A5, LN:NOT AVAILABLE, FDN:NOT AVAILABLE"},
            {"Hub pos:A3, LN:NOT AVAILABLE, FDN:EXT FULL", "Hub pos:A5, LN:NOT AVAILABLE, FDN:NOT AVAILABLE"},
            {"Hub pos:A5, LN:NOT AVAILABLE, FDN:NOT AVAILABLE"},
        }));
    EXPECT_EQ(movedName, "NOT AVAILABLE");
    const Kolm_NodeControl stored = StoredNode();
    EXPECT_EQ(Hubs(stored), (std::vector<int>{hpA5}));
    // The list shows the 13 characters of "NOT AVAILABLE", while the stored name is filled up to
    // 255.
    EXPECT_EQ(stored.m_externalNodes[0].logicalName.GetLength(), 255);
}

// Two separate limits stop "Add node". Seven externals reach the maximum; in the second case there
// are only six, so the count would allow another, but they hold every recommended position that
// the own node leaves.
TEST_F(NodePagesTest, AddNodeStopsAtSevenNodesAndWithoutARecommendedPosition)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    struct Case
    {
        std::vector<ExternalNode> externals;
        const char* message;
    };
    const Case cases[] = {
        {{{hpA2, 250}, {hpA3, 248}, {hpA4, 246}, {hpA5, 244}, {hpA6, 242}, {hpA7, 240}, {hpB2, 249}},
         "Maximum number of external nodes is 7."},
        // Cabinet type 50 with no SHU recommends A2, A3, A5 to A7 and B1; A1 is the own node's.
        {{{hpA2, 250}, {hpA3, 248}, {hpA5, 244}, {hpA6, 242}, {hpA7, 240}, {hpB1, 251}},
         "No more recommended hub position."},
    };
    for (const Case& c : cases)
    {
        // One order per external is passed, all 0, so the vector has to be as long as the list of
        // externals.
        Node(1, hpA1, 252, c.externals, 0, std::vector<DWORD>(c.externals.size(), 0));
        std::vector<std::string> texts;
        std::size_t lines = 0;
        Open(
            [&](velk::ui::CDialog& d)
            {
                // With the box cleared only recommended positions are offered. Without this the
                // second case could still find a free position and show no message.
                d.CheckDlgButton(IDC_ALL_HUB_POSITIONS, BST_UNCHECKED);
                Click(d, IDC_ALL_HUB_POSITIONS);
                // The message box is caught from here on, so this must come before the click that
                // raises it.
                velk::ui::NoteMessageBoxes(texts, 1);
                Click(PageOf(d, IDD_EXTERNAL_HUB_POSITION), IDC_ADD_NODE);
                lines = ListLines(PageOf(d, IDD_EXTERNAL_HUB_POSITION), IDC_EXTERNAL_NODES).size();
                d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_EQ(texts, (std::vector<std::string>{c.message}));
        // A refused add leaves the list as it was.
        EXPECT_EQ(lines, c.externals.size());
    }
}

// Only the logical name is typed. The full name is left alone and must come back padded with its
// old text, which shows that storing one name doesn't disturb the other.
TEST_F(NodePagesTest, TypedNamesAreStoredPadded)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    Node(1, hpA1, 252);
    Open(
        [&](velk::ui::CDialog& d)
        {
            Hub_Position& own = PageOf(d, IDD_OWN_HUB_POSITION);
            own.SetDlgItemText(IDC_OWN_LOGICAL_NAME, "NEW");
            d.ClickDlgButton(IDOK);
        });
    const Kolm_NodeControl stored = StoredNode();
    EXPECT_EQ(stored.m_logicalName, PaddedText("NEW", kNodeNameWidth));
    EXPECT_EQ(stored.m_fullDistinguishedName, PaddedText("OWN FULL NAME", kNodeNameWidth));
}

// Opening the dialog is enough to create the defaults. The lines are collected while the page
// exists, and the record is read back after Cancel to show that the defaults don't depend on OK.
TEST_F(NodePagesTest, AControllerWithoutUnitPositionsGetsTheDefaults)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0,
            {{int(ftPSU), 0, 'E'}, {int(ftPDU), 0, 'E'}, {int(ftBFU), 0, 'E'}, {int(ftSCU), 0, 'E'}});
    Node(1, hpA1, 252);
    std::vector<std::string> lines;
    Open(
        [&](velk::ui::CDialog& d)
        {
            lines = ListLines(PageOf(d, IDD_SUPPORT_SYSTEM_HUB_POSITION), IDC_SUPPORT_SYSTEM_UNITS);
            d.ClickDlgButton(IDCANCEL);
        });
    SSHWU_HubPosition positions;
    // An assertion that ends the test, because the counts compared below mean nothing if the read
    // failed.
    ASSERT_EQ(kolm->GetKolm_SSHWUHubPosition(positions), srOK);
    EXPECT_GT(positions.numberOfEntries, 0u) << "written into the IDB, although the dialog was cancelled";
    EXPECT_EQ(lines.size(), std::size_t(positions.numberOfEntries)) << "and shown";
}

} // namespace
