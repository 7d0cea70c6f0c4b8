// The unit objects' tests: an IDB in memory (state local) built of the builder's unit images, with
// the cabinet entries' model and power system set, the cabinets named so that the model is read from
// their entries, and the user's locale pinned for the dates.
#pragma once

#include "objects_fixture.h"

#include "general/general.h"
#include "kolm/dbh/elements/elements_cabinet.h"
#include "kolm/dbh/elements/elements_power.h"

#include <QLocale>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace objects_test
{

// The cabinets 0 to 2, a fan and two generic passive units of FuncType 32 (instances 0 and 2).
inline std::vector<idb_builder::Unit> StationUnits()
{
    return {{dbh_PassiveFunction, 1, FuncType(7), 0},  {dbh_PassiveFunction, 2, FuncType(7), 1},
            {dbh_PassiveFunction, 3, FuncType(7), 2},  {dbh_PassiveFunction, 4, FuncType(12), 0},
            {dbh_PassiveFunction, 5, FuncType(32), 0}, {dbh_PassiveFunction, 6, FuncType(32), 2}};
}

class UnitStationTest : public ObjectsTest
{
protected:
    // The functions {FuncType, instance, 'E' or 'P'} as the builder's units, each in the list the
    // station keeps its FuncType in (the passive list for a FuncType of none), numbered from 1 per list.
    static std::vector<idb_builder::Unit> UnitsOf(const std::vector<std::tuple<int, int, char>>& functions)
    {
        std::vector<idb_builder::Unit> units;
        int number[5] = {1, 1, 1, 1, 1};
        for (const auto& [funcType, instance, mark] : functions)
        {
            int list = KindOf(FuncType(funcType));
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            units.push_back({list, number[list]++, FuncType(funcType), BYTE(instance), mark});
        }
        return units;
    }

    void SetUp() override
    {
        ObjectsTest::SetUp();
        // Dates as a user in Britain reads them: day/month/year.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        app = manager->GetApp();
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        ObjectsTest::TearDown();
    }

    // The IDB in memory in the state local: the units, and three cabinet entries of the model and
    // power system given. The cabinets' names make the model come from their entries. `ways` are the
    // dependency ways of its main units, `ports` their dependent-unit data.
    void HoldStation(int cabinetType, int powerSystem,
                     OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0,
                     std::vector<idb_builder::Unit> units = StationUnits(), const char* subModel = nullptr,
                     const std::map<std::pair<int, int>, idb_builder::ParameterValues>& parameters = {},
                     const std::vector<idb_builder::UnitWay>& ways = {},
                     const std::vector<idb_builder::UnitPorts>& ports = {})
    {
        struct Loader : IdbTest
        {
            using IdbTest::Load;
            using IdbTest::SetType;
            using IdbTest::WithParameters;
            using IdbTest::WithWays;
        };
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = units;
        DropIdb();
        global_IDB = new CDBH_IDB_Obj();
        // Units given parameter lists hold those, in place of the builder's.
        const idb_builder::Bytes image = !ways.empty() || !ports.empty()
                                             ? Loader::WithWays(request, ways, ports, parameters)
                                         : parameters.empty() ? idb_builder::Build(request).image
                                                              : Loader::WithParameters(request, parameters);
        ASSERT_EQ(Loader::Load(*global_IDB, image), oms_kolm_result_ok);
        if (CDBH_IDB_Element* config = global_IDB->GetCDB()->m_data.kolm_Config_Id_3_0)
        {
            EXPECT_TRUE(config->Bound().SetValue(DBH_ConfigId_3_0::Number_of_Entries.offset,
                                                 DBH_ConfigId_3_0::Number_of_Entries.width, 3));
        }
        if (CDBH_IDB_Element* voltage = global_IDB->GetCDB()->m_data.kolm_SystemVoltage)
        {
            EXPECT_TRUE(voltage->Bound().SetValue(DBH_SystemVoltage::No_of_Entries.offset,
                                                  DBH_SystemVoltage::No_of_Entries.width, 3));
        }
        for (const idb_builder::Unit& unit : units)
        {
            if (unit.funcType == FuncType(7))
                Loader::SetType(*global_IDB, unit.kind, unit.number, "CABINET", 0);
            if (unit.funcType == FuncType(102) && subModel != nullptr)
                Loader::SetType(*global_IDB, unit.kind, unit.number, subModel, 0);
        }
        SetState(2);
        for (BYTE n = 0; n < 3; ++n)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            Kolm_GetCabinetInfo_3_0(n, &info);
            info.cabinetType = BYTE(cabinetType);
            info.powerSystem = BYTE(powerSystem);
            Kolm_SetCabinetInfo_3_0(n, &info);
        }
        // A model of two cabinet types reads as the variant its main unit's type picks, and as itself
        // where there is no main unit to ask.
        const CabinetType model = CabinetType(cabinetType);
        const CabinetType read = app->GetCabinetType(0, CString());
        const bool variant = HasTwoCabinetTypes(model) && (read == CabinetTypeForMainUnit(model, 1) ||
                                                           read == CabinetTypeForMainUnit(model, 0));
        ASSERT_TRUE(read == model || variant) << int(read) << " for " << cabinetType;
    }

    // The climate system of cabinets 0 to 2.
    static void SetClimateSystems(BYTE climateSystem)
    {
        for (BYTE n = 0; n < 3; ++n)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            Kolm_GetCabinetInfo_3_0(n, &info);
            info.climateSystem = climateSystem;
            Kolm_SetCabinetInfo_3_0(n, &info);
        }
    }

    // Writes the position of a function.
    void Place(FuncType funcType, int instance, BYTE cabinet, int rack, BYTE shelf, BYTE slot)
    {
        Position position;
        position.cabinet = cabinet;
        position.rackPosition = rack;
        position.shelf = shelf;
        position.slot = slot;
        ASSERT_EQ(app->SetPosition(funcType, instance, &position), srOK);
    }

    CObjectManager* manager = nullptr;
    CApp* app = nullptr;
};

} // namespace objects_test
