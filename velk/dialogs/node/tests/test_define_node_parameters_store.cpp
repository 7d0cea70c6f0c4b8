// The node parameters dialog's store: what it writes for a node that keeps, takes up or gives up the
// support-system control, the views it closes, the SCUs a cascading controller expects by its largest
// cascading order, and a write the connected station refuses.
#include "node_parameters_fixture.h"

#include "velk/objects/station/external_alarms.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/resources/velk_resources.h"

#include "tools/station_sim/station_model.h"

#include <memory>

namespace
{

using node_test::NodeDialog;
using node_test::NodeParametersTest;

// A display view of one object, as a Display entry opens it, without a frame.
class ObjectView : public CBaseDisplayView
{
public:
    explicit ObjectView(CBaseObject* object) : CBaseDisplayView(velk::resources::IDD_DISPLAY_FORM)
    {
        SetObj(object);
    }
    void Update() override {}
};

// The names of the objects whose views are open.
std::vector<std::string> OpenViews()
{
    std::vector<std::string> names;
    for (int i = 0; i < COperationManager::GetNoOfViews(); ++i)
    {
        CString name;
        COperationManager::GetView(i)->GetViewName(name);
        names.push_back(name.GetString());
    }
    return names;
}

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
        // The frameless views the last store closed find no entry of theirs when they go.
        NewErrors();
        Station(ctKevoRUG, c.rev, {{int(ftSCU), 0, 'E'}});
        Node(c.before, hpECX, 252, {{hpECX, 250}, {hpECX, 248}}, 1, {0, 0});
        UnitPositions({{DWORD(hpA5), ftSCU, 0}});
        // The views of the external nodes close, the alarm inlets' when the node stops controlling.
        // The objects follow the nodes the IDB now holds.
        manager->HandleNodeRoleDependantObjects(c.before != 0);
        std::vector<std::unique_ptr<ObjectView>> views;
        CArray<CBaseObject*> externals;
        manager->GetMiscObjs(9, externals);
        EXPECT_EQ(externals.GetSize(), 2) << c.name;
        for (INT_PTR i = 0; i < externals.GetSize(); ++i)
            views.push_back(std::make_unique<ObjectView>(externals[i]));
        views.push_back(std::make_unique<ObjectView>(manager->GetExternalAlarmsObj()));
        views.push_back(std::make_unique<ObjectView>(kolm));
        const std::vector<std::string> open = OpenViews();
        NodeDialog dialog(kolm);
        ASSERT_TRUE(dialog.ReadFromIDB()) << c.name;
        dialog.SetControl(c.after);
        EXPECT_TRUE(dialog.SetNodeControlDataInIDB()) << c.name;
        EXPECT_EQ(NewErrors(), "") << c.name;
        std::vector<std::string> stay = {"Alarm Inlets", open.back()};
        if (std::string(c.name) == "stopping")
            stay.erase(stay.begin());
        EXPECT_EQ(OpenViews(), stay) << c.name;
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

// Connected to a station with node control: each node element, the cascading orders, the
// support-system positions and the shared identifier refused in turn.
// The unit lists of a node taking up the control raise an error, the fans its climate system wants
// being absent: the store ends there, before the node elements.
TEST_F(NodeParametersTest, ARoleChangeWhoseUnitListsRaiseAnErrorEndsTheStore)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0, {{int(ftSCU), 0, 'E'}}, false);
    Node(0, hpECX, 252);
    NewErrors();
    NodeDialog dialog(kolm);
    ASSERT_TRUE(dialog.ReadFromIDB());
    dialog.SetControl(1);
    EXPECT_FALSE(dialog.SetNodeControlDataInIDB());
    EXPECT_NE(dialog.LastStoreResult(), srOK);
    EXPECT_NE(NewErrors(), "");
    EXPECT_EQ(StoredNode().m_supportSystemControl, 0u) << "the node control is not written";
}

TEST_F(NodeParametersTest, AWriteTheStationRefusesEndsTheStoreAndIsTold)
{
    Station(ctKevoRUG, oms_kolm_struct_rev_50_0, {{int(ftSCU), 0, 'E'}});
    Node(1, hpECX, 252, {{hpECX, 250}}, 1, {2});
    UnitPositions({{DWORD(hpA5), ftSCU, 0}});
    ASSERT_NO_FATAL_FAILURE(Connected({kcNodeControl, kcNodeInformation, kcHubPosition}));
    struct Case
    {
        int refused;
        std::vector<int> written;
    };
    const Case cases[] = {
        {0, {25, 27, 30, 31, 40, 32, 42}}, {25, {25, 27, 30, 31}},         {31, {25, 27, 30, 31}},
        {40, {25, 27, 30, 31, 40}},        {32, {25, 27, 30, 31, 40, 32}}, {42, {25, 27, 30, 31, 40, 32, 42}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.refused);
        station.ClearFaults();
        if (c.refused != 0)
            station.AddFault(*station_sim::ParseFault("reject@16/" + std::to_string(c.refused)));
        const std::size_t before = station.Requests().size();
        viewRebuilds = 0;
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1);
        Open([](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
        std::vector<int> written;
        const std::vector<idb_builder::Bytes> requests = station.Requests();
        for (std::size_t i = before; i < requests.size(); ++i)
            if (requests[i].size() > 1 && requests[i][0] == 16)
                written.push_back(requests[i][1]);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(texts, c.refused == 0 ? std::vector<std::string>{}
                                        : std::vector<std::string>{
                                              "Could not store Node Control configuration "
                                              "data.\r\nThe function is not implemented in the Kolm\r\n"});
        EXPECT_EQ(viewRebuilds, 1) << "the views are rebuilt all the same";
    }
}

} // namespace
