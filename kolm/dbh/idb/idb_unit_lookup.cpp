// The unit lookups: the kind of a function type, the marks of a unit in the expectation lists (the
// unit gate of every per-unit accessor), the units of a type, every unit of the IDB, the array index
// of a unit and the unit behind an item id. They read only; they answer from the index of the units
// (idb_unit_index.cpp), which allocates only when it is made.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_unit_index.h"

#include <array>
#include <cstddef>

namespace
{

// The kinds of the function types, one row a range; a type in no row is looked up in the unit DBs.
struct KindRow
{
    int from;
    int to;
    int kind;
};

// clang-format off
constexpr KindRow kKindRows[] = {
    {0, 2, dbh_MainFunction},       {151, 153, dbh_MainFunction},
    {4, 6, dbh_SubFunction},        {46, 46, dbh_SubFunction},      {48, 48, dbh_SubFunction},
    {59, 60, dbh_SubFunction},      {64, 66, dbh_SubFunction},      {78, 80, dbh_SubFunction},
    {82, 82, dbh_SubFunction},      {97, 100, dbh_SubFunction},     {102, 102, dbh_SubFunction},
    {142, 144, dbh_SubFunction},    {158, 158, dbh_SubFunction},    {161, 161, dbh_SubFunction},
    {3, 3, dbh_PassiveFunction},    {7, 21, dbh_PassiveFunction},   {29, 41, dbh_PassiveFunction},
    {47, 47, dbh_PassiveFunction},  {49, 49, dbh_PassiveFunction},  {56, 56, dbh_PassiveFunction},
    {70, 72, dbh_PassiveFunction},  {75, 77, dbh_PassiveFunction},  {83, 83, dbh_PassiveFunction},
    {85, 85, dbh_PassiveFunction},  {101, 101, dbh_PassiveFunction}, {103, 104, dbh_PassiveFunction},
    {107, 109, dbh_PassiveFunction}, {114, 114, dbh_PassiveFunction}, {117, 118, dbh_PassiveFunction},
    {123, 123, dbh_PassiveFunction}, {136, 136, dbh_PassiveFunction}, {145, 145, dbh_PassiveFunction},
    {5001, 5002, dbh_PassiveFunction},
    {22, 28, dbh_CableFunction},    {42, 45, dbh_CableFunction},    {50, 55, dbh_CableFunction},
    {57, 58, dbh_CableFunction},    {61, 63, dbh_CableFunction},    {67, 69, dbh_CableFunction},
    {73, 74, dbh_CableFunction},    {88, 96, dbh_CableFunction},    {105, 106, dbh_CableFunction},
    {110, 113, dbh_CableFunction},  {115, 116, dbh_CableFunction},  {119, 122, dbh_CableFunction},
    {124, 135, dbh_CableFunction},  {149, 150, dbh_CableFunction},  {154, 157, dbh_CableFunction},
};
// clang-format on

// The rows' kinds of the types below 256, one entry a type: every accessor asks for the kind of its unit.
constexpr int kTypesByByte = 256;
constexpr auto kKindOfByteType = []
{
    std::array<int, kTypesByByte> kinds{};
    kinds.fill(dbh_NoFunction);
    for (const KindRow& row : kKindRows)
        for (int type = row.from; type <= row.to && type < kTypesByByte; ++type)
            if (kinds[size_t(type)] == dbh_NoFunction) // the first row of a type gives its kind
                kinds[size_t(type)] = row.kind;
    return kinds;
}();

// The texts of a unit DB missing behind a mark, by kind.
const char* const kMissingDB_Texts[] = {"m_mfdb[i] != NULL", "m_sfdb[i] != NULL", "m_pfdb[i] != NULL",
                                        "m_cfdb[i] != NULL"};

// A mark without its unit DB: the lookups read low numbers from the base list, the image order follows
// the newest one, and an image whose copies disagree is the image's fault, not the program's.
void MissingUnitDB(int kind)
{
    VELK_DATA_ERROR(kMissingDB_Texts[kind - 1]);
}

} // namespace

