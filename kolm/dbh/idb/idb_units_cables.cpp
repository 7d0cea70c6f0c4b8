// Cables and their cable sets, where a unit sits in the cabinets, and the names of the ports of a unit
// that a main unit uses along one of its dependency ways.
#include "general/basic_config_info.h"
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/unit_blocks.h"
#include "kolm/kolm.h"

#include <cstring>

namespace
{

constexpr WORD kItemIdWidth = 2;

CDBH_IDB_Element* PositionOf(const CDBH_UnitDB_Block* block)
{
    return block != nullptr ? block->Elements().physicalPosition : nullptr;
}

// The units whose ports keep their own numbering, and the variants of their port texts by cabinet.
bool KeepsOwnPorts(FuncType unit)
{
    return unit == ftHC || unit == ftASU || unit == ftSplitter || unit == ftMCPA;
}

struct PortVariantRow
{
    FuncType unit;
    std::initializer_list<int> cabinets; // empty: every other cabinet
    int variant;
};
// clang-format off
const PortVariantRow kPortVariantRows[] = {
    {ftHC, {35, 47}, 2},
    {ftSplitter, {35, 47}, 2},
    {ftHC, {20}, 1},
    {ftSplitter, {20}, 1},
    {ftSplitter, {32, 33, 38, 42, 43, 44, 45, 46}, 2},
    {ftSplitter, {}, 3},
};
// clang-format on

int PortVariant(FuncType unit, int cabinet)
{
    for (const PortVariantRow& row : kPortVariantRows)
    {
        if (row.unit != unit)
            continue;
        if (row.cabinets.size() == 0)
            return row.variant;
        for (int c : row.cabinets)
            if (c == cabinet)
                return row.variant;
    }
    return 0;
}

} // namespace

