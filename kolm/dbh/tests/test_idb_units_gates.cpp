// The gates of the unit accessors, one row an accessor and gate: the state gates on an object that
// holds no IDB, the revision gates on an IDB of 2:1 (which lacks every element they guard), and the
// unit and kind gates on a unit that is not marked or of the wrong kind.
#include "kolm/kolm.h"

#include "test_support/idb_builder.h"

#include <functional>

namespace
{

using namespace idb_builder;

constexpr FuncType kTRX = FuncType(1);

const char kIdleOrReading[] = "(m_state.idb_State == idle) || (m_state.idb_State == read_Kolm)";
const char kIdle[] = "m_state.idb_State == idle";
const char kUnitGate[] = "(IsExpected( unit, instance)) || (IsPrepared( unit, instance))";

struct GateRow
{
    const char* label;
    int idb; // 0 no IDB, 1 revision 2:1, 2 revision 55:0
    std::function<void(CDBH_IDB_Obj&)> call;
    const char* text;
};

class IdbUnitsGatesTest : public IdbTest
{
};

TEST_F(IdbUnitsGatesTest, EveryAccessorRefusesWithItsOwnGateText)
{
    char text[40] = {};
    BYTE byte = 0;
    WORD three[3] = {};
    DBH_FuncIdList list;
    CString group;
    CStringArray a, b, c;
    OMS_kolm_cabinet_info_3_0_type cabinet;
    OMS_kolm_sector_configs_type sectors;
    Kolm_Sector_ReRelation relation;
    REG_ConfigurationType reg;
    ConnectedUnits connected;
    OMS_kolm_position_type pos;
    OMS_kolm_production_type production;
    OMS_kolm_cable_list_type cables;
    OMS_kolm_dep_way_type* way = nullptr;
    const FuncType sub = FuncType(4);
    // clang-format off
    const GateRow rows[] = {
        {"GetRU_Name", 0, [&](CDBH_IDB_Obj& i) { i.GetRU_Name(sub, 0, text, BYTE(0xFF)); }, kIdleOrReading},
        {"GetLogicalId", 0, [&](CDBH_IDB_Obj& i) { i.GetLogicalId(sub, 0, 1, text); }, kIdleOrReading},
        {"GetCabinetInfo_3_0", 0, [&](CDBH_IDB_Obj& i) { i.GetCabinetInfo_3_0(0, &cabinet); }, kIdleOrReading},
        {"SetExpOrPrepSub", 0, [&](CDBH_IDB_Obj& i) { i.SetExpOrPrepSub(sub, 0, 'E'); }, kIdle},
        {"GetConnectedSubFuncs", 0, [&](CDBH_IDB_Obj& i) { i.GetConnectedSubFuncs(kTRX, 0, list); }, kIdleOrReading},
        {"SetDepWayState", 0, [&](CDBH_IDB_Obj& i) { i.SetDepWayState(kTRX, 0, 1, oms_kolm_dep_way_state_expected); }, kIdle},
        {"GetCables", 0, [&](CDBH_IDB_Obj& i) { i.GetCables(0, &cables); }, kIdleOrReading},
        {"GetPosition", 0, [&](CDBH_IDB_Obj& i) { i.GetPosition(sub, 0, &pos); }, kIdleOrReading},
        {"GetProdNo", 0, [&](CDBH_IDB_Obj& i) { i.GetProdNo(sub, 0, text); }, kIdleOrReading},
        {"DBH_SetProdNo", 0, [&](CDBH_IDB_Obj& i) { i.DBH_SetProdNo(sub, 0, "A"); }, kIdle},
        {"GetSectorConfigs_3_0", 0, [&](CDBH_IDB_Obj& i) { i.GetSectorConfigs_3_0(three); }, kIdleOrReading},

        {"GetCabinetInfo_3_0 2:1", 1, [&](CDBH_IDB_Obj& i) { i.GetCabinetInfo_3_0(0, &cabinet); }, "GetStructRev() >= oms_kolm_struct_rev_3_0"},
        {"GetSectorConfigs_3_0 2:1", 1, [&](CDBH_IDB_Obj& i) { i.GetSectorConfigs_3_0(three); }, "GetStructRev() >= oms_kolm_struct_rev_3_0"},
        {"GetSectorConfigs15_0 2:1", 1, [&](CDBH_IDB_Obj& i) { i.GetSectorConfigs15_0(&sectors); }, "GetStructRev() >= oms_kolm_struct_rev_15_0"},
        {"GetConnectedUnits 2:1", 1, [&](CDBH_IDB_Obj& i) { i.GetConnectedUnits(kTRX, 0, &connected); }, "GetStructRev() >= oms_kolm_struct_rev_28_0"},
        {"SetConnectedUnits 2:1", 1, [&](CDBH_IDB_Obj& i) { i.SetConnectedUnits(kTRX, 0, &connected); }, "GetStructRev() >= oms_kolm_struct_rev_28_0"},
        {"GetReInstance 2:1", 1, [&](CDBH_IDB_Obj& i) { i.GetReInstanceFromSectorReRelation(0, &byte); }, "GetStructRev() >= oms_kolm_struct_rev_32_0"},
        {"GetSectorReRelation 2:1", 1, [&](CDBH_IDB_Obj& i) { i.GetSectorReRelation(&relation); }, "GetStructRev() >= oms_kolm_struct_rev_32_0"},
        {"SetSectorReRelation 2:1", 1, [&](CDBH_IDB_Obj& i) { i.SetSectorReRelation(&relation); }, "GetStructRev() >= oms_kolm_struct_rev_32_0"},
        {"GetKolm_REG 2:1", 1, [&](CDBH_IDB_Obj& i) { i.GetKolm_REG_Configuration(&reg); }, "db_revision >= oms_kolm_struct_rev_35_0"},
        {"SetKolm_REG 2:1", 1, [&](CDBH_IDB_Obj& i) { i.SetKolm_REG_Configuration(&reg); }, "GetStructRev() >= oms_kolm_struct_rev_35_0"},

        {"GetRU_Type", 2, [&](CDBH_IDB_Obj& i) { i.GetRU_Type(sub, 9, &byte); }, kUnitGate},
        {"GetLogicalId unit", 2, [&](CDBH_IDB_Obj& i) { i.GetLogicalId(sub, 9, 1, text); }, kUnitGate},
        {"GetDependencyWayId", 2, [&](CDBH_IDB_Obj& i) { i.GetDependencyWayId(kTRX, 9, 1, &way); }, kUnitGate},
        {"DBH_GetDepWayState", 2, [&](CDBH_IDB_Obj& i) { i.DBH_GetDepWayState(kTRX, 9, 1); }, "IsExpected(unit, instance) || IsPrepared(unit, instance)"},
        {"SetDepWayState unit", 2, [&](CDBH_IDB_Obj& i) { i.SetDepWayState(kTRX, 9, 1, oms_kolm_dep_way_state_expected); }, "IsExpected(unit, instance)|| IsPrepared(unit, instance)"},
        {"GetHW_Rev", 2, [&](CDBH_IDB_Obj& i) { i.GetHW_Rev(sub, 9, text); }, kUnitGate},
        {"SetSerialNo", 2, [&](CDBH_IDB_Obj& i) { i.SetSerialNo(sub, 9, "A"); }, "(IsExpected(unit, instance)) || (IsPrepared(unit, instance))"},
        {"GetProduction", 2, [&](CDBH_IDB_Obj& i) { i.GetProduction(sub, 9, &production); }, "(IsExpected( funcType, instance)) || (IsPrepared( funcType, instance))"},
        {"GetRU_Group", 2, [&](CDBH_IDB_Obj& i) { i.GetRU_Group(sub, 9, group); }, kUnitGate},
        {"GetPosition unit", 2, [&](CDBH_IDB_Obj& i) { i.GetPosition(sub, 9, &pos); }, kUnitGate},
        {"DBH_GetPortNames", 2, [&](CDBH_IDB_Obj& i) { i.DBH_GetPortNames(kTRX, 9, 1, sub, 0, a, b, c); }, kUnitGate},

        {"GetConnectedSubFuncs kind", 2, [&](CDBH_IDB_Obj& i) { i.GetConnectedSubFuncs(sub, 0, list); }, "GetKindOfFunction( unit) == dbh_MainFunction"},
        {"GetCableSet kind", 2, [&](CDBH_IDB_Obj& i) { i.GetCableSet(sub, 0, &byte); }, "GetKindOfFunction( unit) == dbh_CableFunction"},
        {"SetExpOrPrepCable kind", 2, [&](CDBH_IDB_Obj& i) { i.SetExpOrPrepCable(sub, 0, 'E'); }, "GetKindOfFunction( unit) == dbh_CableFunction"},
        {"SetExpOrPrepMain kind", 2, [&](CDBH_IDB_Obj& i) { i.SetExpOrPrepMain(sub, 0, 'E'); }, "GetKindOfFunction( unit) == dbh_MainFunction"},
        {"GetDependentMainRUs kind", 2, [&](CDBH_IDB_Obj& i) { OMS_kolm_dep_RU_list_type* l = nullptr; i.GetDependentMainRUs(kTRX, 0, &l); }, "(GetKindOfFunction( unit) == dbh_SubFunction) || (GetKindOfFunction( unit) == dbh_PassiveFunction)"},
        {"DBH_GetPortNames kind", 2, [&](CDBH_IDB_Obj& i) { i.DBH_GetPortNames(sub, 0, 1, sub, 0, a, b, c); }, "GetKindOfFunction(unit) == dbh_MainFunction"},
    };
    // clang-format on
    CDBH_IDB_Obj& none = NewIdb();
    CDBH_IDB_Obj& old = NewIdb();
    CDBH_IDB_Obj& current = NewIdb();
    ImageRequest request;
    request.rev = oms_kolm_struct_rev_2_1;
    request.units = {{dbh_MainFunction, 1, kTRX, 0}, {dbh_SubFunction, 1, sub, 0}};
    ASSERT_EQ(Load(old, Build(request).image), oms_kolm_result_ok);
    request.rev = oms_kolm_struct_rev_55_0;
    ASSERT_EQ(Load(current, Build(request).image), oms_kolm_result_ok);
    CDBH_IDB_Obj* idbs[] = {&none, &old, &current};
    const Bytes oldImage = ImageOf(old);
    const Bytes currentImage = ImageOf(current);
    for (const GateRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        MarkLog();
        row.call(*idbs[row.idb]);
        EXPECT_TRUE(LogHas(std::string("Require failed : ") + row.text));
        ClearErrorStatus();
    }
    EXPECT_EQ(way, nullptr);
    EXPECT_EQ(ImageOf(old), oldImage);
    EXPECT_EQ(ImageOf(current), currentImage);
}

} // namespace