bool CDBH_IDB_Obj::UnitIdentity(const CDBH_UnitDB_Block* block, BYTE* funcType, BYTE* instance)
{
    const CDBH_IDB_Element* type = block != nullptr ? block->GetTypeElement() : nullptr;
    if (type == nullptr)
        return false;
    *funcType = type->Bound().GetByte(DBH_TypeElement::Functype.offset);
    *instance = type->Bound().GetByte(DBH_TypeElement::Instance_Data.offset);
    return true;
}

int CDBH_IDB_Obj::KindOfListedFunction(FuncType funcType)
{
    if (funcType >= 0 && funcType < kTypesByByte)
        return kKindOfByteType[size_t(funcType)];
    for (const KindRow& row : kKindRows)
    {
        if (funcType >= row.from && funcType <= row.to)
            return row.kind;
    }
    return dbh_NoFunction;
}

int CDBH_IDB_Obj::DBH_GetKindOfFunction(FuncType funcType)
{
    // Asked a thousand times in a pass over the objects: a listed kind, which cannot fail, is answered
    // without a frame inside a caller's frame (which clears at the outermost exit as this one would).
    const int listed = KindOfListedFunction(funcType);
    if (listed != dbh_NoFunction && velk::GetNestingLevel() > 0)
        return listed;
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetKindOfFunction()");
    if (listed != dbh_NoFunction)
        VELK_RETURN(listed);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(dbh_NoFunction);
    const auto& kinds = DBH_UnitIndex::Of(*this, rev, dbh_NoFunction).kindOfType;
    const auto found = funcType >= 0 && funcType < 256 ? kinds.find(unsigned(funcType)) : kinds.end();
    VELK_RETURN(found != kinds.end() ? found->second : dbh_NoFunction);
}

bool CDBH_IDB_Obj::MarkOf(int kind, FuncType unit, BYTE instance, char exp_prep, bool& marked)
{
    OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_unknown;
    if (VELK_FAILED() || !StateAdmits(dbh_gate_idle_or_reading) || (exp_prep != 'E' && exp_prep != 'P') ||
        kind < dbh_MainFunction || kind > dbh_CableFunction || m_cdb == nullptr ||
        !m_cdb->KnownStructRev(&rev))
        return false;
    const DBH_UnitIndex::Marks& marks =
        DBH_UnitIndex::Of(*this, rev, kind).marks[kind - 1][DBH_UnitIndex::Letter(exp_prep)];
    marked = marks.numbers.count(DBH_UnitIndex::Key(unit, instance)) != 0;
    return marked || marks.firstMissing == 0;
}

const CDBH_IDB_Obj::DBH_UnitIndex* CDBH_IDB_Obj::MarkedInIndex(FuncType unit, BYTE instance, int* kind)
{
    *kind = KindOfListedFunction(unit);
    OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_unknown;
    if (*kind < dbh_MainFunction || *kind > dbh_CableFunction || VELK_FAILED() ||
        !StateAdmits(dbh_gate_idle_or_reading) || m_cdb == nullptr || !m_cdb->KnownStructRev(&rev))
        return nullptr;
    const DBH_UnitIndex& index = DBH_UnitIndex::Of(*this, rev, *kind);
    const unsigned key = DBH_UnitIndex::Key(unit, instance);
    // Expected first, then prepared, as the gate asks them; a mark without its unit DB met before the
    // unit is the traced road's to report.
    for (const char letter : {'E', 'P'})
    {
        const DBH_UnitIndex::Marks& marks = index.marks[*kind - 1][DBH_UnitIndex::Letter(letter)];
        if (marks.numbers.count(key) != 0)
            return &index;
        if (marks.firstMissing != 0)
            return nullptr;
    }
    return nullptr;
}

bool CDBH_IDB_Obj::IndexedIx(FuncType unit, BYTE instance, int* kind, int* ix)
{
    if (velk::GetNestingLevel() <= 0)
        return false;
    const DBH_UnitIndex* index = MarkedInIndex(unit, instance, kind);
    return index != nullptr && IxInIndex(*index, *kind, unit, instance, ix);
}