OMS_kolm_result_type CDBH_IDB_Obj::GetCableSet(FuncType unit, BYTE instance, BYTE* cable_set_inst)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetCableSet()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED() ||
        !VELK_REQUIRE_TEXT(kind == dbh_CableFunction, "GetKindOfFunction( unit) == dbh_CableFunction") ||
        !VELK_REQUIRE(cable_set_inst != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const int ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* position = PositionOf(GetUnitDB(kind, ix + 1));
    if (position == nullptr)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    BYTE itemId[kItemIdWidth];
    position->Bound().Read(DBH_UnitPosition::Item_Id.offset, kItemIdWidth, itemId);
    int setKind = dbh_NoFunction;
    WORD number = 0;
    if (!DBH_SplitRU_ItemId(itemId, &setKind, &number) || VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (setKind == dbh_NoFunction)
        VELK_RETURN(oms_kolm_result_not_applicable);
    if (!DBH_CHECK_TEXT(setKind == dbh_PassiveFunction, "funcTypeKind == dbh_PassiveFunction"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    FuncType setType = ftNoUnit;
    if (!DBH_GetFuncTypeAndInstance(itemId, &setType, cable_set_inst) || VELK_FAILED() ||
        !DBH_CHECK_TEXT(setType == ftCableset, "tmp_unit == ftCableset"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

void CDBH_IDB_Obj::GetCables(BYTE cableSet, OMS_kolm_cable_list_type* cable_list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetCables()");
    if (!VELK_REQUIRE(cable_list != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    cable_list->count = 0;
    cable_list->units.RemoveAll();
    BYTE itemId[kItemIdWidth];
    DBH_BuildRU_ItemId(dbh_CableFunction, 0, itemId);
    for (;;)
    {
        int kind = dbh_NoFunction;
        WORD number = 0;
        DBH_GetNextRU(itemId, &kind, &number);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (kind != dbh_CableFunction)
            break;
        DBH_BuildRU_ItemId(dbh_CableFunction, number, itemId);
        FuncType cable = ftNoUnit;
        BYTE instance = DBH_NO_UNIT_INSTANCE;
        BYTE set = 0;
        if (!DBH_GetFuncTypeAndInstance(itemId, &cable, &instance) || VELK_FAILED())
            DBH_FAILURE_RETURN();
        const OMS_kolm_result_type result = GetCableSet(cable, instance, &set);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (result == oms_kolm_result_ok && set == cableSet && cable_list->count < 254)
        {
            cable_list->units.Add(FuncId{cable, instance});
            ++cable_list->count;
        }
    }
    VELK_RETURN();
}

CDBH_IDB_Element* CDBH_IDB_Obj::PositionElement(FuncType unit, BYTE instance)
{
    // Asked for every unit of an inventory list: an element the index finds is handed out without a
    // frame inside a caller's frame; a missing one, and every refusal, on the traced road.
    int kind = dbh_NoFunction;
    int ix = 0;
    if (IndexedIx(unit, instance, &kind, &ix))
        if (CDBH_IDB_Element* position = PositionOf(GetUnitDB(kind, ix + 1)))
            return position;
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::PositionElement()");
    if (!StateGate(dbh_gate_idle_or_reading) || !UnitGate(unit, instance))
        DBH_FAILURE_RETURN(nullptr);
    kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    if (kind < dbh_MainFunction || kind > dbh_CableFunction)
    {
        VELK_RAISE("Illegal Functype");
        DBH_FAILURE_RETURN(nullptr);
    }
    ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    CDBH_IDB_Element* position = PositionOf(GetUnitDB(kind, ix + 1));
    if (position == nullptr)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(nullptr);
    }
    VELK_RETURN(position);
}

bool CDBH_IDB_Obj::ReadPosition(const CDBH_IDB_Element* position, OMS_kolm_position_type* pos)
{
    DWORD cabinet = 0, rack = 0, shelf = 0, slot = 0;
    if (position == nullptr || !GetValue(position, DBH_UnitPosition::Cabinet_Position, &cabinet) ||
        !GetValue(position, DBH_UnitPosition::Rack_Position.offset, 1, &rack) ||
        !GetValue(position, DBH_UnitPosition::Shelf_Position, &shelf) ||
        !GetValue(position, DBH_UnitPosition::Slot_Position, &slot))
        return false;
    pos->cabinetPosition = BYTE(cabinet);
    pos->rackPosition = char(rack);
    pos->shelfPosition = BYTE(shelf);
    pos->slotPosition = BYTE(slot);
    return true;
}

bool CDBH_IDB_Obj::IndexedPosition(FuncType unit, BYTE instance, OMS_kolm_position_type* pos)
{
    int kind = dbh_NoFunction;
    int ix = 0;
    return pos != nullptr && velk::InsideSoundFrame() && IndexedIx(unit, instance, &kind, &ix) &&
           ReadPosition(PositionOf(GetUnitDB(kind, ix + 1)), pos);
}

void CDBH_IDB_Obj::GetPosition(FuncType unit, BYTE instance, OMS_kolm_position_type* pos)
{
    // Asked for every unit of an inventory list: a position the index finds is read without a frame
    // inside a caller's sound frame; a missing one, and every refusal, on the traced road.
    if (IndexedPosition(unit, instance, pos))
        return;
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetPosition()");
    if (!VELK_REQUIRE(pos != NULL))
        DBH_FAILURE_RETURN();
    if (!ReadPosition(PositionElement(unit, instance), pos))
        DBH_FAILURE_RETURN();
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetPosition(FuncType unit, BYTE instance, const OMS_kolm_position_type* pos)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetPosition()");
    if (!VELK_REQUIRE(pos != NULL))
        DBH_FAILURE_RETURN();
    CDBH_IDB_Element* position = PositionElement(unit, instance);
    if (position == nullptr ||
        !SetValue(position, DBH_UnitPosition::Cabinet_Position, pos->cabinetPosition) ||
        !SetValue(position, DBH_UnitPosition::Rack_Position.offset, 1, BYTE(pos->rackPosition)) ||
        !SetValue(position, DBH_UnitPosition::Shelf_Position, pos->shelfPosition) ||
        !SetValue(position, DBH_UnitPosition::Slot_Position, pos->slotPosition))
        DBH_FAILURE_RETURN();
    MarkChanged();
    VELK_RETURN();
}

void CDBH_IDB_Obj::DBH_GetPortNames(FuncType mainUnit, BYTE mainInstance, BYTE dep_way_id, FuncType unit,
                                    BYTE unitInstance, CStringArray& names, CStringArray& numbers,
                                    CStringArray& others)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetPortNames()");
    const int mainKind = DBH_GetKindOfFunction(mainUnit);
    if (VELK_FAILED() ||
        !VELK_REQUIRE_TEXT(mainKind == dbh_MainFunction, "GetKindOfFunction(unit) == dbh_MainFunction") ||
        !UnitGate(mainUnit, mainInstance))
        DBH_FAILURE_RETURN();
    names.RemoveAll();
    numbers.RemoveAll();
    others.RemoveAll();
    const int unitKind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (unitKind == dbh_NoFunction)
        VELK_RETURN();
    const int mainIx = DBH_GetIx(mainUnit, mainInstance);
    const int unitIx = VELK_FAILED() ? 0 : DBH_GetIx(unit, unitInstance);
    const OMS_kolm_struct_rev_type rev = VELK_FAILED() ? oms_kolm_struct_rev_unknown : GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const auto* block = dynamic_cast<const CDBH_MFDB_Obj*>(GetUnitDB(dbh_MainFunction, mainIx + 1));
    if (block == nullptr || block->m_data.dependentRU_Info == nullptr)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN();
    }
    const WORD unitNumber = WORD(unitIx + 1);
    int revNumber = 0;
    int cabinet = -1;
    if (rev >= oms_kolm_struct_rev_3_0)
    {
        char contRev[8] = {};
        GetInitContRev(contRev);
        cabinet = VELK_FAILED() ? -1 : GetCabinetType(kMainCabinet);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (strlen(contRev) >= 3 && contRev[1] >= '0' && contRev[1] <= '9' && contRev[2] >= '0' &&
            contRev[2] <= '9')
            revNumber = (contRev[1] - '0') * 10 + (contRev[2] - '0');
    }
    // The CDU of the station's first sector names the ports of every other unit; asked only when needed.
    bool cduKnown = false;
    int cdu = 0;
    auto CDU_OfFirstSector = [&]() -> int
    {
        if (cduKnown)
            return cdu;
        WORD first = 0;
        if (rev < oms_kolm_struct_rev_15_0)
        {
            WORD three[3] = {};
            GetSectorConfigs_3_0(three);
            first = three[0];
        }
        else
        {
            OMS_kolm_sector_configs_type sectors;
            GetSectorConfigs15_0(&sectors);
            first = sectors.sector[0][0];
        }
        CBasicConfig_Info info;
        cdu = int(info.GetCDU(BasicConfigType(first)));
        cduKnown = true;
        return cdu;
    };

    const DBH_Extent& e = block->m_data.dependentRU_Info->Bound();
    const DWORD entries = e.GetValue(DBH_UnitDependentRU_Info::Number_of_Entries.offset,
                                     DBH_UnitDependentRU_Info::Number_of_Entries.width);
    DWORD at = DBH_UnitDependentRU_Info::Number_of_Entries.offset +
               DBH_UnitDependentRU_Info::Number_of_Entries.width;
    const DWORD head = DBH_UnitDependentRU_Entry::Dep_RU_Data.offset;
    for (DWORD n = 0; n < entries; ++n)
    {
        if (!e.Contains(at, head))
        {
            VELK_TRACE_MSG("Too little data in IDB");
            DBH_FAILURE_RETURN();
        }
        const DWORD length = e.GetValue(at + DBH_UnitDependentRU_Entry::Length.offset,
                                        DBH_UnitDependentRU_Entry::Length.width);
        if (!e.Contains(at + head, length))
        {
            VELK_TRACE_MSG("Too little data in IDB");
            DBH_FAILURE_RETURN();
        }
        const DWORD wayId = e.GetValue(at + DBH_UnitDependentRU_Entry::Dep_Way_Id.offset, 1);
        BYTE itemId[kItemIdWidth];
        e.Read(at + DBH_UnitDependentRU_Entry::Item_Id.offset, kItemIdWidth, itemId);
        int itemKind = dbh_NoFunction;
        WORD itemNumber = 0;
        if (!DBH_SplitRU_ItemId(itemId, &itemKind, &itemNumber) || VELK_FAILED())
            DBH_FAILURE_RETURN();
        for (DWORD b = 0; wayId == dep_way_id && itemKind == unitKind && b < length; ++b)
        {
            const int code = e.GetByte(at + head + b);
            const bool same = itemNumber == unitNumber;
            CString text;
            if (unitKind == dbh_CableFunction && length == 1 && same)
            {
                others.Add(g_connectionFieldTypeConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP));
            }
            else if (KeepsOwnPorts(unit) && unitKind == dbh_PassiveFunction && same)
            {
                text.Format("%d", code);
                numbers.Add(text);
                names.Add(g_portCodeTypeConvTableObj.ID_ToText(int(unit), code, PortVariant(unit, cabinet)));
            }
            else if (!same)
            {
                if (revNumber >= 1 && revNumber <= 7)
                    others.Add(g_portCodeTypeConvTableObj.ID_ToText(int(unit), code, 0));
            }
            else if (unit == ftCXU)
            {
                text.Format("%d", code);
                numbers.Add(text);
                names.Add(g_portCodeTypeConvTableObj.ID_ToText(int(ftCXU), code, 0));
            }
            else
            {
                const int cduType = CDU_OfFirstSector();
                if (VELK_FAILED())
                    DBH_FAILURE_RETURN();
                text.Format("%d", code);
                numbers.Add(text);
                names.Add(g_portCodeTypeConvTableObj.ID_ToText(cduType, code, 0));
            }
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
        }
        at += head + length;
    }
    VELK_RETURN();
}
