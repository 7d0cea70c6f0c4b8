// The node parameters dialog's store: what it writes for a node that keeps, takes up or gives up the
// support-system control, and the SCUs a cascading controller expects by its largest cascading order.
#include "node_parameters_fixture.h"

namespace
{

using node_test::NodeDialog;
using node_test::NodeParametersTest;

TEST_F(NodeParametersTest, TheStoreByTheNodesOldAndNewRole)
{
    struct Case
    {
        const char* name;
        DWORD before;
        DWORD after;
        DWORD storedNodes;
        std::vector<DWORD> storedOrders;
        OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_50_0;
    };
    const Case cases[] = {
        // The nodes the IDB holds go back unchanged, although the dialog showed none.
        {"neither", 0, 0, 2, {0, 0}},
        {"stopping", 1, 0, 0, {}},
        {"becoming", 0, 1, 0, {}},
        {"staying", 1, 1, 2, {2, 3}},
        // No support-system positions and no orders before 32:0: the node control alone.
        {"staying at 31:0", 1, 1, 2, {}, oms_kolm_struct_rev_31_0},
    };
    for (const Case& c : cases)
    {
        delete COperationManager::Get();
        Station(ctKevoRUG, c.rev, {{int(ftSCU), 0, 'E'}});
        Node(c.before, hpECX, 252, {{hpECX, 250}, {hpECX, 248}}, 1, {0, 0});
        UnitPositions({{DWORD(hpA5), ftSCU, 0}});
        NodeDialog dialog(kolm);
        ASSERT_TRUE(dialog.ReadFromIDB()) << c.name;
        dialog.SetControl(c.after);
        EXPECT_TRUE(dialog.SetNodeControlDataInIDB()) << c.name;
        EXPECT_EQ(dialog.LastStoreResult(), srOK) << c.name;
        const Kolm_NodeControl stored = StoredNode();
        EXPECT_EQ(stored.m_supportSystemControl, c.after) << c.name;
        EXPECT_EQ(stored.m_noOfExternalNodes, c.storedNodes) << c.name;
        EXPECT_EQ(app->IsSupportSystemController(), c.after != 0) << c.name;
        EXPECT_GE(viewRebuilds, 1) << c.name;
        if (c.rev < oms_kolm_struct_rev_44_0)
            continue;
        Kolm_EC_CascadingOrder orders;
        ASSERT_EQ(kolm->GetKolm_ECCascadingOrder(orders), srOK);
        EXPECT_EQ(Orders(orders), c.storedOrders) << c.name;
        SSHWU_HubPosition positions;
        ASSERT_EQ(kolm->GetKolm_SSHWUHubPosition(positions), srOK);
        EXPECT_EQ(positions.numberOfEntries, c.after != 0 ? 1u : 0u)
            << c.name << ": only a controller keeps them";
    }
}

TEST_F(NodeParametersTest, ACascadingControllerExpectsOneScuForEachOrderInUse)
{
    struct Case
    {
        const char* name;
        std::vector<std::tuple<int, int, char>> scus;
        std::vector<int> expected;
        std::vector<int> prepared;
    };
    const auto scus = [](const char* marks)
    {
        std::vector<std::tuple<int, int, char>> units;
        for (int i = 0; marks[i] != '\0'; ++i)
            units.emplace_back(int(ftSCU), i, marks[i]);
        return units;
    };
    const Case cases[] = {
        {"orders up to 3, five expected", scus("EEEEE"), {0, 1, 2}, {3, 4}},
        {"orders up to 3, one expected", scus("EPPP"), {0, 1, 2}, {3}},
        {"no order in use", scus("EP"), {0}, {1}},
    };
    for (const Case& c : cases)
    {
        delete COperationManager::Get();
        Station(ctKevoRUG, oms_kolm_struct_rev_50_0, c.scus);
        if (std::string(c.name) == "no order in use")
            Node(1, hpA1, 252, {{hpA2, 250}});
        else
            Node(1, hpECX, 252, {{hpECX, 250}, {hpECX, 248}}, 1);
        NodeDialog dialog(kolm);
        ASSERT_TRUE(dialog.ReadFromIDB()) << c.name;
        EXPECT_TRUE(dialog.SetNodeControlDataInIDB()) << c.name;
        // The units' objects follow the lists the store handed the IDB.
        std::vector<int> expected;
        std::vector<int> prepared;
        for (int i = 0; i < int(c.scus.size()); ++i)
            (manager->GetRU_Obj(ftSCU, i)->IsExpected() ? expected : prepared).push_back(i);
        EXPECT_EQ(expected, c.expected) << c.name;
        EXPECT_EQ(prepared, c.prepared) << c.name;
    }
}

} // namespace