bool CDBH_IDB_Obj::IxInIndex(const DBH_UnitIndex& index, int kind, FuncType unit, BYTE instance, int* ix)
{
    const auto& indexes = index.arrayIndex[kind - 1];
    const auto found = indexes.find(DBH_UnitIndex::Key(unit, instance));
    if (found == indexes.end())
        return false;
    *ix = found->second;
    return true;
}

// The unit lists are asked for every unit an accessor reads: the index answers without a frame where
// it can.
DWORD CDBH_IDB_Obj::IsExpectedIsPrepared(int kind, FuncType unit, BYTE instance, char exp_prep)
{
    bool marked = false;
    if (MarkOf(kind, unit, instance, exp_prep, marked))
        return marked ? 1 : 0;
    return ReportedMark(kind, unit, instance, exp_prep);
}

DWORD CDBH_IDB_Obj::ReportedMark(int kind, FuncType unit, BYTE instance, char exp_prep)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::IsExpectedIsPrepared()");
    if (!StateGate(dbh_gate_idle_or_reading) || !VELK_REQUIRE((exp_prep == 'E') || (exp_prep == 'P')))
        DBH_FAILURE_RETURN(0);
    if (kind == dbh_NoFunction)
        VELK_RETURN(unit == ftPseudoUnit ? 1 : 0);
    if (kind < dbh_MainFunction || kind > dbh_CableFunction)
        VELK_RETURN(0);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(0);
    // A mark without its unit DB ends the walk: units after it are not found.
    const DBH_UnitIndex::Marks& marks =
        DBH_UnitIndex::Of(*this, rev, kind).marks[kind - 1][DBH_UnitIndex::Letter(exp_prep)];
    if (marks.numbers.count(DBH_UnitIndex::Key(unit, instance)) != 0)
        VELK_RETURN(1);
    if (marks.firstMissing != 0)
    {
        MissingUnitDB(kind);
        DBH_FAILURE_RETURN(0);
    }
    VELK_RETURN(0);
}

DWORD CDBH_IDB_Obj::IsExpected_RU(FuncType unit, BYTE instance)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::IsExpected_RU()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(0);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(0);
    const DWORD expected = IsExpectedIsPrepared(kind, unit, instance, 'E');
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(0);
    VELK_RETURN(expected);
}

DWORD CDBH_IDB_Obj::IsPrepared_RU(FuncType unit, BYTE instance)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::IsPrepared_RU()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(0);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(0);
    const DWORD prepared = IsExpectedIsPrepared(kind, unit, instance, 'P');
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(0);
    VELK_RETURN(prepared);
}

