// Marking units expected or prepared: one character per copy of the unit lists that covers the unit's
// number. Marking a TRX or MCTR marks its connected sub units and every unit of its dependency ways
// too. Marking never adds or removes a unit; it only switches existing entries between 'E' and 'P'.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/elements/elements_units.h"
#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/elements/unit_elements_main.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_units_internal.h"
#include "kolm/dbh/unit_blocks.h"

#include <cstring>

namespace
{

// The copies of the unit lists in the order they are written: the CDB member, the name its failure
// texts give it, and its main, sub, passive and cable fields. A copy covers the numbers its field has
// room for (position 0 is the list's letter).
struct MarkCopyRow
{
    CDBH_IDB_Element* (*element)(const CDBH_CDB_Obj& cdb);
    const char* member;
    const DBH_FieldRow* fields[4];
};

// clang-format off
const MarkCopyRow kMarkCopies[] = {
    {[](const CDBH_CDB_Obj& c) -> CDBH_IDB_Element* { return c.m_data.kolm_RU_Expected; }, "kolm_RU_Expected",
     {&DBH_RU_Expected::Expected_Main_function, &DBH_RU_Expected::Expected_Sub_function,
      &DBH_RU_Expected::Expected_Passive_function, &DBH_RU_Expected::Expected_Passive_Cable_functions}},
    {[](const CDBH_CDB_Obj& c) -> CDBH_IDB_Element* { return c.m_data.kolm_RU_Expected_28_0; }, "kolm_RU_Expected_28_0",
     {&DBH_RU_Expected_28_0::Expected_Main_function, &DBH_RU_Expected_28_0::Expected_Sub_function,
      &DBH_RU_Expected_28_0::Expected_Passive_function, &DBH_RU_Expected_28_0::Expected_Passive_Cable_functions}},
    {[](const CDBH_CDB_Obj& c) -> CDBH_IDB_Element* { return c.m_data.kolm_RU_Expected_47_0; }, "kolm_RU_Expected_47_0",
     {&DBH_RU_Expected_47_0::Expected_Main_function, &DBH_RU_Expected_47_0::Expected_Sub_function,
      &DBH_RU_Expected_47_0::Expected_Passive_function, &DBH_RU_Expected_47_0::Expected_Passive_Cable_functions}},
    {[](const CDBH_CDB_Obj& c) -> CDBH_IDB_Element* { return c.m_data.kolm_RU_Expected_55_0; }, "kolm_RU_Expected_55_0",
     {&DBH_RU_Expected_55_0::Expected_Main_function, &DBH_RU_Expected_55_0::Expected_Sub_function,
      &DBH_RU_Expected_55_0::Expected_Passive_function, &DBH_RU_Expected_55_0::Expected_Passive_Cable_functions}},
};
// clang-format on

// The list fields by kind, as the failure texts name them.
const char* const kListFieldNames[] = {"expected_Main_RU", "expected_Sub_RU", "expected_Passive_RU",
                                       "expected_Cable_RU"};

// The kind each worker takes, with its gate text.
const char* const kWorkerKindTexts[] = {
    "GetKindOfFunction( unit) == dbh_MainFunction", "GetKindOfFunction( unit) == dbh_SubFunction",
    "GetKindOfFunction( unit) == dbh_PassiveFunction", "GetKindOfFunction( unit) == dbh_CableFunction"};

} // namespace

void CDBH_IDB_Obj::SetExpected(FuncType unit, BYTE instance)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetExpected()");
    SetExpOrPrep(unit, instance, 'E');
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetPrepared(FuncType unit, BYTE instance)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetPrepared()");
    SetExpOrPrep(unit, instance, 'P');
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetExpOrPrep(FuncType unit, BYTE instance, char letter)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetExpOrPrep()");
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED() ||
        !VELK_REQUIRE_TEXT(kind >= dbh_MainFunction && kind <= dbh_CableFunction,
                           "(GetKindOfFunction( unit) == dbh_MainFunction) || (GetKindOfFunction( unit) == "
                           "dbh_SubFunction) || (GetKindOfFunction( unit) == dbh_PassiveFunction) || "
                           "(GetKindOfFunction( unit) == dbh_CableFunction)"))
        DBH_FAILURE_RETURN();
    switch (kind)
    {
    case dbh_MainFunction:
        SetExpOrPrepMain(unit, instance, letter);
        break;
    case dbh_SubFunction:
        SetExpOrPrepSub(unit, instance, letter);
        break;
    case dbh_PassiveFunction:
        SetExpOrPrepPassive(unit, instance, letter);
        break;
    default:
        SetExpOrPrepCable(unit, instance, letter);
        break;
    }
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    VELK_RETURN();
}

