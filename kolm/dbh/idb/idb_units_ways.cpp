// What a main unit records about other units: its connected sub units, its connected-units table with
// ports, and its dependency ways, with the queries on them and the state of a way. Every walk over the
// records is bounded by the element's own bytes and by the room its layout gives; the records handed
// to callers are packed on the C heap and belong to them.
#include "general/general.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/elements/unit_elements_main.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_unit_index.h"
#include "kolm/dbh/idb/idb_units_internal.h"
#include "kolm/dbh/storage.h"
#include "kolm/dbh/unit_blocks.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

constexpr WORD kItemIdWidth = 2;

// A list of item ids inside an element: the count field, where the first id lies, the step and the
// most its layout has room for (0: as many as the element's bytes hold).
struct ItemIdList
{
    DWORD countOffset;
    WORD countWidth;
    DWORD first;
    DWORD step;
    DWORD max;
};

const DBH_FieldRow* ListRowAt(std::span<const DBH_FieldRow> rows, DWORD countOffset)
{
    for (const DBH_FieldRow& row : rows)
        if (row.op == DBH_FieldOp::List && row.offset == countOffset)
            return &row;
    return nullptr;
}

// The ids of a list appended to ids. A count past the room of the list or past the element's bytes is
// damaged data: a level-7 note and false with nothing appended, so that a setter refuses before it
// writes. count, when given, receives the stored count. A quiet read leaves the note to the reporting
// road that reads the list again.
bool ReadItemIds(const DBH_Extent& e, const ItemIdList& list, std::vector<std::array<BYTE, 2>>& ids,
                 DWORD* count = nullptr, bool quiet = false)
{
    if (!e.Contains(list.countOffset, list.countWidth))
    {
        if (!quiet)
            VELK_TRACE_MSG("Too little data in IDB");
        return false;
    }
    const DWORD n = e.GetValue(list.countOffset, list.countWidth);
    if ((list.max != 0 && n > list.max) || !e.Contains(list.first, list.step * n))
    {
        if (!quiet)
            VELK_TRACE_MSG("Too little data in IDB");
        return false;
    }
    for (DWORD i = 0; i < n; ++i)
    {
        std::array<BYTE, 2> id;
        e.Read(list.first + list.step * i, kItemIdWidth, id.data());
        ids.push_back(id);
    }
    if (count != nullptr)
        *count = n;
    return true;
}

// The element that holds a main unit's dependency ways at rev (the type element below 3:0); null when
// the unit has none.
const CDBH_IDB_Element* WaysElement(const CDBH_MFDB_Obj::Data& d, OMS_kolm_struct_rev_type rev)
{
    if (rev < oms_kolm_struct_rev_3_0)
        return d.type;
    return d.dependencyData3_0;
}

// The element that holds a main unit's connected sub units at rev; null when the unit has none.
const CDBH_IDB_Element* ConnectionsElement(const CDBH_MFDB_Obj::Data& d, OMS_kolm_struct_rev_type rev)
{
    if (rev < oms_kolm_struct_rev_3_0)
        return d.type;
    if (rev < oms_kolm_struct_rev_8_0)
        return d.connectionData3_0;
    return d.connectionData8_0;
}

// The connected sub units of a main unit's records at rev: every list, or the first one only. A quiet
// read notes and raises nothing and answers false where the reporting read would note or raise.
bool ReadConnectedSubItems(const CDBH_MFDB_Obj::Data& d, OMS_kolm_struct_rev_type rev, bool firstListOnly,
                           bool quiet, std::vector<std::array<BYTE, 2>>& subs)
{
    bool ok = true;
    if (rev < oms_kolm_struct_rev_3_0)
    {
        const DBH_FieldRow* list = ListRowAt(CDBH_MF_TypeMainObj::Definition().rows,
                                             DBH_UnitTypeMain::Number_of_Connected_Subunits.offset);
        ok =
            d.type != nullptr && list != nullptr &&
            ReadItemIds(d.type->Bound(), {list->offset, list->width, list->first, list->entrySize, list->max},
                        subs, nullptr, quiet);
    }
    else if (rev < oms_kolm_struct_rev_8_0)
    {
        ok = d.connectionData3_0 == nullptr ||
             ReadItemIds(d.connectionData3_0->Bound(),
                         {DBH_UnitConnectionData3_0::Number_of_Entries.offset,
                          DBH_UnitConnectionData3_0::Number_of_Entries.width,
                          DBH_UnitConnectionData3_0::Connected_Subunit.offset, kItemIdWidth, 0},
                         subs, nullptr, quiet);
    }
    else if (d.connectionData8_0 == nullptr)
    {
        ok = quiet ? false : DBH_CHECK_TEXT(d.connectionData8_0 != nullptr, "tmpPtr != NULL");
    }
    else
    {
        const DBH_Extent& e = d.connectionData8_0->Bound();
        const DWORD lists = e.GetValue(DBH_UnitConnectionData8_0::No_of_lists.offset,
                                       DBH_UnitConnectionData8_0::No_of_lists.width);
        DWORD at = DBH_UnitConnectionData8_0::No_of_entries.offset;
        const DWORD idsAfterCount = DBH_UnitConnectionData8_0::Connected_Subunit_data_8_0.offset -
                                    DBH_UnitConnectionData8_0::No_of_entries.offset;
        for (DWORD l = 0; ok && l < lists && !(firstListOnly && l > 0); ++l)
        {
            DWORD count = 0;
            ok = ReadItemIds(
                e, {at, DBH_UnitConnectionData8_0::No_of_entries.width, at + idsAfterCount, kItemIdWidth, 0},
                subs, &count, quiet);
            at += idsAfterCount + kItemIdWidth * count;
        }
    }
    return ok;
}

