// What the node parameters tests share: a station of the newer family in memory at a structure
// revision, with its SCUs, SHUs and the other units asked for, the object and operation managers as
// the program makes them, and the node data written into its IDB through the station object.
#pragma once

#include "../../tests/define_fixture.h"

#include "velk/dialogs/node/define_node_parameters_dialog.h"
#include "velk/operation/registrations.h"

#include "platform/ui/ui_script.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace node_test
{

struct ExternalNode
{
    int hub;
    int address;
};

// The node parameters dialog a script is handed, and one of its pages.
inline CDefineNodeParametersDialog& Shown(velk::ui::CDialog& d)
{
    return dynamic_cast<CDefineNodeParametersDialog&>(d);
}

inline Hub_Position& PageOf(velk::ui::CDialog& d, UINT templateId)
{
    return *Shown(d).Tabs().Page(templateId);
}

// The dialog on the station object, its protected steps reachable.
class NodeDialog : public CDefineNodeParametersDialog
{
public:
    explicit NodeDialog(CKolm_Obj* kolm) { m_object = kolm; }
    using CDefineNodeParametersDialog::ShowValues;
    // What OK leaves before the store: the role chosen on the own page.
    void SetControl(DWORD control)
    {
        const_cast<Kolm_NodeControl&>(NodeControl()).m_supportSystemControl = control;
    }
};

class NodeParametersTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(operation::BindRegistrant(CDefineNodeParametersDialog::kClassName,
                                              &CDefineNodeParametersDialog::InitOperations));
    }
    void TearDown() override
    {
        DefineTest::TearDown();
        operation::BindRegistrant(CDefineNodeParametersDialog::kClassName, nullptr);
    }
    // The station with `functions` ({FuncType, instance, 'E' or 'P'}) beside its main unit (a DXU in
    // cabinet 0), the cabinets every station has and the eight fans a climate system may want: a role
    // change moves the fans and the power units, and finds them all (unless `fans` is false).
    void Station(int cabinetType, OMS_kolm_struct_rev_type rev,
                 const std::vector<std::tuple<int, int, char>>& functions = {}, bool fans = true)
    {
        std::vector<std::tuple<int, int, char>> all = {{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}};
        for (int fan = 0; fans && fan < 8; ++fan)
            all.emplace_back(int(ftFAN), fan, 'P');
        all.insert(all.end(), functions.begin(), functions.end());
        HoldStation(cabinetType, 0, rev, UnitsOf(all));
        struct Namer : IdbTest
        {
            using IdbTest::SetType;
        };
        Namer::SetType(*global_IDB, dbh_MainFunction, 1, "DXU 21", 1);
        Place(FuncType(0), 0, 0, 0, 0, 0);
        manager->CreateObjects();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
    }
    // Connected to the simulator holding the IDB, the station reporting `capabilities`, its wait after
    // the last node element shortened.
    void Connected(std::vector<std::uint8_t> capabilities)
    {
        ShortenNodeControlDelay(10);
        station.SetCapabilities(std::move(capabilities));
        ConnectStationHoldingTheIdb();
        ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected);
    }
    // The menu callback on the station object with `script` driving the dialog.
    void Open(std::function<void(velk::ui::CDialog&)> script)
    {
        velk::ui::ScriptDialog(std::move(script));
        CDefineNodeParametersDialog::Operate(kolm);
        velk::ui::ClearScripts();
    }
    // The IDB's node control: the own node and its external nodes, with the cascading orders the IDB
    // holds for them (from 44:0).
    void Node(DWORD control, int hub, int address, const std::vector<ExternalNode>& externals = {},
              DWORD ownOrder = 0, const std::vector<DWORD>& storedOrders = {})
    {
        Kolm_NodeControl node;
        node.m_supportSystemControl = control;
        node.m_hubPosition = DWORD(hub);
        node.m_hdlcAddress = DWORD(address);
        node.m_logicalName = "OWN NODE";
        node.m_fullDistinguishedName = "OWN FULL NAME";
        for (const ExternalNode& external : externals)
            node.m_externalNodes.Add(
                ExternalNodeDataType{1, DWORD(external.hub), DWORD(external.address), "EXT", "EXT FULL", 0});
        node.m_noOfExternalNodes = DWORD(externals.size());
        ASSERT_EQ(kolm->SetKolm_NodeControl(node), srOK);
        if (app->GetStructRev() < kCascadingStructRev)
            return;
        Kolm_EC_CascadingOrder orders;
        orders.nodeCascadingOrder = ownOrder;
        for (DWORD order : storedOrders)
            orders.entries.Add(order);
        orders.numberOfEntries = DWORD(storedOrders.size());
        ASSERT_EQ(kolm->SetKolm_ECCascadingOrder(orders), srOK);
    }
    void UnitPositions(const std::vector<ECUHubPosition>& entries)
    {
        SSHWU_HubPosition positions;
        for (const ECUHubPosition& entry : entries)
            positions.entries.Add(entry);
        positions.numberOfEntries = DWORD(entries.size());
        // Before 32:0 the IDB has no place for them.
        const ServiceResult written = kolm->SetKolm_SSHWUHubPosition(positions, 0);
        ASSERT_TRUE(written == srOK || (written == srIDB_NotConforming && app->GetStructRev() < 177))
            << written;
    }
    // The instances of the expected (3) or prepared (2) units of a FuncType.
    std::vector<int> Instances(FuncType funcType, int selector)
    {
        CArray<FuncId, FuncId> units;
        app->GetFuncs(funcType, selector, units, CString());
        std::vector<int> instances;
        for (INT_PTR i = 0; i < units.GetSize(); ++i)
            instances.push_back(units[i].instance);
        std::sort(instances.begin(), instances.end());
        return instances;
    }
    Kolm_NodeControl StoredNode()
    {
        Kolm_NodeControl node;
        EXPECT_EQ(kolm->GetKolm_NodeControl(node), srOK);
        return node;
    }
    static std::vector<DWORD> Orders(const Kolm_EC_CascadingOrder& record)
    {
        std::vector<DWORD> orders;
        for (INT_PTR i = 0; i < INT_PTR(record.numberOfEntries) && i < record.entries.GetSize(); ++i)
            orders.push_back(record.entries[i]);
        return orders;
    }

    CKolm_Obj* kolm = nullptr;
};

} // namespace node_test
