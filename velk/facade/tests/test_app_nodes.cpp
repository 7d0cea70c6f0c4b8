// Node control through the facade: the defaults of the older series, the external nodes and single
// values of the newer series, and the support-system controller in each terminal state.
#include "station_fixture.h"

namespace
{

using facade_test::StationAppTest;

struct NodeImages : IdbTest
{
    using IdbTest::SetType;
};

class NodesTest : public StationAppTest
{
protected:
    // The terminal in the state local on an IDB of the revision whose cabinet sub-unit names the model.
    void OpenModel(OMS_kolm_struct_rev_type rev, const char* model)
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = {{dbh_MainFunction, 1, ftDX, 0}, {dbh_SubFunction, 1, ftCABINET_SUB, 0}};
        CDBH_IDB_Obj held;
        ASSERT_EQ(facade_test::IdbImages::Load(held, idb_builder::Build(request).image), oms_kolm_result_ok);
        GiveRoom(held);
        NodeImages::SetType(held, dbh_SubFunction, 1, model);
        NewApp();
        CString path(File(facade_test::IdbImages::ImageOf(held), "nodes.dbb").c_str());
        ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
    }

    // This node controls the support system from hub position 5; three external nodes.
    static Kolm_NodeControl ThreeNodes()
    {
        Kolm_NodeControl nodes;
        nodes.m_supportSystemControl = 1;
        nodes.m_hubPosition = 5;
        nodes.m_logicalName = "SELF";
        nodes.m_fullDistinguishedName = "SITE=1,SELF";
        nodes.m_noOfExternalNodes = 3;
        for (DWORD i = 0; i < 3; ++i)
        {
            ExternalNodeDataType node;
            node.externalSupportSystemControl = i;
            node.hubPosition = 8 + i;
            node.logicalName.Format("NODE%u", unsigned(i));
            node.externalFullDistinguishedName.Format("SITE=1,NODE%u", unsigned(i));
            node.radioAccessTechnology = 2;
            nodes.m_externalNodes.Add(node);
        }
        return nodes;
    }
};

TEST_F(NodesTest, OlderSeriesHasNoNodeControl)
{
    OpenModel(oms_kolm_struct_rev_55_0, "Kolm_Bira");
    Kolm_NodeControl nodes = ThreeNodes();
    ASSERT_EQ(app->SetKolm_NodeControl(nodes), srOK);
    CArray<ExternalNodeDataType, const ExternalNodeDataType&> list;
    app->GetExternalNodes(list);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(app->GetHubPosition(-1), 99);
    EXPECT_EQ(app->GetHubPosition(0), 99);
    EXPECT_EQ(std::string(app->GetLogicalName(-1).GetString()), "");
    EXPECT_EQ(app->GetSupportSystemControl(-1), 0);
    EXPECT_EQ(app->GetRadioAccessTechnology(0), 0);
    EXPECT_TRUE(app->IsSupportSystemController());
}

TEST_F(NodesTest, NewerSeriesNodesAndSingleValues)
{
    OpenModel(oms_kolm_struct_rev_55_0, "Kolm Jiru");
    Kolm_NodeControl nodes = ThreeNodes();
    ASSERT_EQ(app->SetKolm_NodeControl(nodes), srOK);

    CArray<ExternalNodeDataType, const ExternalNodeDataType&> list;
    list.Add(ExternalNodeDataType());
    app->GetExternalNodes(list);
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(std::string(list[3].logicalName.GetString()), "NODE2");

    EXPECT_EQ(std::string(app->GetLogicalName(2).GetString()), "NODE2");
    EXPECT_EQ(std::string(app->GetFullDistinguishedName(-1).GetString()), "SITE=1,SELF");
    EXPECT_EQ(std::string(app->GetFullDistinguishedName(1).GetString()), "SITE=1,NODE1");
    EXPECT_EQ(app->GetHubPosition(-1), 5);
    EXPECT_EQ(app->GetHubPosition(1), 9);
    EXPECT_EQ(app->GetSupportSystemControl(-1), 1);
    EXPECT_EQ(app->GetSupportSystemControl(2), 2);
    EXPECT_EQ(app->GetRadioAccessTechnology(2), 2);

    // Past the external nodes: numbers 0, hub position "NA", no names.
    const ExternalNodeDataType none = app->GetExternalNodes(3);
    EXPECT_EQ(none.externalSupportSystemControl, 0u);
    EXPECT_EQ(none.hubPosition, 99u);
    EXPECT_EQ(none.radioAccessTechnology, 0u);
    EXPECT_TRUE(none.logicalName.IsEmpty());
    EXPECT_EQ(app->GetHubPosition(7), 99);
    EXPECT_EQ(app->GetSupportSystemControl(-2), 0);
}

TEST_F(NodesTest, OwnSupportSystemControlOnlyFrom28)
{
    OpenModel(oms_kolm_struct_rev_26_0, "Kolm Jiru");
    Kolm_NodeControl_26_0 nodes;
    nodes.supportSystemControl = 1;
    ASSERT_EQ(Kolm_SetKolm_NodeControl_26_0(nodes), oms_kolm_result_ok);
    EXPECT_EQ(app->GetSupportSystemControl(-1), 0);
    EXPECT_TRUE(app->IsSupportSystemController());
}

// An IDB before 26:0 holds no node control: of the newer series or of a model no text names (64,
// counted with the newer series, as an old IDB whose configuration name lacks the model word), it
// answers as the older series does, and nothing is raised.
TEST_F(NodesTest, NoNodeControlBefore26)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        const char* model;
        int cabinetType;
    };
    const Case cases[] = {{oms_kolm_struct_rev_2_1, "Kolm Jiru", 64},
                          {oms_kolm_struct_rev_25_0, "Kolm Jiru", 52}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.rev));
        OpenModel(c.rev, c.model);
        ASSERT_EQ(int(app->GetCabinetType(0, CString())), c.cabinetType);
        NewErrors();
        CArray<ExternalNodeDataType, const ExternalNodeDataType&> list;
        app->GetExternalNodes(list);
        EXPECT_EQ(list.GetSize(), 0);
        EXPECT_EQ(app->GetHubPosition(-1), 99);
        EXPECT_EQ(std::string(app->GetLogicalName(0).GetString()), "");
        EXPECT_EQ(app->GetRadioAccessTechnology(0), 0);
        EXPECT_TRUE(app->IsSupportSystemController());
        EXPECT_EQ(NewErrors(), "");
    }
}

TEST_F(NodesTest, SupportSystemControllerByStateAndNodeControl)
{
    OpenModel(oms_kolm_struct_rev_55_0, "Kolm Jiru");
    Kolm_NodeControl_26_0 nodes;
    nodes.supportSystemControl = 0;
    ASSERT_EQ(Kolm_SetKolm_NodeControl_26_0(nodes), oms_kolm_result_ok);
    EXPECT_FALSE(app->IsSupportSystemController());

    NewApp();
    EXPECT_TRUE(app->IsSupportSystemController()); // state init, no IDB
    Connect(facade_test::Idb::e1, facade_test::kConnectedNoIdb);
    EXPECT_TRUE(app->IsSupportSystemController());
}

} // namespace