const char kMainKindText[] = "GetKindOfFunction( unit) == dbh_MainFunction";
const char kNotMainKindText[] =
    "(GetKindOfFunction( unit) == dbh_SubFunction) || (GetKindOfFunction( unit) == "
    "dbh_PassiveFunction) || (GetKindOfFunction( unit) == dbh_CableFunction)";

} // namespace

// ---- Reading the records of a main unit ----

const CDBH_MFDB_Obj* CDBH_IDB_Obj::MainUnitDB(WORD number)
{
    const auto* block = dynamic_cast<const CDBH_MFDB_Obj*>(GetUnitDB(dbh_MainFunction, number));
    if (block == nullptr)
        VELK_TRACE_MSG("Too little data in IDB");
    return block;
}

bool CDBH_IDB_Obj::ConnectedSubItems(WORD number, bool firstListOnly, DBH_ItemIdList& subs)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ConnectedSubItems()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const CDBH_MFDB_Obj* block = MainUnitDB(number);
    if (block == nullptr)
        DBH_FAILURE_RETURN(false);
    if (!ReadConnectedSubItems(block->m_data, rev, firstListOnly, false, subs))
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::DependencyWays(WORD number, std::vector<DBH_DepWay>& ways)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DependencyWays()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const CDBH_MFDB_Obj* block = MainUnitDB(number);
    if (block == nullptr)
        DBH_FAILURE_RETURN(false);
    const CDBH_MFDB_Obj::Data& d = block->m_data;
    bool ok = true;
    if (rev < oms_kolm_struct_rev_3_0)
    {
        const auto rows = CDBH_MF_TypeMainObj::Definition().rows;
        const DBH_FieldRow* wayList = ListRowAt(rows, DBH_UnitTypeMain::Number_of_Dependency_Ways.offset);
        const DBH_FieldRow* itemList = wayList != nullptr
                                           ? ListRowAt({wayList->entry, wayList->entryRows},
                                                       DBH_UnitDependencyWay::Number_of_Entries.offset)
                                           : nullptr;
        if (d.type == nullptr || itemList == nullptr)
        {
            VELK_TRACE_MSG("Too little data in IDB");
            DBH_FAILURE_RETURN(false);
        }
        const DBH_Extent& e = d.type->Bound();
        const DWORD count = e.GetValue(wayList->offset, wayList->width);
        if (count > wayList->max)
        {
            VELK_TRACE_MSG("Too little data in IDB");
            DBH_FAILURE_RETURN(false);
        }
        for (DWORD w = 0; ok && w < count; ++w)
        {
            const DWORD record = wayList->first + DWORD(wayList->entrySize) * w;
            DBH_DepWay way;
            way.id = BYTE(e.GetValue(record + DBH_UnitDependencyWay::Dependency_Way_Id.offset, 1));
            ok = ReadItemIds(e,
                             {record + itemList->offset, itemList->width, record + itemList->first,
                              itemList->entrySize, itemList->max},
                             way.units);
            ways.push_back(std::move(way));
        }
    }
    else if (d.dependencyData3_0 != nullptr)
    {
        const DBH_Extent& e = d.dependencyData3_0->Bound();
        const DWORD count = e.GetValue(DBH_UnitDependencyData3_0::Number_of_Entries.offset,
                                       DBH_UnitDependencyData3_0::Number_of_Entries.width);
        DWORD record = DBH_UnitDependencyData3_0::Dependency_Way_Id.offset;
        for (DWORD w = 0; ok && w < count; ++w)
        {
            const DWORD countAt = record + DBH_UnitDependencyWay::Number_of_Entries.offset;
            const DWORD idsAt = countAt + DBH_UnitDependencyWay::Number_of_Entries.width;
            DBH_DepWay way;
            way.id = BYTE(e.GetValue(record + DBH_UnitDependencyWay::Dependency_Way_Id.offset, 1));
            DWORD units = 0;
            ok = ReadItemIds(
                e, {countAt, DBH_UnitDependencyWay::Number_of_Entries.width, idsAt, kItemIdWidth, 0},
                way.units, &units);
            record = idsAt + kItemIdWidth * units;
            ways.push_back(std::move(way));
        }
    }
    if (!ok)
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::MainUnitDependants(WORD number, DBH_ItemIdList& subs, DBH_ItemIdList& wayUnits)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::MainUnitDependants()");
    std::vector<DBH_DepWay> ways;
    // Marking takes only the first list of the 8:0 connection data along.
    if (!ConnectedSubItems(number, true, subs) || !DependencyWays(number, ways))
        DBH_FAILURE_RETURN(false);
    for (const DBH_DepWay& way : ways)
        wayUnits.insert(wayUnits.end(), way.units.begin(), way.units.end());
    VELK_RETURN(true);
}

// ---- Connected units ----

