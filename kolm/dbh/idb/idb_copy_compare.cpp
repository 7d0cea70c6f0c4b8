// Two IDBs side by side: the unit DBs that differ (the texts the user reads before an install) and the
// units that exist in one IDB and not in the other (the counters a new IDB keeps about the old one).
// The station-level block is not compared: what the user is asked about is the units.
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <iterator>
#include <vector>

namespace
{

// The four kinds of unit DB, in the order they are compared and with the name their head text shows.
struct UnitDbRow
{
    const char* name;
    int kind;
};
const UnitDbRow kUnitDbRows[] = {
    {"MFDB", dbh_MainFunction},
    {"SFDB", dbh_SubFunction},
    {"PFDB", dbh_PassiveFunction},
    {"CFDB", dbh_CableFunction},
};

constexpr const char kHeadFormat[] = "\r\n%s Element %s, instance %d";
constexpr BYTE kNoSector = 0xFF;

// The item id a unit DB opens with: its first child.
const BYTE* ItemIdOf(const CDBH_UnitDB_Block* block)
{
    if (block->GetChildCount() == 0)
        return nullptr;
    const DBH_Extent& id = block->GetChild(0)->Bound();
    return id.Contains(0, 2) ? id.data : nullptr;
}

// Counts the units of mine that theirs lacks and the units of theirs that mine lacks; an entry of
// theirs matches one entry of mine at most.
void CountOnlyIn(const DBH_FuncIdList& mine, const DBH_FuncIdList& theirs, LONG* onlyMine, LONG* onlyTheirs)
{
    std::vector<FuncId> left(theirs.begin(), theirs.end());
    LONG matches = 0;
    for (const FuncId& unit : mine)
    {
        for (auto it = left.begin(); it != left.end(); ++it)
        {
            if (*it == unit)
            {
                left.erase(it);
                ++matches;
                break;
            }
        }
    }
    *onlyMine = LONG(mine.GetSize()) - matches;
    *onlyTheirs = LONG(left.size());
}

} // namespace

OMS_kolm_result_type CDBH_IDB_Obj::Compare(const CDBH_IDB_Obj& other, CStringArray& texts)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::Compare()");
    if (!StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    bool differ = false;
    // Every kind runs, whatever the ones before it found.
    for (const UnitDbRow& row : kUnitDbRows)
    {
        const OMS_kolm_result_type result =
            CompareElement(row.name, *GetUnitDBs(row.kind), *other.GetUnitDBs(row.kind), texts);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        differ = differ || result == oms_kolm_result_idb_differ;
    }
    VELK_RETURN(differ ? oms_kolm_result_idb_differ : oms_kolm_result_no_differences);
}

OMS_kolm_result_type CDBH_IDB_Obj::CompareElement(const char* name, const DBH_UnitDB_Array& mine,
                                                  const DBH_UnitDB_Array& theirs, CStringArray& texts)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CompareElement()");
    OMS_kolm_result_type result = oms_kolm_result_no_differences;
    for (INT_PTR i = 0; i < mine.GetSize(); ++i)
    {
        CDBH_UnitDB_Block* block = mine.GetAt(i);
        const BYTE* itemId = block != nullptr ? ItemIdOf(block) : nullptr;
        if (itemId == nullptr)
            continue;
        FuncId unit{ftNoUnit, DBH_NO_UNIT_INSTANCE};
        if (!DBH_GetFuncTypeAndInstance(itemId, &unit.funcType, &unit.instance) || VELK_FAILED())
            DBH_FAILURE_RETURN(result);
        CDBH_UnitDB_Block* match = nullptr;
        for (INT_PTR j = 0; j < theirs.GetSize() && match == nullptr; ++j)
        {
            CDBH_UnitDB_Block* candidate = theirs.GetAt(j);
            const BYTE* theirId = candidate != nullptr ? ItemIdOf(candidate) : nullptr;
            if (theirId == nullptr)
                continue;
            FuncId theirUnit{ftNoUnit, DBH_NO_UNIT_INSTANCE};
            if (!candidate->GetIDB_Obj()->DBH_GetFuncTypeAndInstance(theirId, &theirUnit.funcType,
                                                                     &theirUnit.instance) ||
                VELK_FAILED())
                DBH_FAILURE_RETURN(result);
            if (theirUnit == unit)
                match = candidate;
        }
        // A unit with a DB on one side only is the unit-set comparison's to report.
        if (match == nullptr)
            continue;
        DBH_DiffList diffs;
        const bool equal = block->CompareElement(match, diffs, unit.funcType);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(result);
        if (equal)
            continue;
        char unitName[DBH_TypeElement::RU_Name.width + 1] = {};
        GetRU_Name(unit.funcType, unit.instance, unitName, kNoSector);
        if (VELK_FAILED() || !CutSpace(unitName))
            DBH_FAILURE_RETURN(result);
        CString head;
        head.Format(kHeadFormat, name, unitName, int(unit.instance));
        texts.Add(head);
        for (INT_PTR k = 0; k < diffs.GetSize(); ++k)
            texts.Add(diffs.GetAt(k));
        result = oms_kolm_result_idb_differ;
    }
    VELK_RETURN(result);
}

LONG CDBH_IDB_Obj::CompareDB_FuncTypes(CDBH_IDB_Obj* otherIDB)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CompareDB_FuncTypes()");
    LONG& verdict = m_compareCounters[dbh_compare_verdict];
    verdict = 0;
    if (!VELK_REQUIRE(otherIDB != NULL))
        DBH_FAILURE_RETURN(verdict);
    DBH_FuncIdList mine[3];
    DBH_FuncIdList theirs[3];
    GetFuncs(mine[0], mine[1], mine[2]);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(verdict);
    otherIDB->GetFuncs(theirs[0], theirs[1], theirs[2]);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(verdict);
    LONG onlyMine[3] = {};
    LONG onlyTheirs[3] = {};
    for (int k = 0; k < 3; ++k)
        CountOnlyIn(mine[k], theirs[k], &onlyMine[k], &onlyTheirs[k]);
    for (int k = 0; k < 3; ++k)
    {
        m_compareCounters[dbh_compare_main_only_other + k] = onlyTheirs[k];
        m_compareCounters[dbh_compare_main_only_this + k] = onlyMine[k];
    }
    if (onlyMine[0] + onlyMine[1] + onlyMine[2] != 0)
        verdict = 1;
    else if (onlyTheirs[0] != 0 || onlyTheirs[1] != 0 || onlyTheirs[2] != 0)
        verdict = -1;
    VELK_RETURN(verdict);
}

bool CDBH_IDB_Obj::GetCompareDB_Result(int selector) const
{
    // The question each selector asks of the counters.
    struct SelectorRow
    {
        int counter;
        int sign; // 1: the counter is above 0, -1: below 0
    };
    static const SelectorRow kSelectors[] = {
        {dbh_compare_verdict, 1},           // 0: this IDB holds a unit the other lacks
        {dbh_compare_verdict, -1},          // 1: only the other holds units this one lacks
        {dbh_compare_main_only_this, 1},    // 2
        {dbh_compare_main_only_other, 1},   // 3
        {dbh_compare_sub_only_this, 1},     // 4
        {dbh_compare_sub_only_other, 1},    // 5
        {dbh_compare_passive_only_this, 1}, // 6
        {dbh_compare_passive_only_other, 1} // 7
    };
    if (selector < 0 || selector >= int(std::size(kSelectors)))
        return false;
    const SelectorRow& row = kSelectors[selector];
    const LONG value = m_compareCounters[row.counter];
    return row.sign > 0 ? value > 0 : value < 0;
}