bool CDBH_IDB_Obj::WorkerGates(FuncType unit, BYTE instance, int kind, char letter, WORD* number)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::WorkerGates()");
    if (!StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN(false);
    const int found = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED() || !VELK_REQUIRE_TEXT(found == kind, kWorkerKindTexts[kind - 1]) ||
        !VELK_REQUIRE_TEXT(letter == 'E' || letter == 'P', "(exp_or_prep == 'E') || (exp_or_prep == 'P')"))
        DBH_FAILURE_RETURN(false);
    GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const int ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // The unit DB at index ix is the one of item number ix + 1 (its item id says the same).
    if (GetUnitDB(kind, ix + 1) == nullptr)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(false);
    }
    *number = WORD(ix + 1);
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::WriteUnitMark(int kind, WORD number, char letter, bool checkOld)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::WriteUnitMark()");
    if (!VELK_REQUIRE(m_cdb != NULL) || kind < dbh_MainFunction || kind > dbh_CableFunction)
        DBH_FAILURE_RETURN(false);
    ForgetUnitIndex();
    for (const MarkCopyRow& copy : kMarkCopies)
    {
        CDBH_IDB_Element* element = copy.element(*m_cdb);
        const DBH_FieldRow& field = *copy.fields[kind - 1];
        // A copy the revision lacks, or one whose field has no room for the number, holds no entry.
        if (element == nullptr || number < 1 || number >= field.width)
            continue;
        const DWORD at = DWORD(field.offset) + number;
        const BYTE old = element->Bound().GetByte(at);
        if (checkOld)
        {
            CString text;
            text.Format(
                "(m_cdb->m_data.%s->m_data->%s[ru_ix] == 'E') || (m_cdb->m_data.%s->m_data->%s[ru_ix] == "
                "'P')",
                copy.member, kListFieldNames[kind - 1], copy.member, kListFieldNames[kind - 1]);
            if (!DBH_CHECK_TEXT(old == 'E' || old == 'P', text.GetString()))
                DBH_FAILURE_RETURN(false);
        }
        const BYTE mark = BYTE(letter);
        if (!element->Bound().Write(at, 1, &mark))
        {
            VELK_TRACE_MSG("Too little data in IDB");
            DBH_FAILURE_RETURN(false);
        }
    }
    VELK_RETURN(true);
}

void CDBH_IDB_Obj::SetExpOrPrepSub(FuncType unit, BYTE instance, char exp_or_prep)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetExpOrPrepSub()");
    WORD number = 0;
    if (!WorkerGates(unit, instance, dbh_SubFunction, exp_or_prep, &number) ||
        !WriteUnitMark(dbh_SubFunction, number, exp_or_prep, true))
        DBH_FAILURE_RETURN();
    MarkChanged();
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetExpOrPrepPassive(FuncType unit, BYTE instance, char exp_or_prep)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetExpOrPrepPassive()");
    WORD number = 0;
    if (!WorkerGates(unit, instance, dbh_PassiveFunction, exp_or_prep, &number) ||
        !WriteUnitMark(dbh_PassiveFunction, number, exp_or_prep, true))
        DBH_FAILURE_RETURN();
    MarkChanged();
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetExpOrPrepCable(FuncType unit, BYTE instance, char exp_or_prep)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetExpOrPrepCable()");
    WORD number = 0;
    if (!WorkerGates(unit, instance, dbh_CableFunction, exp_or_prep, &number) ||
        !WriteUnitMark(dbh_CableFunction, number, exp_or_prep, true))
        DBH_FAILURE_RETURN();
    MarkChanged();
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetExpOrPrepMain(FuncType unit, BYTE instance, char exp_or_prep)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetExpOrPrepMain()");
    WORD number = 0;
    if (!WorkerGates(unit, instance, dbh_MainFunction, exp_or_prep, &number))
        DBH_FAILURE_RETURN();
    DBH_ItemIdList subs;
    DBH_ItemIdList wayUnits;
    const bool dependants = unit == ftTRX || unit == ftMCTR;
    // The dependants are read, and checked against their elements, before the first byte is written.
    if (dependants && !MainUnitDependants(number, subs, wayUnits))
        DBH_FAILURE_RETURN();
    if (!WriteUnitMark(dbh_MainFunction, number, exp_or_prep, true))
        DBH_FAILURE_RETURN();
    for (const auto& id : subs)
    {
        int kind = dbh_NoFunction;
        WORD n = 0;
        if (!DBH_SplitRU_ItemId(id.data(), &kind, &n) || VELK_FAILED() ||
            !DBH_CHECK_TEXT(kind == dbh_SubFunction, "funcTypeKind == dbh_SubFunction") ||
            !WriteUnitMark(kind, n, exp_or_prep, true))
            DBH_FAILURE_RETURN();
    }
    // A main unit on a way is marked like the unit itself: its own entries.
    for (const auto& id : wayUnits)
    {
        int kind = dbh_NoFunction;
        WORD n = 0;
        if (!DBH_SplitRU_ItemId(id.data(), &kind, &n) || VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (kind < dbh_MainFunction || kind > dbh_CableFunction)
        {
            VELK_RAISE("Illegal Functype");
            DBH_FAILURE_RETURN();
        }
        if (!WriteUnitMark(kind, n, exp_or_prep, true))
            DBH_FAILURE_RETURN();
    }
    MarkChanged();
    VELK_RETURN();
}