void CDBH_IDB_Obj::GetExpOrPrep(FuncType unit, char exp_prep, DBH_FuncIdList& list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetExpOrPrep()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    list.RemoveAll();
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (kind == dbh_NoFunction)
    {
        if (unit == ftPseudoUnit && exp_prep == 'E')
            list.Add(FuncId{ftPseudoUnit, 0});
        VELK_RETURN();
    }
    if (kind < dbh_MainFunction || kind > dbh_CableFunction)
    {
        VELK_RAISE("Illegal Functype");
        DBH_FAILURE_RETURN();
    }
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // The units before a mark without its unit DB are listed, then the walk fails there.
    const DBH_UnitIndex::Marks& marks =
        DBH_UnitIndex::Of(*this, rev, kind).marks[kind - 1][DBH_UnitIndex::Letter(exp_prep)];
    const auto found = unit >= 0 && unit < 256 ? marks.instances.find(unsigned(unit)) : marks.instances.end();
    if (found != marks.instances.end())
        for (const BYTE instance : found->second)
            list.Add(FuncId{unit, instance});
    if (marks.firstMissing != 0)
    {
        MissingUnitDB(kind);
        DBH_FAILURE_RETURN();
    }
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetExpectedFuncs(FuncType unit, DBH_FuncIdList& list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetExpectedFuncs()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    GetExpOrPrep(unit, 'E', list);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetPreparedFuncs(FuncType unit, DBH_FuncIdList& list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetPreparedFuncs()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    GetExpOrPrep(unit, 'P', list);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetFuncs(DBH_FuncIdList& mainList, DBH_FuncIdList& subList, DBH_FuncIdList& passiveList)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetFuncs()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    mainList.RemoveAll();
    subList.RemoveAll();
    passiveList.RemoveAll();
    BYTE itemId[2];
    DBH_BuildRU_ItemId(dbh_MainFunction, 0, itemId);
    for (;;)
    {
        int kind = dbh_NoFunction;
        WORD number = 0;
        DBH_GetNextRU(itemId, &kind, &number);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (kind == dbh_NoFunction)
            VELK_RETURN();
        DBH_BuildRU_ItemId(kind, number, itemId);
        FuncId unit{ftNoUnit, DBH_NO_UNIT_INSTANCE};
        if (!DBH_GetFuncTypeAndInstance(itemId, &unit.funcType, &unit.instance) || VELK_FAILED())
            DBH_FAILURE_RETURN();
        switch (kind)
        {
        case dbh_MainFunction:
            mainList.Add(unit);
            break;
        case dbh_SubFunction:
            subList.Add(unit);
            break;
        case dbh_PassiveFunction:
        case dbh_CableFunction:
            passiveList.Add(unit);
            break;
        default:
            VELK_RAISE("Illegal Functype");
            DBH_FAILURE_RETURN();
        }
    }
}

int CDBH_IDB_Obj::DBH_GetIx(FuncType funcType, BYTE instance)
{
    // Asked for every element an accessor reads of a unit: a marked unit the index holds a unit DB for
    // is answered without a frame inside a caller's frame; every other answer, a refusal among them,
    // is given on the traced road.
    int kind = dbh_NoFunction;
    int ix = 0;
    if (IndexedIx(funcType, instance, &kind, &ix))
        return ix;
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetIx()");
    if (!StateGate(dbh_gate_idle_or_reading) ||
        !UnitGate(funcType, instance, "(IsExpected(unit, instance)) || (IsPrepared( unit, instance))"))
        DBH_FAILURE_RETURN(0);
    kind = DBH_GetKindOfFunction(funcType);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(0);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(0);
    if (kind == dbh_NoFunction)
    {
        if (funcType == ftPseudoUnit)
            VELK_RETURN(0);
        VELK_RAISE("Illegal RU_type.");
        DBH_FAILURE_RETURN(0);
    }
    if (kind >= dbh_MainFunction && kind <= dbh_CableFunction)
    {
        const auto& indexes = DBH_UnitIndex::Of(*this, rev, dbh_NoFunction).arrayIndex[kind - 1];
        const auto found = indexes.find(DBH_UnitIndex::Key(funcType, instance));
        if (found != indexes.end())
            VELK_RETURN(found->second);
    }
    VELK_RAISE("The RU is expected, but can't match instance ");
    DBH_FAILURE_RETURN(0);
}

bool CDBH_IDB_Obj::DBH_GetFuncTypeAndInstance(const BYTE* itemId, FuncType* funcType, BYTE* instance)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetFuncTypeAndInstance()");
    if (!VELK_REQUIRE(funcType != NULL) || !VELK_REQUIRE(instance != NULL))
        DBH_FAILURE_RETURN(false);
    *funcType = ftNoUnit;
    *instance = DBH_NO_UNIT_INSTANCE;
    int kind = dbh_NoFunction;
    WORD index = 0;
    if (!DBH_SplitRU_ItemId(itemId, &kind, &index) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // The item id comes from the image: a bad one is a fault of the data, not of the program.
    if (index == 0)
    {
        VELK_DATA_ERROR("index > 0");
        DBH_FAILURE_RETURN(false);
    }
    if (kind < dbh_MainFunction || kind > dbh_CableFunction)
    {
        VELK_DATA_ERROR("Illegal RU type.");
        DBH_FAILURE_RETURN(false);
    }
    // A number past the end of the array is a unit this IDB does not hold, like a null entry.
    BYTE type = 0;
    BYTE found = 0;
    if (UnitIdentity(GetUnitDB(kind, index), &type, &found))
    {
        *funcType = FuncType(type);
        *instance = found;
    }
    VELK_RETURN(true);
}
