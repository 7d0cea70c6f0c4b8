// The node parameters dialog's automation entry: the values it refuses and the message it collects,
// the run style that stores nothing, and a window run that keeps what the automation does not carry.
#include "node_parameters_fixture.h"

#include "velk/operation/automation_dispatch.h"

#include "platform/ui/ui_script.h"

#include <cstring>
#include <string>

namespace
{

using node_test::NodeDialog;
using node_test::NodeParametersTest;

// Count and list are given separately so that a case can make them disagree, as with a count of 8
// and two positions. The list has to fit the block's array; entries beyond it keep the values the
// block starts with.
VelkDefineNodeParameters_Run Values(short control, int hub, const char* name, int count,
                                    std::initializer_list<int> externals)
{
    VelkDefineNodeParameters_Run values;
    values.supportSystemControl = control;
    values.hubPositionGSM_Node = hub;
    // strncpy fills the rest of the field with zeros after a short name, and writes no closing
    // zero when the name takes up the whole width.
    std::strncpy(values.logicalName, name, sizeof values.logicalName);
    values.noOfExternalNodes = count;
    int i = 0;
    for (int external : externals)
        values.hubPositionExtNode[i++] = external;
    return values;
}

// SetMacroParameters gathers all refusals into one message, the logical name before the hub
// positions, and returns true only when there is nothing to report.
TEST_F(NodeParametersTest, TheAutomationValuesAreCheckedAndEachRefusalNamed)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    Node(1, hpECX, 252);
    const std::string tail = "\r\nDefault values from the IDB will be used.\r\n";
    struct Case
    {
        VelkDefineNodeParameters_Run values;
        std::string message;
    };
    // External nodes are numbered from 0 in the message: of A2 and 99 the second is refused as
    // node 1, while a lone 77 is node 0. The quotation mark makes the name invalid, and hpNA is
    // refused like a number out of range.
    const Case cases[] = {
        {Values(1, hpA1, "NODE", 0, {}), ""},
        // Past seven the external positions are not looked at.
        {Values(1, hpA1, "NODE", 8, {99, 99}), "Number of external nodes is not valid.\r\n" + tail},
        {Values(1, hpA1, "NODE", -1, {}), "Number of external nodes is not valid.\r\n" + tail},
        {Values(1, hpA1, "NODE", 2, {hpA2, 99}), "Hub position for external node 1 is not valid.\r\n" + tail},
        {Values(1, 26, "NO\"DE", 0, {}),
         "Logical name is not valid.\r\nHub position is not valid.\r\n" + tail},
        {Values(1, hpNA, "NODE", 1, {77}),
         "Hub position is not valid.\r\nHub position for external node 0 is not valid.\r\n" + tail},
    };
    for (const Case& c : cases)
    {
        // Each case gets a new dialog read from the IDB, so values accepted in one case cannot
        // hide a refusal in the next.
        NodeDialog dialog(kolm);
        ASSERT_TRUE(dialog.ReadFromIDB());
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1);
        EXPECT_EQ(dialog.SetMacroParameters(c.values), c.message.empty()) << c.message;
        EXPECT_EQ(texts.empty() ? std::string() : texts.front(), c.message);
        velk::ui::ClearScripts();
    }
    // The block's text is read to its width when it carries no zero.
    VelkDefineNodeParameters_Run full = Values(0, hpA2, "", 2, {hpA3, hpA4});
    // Every byte of the field is overwritten, including the zeros from strncpy. The reader must
    // stop at the field's width, which gives a name of 256 letters.
    std::memset(full.logicalName, 'N', sizeof full.logicalName);
    NodeDialog dialog(kolm);
    ASSERT_TRUE(dialog.ReadFromIDB());
    ASSERT_TRUE(dialog.SetMacroParameters(full));
    EXPECT_EQ(dialog.NodeControl().m_logicalName, CString('N', 256));
    EXPECT_EQ(dialog.NodeControl().m_hubPosition, DWORD(hpA2));
    // The block carries no address, so it follows from the hub position: A2 gives 250 in place of
    // the 252 read from the IDB, and A4 below gives 246.
    EXPECT_EQ(dialog.NodeControl().m_hdlcAddress, 250u);
    EXPECT_EQ(dialog.NodeControl().m_noOfExternalNodes, 0u) << "a node that does not control shows none";
    // Only the count is zero for a node without control. Both entries stay in the array, so code
    // that walks the nodes has to go by the count and not by the array's size.
    ASSERT_EQ(dialog.NodeControl().m_externalNodes.GetSize(), 2);
    EXPECT_EQ(dialog.NodeControl().m_externalNodes[1].hubPosition, DWORD(hpA4));
    EXPECT_EQ(dialog.NodeControl().m_externalNodes[1].hdlcAddress, 246u);
    EXPECT_EQ(dialog.NodeControl().m_externalNodes[1].externalSupportSystemControl, 2u);
}

