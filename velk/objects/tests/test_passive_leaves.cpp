// The passive leaves with texts of their own on the real kolm: the cabinet's system voltage by
// revision, cabinet type and power system; the SHU's external nodes; the PSU_A's faulty-unit phrase;
// the logical units' fault headers and counts.
#include "unit_station.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"

#include "test_support/golden.h"

#include <string>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

class PassiveLeavesTest : public UnitStationTest
{
protected:
    void TearDown() override
    {
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }
    template <class C> C& Object(int funcType, int instance)
    {
        auto* object = dynamic_cast<C*>(manager->GetRU_Obj(FuncType(funcType), instance));
        if (object == nullptr)
        {
            ADD_FAILURE() << "no object " << funcType << ":" << instance;
            static C none(0);
            return none;
        }
        return *object;
    }
    // The station's units with a main unit (the object build starts from it) and those given.
    static std::vector<idb_builder::Unit> WithMainUnit(std::vector<idb_builder::Unit> more = {})
    {
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        units.push_back({dbh_MainFunction, 1, FuncType(0), 0});
        units.insert(units.end(), more.begin(), more.end());
        return units;
    }
    // The cabinet's system voltage as the IDB keeps it, in thousandths of a volt (none before 84).
    static void StoreVoltage(int cabinet, int thousandths)
    {
        if (CDBH_IDB_Element* voltage = global_IDB->GetCDB()->m_data.kolm_SystemVoltage)
        {
            EXPECT_TRUE(voltage->Bound().SetValue(DBH_SystemVoltage::No_of_Entries.offset + 1 + 2 * cabinet,
                                                  DBH_SystemVoltageEntry::System_Voltage.width, thousandths));
        }
    }
    void ExpectNoErrors()
    {
        const std::string errors = NewErrors();
        EXPECT_EQ(errors.find("*** ERROR MESSAGE ***"), std::string::npos) << errors.substr(0, 600);
    }
};

// Every cabinet type and power system without a system voltage, the one the text alone counts as
// none (0, "No power system"), a stored 53.5 V, and revision 83 that shows none of it; the power
// system of cabinet 0 decides for cabinet 1 too.
TEST_F(PassiveLeavesTest, CabinetSystemVoltage)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        int cabinetType;
        int powerSystem;
    };
    std::vector<Case> cases;
    for (int type : {5, 6, 7, 12, 15, 16, 32, 33, 38, 42})
        cases.push_back({oms_kolm_struct_rev_55_0, type, 1});
    for (int system : {0, 8, 9, 22, 29, 45, 1})
        cases.push_back({oms_kolm_struct_rev_55_0, 1, system});
    cases.push_back({oms_kolm_struct_rev_10_9, 1, 1});
    cases.push_back({oms_kolm_struct_rev_11_0, 1, 1});
    std::string all;
    for (const Case& c : cases)
    {
        HoldStation(c.cabinetType, c.powerSystem, c.rev, WithMainUnit());
        // What the build of an old IDB notes is not the cabinet's concern.
        manager->CreateObjects();
        NewErrors();
        ClearErrorStatus();
        for (int cabinet : {0, 1})
        {
            auto& object = Object<CCabinetObj>(7, cabinet);
            StoreVoltage(cabinet, cabinet == 0 ? 53500 : 26000);
            CString info;
            object.GetInfo(info);
            const std::string text = info.GetString();
            const size_t at = text.find("System Voltage");
            CMapStringToString macro;
            object.GetMacroInfo(macro);
            CString value("(no key)");
            macro.Lookup("System Voltage", value);
            all += "revision " + std::to_string(int(c.rev)) + ", cabinet type " +
                   std::to_string(c.cabinetType) + ", power system " + std::to_string(c.powerSystem) +
                   ", cabinet " + std::to_string(cabinet) + ": [" +
                   (at == std::string::npos ? "(no text)" : text.substr(at)) + "] [" + value.GetString() +
                   "]\r\n";
        }
        ExpectNoErrors();
        manager->DeleteObjects();
    }
    EXPECT_GOLDEN(all, "cabinet_system_voltage.txt");
    float volts = 0;
    EXPECT_EQ(app->GetSystemVoltage(volts, 0), srOK);
    EXPECT_FLOAT_EQ(volts, 53.5f);
}

