// The node parameters dialog's reads before it opens: the cascading orders it derives from the
// external nodes' addresses, what a node that does not control the support system shows, what the
// revisions read, and the limit of external nodes.
#include "node_parameters_fixture.h"

namespace
{

using node_test::NodeDialog;
using node_test::NodeParametersTest;

TEST(NodeCascadingOrder, FollowsTheAddressAtEcXAndEcYOnly)
{
    struct Case
    {
        int hub;
        int address;
        int order;
    };
    const Case cases[] = {
        {hpECX, 252, 1}, {hpECX, 250, 2}, {hpECX, 240, 7}, {hpECX, 238, 0}, {hpECX, 254, 0},
        {hpECX, 251, 0}, {hpECX, 236, 0}, {hpECY, 252, 0}, {hpECY, 250, 1}, {hpECY, 248, 2},
        {hpECY, 238, 7}, {hpECY, 249, 0}, {hpECY, 236, 0}, {hpECA, 250, 0}, {hpA1, 252, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDefineNodeParametersDialog::CalcCascadingOrder(c.hub, c.address), c.order)
            << c.hub << " " << c.address;
}

TEST_F(NodeParametersTest, TheOrdersComeFromTheAddressesAndOnlyAControllerHasExternalNodes)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    // The IDB's orders are wrong for the addresses: the addresses win.
    Node(1, hpECX, 252, {{hpECX, 250}, {hpECX, 248}}, 1, {5, 5});
    {
        NodeDialog dialog(kolm);
        ASSERT_TRUE(dialog.ReadFromIDB());
        EXPECT_EQ(dialog.NodeControl().m_noOfExternalNodes, 2u);
        EXPECT_EQ(Orders(dialog.CascadingOrder()), (std::vector<DWORD>{2, 3}));
        EXPECT_EQ(dialog.CascadingOrder().nodeCascadingOrder, 1u);
    }
    Node(0, hpA1, 252, {{hpECX, 250}, {hpECX, 248}}, 0, {2, 3});
    NodeDialog dialog(kolm);
    ASSERT_TRUE(dialog.ReadFromIDB());
    EXPECT_EQ(dialog.NodeControl().m_noOfExternalNodes, 0u);
    EXPECT_EQ(dialog.NodeControl().m_externalNodes.GetSize(), 2) << "kept for the store";
    EXPECT_TRUE(Orders(dialog.CascadingOrder()).empty());
}

TEST_F(NodeParametersTest, BeforeCascadingNoOrderIsRead)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_43_0);
    Node(1, hpECX, 252, {{hpECX, 250}});
    NodeDialog dialog(kolm);
    ASSERT_TRUE(dialog.ReadFromIDB());
    EXPECT_EQ(dialog.NodeControl().m_noOfExternalNodes, 1u);
    EXPECT_EQ(dialog.CascadingOrder().numberOfEntries, 0u);
    EXPECT_EQ(dialog.CascadingOrder().entries.GetSize(), 0);
}

TEST_F(NodeParametersTest, AFailedReadIsToldAndOpensNoDialog)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0);
    Node(1, hpECX, 252);
    // An IDB of 32:0 or later that lacks its support-system positions.
    auto*& positions = global_IDB->GetCDB()->m_data.kolm_SSHWU_HubPosition;
    auto* const kept = positions;
    positions = nullptr;
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 3);
    bool opened = false;
    Open(
        [&](velk::ui::CDialog& d)
        {
            opened = true;
            d.ClickDlgButton(IDCANCEL);
        });
    positions = kept;
    ClearErrorStatus();
    EXPECT_FALSE(opened);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Could not retrieve Node Control configuration data.");
}

} // namespace