TEST_F(NodeParametersTest, RunStyleZeroFailsAndAWindowRunKeepsWhatTheAutomationDoesNotCarry)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0, {{int(ftSCU), 0, 'E'}});
    // The IDB starts with one external node and its order, while the automation brings two nodes.
    // A stored count of 1 or 2 therefore tells which of the two was kept.
    Node(1, hpECX, 252, {{hpECX, 250}}, 1, {2});
    UnitPositions({{DWORD(hpA5), ftSCU, 0}});
    Kolm_SharedCabinetParameters shared{PaddedText("CAB 7", kSharedCabinetIdWidth)};
    ASSERT_EQ(kolm->SetKolm_SharedCabinetParameters(shared), srOK);
    const VelkDefineNodeParameters_Run values = Values(1, hpECX, "AUTOMATED", 2, {hpECX, hpA2});

    g_visualMode = 0;
    // This call discards the errors reported so far, so that the search below finds only what the
    // refused run adds.
    NewErrors();
    EXPECT_FALSE(CDefineNodeParametersDialog::Operate(kolm, values));
    // The mode is a global and is set back before the checks, because the second run needs the
    // window.
    g_visualMode = 1;
    EXPECT_NE(NewErrors().find("automation not carried out"), std::string::npos);
    EXPECT_EQ(StoredNode().m_noOfExternalNodes, 1u) << "nothing stored";

    std::string shownName;
    int shownNodes = 0;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto& dialog = dynamic_cast<CDefineNodeParametersDialog&>(d);
            // Name and count are taken before OK, while the pages still exist. They show that
            // reading the IDB at the start did not overwrite the automation's values.
            shownName = dialog.Tabs().Page(6103)->GetDlgItemText(6972).GetString();
            shownNodes = int(dialog.NodeControl().m_noOfExternalNodes);
            d.ClickDlgButton(IDOK);
        });
    EXPECT_TRUE(CDefineNodeParametersDialog::Operate(kolm, values));
    EXPECT_EQ(shownName, "AUTOMATED");
    EXPECT_EQ(shownNodes, 2) << "the automation's nodes survive the dialog's start";
    const Kolm_NodeControl stored = StoredNode();
    EXPECT_EQ(stored.m_noOfExternalNodes, 2u);
    EXPECT_EQ(CString(stored.m_fullDistinguishedName).Trim(), "OWN FULL NAME");
    Kolm_EC_CascadingOrder orders;
    ASSERT_EQ(kolm->GetKolm_ECCascadingOrder(orders), srOK);
    EXPECT_EQ(orders.nodeCascadingOrder, 1u);
    // The automation brings no orders, yet the record grows from one entry to two, one for each
    // external node. The own node's order 1 stays.
    EXPECT_EQ(Orders(orders).size(), 2u);
    SSHWU_HubPosition positions;
    ASSERT_EQ(kolm->GetKolm_SSHWUHubPosition(positions), srOK);
    ASSERT_EQ(positions.numberOfEntries, 1u);
    EXPECT_EQ(positions.entries[0].hubPosition, DWORD(hpA5));
    Kolm_SharedCabinetParameters kept;
    ASSERT_EQ(kolm->GetKolm_SharedCabinetParameters(kept), srOK);
    EXPECT_EQ(CString(kept.identifier).Trim(), "CAB 7");
}

} // namespace