// With support-system control off only the unit's own text; on, one block per external node,
// numbered from 1, the names trimmed, an unknown hub position as the table's last text.
TEST_F(PassiveLeavesTest, ShuListsTheExternalNodes)
{
    const std::vector<idb_builder::Unit> units = WithMainUnit(
        {{dbh_PassiveFunction, 7, FuncType(145), 0}, {dbh_PassiveFunction, 8, FuncType(145), 1}});
    for (const DWORD control : {0u, 1u})
    {
        SCOPED_TRACE(control);
        HoldStation(48, 1, oms_kolm_struct_rev_55_0, units);
        Kolm_NodeControl nodes;
        nodes.m_supportSystemControl = control;
        nodes.m_noOfExternalNodes = 2;
        ExternalNodeDataType first, second;
        first.logicalName = "  SITE-NORTH ";
        first.hubPosition = 23;
        second.logicalName = "SITE-SOUTH";
        second.hubPosition = 250;
        nodes.m_externalNodes.Add(first);
        nodes.m_externalNodes.Add(second);
        ASSERT_EQ(app->SetKolm_NodeControl(nodes), srOK);
        manager->CreateObjects();
        CString base;
        Object<CSHU_Obj>(145, 1).CRU_PassiveObj::GetInfo(base);
        for (int shu : {0, 1})
        {
            CString info;
            Object<CSHU_Obj>(145, shu).GetInfo(info);
            const std::string text = info.GetString();
            const size_t at = text.find("\r\nExternal node");
            if (control == 0)
                EXPECT_EQ(at, std::string::npos) << text;
            else
                EXPECT_GOLDEN(text.substr(at), "shu_external_nodes.txt");
        }
        ExpectNoErrors();
        manager->DeleteObjects();
    }
}

// A faulty PSU_A is named by a phrase; a logical unit's header is its name, whatever the record.
TEST_F(PassiveLeavesTest, FaultyUnitTexts)
{
    CPSU_A_Obj psu(0);
    CString text("PSU_A 0");
    psu.GetFaltyRUString(text);
    EXPECT_EQ(text, "One of the Present PSUs");
    FaultMonitorStruct record;
    struct Case
    {
        int id;
        const char* header;
    };
    for (const Case& c : {Case{10000, "Antenna"}, Case{10003, "CDU Bus"}, Case{10005, "Environment-"},
                          Case{10018, "Y Link-"}, Case{10019, "QIM"}})
    {
        CRU_LogicalObj logical(FuncType(c.id), 1, "DX", -1, -1);
        EXPECT_EQ(logical.GetFaultMonitorHeader(record), c.header);
        EXPECT_EQ(logical.GetLogicalId(), c.id);
        EXPECT_EQ(logical.GetLogicalIndex(), 1);
        EXPECT_EQ(logical.GetNoOfOperations(),
                  CRU_Obj(CString("DX"), 0, FuncType(c.id), -1, Velk_ObjectType(-1)).GetNoOfOperations());
    }
}

// A station without transceiver objects gets one object for every logical id.
TEST_F(PassiveLeavesTest, OneLogicalUnitOfEachIdWithoutTransceivers)
{
    HoldStation(9, 1, oms_kolm_struct_rev_55_0, WithMainUnit());
    manager->CreateObjects();
    for (int id = 10000; id <= 10019; ++id)
    {
        EXPECT_EQ(manager->GetNoOfRU(FuncType(id)), 1) << id;
        EXPECT_NE(dynamic_cast<CRU_LogicalObj*>(manager->GetRU_Obj(FuncType(id), 0)), nullptr) << id;
    }
}

} // namespace