namespace
{

FuncId PackedFuncId(const BYTE* record, DWORD head, DWORD i)
{
    FuncId id{};
    memcpy(&id, record + head + DBH_PACKED_FUNC_ID * i, DBH_PACKED_FUNC_ID);
    return id;
}

void PutPackedFuncId(BYTE* record, DWORD head, DWORD i, FuncType funcType, BYTE instance)
{
    FuncId id;
    memset(&id, 0, sizeof id); // the padding goes out to the caller too
    id.funcType = funcType;
    id.instance = instance;
    memcpy(record + head + DBH_PACKED_FUNC_ID * i, &id, DBH_PACKED_FUNC_ID);
}

} // namespace

bool CDBH_IDB_Obj::AppendFuncIds(const DBH_ItemIdList& ids, DBH_FuncIdList& list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::AppendFuncIds()");
    for (const auto& id : ids)
    {
        FuncType funcType = ftNoUnit;
        BYTE instance = DBH_NO_UNIT_INSTANCE;
        if (!DBH_GetFuncTypeAndInstance(id.data(), &funcType, &instance) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        list.Add(FuncId{funcType, instance});
    }
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::PlainUnitOfItem(const BYTE* itemId, FuncId* unit) const
{
    int kind = dbh_NoFunction;
    WORD index = 0;
    DBH_ItemIdParts(itemId, &kind, &index);
    if (index == 0 || kind < dbh_MainFunction || kind > dbh_CableFunction)
        return false;
    BYTE type = 0;
    BYTE found = 0;
    *unit = UnitIdentity(GetUnitDB(kind, index), &type, &found) ? FuncId{FuncType(type), found}
                                                                : FuncId{ftNoUnit, DBH_NO_UNIT_INSTANCE};
    return true;
}

void CDBH_IDB_Obj::GetConnectedSubFuncs(FuncType unit, BYTE instance, DBH_FuncIdList& list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetConnectedSubFuncs()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED() || !VELK_REQUIRE_TEXT(kind == dbh_MainFunction, kMainKindText))
        DBH_FAILURE_RETURN();
    const int ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    DBH_ItemIdList ids;
    list.RemoveAll();
    if (!ConnectedSubItems(WORD(ix + 1), false, ids) || !AppendFuncIds(ids, list))
        DBH_FAILURE_RETURN();
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetConnectedMainFuncs(FuncType unit, BYTE instance, DBH_FuncIdList& list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetConnectedMainFuncs()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (kind == dbh_PassiveFunction || kind == dbh_CableFunction)
        VELK_RETURN();
    if (!DBH_CHECK_TEXT(kind == dbh_SubFunction,
                        "(funcTypeKind == dbh_SubFunction) || (funcTypeKind == "
                        "dbh_PassiveFunction) || (funcTypeKind == dbh_CableFunction)"))
        DBH_FAILURE_RETURN();
    list.RemoveAll();
    // The main units in image order, each one's connected sub units as read quietly and kept while the
    // IDB stands (every sub unit asks this in the monitor-table pass); a list that the quiet reading
    // refuses is read again on the reporting road. A main unit is listed once for every entry of the
    // unit in its lists.
    if (m_cdb == nullptr)
        VELK_RETURN();
    const OMS_kolm_struct_rev_type rev = m_cdb->DBH_GetKolm_DB_structRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const FuncId wanted{unit, instance};
    int nextKind = dbh_MainFunction;
    WORD ix = 0;
    DBH_ItemIdList ids;
    // Looked up once, and again after a reporting road, which may make the index anew.
    const DBH_UnitIndex* index = nullptr;
    for (;;)
    {
        NextMarkedRU(dbh_MainFunction, ix, rev, &nextKind, &ix);
        if (nextKind != dbh_MainFunction)
            break;
        if (!DBH_CHECK_TEXT(ix > 0, "ix > 0") ||
            !DBH_CHECK_TEXT(GetUnitDB(dbh_MainFunction, ix) != nullptr, "m_mfdb[ix - 1] != NULL"))
            DBH_FAILURE_RETURN();
        int entries = 0;
        if (index == nullptr)
            index = &DBH_UnitIndex::Of(*this, rev, dbh_MainFunction);
        if (const std::shared_ptr<const DBH_MainSubs> kept = KeptMainSubs(*index, ix, rev); kept != nullptr)
            entries = int(std::count(kept->units.begin(), kept->units.end(), wanted));
        else
        {
            index = nullptr;
            ids.clear();
            if (!ConnectedSubItems(ix, false, ids))
                DBH_FAILURE_RETURN();
            DBH_FuncIdList subs;
            if (!AppendFuncIds(ids, subs) || VELK_FAILED())
                DBH_FAILURE_RETURN();
            entries = 0;
            for (INT_PTR i = 0; i < subs.GetSize(); ++i)
                entries += subs[i] == wanted ? 1 : 0;
        }
        // Most main units do not list the unit: only one that does is named.
        if (entries == 0)
            continue;
        BYTE itemId[kItemIdWidth];
        DBH_BuildRU_ItemId(dbh_MainFunction, ix, itemId);
        FuncId main{};
        if (!PlainUnitOfItem(itemId, &main))
            DBH_FAILURE_RETURN();
        for (int n = 0; n < entries; ++n)
            list.Add(main);
    }
    VELK_RETURN();
}

const CDBH_IDB_Element* CDBH_IDB_Obj::ConnectedUnitsElement(FuncType unit, BYTE instance)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ConnectedUnitsElement()");
    // The table exists from 28:0 only; an older IDB has none to read or write.
    if (!RevisionGate(oms_kolm_struct_rev_28_0, "GetStructRev() >= oms_kolm_struct_rev_28_0"))
        DBH_FAILURE_RETURN(nullptr);
    const int ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    const CDBH_MFDB_Obj* block = MainUnitDB(WORD(ix + 1));
    if (block == nullptr || block->m_data.connectedUnits == nullptr)
    {
        if (block != nullptr)
            VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(nullptr);
    }
    VELK_RETURN(block->m_data.connectedUnits);
}

namespace
{
// The two lists of the table: slots, and the entries of a slot.
struct ConnectedUnitsLayout
{
    const DBH_FieldRow* slots;
    const DBH_FieldRow* entries;
};
ConnectedUnitsLayout ConnectedUnitsRows()
{
    const DBH_FieldRow* slots = ListRowAt(CDBH_MF_ConnectedUnits_Obj::Definition().rows,
                                          DBH_UnitConnectedUnits::No_of_Entries.offset);
    const DBH_FieldRow* entries = slots != nullptr ? ListRowAt({slots->entry, slots->entryRows},
                                                               DBH_UnitConnectedUnit::No_of_Entries.offset)
                                                   : nullptr;
    return {slots, entries};
}
const DBH_FieldRow* const kConnectionFields[] = {&DBH_UnitConnection::Out_Port, &DBH_UnitConnection::In_Port,
                                                 &DBH_UnitConnection::Functype,
                                                 &DBH_UnitConnection::Instance_data};
} // namespace

OMS_kolm_result_type CDBH_IDB_Obj::GetConnectedUnits(FuncType unit, BYTE instance, ConnectedUnits* units)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetConnectedUnits()");
    if (!VELK_REQUIRE(units != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* element = ConnectedUnitsElement(unit, instance);
    const ConnectedUnitsLayout rows = ConnectedUnitsRows();
    if (element == nullptr || rows.entries == nullptr)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DBH_Extent& e = element->Bound();
    // Counts past the six slots or entries are damaged data: nothing is copied.
    const DWORD slots = e.GetValue(rows.slots->offset, rows.slots->width);
    bool sound = slots <= rows.slots->max;
    for (DWORD k = 0; sound && k < slots; ++k)
        sound = e.GetValue(rows.slots->first + rows.slots->entrySize * k + rows.entries->offset,
                           rows.entries->width) <= rows.entries->max;
    if (!sound || !e.Contains(0, rows.slots->first + rows.slots->entrySize * rows.slots->max))
    {
        VELK_TRACE_MSG(rows.slots->readError);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    ConnectedUnits read = *units;
    read.noOfSlots = BYTE(slots);
    for (DWORD k = 0; k < slots; ++k)
    {
        const DWORD slot = rows.slots->first + rows.slots->entrySize * k;
        ConnectedUnitsSlot& s = read.slots[k];
        s.noOfEntries = BYTE(e.GetValue(slot + rows.entries->offset, rows.entries->width));
        for (DWORD j = 0; j < s.noOfEntries; ++j)
        {
            const DWORD entry = slot + rows.entries->first + rows.entries->entrySize * j;
            BYTE* out[] = {&s.entries[j].outPort, &s.entries[j].inPort, &s.entries[j].funcType,
                           &s.entries[j].instance};
            for (int f = 0; f < 4; ++f)
            {
                DWORD value = 0;
                if (!GetValue(element, entry + kConnectionFields[f]->offset, kConnectionFields[f]->width,
                              &value))
                    DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
                *out[f] = BYTE(value);
            }
        }
    }
    *units = read;
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetConnectedUnits(FuncType unit, BYTE instance,
                                                     const ConnectedUnits* units)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetConnectedUnits()");
    if (!VELK_REQUIRE(units != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = const_cast<CDBH_IDB_Element*>(ConnectedUnitsElement(unit, instance));
    const ConnectedUnitsLayout rows = ConnectedUnitsRows();
    if (element == nullptr || rows.entries == nullptr)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The element has room for six of each; a record that claims more is refused before a byte moves.
    bool fits = units->noOfSlots <= rows.slots->max &&
                element->Bound().Contains(0, rows.slots->first + rows.slots->entrySize * rows.slots->max);
    for (DWORD k = 0; fits && k < units->noOfSlots; ++k)
        fits = units->slots[k].noOfEntries <= rows.entries->max;
    if (!fits)
    {
        VELK_TRACE_MSG(rows.slots->readError);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    if (!SetValue(element, *rows.slots, units->noOfSlots))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD k = 0; k < units->noOfSlots; ++k)
    {
        const DWORD slot = rows.slots->first + rows.slots->entrySize * k;
        const ConnectedUnitsSlot& s = units->slots[k];
        if (!SetValue(element, slot + rows.entries->offset, rows.entries->width, s.noOfEntries))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        for (DWORD j = 0; j < s.noOfEntries; ++j)
        {
            const DWORD entry = slot + rows.entries->first + rows.entries->entrySize * j;
            const BYTE in[] = {s.entries[j].outPort, s.entries[j].inPort, s.entries[j].funcType,
                               s.entries[j].instance};
            for (int f = 0; f < 4; ++f)
                if (!SetValue(element, entry + kConnectionFields[f]->offset, kConnectionFields[f]->width,
                              in[f]))
                    DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
    }
    // This writer leaves the changed flag alone.
    VELK_RETURN(oms_kolm_result_ok);
}

// ---- Dependency ways ----

const BYTE* CDBH_IDB_Obj::DBH_GetDepWay3_0(const BYTE* dep_rel_data_3_0, int n, const BYTE* end)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetDepWay3_0()");
    if (!VELK_REQUIRE(dep_rel_data_3_0 != NULL))
        DBH_FAILURE_RETURN(nullptr);
    const BYTE* record = dep_rel_data_3_0;
    for (int i = 0; i < n && record != nullptr; ++i)
        DBH_GetNextDepWay3_0(&record, end);
    VELK_RETURN(record);
}

void CDBH_IDB_Obj::DBH_GetNextDepWay3_0(const BYTE** dep_rel_data_3_0, const BYTE* end)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetNextDepWay3_0()");
    if (!VELK_REQUIRE(dep_rel_data_3_0 != NULL) || !VELK_REQUIRE(*dep_rel_data_3_0 != NULL))
        DBH_FAILURE_RETURN();
    const BYTE* record = *dep_rel_data_3_0;
    const DWORD countAt = DBH_UnitDependencyWay::Number_of_Entries.offset;
    // A record whose count or units run past the element ends the walk: no record follows.
    if (end - record <= ptrdiff_t(countAt))
    {
        *dep_rel_data_3_0 = nullptr;
        VELK_RETURN();
    }
    const ptrdiff_t length = ptrdiff_t(countAt + 1 + kItemIdWidth * record[countAt]);
    const BYTE* next = record + length;
    *dep_rel_data_3_0 = end - record >= length && end - next > ptrdiff_t(countAt) ? next : nullptr;
    VELK_RETURN();
}

bool CDBH_IDB_Obj::MainUnitGates(FuncType unit, BYTE instance)
{
    if (!StateGate(dbh_gate_idle_or_reading))
        return false;
    const int kind = DBH_GetKindOfFunction(unit);
    return !VELK_FAILED() && VELK_REQUIRE_TEXT(kind == dbh_MainFunction, kMainKindText) &&
           UnitGate(unit, instance);
}

bool CDBH_IDB_Obj::MainUnitWays(FuncType unit, BYTE instance, std::vector<DBH_DepWay>& ways)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::MainUnitWays()");
    if (!MainUnitGates(unit, instance))
        DBH_FAILURE_RETURN(false);
    const int ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED() || !DependencyWays(WORD(ix + 1), ways))
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::WayHolds(const DBH_DepWay& way, const FuncId& unit, bool& holds)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::WayHolds()");
    holds = false;
    // Every unit of the way is converted, as the query by position does before it answers the way; an
    // id the plain reading refuses takes the reporting road, which raises for it.
    for (const auto& item : way.units)
    {
        FuncId member{ftNoUnit, DBH_NO_UNIT_INSTANCE};
        if (!PlainUnitOfItem(item.data(), &member) &&
            (!DBH_GetFuncTypeAndInstance(item.data(), &member.funcType, &member.instance) || VELK_FAILED()))
            DBH_FAILURE_RETURN(false);
        holds = holds || member == unit;
    }
    VELK_RETURN(true);
}

OMS_kolm_result_type CDBH_IDB_Obj::FetchDepWay(FuncType unit, BYTE instance, BYTE key, bool byPosition,
                                               OMS_kolm_dep_way_type** dep_way)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::FetchDepWay()");
    if (!VELK_REQUIRE_TEXT(dep_way != NULL && *dep_way == NULL, "*dep_way == NULL"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The ways as the dependants' walk keeps them: read and converted once while the IDB stands.
    if (!MainUnitGates(unit, instance))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    const std::shared_ptr<const DBH_MainWays> ways =
        VELK_FAILED() ? nullptr : KeptMainWays(FuncId{unit, instance}, rev);
    if (ways == nullptr)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DBH_MainWays::Way* found = nullptr;
    if (byPosition)
        found = key < ways->ways.size() ? &ways->ways[key] : nullptr;
    else
        for (const DBH_MainWays::Way& way : ways->ways)
            if (found == nullptr && way.ids.id == key)
                found = &way;
    if (found == nullptr)
        VELK_RETURN(oms_kolm_result_not_applicable);
    const DWORD n = DWORD(found->ids.units.size());
    auto* record = static_cast<BYTE*>(StorageAlloc(DBH_DEP_WAY_HEAD + DBH_PACKED_FUNC_ID * n));
    if (record == nullptr)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    memset(record, 0, DBH_DEP_WAY_HEAD + DBH_PACKED_FUNC_ID * n);
    record[0] = found->ids.id;
    record[1] = BYTE(n);
    // From here the record is the caller's, filled as far as the conversions get; a way the plain
    // reading refused is converted on the reporting road.
    *dep_way = reinterpret_cast<OMS_kolm_dep_way_type*>(record);
    for (DWORD i = 0; i < n; ++i)
    {
        FuncType funcType = ftNoUnit;
        BYTE unitInstance = DBH_NO_UNIT_INSTANCE;
        if (found->plain)
        {
            funcType = found->units[i].funcType;
            unitInstance = found->units[i].instance;
        }
        else if (!DBH_GetFuncTypeAndInstance(found->ids.units[i].data(), &funcType, &unitInstance) ||
                 VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        PutPackedFuncId(record, DBH_DEP_WAY_HEAD, i, funcType, unitInstance);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetDependencyWayId(FuncType unit, BYTE instance, BYTE dep_way_id,
                                                      OMS_kolm_dep_way_type** dep_way)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetDependencyWayId()");
    const OMS_kolm_result_type result = FetchDepWay(unit, instance, dep_way_id, false, dep_way);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetDependentRUs(FuncType unit, BYTE instance, BYTE position,
                                                   OMS_kolm_dep_way_type** dep_way)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetDependentRUs()");
    const OMS_kolm_result_type result = FetchDepWay(unit, instance, position, true, dep_way);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

OMS_kolm_dep_way_state_type CDBH_IDB_Obj::DBH_GetDepWayState(FuncType unit, BYTE instance, BYTE dep_way_id)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetDepWayState()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(oms_kolm_dep_way_state_none);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED() || !VELK_REQUIRE_TEXT(kind == dbh_MainFunction, kMainKindText) ||
        !UnitGate(unit, instance, "IsExpected(unit, instance) || IsPrepared(unit, instance)"))
        DBH_FAILURE_RETURN(oms_kolm_dep_way_state_none);
    OMS_kolm_dep_way_type* way = nullptr;
    const OMS_kolm_result_type found = GetDependencyWayId(unit, instance, dep_way_id, &way);
    if (VELK_FAILED() || found != oms_kolm_result_ok)
    {
        free(way);
        DBH_FAILURE_RETURN(oms_kolm_dep_way_state_none);
    }
    const BYTE* record = reinterpret_cast<const BYTE*>(way);
    if (record[1] == 0)
    {
        // A way without units is the image's fault: no state, and the program goes on.
        VELK_TRACE_MSG("dep_way_info->no_of_defined > 0");
        free(way);
        DBH_FAILURE_RETURN(oms_kolm_dep_way_state_none);
    }
    const FuncId first = PackedFuncId(record, DBH_DEP_WAY_HEAD, 0);
    free(way);
    OMS_kolm_dep_way_state_type state = oms_kolm_dep_way_state_neither;
    if (IsExpected_RU(first.funcType, first.instance) != 0)
        state = oms_kolm_dep_way_state_expected;
    else if (!VELK_FAILED() && IsPrepared_RU(first.funcType, first.instance) != 0)
        state = oms_kolm_dep_way_state_prepared;
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_dep_way_state_none);
    VELK_RETURN(state);
}

void CDBH_IDB_Obj::SetDepWayState(FuncType unit, BYTE instance, BYTE dep_way_id,
                                  OMS_kolm_dep_way_state_type new_state)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetDepWayState()");
    if (!VELK_REQUIRE_TEXT(new_state == oms_kolm_dep_way_state_prepared ||
                               new_state == oms_kolm_dep_way_state_expected,
                           "(new_state == oms_kolm_dep_way_state_prepared) || (new_state == "
                           "oms_kolm_dep_way_state_expected)") ||
        !StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN();
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED() || !VELK_REQUIRE_TEXT(kind == dbh_MainFunction, kMainKindText) ||
        !UnitGate(unit, instance, "IsExpected(unit, instance)|| IsPrepared(unit, instance)"))
        DBH_FAILURE_RETURN();
    GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const CabinetType cabinet = GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    OMS_kolm_dep_way_type* way = nullptr;
    const OMS_kolm_result_type found = GetDependencyWayId(unit, instance, dep_way_id, &way);
    if (VELK_FAILED() || !DBH_CHECK_TEXT(found == oms_kolm_result_ok, "tmp_result == oms_kolm_result_ok"))
    {
        free(way);
        DBH_FAILURE_RETURN();
    }
    const BYTE* record = reinterpret_cast<const BYTE*>(way);
    const DWORD n = record[1];
    // Every unit is checked before the first mark is written, so a way is never left half marked.
    std::vector<std::pair<int, WORD>> targets;
    std::vector<FuncId> ids;
    for (DWORD i = 0; i < n; ++i)
    {
        const FuncId id = PackedFuncId(record, DBH_DEP_WAY_HEAD, i);
        const bool marked = IsExpected_RU(id.funcType, id.instance) != 0 ||
                            (!VELK_FAILED() && IsPrepared_RU(id.funcType, id.instance) != 0);
        if (VELK_FAILED() || !DBH_CHECK_TEXT(marked, "prep_or_exp == oms_kolm_bool_true"))
            break;
        const int ix = DBH_GetIx(id.funcType, id.instance);
        const int unitKind = VELK_FAILED() ? dbh_NoFunction : DBH_GetKindOfFunction(id.funcType);
        if (VELK_FAILED())
            break;
        if (unitKind < dbh_MainFunction || unitKind > dbh_CableFunction)
        {
            VELK_RAISE("Illegal Functype");
            break;
        }
        targets.emplace_back(unitKind, WORD(ix + 1));
        ids.push_back(id);
    }
    free(way);
    if (VELK_FAILED() || targets.size() != n)
        DBH_FAILURE_RETURN();
    char letter = new_state == oms_kolm_dep_way_state_expected ? 'E' : 'P';
    const bool family1 = GetKolm_Family(cabinet) == kfNewerSeries;
    for (size_t i = 0; i < targets.size(); ++i)
    {
        if (family1 && ids[i].funcType == ftBFU && letter == 'E')
            SetExpBFUstate();
        // A BFU dependant is kept expected while an expected BFU is being sent, and so is the rest of the
        // way.
        if (family1 && ids[i].funcType == ftBATTERY && letter == 'P' && GetExpBFUstate() != 0)
            letter = 'E';
        if (!WriteUnitMark(targets[i].first, targets[i].second, letter, false))
            DBH_FAILURE_RETURN();
        MarkChanged();
    }
    VELK_RETURN();
}

// ---- Main units that depend on a unit ----

bool CDBH_IDB_Obj::ForEachDependentMainRU(FuncType unit, BYTE instance,
                                          const std::function<void(FuncId)>& visit)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ForEachDependentMainRU()");
    const FuncId wanted{unit, instance};
    // A cable list asks this for every cable: the walk kept with the index answers while the main
    // units' marks and every candidate's ways are as they were read.
    OMS_kolm_struct_rev_type known = oms_kolm_struct_rev_unknown;
    if (StateAdmits(dbh_gate_idle_or_reading) && m_cdb != nullptr && m_cdb->KnownStructRev(&known))
    {
        const std::shared_ptr<const DBH_Dependants> kept =
            DBH_UnitIndex::Of(*this, known, dbh_MainFunction).dependants;
        if (kept != nullptr && kept->Unchanged())
        {
            if (const auto found = kept->mainsOf.find(DBH_UnitIndex::Key(unit, instance));
                found != kept->mainsOf.end())
                for (const FuncId& main : found->second)
                    visit(main);
            VELK_RETURN(true);
        }
    }
    std::vector<FuncId> candidates = {FuncId{ftDX, 0}};
    for (FuncType type : {ftMCTR, ftTRX, ftECU})
    {
        DBH_FuncIdList expected;
        DBH_FuncIdList prepared;
        GetExpectedFuncs(type, expected);
        if (!VELK_FAILED())
            GetPreparedFuncs(type, prepared);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        for (INT_PTR i = 0; i < expected.GetSize(); ++i)
            candidates.push_back(expected[i]);
        for (INT_PTR i = 0; i < prepared.GetSize(); ++i)
            candidates.push_back(prepared[i]);
    }
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // Each candidate's ways are searched in their order, as the query by position answers them one by
    // one: a candidate whose ways cannot be read, or whose way names a unit that cannot be converted,
    // is passed over from there on. The ways are read once for the index (a cable list asks this for
    // every cable); a way with an id the plain reading refuses is converted again on the reporting
    // road, so that its fault is raised as before.
    std::vector<std::shared_ptr<const DBH_MainWays>> read;
    bool keep = true;
    for (const FuncId& candidate : candidates)
    {
        const std::shared_ptr<const DBH_MainWays> ways = KeptMainWays(candidate, rev);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        // Ways read without the element they came from could not be told changed.
        keep = keep && ways != nullptr && (ways->source.element != nullptr || ways->ways.empty());
        read.push_back(ways);
        for (size_t position = 0; ways != nullptr && position < ways->ways.size() && position <= 255;
             ++position)
        {
            const DBH_MainWays::Way& way = ways->ways[position];
            bool holds = false;
            if (way.plain)
                holds = std::find(way.units.begin(), way.units.end(), wanted) != way.units.end();
            else
            {
                const bool converted = WayHolds(way.ids, wanted, holds);
                if (VELK_FAILED())
                    DBH_FAILURE_RETURN(false);
                if (!converted)
                    break;
            }
            if (holds)
            {
                visit(candidate);
                break;
            }
        }
    }
    if (keep)
        KeepDependants(candidates, std::move(read), rev);
    VELK_RETURN(true);
}

// Under ForEachDependentMainRU's frame, with every candidate's ways read.
void CDBH_IDB_Obj::KeepDependants(const std::vector<FuncId>& candidates,
                                  std::vector<std::shared_ptr<const DBH_MainWays>> ways,
                                  OMS_kolm_struct_rev_type rev)
{
    auto dependants = std::make_shared<DBH_Dependants>();
    // For each unit, the candidate last listed for it (a candidate is listed once for all its ways).
    std::unordered_map<unsigned, size_t> listedBy;
    for (size_t c = 0; c < candidates.size(); ++c)
        for (size_t position = 0; position < ways[c]->ways.size() && position <= 255; ++position)
        {
            const DBH_MainWays::Way& way = ways[c]->ways[position];
            if (!way.plain)
                return;
            for (const FuncId& member : way.units)
            {
                const unsigned key = DBH_UnitIndex::Key(member.funcType, member.instance);
                const auto [at, first] = listedBy.try_emplace(key, c);
                if (!first && at->second == c)
                    continue;
                at->second = c;
                dependants->mainsOf[key].push_back(candidates[c]);
            }
        }
    dependants->ways = std::move(ways);
    DBH_UnitIndex::Of(*this, rev, dbh_MainFunction).dependants = std::move(dependants);
}

bool CDBH_IDB_Obj::DBH_Dependants::Unchanged() const
{
    for (const std::shared_ptr<const DBH_MainWays>& read : ways)
        if (!read->source.Unchanged())
            return false;
    return true;
}

std::shared_ptr<const CDBH_IDB_Obj::DBH_MainWays> CDBH_IDB_Obj::KeptMainWays(const FuncId& unit,
                                                                             OMS_kolm_struct_rev_type rev)
{
    const unsigned key = DBH_UnitIndex::Key(unit.funcType, unit.instance);
    {
        const auto& kept = DBH_UnitIndex::Of(*this, rev, dbh_MainFunction).mainWays;
        if (const auto found = kept.find(key); found != kept.end() && found->second->source.Unchanged())
            return found->second;
    }
    std::vector<DBH_DepWay> read;
    if (!MainUnitWays(unit.funcType, unit.instance, read) || VELK_FAILED())
        return nullptr;
    auto ways = std::make_shared<DBH_MainWays>();
    for (DBH_DepWay& ids : read)
    {
        DBH_MainWays::Way& way = ways->ways.emplace_back();
        for (const auto& item : ids.units)
        {
            FuncId member{};
            way.plain = way.plain && PlainUnitOfItem(item.data(), &member);
            if (way.plain)
                way.units.push_back(member);
        }
        way.ids = std::move(ids);
    }
    const CDBH_MFDB_Obj* block = MainUnitDB(WORD(DBH_GetIx(unit.funcType, unit.instance) + 1));
    if (VELK_FAILED() || block == nullptr)
        return ways;
    ways->source.Take(WaysElement(block->m_data, rev));
    // Looked up again: the reads may have made the index anew.
    DBH_UnitIndex::Of(*this, rev, dbh_MainFunction).mainWays.insert_or_assign(key, ways);
    return ways;
}

std::shared_ptr<const CDBH_IDB_Obj::DBH_MainSubs>
CDBH_IDB_Obj::KeptMainSubs(const DBH_UnitIndex& index, WORD number, OMS_kolm_struct_rev_type rev)
{
    if (const auto found = index.mainSubs.find(number);
        found != index.mainSubs.end() && found->second->source.Unchanged())
        return found->second;
    const auto* block = dynamic_cast<const CDBH_MFDB_Obj*>(GetUnitDB(dbh_MainFunction, number));
    DBH_ItemIdList ids;
    if (block == nullptr || !ReadConnectedSubItems(block->m_data, rev, false, true, ids))
        return nullptr;
    auto subs = std::make_shared<DBH_MainSubs>();
    for (const auto& id : ids)
        if (!PlainUnitOfItem(id.data(), &subs->units.emplace_back()))
            return nullptr;
    subs->source.Take(ConnectionsElement(block->m_data, rev));
    index.mainSubs.insert_or_assign(number, subs);
    return subs;
}

void CDBH_IDB_Obj::GetNoOfDependentMainRUs(FuncType unit, BYTE instance, BYTE* no_of_dep_main_RUs)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetNoOfDependentMainRUs()");
    if (!VELK_REQUIRE(no_of_dep_main_RUs != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED() || !VELK_REQUIRE_TEXT(kind == dbh_SubFunction || kind == dbh_PassiveFunction ||
                                                kind == dbh_CableFunction,
                                            kNotMainKindText))
        DBH_FAILURE_RETURN();
    *no_of_dep_main_RUs = 0;
    if (!ForEachDependentMainRU(unit, instance, [&](FuncId) { ++*no_of_dep_main_RUs; }))
        DBH_FAILURE_RETURN();
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetDependentMainRUs(FuncType unit, BYTE instance, OMS_kolm_dep_RU_list_type** dep_RU_list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetDependentMainRUs()");
    if (!VELK_REQUIRE_TEXT(dep_RU_list != NULL && *dep_RU_list == NULL, "*dep_RU_list == NULL") ||
        !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED() || !VELK_REQUIRE_TEXT(kind == dbh_SubFunction || kind == dbh_PassiveFunction ||
                                                kind == dbh_CableFunction,
                                            kNotMainKindText))
        DBH_FAILURE_RETURN();
    // One walk: it reads every way of every candidate main unit, the costliest query of the cable list.
    std::vector<FuncId> found;
    if (!ForEachDependentMainRU(unit, instance, [&](FuncId id) { found.push_back(id); }))
        DBH_FAILURE_RETURN();
    // The count is a byte, as GetNoOfDependentMainRUs counts.
    const BYTE count = BYTE(found.size());
    const DWORD size = DBH_DEP_RU_LIST_HEAD + DBH_PACKED_FUNC_ID * count;
    auto* record = static_cast<BYTE*>(StorageAlloc(size));
    if (record == nullptr)
        DBH_FAILURE_RETURN();
    memset(record, 0, size);
    *dep_RU_list = reinterpret_cast<OMS_kolm_dep_RU_list_type*>(record);
    for (DWORD stored = 0; stored < count; ++stored)
        PutPackedFuncId(record, DBH_DEP_RU_LIST_HEAD, stored, found[stored].funcType, found[stored].instance);
    record[0] = count;
    VELK_RETURN();
}
