// The add-node dialog over the hub-position rules: its form with and without cascading, where it
// opens, OK's state and checks, the cascading order it hands on, its own "All hub positions", and its
// keys.
#include "../../tests/hub_position_host.h"

#include "velk/dialogs/node/add_new_node_dialog.h"
#include "velk/resources/node_dialog_resources.h"

#include "platform/ui/controls.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <functional>

namespace
{

using hub_test::Choose;
using hub_test::HubPositionTest;
using hub_test::Items;
using hub_test::Selected;
using namespace velk::resources;

// Each test sets the site, the own node and the units through the hub-position fixture, runs the
// dialog through Run, and reads what was chosen from the dialog object after it has closed.
class AddNewNodeTest : public HubPositionTest
{
protected:
    // Runs the dialog bound to the node data; `script` drives it once it is initialised.
    INT_PTR Run(CAddNewNode_Dialog& dialog, std::function<void(velk::ui::CDialog&)> script)
    {
        // The node data must be bound and the script queued before DoModal, which does not return
        // until the dialog has ended. A script therefore has to press something that closes the
        // dialog, and the return value is the code it ended with.
        dialog.InitData(Data());
        velk::ui::ScriptDialog(std::move(script));
        return dialog.DoModal();
    }
};

// The two revisions lie on either side of 44:0, from which the IDB holds cascading orders. The
// list is the same in both; the form and the order handed on differ.
TEST_F(AddNewNodeTest, TheFormWithAndWithoutCascadingOpensOnA5OfItsCabinetType)
{
    // Cabinet type 50, one SHU: A2, A3, A5 to A7 and B1 recommended; the own node at A1 keeps B1.
    for (OMS_kolm_struct_rev_type rev : {oms_kolm_struct_rev_55_0, oms_kolm_struct_rev_43_0})
    {
        Site(ctKevoRUG, 1, rev);
        // Both passes share the fixture's node data, so it is emptied here. Otherwise the second
        // pass would start with what the first one left.
        node = {};
        Own(hpA1);
        CAddNewNode_Dialog dialog(0);
        const bool cascading = rev == oms_kolm_struct_rev_55_0;
        Run(dialog,
            [&](velk::ui::CDialog& d)
            {
                EXPECT_EQ(d.GetWindowText(), "New node");
                EXPECT_EQ(Items(d, IDC_HUB_ADDRESS),
                          (std::vector<std::string>{"A2", "A3", "A5", "A6", "A7"}));
                EXPECT_EQ(Selected(d, IDC_HUB_ADDRESS), "A5");
                EXPECT_GOLDEN(velk_test::DialogControlTable(d),
                              cascading ? "add_new_node.txt" : "add_new_node_below_cascading.txt");
                velk_test::ExpectTemplateGeometry(d);
                if (cascading)
                {
                    EXPECT_IMAGE_GOLDEN(d.Grab(), "add_new_node.png",
                                        velk::ui::test::SamplesOf({{65, 124, 50, 14}, {125, 124, 50, 14}}));
                }
                d.ClickDlgButton(IDOK);
            });
        EXPECT_EQ(dialog.GetResult(), 1);
        EXPECT_EQ(dialog.GetHubPosition().name, "A5");
        EXPECT_EQ(dialog.GetHubPosition().hdlcAddress, 244);
        // Zero means a node that has no order of its own at a revision with cascading, while -1
        // means that the revision has no orders at all. A5 takes no order, so 55:0 gives 0 and
        // 43:0 gives -1.
        EXPECT_EQ(dialog.GetCascadingOrder().value, cascading ? 0 : -1);
        // The names of a node added here, as the IDB keeps them.
        EXPECT_EQ(dialog.GetLogicalName(), "NOT AVAILABLE" + CString(' ', 255 - 13));
        // The 13 characters of the default name and 242 blanks make 255. The distinguished name
        // has the same length.
        EXPECT_EQ(dialog.GetFullDistinguishedName().GetLength(), 255);
    }
}

TEST_F(AddNewNodeTest, WithoutA5ToA7ItOpensOnTheFirstNameAndWithNoPositionOnlyCancelCloses)
{
    Site(ctKevoRUG, 1);
    Own(hpA1);
    // A position held by a unit is no longer offered. With A5 to A7 taken, A2 and A3 are left of
    // the five recommended ones, and the dialog falls back to the first of them.
    for (int hub : {hpA5, hpA6, hpA7})
        Unit(ftSCU, hub);
    {
        CAddNewNode_Dialog dialog(0);
        Run(dialog,
            [](velk::ui::CDialog& d)
            {
                EXPECT_EQ(Items(d, IDC_HUB_ADDRESS), (std::vector<std::string>{"A2", "A3"}));
                EXPECT_EQ(Selected(d, IDC_HUB_ADDRESS), "A2");
                d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_EQ(dialog.GetResult(), 2);
    }
    // These two units take the last positions on offer, so the next dialog opens with an empty
    // list. They are placed only now because the dialog above needed A2 and A3 free.
    for (int hub : {hpA2, hpA3})
        Unit(ftSCU, hub);
    CAddNewNode_Dialog dialog(0);
    EXPECT_EQ(Run(dialog,
                  [](velk::ui::CDialog& d)
                  {
                      EXPECT_TRUE(Items(d, IDC_HUB_ADDRESS).empty());
                      EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
                      // A press on the disabled button must have no effect: the result stays 0,
                      // its value while nothing has been decided. OK makes it 1 and Cancel 2.
                      d.ClickDlgButton(IDOK);
                      EXPECT_EQ(dynamic_cast<CAddNewNode_Dialog&>(d).GetResult(), 0) << "OK disabled";
                      d.ClickDlgButton(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(dialog.GetResult(), 2);
}

TEST_F(AddNewNodeTest, ACascadingOrderGoesWithEcXAndEcYOnlyAndTheNodeGetsZeroElsewhere)
{
    // SHU type 2: EC A, EC B, EC X and EC Y recommended; the own node at B1 (251) beside one at EC X
    // order 2 (250), which keeps EC A and EC B. Every position shown in the first run.
    Site(ctLafe, 1);
    Own(hpB1);
    External(hpECX, 2);
    // The constructor's argument is the starting state of "All hub positions". With 1 the list
    // also holds A4, which is not among the recommended positions and is chosen further down.
    CAddNewNode_Dialog dialog(1);
    std::vector<std::string> orders;
    std::string recommended;
    Run(dialog,
        [&](velk::ui::CDialog& d)
        {
            auto* box = d.GetDlgItem(IDC_CASCADING_ORDER);
            EXPECT_TRUE(box->IsWindowVisible());
            Choose(d, IDC_HUB_ADDRESS, "EC X");
            orders = Items(d, IDC_CASCADING_ORDER);
            recommended = Selected(d, IDC_CASCADING_ORDER);
            EXPECT_TRUE(box->IsWindowEnabled());
            // Order 5 is chosen only to be lost again. Were it kept when the hub changes, A4 would
            // leave the dialog with order 5 instead of 0.
            Choose(d, IDC_CASCADING_ORDER, "5");
            // Another hub forgets the order.
            Choose(d, IDC_HUB_ADDRESS, "A4");
            EXPECT_FALSE(box->IsWindowEnabled());
            EXPECT_EQ(Selected(d, IDC_CASCADING_ORDER), "");
            d.ClickDlgButton(IDOK);
        });
    // EC X 2 is taken; the first free order on EC X is 1 (252 is free of B1's 251).
    EXPECT_EQ(orders, (std::vector<std::string>{"1", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(recommended, "1");
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(dialog.GetHubPosition().name, "A4");
    EXPECT_EQ(dialog.GetCascadingOrder().value, 0);

    // With the flag at 0 only the recommended positions are offered. EC A and EC B drop out
    // because of the node at EC X order 2, but EC X itself stays, since a hub that takes orders
    // can hold several nodes.
    CAddNewNode_Dialog again(0);
    Run(again,
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(Items(d, IDC_HUB_ADDRESS), (std::vector<std::string>{"EC X", "EC Y"}));
            Choose(d, IDC_HUB_ADDRESS, "EC Y");
            // The orders are worked out for each hub: EC Y offers 2, which is taken on EC X, but
            // not 1, which EC X offers.
            EXPECT_EQ(Items(d, IDC_CASCADING_ORDER),
                      (std::vector<std::string>{"2", "3", "4", "5", "6", "7"}));
            Choose(d, IDC_CASCADING_ORDER, "4");
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(again.GetHubPosition().name, "EC Y");
    EXPECT_EQ(again.GetCascadingOrder().value, 4);
    EXPECT_EQ(again.GetCascadingOrder().name, "4");
}

TEST_F(AddNewNodeTest, ItsOwnAllHubPositionsWidensOnlyItsList)
{
    Site(ctKevoRUG, 1);
    Own(hpA1);
    all = 0;
    // The dialog starts from the flag of the node parameters dialog but has a check box of its
    // own. The test compares the list before and after a click on it, then makes sure that the
    // fixture's flag is still 0.
    CAddNewNode_Dialog dialog(all);
    std::size_t before = 0;
    std::size_t after = 0;
    Run(dialog,
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_ALL_HUB_POSITIONS_NEW_NODE), UINT(BST_UNCHECKED));
            before = Items(d, IDC_HUB_ADDRESS).size();
            d.ClickDlgButton(IDC_ALL_HUB_POSITIONS_NEW_NODE);
            after = Items(d, IDC_HUB_ADDRESS).size();
            // Refilling the list must not move the selection to the first name, which would be A2
            // in the recommended list.
            EXPECT_EQ(Selected(d, IDC_HUB_ADDRESS), "A5") << "still where this cabinet type starts";
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_GT(after, before);
    EXPECT_EQ(all, 0) << "the node parameters dialog's flag stays";
}

TEST_F(AddNewNodeTest, EscapeCancelsEnterPressesNothingAndBadNamesKeepItOpen)
{
    Site(ctKevoRUG, 1);
    Own(hpA1);
    std::vector<std::string> boxes;
    // The one message box this test expects is answered by the script support and its text kept in
    // the vector; a real box would wait for a user.
    velk::ui::NoteMessageBoxes(boxes, 1);
    CAddNewNode_Dialog dialog(0);
    EXPECT_EQ(Run(dialog,
                  [](velk::ui::CDialog& d)
                  {
                      velk::ui::CWnd& hubs = *d.GetDlgItem(IDC_HUB_ADDRESS);
                      // Enter in a dialog normally presses the default button. Here the result
                      // must still be 0 afterwards, so neither OK nor Cancel was carried out.
                      velk::ui::SimulateKey(hubs, VK_RETURN);
                      EXPECT_EQ(dynamic_cast<CAddNewNode_Dialog&>(d).GetResult(), 0);
                      // A name the IDB cannot hold: the dialog says which characters it takes.
                      d.SetDlgItemText(IDC_NEW_NODE_LOGICAL_NAME, "node@1");
                      d.ClickDlgButton(IDOK);
                      EXPECT_EQ(dynamic_cast<CAddNewNode_Dialog&>(d).GetResult(), 0);
                      // Escape comes last because it ends the dialog. The steps before it rely on
                      // the dialog still being open, also after the refused name.
                      velk::ui::SimulateKey(hubs, VK_ESCAPE);
                  }),
              IDCANCEL);
    EXPECT_EQ(dialog.GetResult(), 2);
    // The count is asserted, not just expected, because the next line reads the first text and
    // must not run on an empty vector.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Invalid Logical Name text.\r\nValid characters are: \r\n"
                        "space ! # $ % & ' ( ) * + , - . / 0-9 : ; < = > ? a-z _");
}

// A node page inside its dialog: Escape asks the dialog under it to close, Enter presses nothing.
const velk::ui::DialogControl kPageControls[] = {
    {7065, velk::ui::ControlKind::kComboBox, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_TABSTOP, 4, 4,
     60, 50},
};
const velk::ui::DialogTemplate kPage = {9990, "", "MS Shell Dlg", 8, WS_CHILD | WS_VISIBLE,
                                        80,   30, kPageControls};
const velk::ui::DialogTemplate kHolder = {
    9991, "Node parameters", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, 100, 60, {}};

// Stands in for the node parameters dialog. Both handlers only count and do not call the base
// class, so the window survives a close request and the test can still look at the page
// afterwards.
struct HolderDialog : velk::ui::CDialog
{
    HolderDialog() : CDialog(kHolder) {}
    int closes = 0;
    int oks = 0;
    void OnClose() override { ++closes; }
    void OnOK() override { ++oks; }
};

struct NodePage : Hub_Position
{
    // The form is set in the constructor because Create builds the window from it. The two
    // overrides are empty, as the test needs only the key handling of the base class.
    explicit NodePage(velk::ui::CWnd* parent) : Hub_Position(0, parent) { m_template = &kPage; }
    void ResetHubPosition() override {}
    void Update(BYTE) override {}
};

TEST_F(HubPositionTest, APageSendsEscapeToTheDialogItSitsInAndEatsEnter)
{
    HolderDialog holder;
    ASSERT_TRUE(holder.Create());
    NodePage page(&holder);
    ASSERT_TRUE(page.Create(&holder));
    velk::ui::CWnd& box = *page.GetDlgItem(7065);
    velk::ui::SimulateKey(box, VK_RETURN);
    // The request to the holder may arrive as a posted message, so the queue is emptied before the
    // counters are read. After Enter this also makes a late OK or close show up.
    velk::PumpWaitingMessages();
    EXPECT_EQ(holder.oks, 0);
    EXPECT_EQ(holder.closes, 0);
    velk::ui::SimulateKey(box, VK_ESCAPE);
    velk::PumpWaitingMessages();
    EXPECT_EQ(holder.closes, 1) << "the dialog decides; the page stays";
    EXPECT_NE(page.GetSafeHwnd(), nullptr);
    // The page is a child window of the holder and is destroyed first, while its parent still
    // exists.
    page.DestroyWindow();
    holder.DestroyWindow();
}

} // namespace
