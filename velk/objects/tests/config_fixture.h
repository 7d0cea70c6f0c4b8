// The configuration object's tests: a station of one cabinet model held in memory (state local) with
// the functions given, named where a test says, and the objects built over it.
#pragma once

#include "unit_station.h"

#include "velk/objects/config/config_obj.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace objects_test
{

class ConfigObjTest : public UnitStationTest
{
protected:
    void TearDown() override
    {
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }

    // The main unit, cabinets 0 to 2 and the functions {FuncType, instance, 'E' or 'P'}; with the
    // main units' dependency ways, the units' parameters and the port codes given.
    void HoldModel(int cabinetType, std::vector<std::tuple<int, int, char>> functions = {},
                   OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0,
                   const std::vector<idb_builder::UnitWay>& ways = {},
                   const std::map<std::pair<int, int>, idb_builder::ParameterValues>& parameters = {},
                   const std::vector<idb_builder::UnitPorts>& ports = {})
    {
        functions.insert(functions.begin(), {{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}, {7, 2, 'E'}});
        m_units = UnitsOf(functions);
        Hold(m_units, false, rev, ways, parameters, ports);
        if (CDBH_IDB_Element* config = global_IDB->GetCDB()->m_data.kolm_Config_Id_3_0)
        {
            EXPECT_TRUE(config->Bound().SetValue(DBH_ConfigId_3_0::Number_of_Entries.offset,
                                                 DBH_ConfigId_3_0::Number_of_Entries.width, 3));
        }
        for (BYTE n = 0; n < 3; ++n)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            Kolm_GetCabinetInfo_3_0(n, &info);
            info.cabinetType = BYTE(cabinetType);
            Kolm_SetCabinetInfo_3_0(n, &info);
        }
        Name(7, 0, "CABINET");
        Name(7, 1, "CABINET");
        Name(7, 2, "CABINET");
        ASSERT_EQ(int(app->GetCabinetType(0, CString())), cabinetType) << NewErrors();
        NewErrors();
    }

    // The unit's name and RU type in its type element.
    void Name(int funcType, int instance, const char* name, BYTE ruType = 1)
    {
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        for (const idb_builder::Unit& unit : m_units)
            if (unit.funcType == FuncType(funcType) && unit.instance == BYTE(instance))
                Types::SetType(*global_IDB, unit.kind, unit.number, name, ruType);
    }

    // MCTR i on the radio reInstances[i] (radio objects stand on their MCTRs).
    void RelateMCTRs(const std::vector<int>& reInstances)
    {
        Kolm_MCTR_ReMCPARelation relation;
        relation.number = DWORD(reInstances.size());
        for (size_t i = 0; i < reInstances.size(); ++i)
            relation.entry[i].reInstance = DWORD(reInstances[i]);
        ASSERT_EQ(app->SetMCTR_ReMCPARelation(relation), srOK);
    }

    // The configuration object of the held IDB, made anew.
    CConfigObj* Config()
    {
        manager->CreateConfigObject();
        EXPECT_EQ(NewErrors(), "");
        return manager->GetConfigObj();
    }

    std::vector<idb_builder::Unit> m_units;
};

} // namespace objects_test
