// Unit parameters: a parameter is found by its 4-byte id in the unit's data parameters, passive data or
// specific thresholds, and its value bytes are read or overwritten in place. Nothing is added or
// removed. The lists come from the image: a count or a length that runs past its element is the
// image's fault and is reported as such, never followed.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/idb_radio_internal.h"
#include "kolm/dbh/unit_blocks.h"

#include <cstring>

namespace
{

// Entries of the data parameters and the passive data start here, each right after the last.
constexpr DWORD kEntriesFirst = 4;
// The longest value these operations carry.
constexpr DWORD kMaxParameterValue = 2048;
// A threshold entry: the id, then its 24 value bytes; entry i at 4 + 28i.
constexpr DWORD kThresholdFirst = 4;
// The 4 bytes of the id and the 24 of the values: entries begin at 4, 32, 60 and so on. This fixed
// step lets FindThresholdEntry() compute an entry's place, while the other lists have to be
// walked.
constexpr DWORD kThresholdStep = 28;
constexpr DWORD kThresholdValue = 24;
// Parameter kinds by the four digits of an id.
constexpr int kPassiveDataKind = 1;
constexpr int kThresholdKind = 2;

// The wording of the unit gate for the getters; the setters pass DBH_UNIT_GATE_TEXT. It is the
// text of the condition and does not change what is tested.
const char kUnitGateNoParens[] = "IsExpected( unit, instance) || IsPrepared( unit, instance)";
const char kImageFault[] = "Too much/little data in IDB";

// The four bytes of an id at offset of an element; false when they lie outside it.
bool IdAt(const CDBH_IDB_Element* e, DWORD offset, BYTE* id)
{
    // The range is tested before Read(), as the offset comes from lengths and counts in the image.
    // The caller's buffer must hold the full width of an id.
    if (!e->Bound().Contains(offset, DBH_UnitParameterEntry::Id.width))
        return false;
    e->Bound().Read(offset, DBH_UnitParameterEntry::Id.width, id);
    return true;
}

} // namespace

// Finds the element that holds a unit's list. Main and sub functions have two, chosen by list;
// passive and cable functions have one, and list is ignored for them. The result is either a
// usable pointer or nullptr with the failure already reported, so callers need not raise it again.
CDBH_IDB_Element* CDBH_IDB_Obj::ParameterElement(FuncType unit, BYTE instance, int list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ParameterElement()");
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    const int ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    // GetUnitDB() is asked with one more than DBH_GetIx() gives, so index 0 asks for 1.
    CDBH_UnitDB_Block* block = GetUnitDB(kind, ix + 1);
    CDBH_IDB_Element* e = nullptr;
    if (kind == dbh_MainFunction && block != nullptr)
    {
        // The block's real type follows from the kind it was fetched with; the static_cast is
        // right only in the branch for that kind.
        auto* db = static_cast<CDBH_MFDB_Obj*>(block);
        e = list == dbh_list_thresholds ? static_cast<CDBH_IDB_Element*>(db->m_data.specificThresholds)
                                        : db->m_data.dataParameters;
    }
    else if (kind == dbh_SubFunction && block != nullptr)
    {
        auto* db = static_cast<CDBH_SFDB_Obj*>(block);
        e = list == dbh_list_thresholds ? static_cast<CDBH_IDB_Element*>(db->m_data.specificThresholds)
                                        : db->m_data.dataParameters;
    }
    else if ((kind == dbh_PassiveFunction || kind == dbh_CableFunction) && block != nullptr)
        e = static_cast<CDBH_PFDB_Obj*>(block)->m_data.passiveData;
    // One report for several causes: the unit has no block, the block lacks the list, or the kind
    // is none of the four handled above.
    if (e == nullptr)
    {
        VELK_TRACE_MSG(kImageFault);
        DBH_FAILURE_RETURN(nullptr);
    }
    VELK_RETURN(e);
}

// Walks a list whose entries differ in length, from the first on, so with a doubled id the first
// entry wins. With ok, position is the start of the entry found; with not_applicable it is the
// offset right behind the last entry. For kindWanted, dbh_PassiveFunction also admits cable
// functions, and the other value in use, dbh_MainFunction, also admits sub functions.
OMS_kolm_result_type CDBH_IDB_Obj::FindParameterEntry(FuncType unit, BYTE instance, const BYTE* id,
                                                      int kindWanted, CDBH_IDB_Element** element,
                                                      DWORD* position)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::FindParameterEntry()");
    if (!VELK_REQUIRE(id != NULL) || !VELK_REQUIRE(position != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const bool serves = kindWanted == dbh_PassiveFunction
                            ? kind == dbh_PassiveFunction || kind == dbh_CableFunction
                            : kind == dbh_MainFunction || kind == dbh_SubFunction;
    if (!serves)
    {
        VELK_RAISE("Illegal RU type.");
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    CDBH_IDB_Element* e = ParameterElement(
        unit, instance, kindWanted == dbh_PassiveFunction ? dbh_list_passive : dbh_list_data);
    DWORD n = 0;
    // The test for nullptr comes first and stops the chain, so GetValue() is not called without an
    // element.
    if (e == nullptr || !GetValue(e, DBH_UnitDataParameters::Number_of_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    DWORD p = kEntriesFirst;
    for (DWORD i = 0; i < n; ++i)
    {
        BYTE stored[4];
        // A copy of the row, moved to the entry at p. It must be made anew in each round because p
        // depends on the lengths of all the entries before it.
        DBH_FieldRow length = DBH_UnitParameterEntry::Length;
        length.offset = WORD(p + length.offset);
        const DWORD dataAt = p + DBH_UnitParameterEntry::Data.offset;
        DWORD l = 0;
        // The order counts: the id and the length field must lie inside the element before the
        // length is read from it.
        if (!IdAt(e, p, stored) || !e->Bound().Contains(length.offset, length.width) ||
            !GetValue(e, length, &l))
        {
            // A count past the element: the list is not followed any further.
            VELK_TRACE_MSG(kImageFault);
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
        // The entry found is answered as it stands; its value's length is its reader's to judge.
        if (memcmp(stored, id, 4) == 0)
        {
            *element = e;
            *position = p;
            VELK_RETURN(oms_kolm_result_ok);
        }
        // Stepping over an entry is allowed only if its whole value lies inside the element. This
        // keeps p within the element or right at its end, also for the last entry.
        if (!e->Bound().Contains(dataAt, l))
        {
            VELK_TRACE_MSG(kImageFault);
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
        // The next entry follows the value without a gap: an entry at 4 with a value of 10 bytes
        // puts the next one at 4 + Data.offset + 10.
        p = dataAt + l;
    }
    *element = e;
    *position = p;
    VELK_RETURN(oms_kolm_result_not_applicable);
}

// Gives the offset alone; the element found on the way is dropped. dbh_MainFunction stands for
// main and sub functions alike here.
OMS_kolm_result_type CDBH_IDB_Obj::FindRU_DataParameter(FuncType unit, BYTE instance, const BYTE* id,
                                                        DWORD* position)
{
    CDBH_IDB_Element* e = nullptr;
    return FindParameterEntry(unit, instance, id, dbh_MainFunction, &e, position);
}

OMS_kolm_result_type CDBH_IDB_Obj::FindRU_PassiveData(FuncType unit, BYTE instance, const BYTE* id,
                                                      DWORD* position)
{
    CDBH_IDB_Element* e = nullptr;
    return FindParameterEntry(unit, instance, id, dbh_PassiveFunction, &e, position);
}

// Searches the threshold list of a main or sub function, whose entries all have the same size. Use
// position only after ok: a search without a match leaves it at the first entry, and an empty list
// does not set it.
OMS_kolm_result_type CDBH_IDB_Obj::FindThresholdEntry(FuncType unit, BYTE instance, const BYTE* id,
                                                      CDBH_IDB_Element** element, DWORD* position)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::FindThresholdEntry()");
    if (!VELK_REQUIRE(id != NULL) || !VELK_REQUIRE(position != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (kind != dbh_MainFunction && kind != dbh_SubFunction)
    {
        VELK_RAISE("Illegal RU type.");
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    CDBH_IDB_Element* e = ParameterElement(unit, instance, dbh_list_thresholds);
    DWORD n = 0;
    if (e == nullptr || !GetValue(e, DBH_UnitThresholdMain::Number_of_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Never more entries than the list has slots, nor than the element holds.
    const DWORD limit = kind == dbh_MainFunction ? MAX_THRESHOLD_MAIN_RU : MAX_THRESHOLD_SUB_RU;
    // The limit is tested first, which keeps n * 28 small enough not to overflow in the second
    // test. Three entries need 84 bytes from offset 4, so an element must reach to 88 for them.
    if (n > limit || !e->Bound().Contains(kThresholdFirst, n * kThresholdStep))
    {
        VELK_TRACE_MSG(kImageFault);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    *element = e;
    // Runs from the last entry to the first, so with a doubled id the last one wins. The decrement
    // in the condition suits the unsigned index: n = 3 visits 2, 1 and 0 at offsets 60, 32 and 4,
    // and n = 0 visits nothing.
    for (DWORD i = n; i-- > 0;)
    {
        const DWORD at = kThresholdFirst + kThresholdStep * i;
        *position = at;
        BYTE stored[4];
        if (IdAt(e, at + DBH_UnitThresholdEntry::Id.offset, stored) && memcmp(stored, id, 4) == 0)
            VELK_RETURN(oms_kolm_result_ok);
    }
    VELK_RETURN(oms_kolm_result_not_applicable);
}

OMS_kolm_result_type CDBH_IDB_Obj::DBH_FindRU_SpecificThreshold(FuncType unit, BYTE instance, const BYTE* id,
                                                                DWORD* position)
{
    CDBH_IDB_Element* e = nullptr;
    return FindThresholdEntry(unit, instance, id, &e, position);
}

// Finds the entry in the chosen list and copies its value bytes out. The caller's array is changed
// only on the way to ok; with each other result it keeps its old contents.
OMS_kolm_result_type CDBH_IDB_Obj::GetParameterValue(FuncType unit, BYTE instance, const BYTE* id, int list,
                                                     CByteArray& value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetParameterValue()");
    CDBH_IDB_Element* e = nullptr;
    DWORD p = 0;
    const OMS_kolm_result_type found =
        list == dbh_list_thresholds
            ? FindThresholdEntry(unit, instance, id, &e, &p)
            : FindParameterEntry(unit, instance, id,
                                 list == dbh_list_passive ? dbh_PassiveFunction : dbh_MainFunction, &e, &p);
    if (found != oms_kolm_result_ok)
    {
        // Tells a reported failure from a plain "not there": not_applicable comes back without an
        // error being raised, so it passes on quietly.
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(found);
        VELK_RETURN(found);
    }
    // The starting values are those of a threshold, whose length is fixed. For the other two lists
    // both are replaced below by what the entry itself says.
    DWORD at = p + DBH_UnitThresholdEntry::Upper_Class_1_Threshold.offset;
    DWORD length = kThresholdValue;
    if (list != dbh_list_thresholds)
    {
        DBH_FieldRow l = DBH_UnitParameterEntry::Length;
        l.offset = WORD(p + l.offset);
        if (!GetValue(e, l, &length))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // A value of 2048 bytes is still delivered; a longer one gives illegal_value without an
        // error report.
        if (length > kMaxParameterValue)
            VELK_RETURN(oms_kolm_result_illegal_value);
        at = p + DBH_UnitParameterEntry::Data.offset;
    }
    // Needed although the list was checked on the way: FindParameterEntry() returns a match before
    // it looks at whether that entry's value fits in the element.
    if (!e->Bound().Contains(at, length))
    {
        VELK_TRACE_MSG(kImageFault);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    value.RemoveAll();
    for (DWORD i = 0; i < length; ++i)
        value.Add(e->Bound().GetByte(at + i));
    VELK_RETURN(oms_kolm_result_ok);
}

// Overwrites the value bytes of an entry that exists already; an id that is not found gives
// not_applicable and nothing is added. The length field is read but not written.
OMS_kolm_result_type CDBH_IDB_Obj::SetParameterValue(FuncType unit, BYTE instance, const BYTE* id, int list,
                                                     const CByteArray& value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetParameterValue()");
    CDBH_IDB_Element* e = nullptr;
    DWORD p = 0;
    const OMS_kolm_result_type found =
        list == dbh_list_thresholds
            ? FindThresholdEntry(unit, instance, id, &e, &p)
            : FindParameterEntry(unit, instance, id,
                                 list == dbh_list_passive ? dbh_PassiveFunction : dbh_MainFunction, &e, &p);
    if (found != oms_kolm_result_ok)
    {
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(found);
        VELK_RETURN(found);
    }
    DWORD at = p + DBH_UnitThresholdEntry::Upper_Class_1_Threshold.offset;
    DWORD length = kThresholdValue;
    if (list != dbh_list_thresholds)
    {
        DBH_FieldRow l = DBH_UnitParameterEntry::Length;
        l.offset = WORD(p + l.offset);
        if (!GetValue(e, l, &length))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        at = p + DBH_UnitParameterEntry::Data.offset;
    }
    // The size must match exactly, as the next entry follows directly and there is no room to grow
    // or gap to leave. For a stored length of 10, values of 9 or 11 bytes both give illegal_value;
    // a threshold takes 24 bytes.
    if (DWORD(value.GetSize()) != length)
        VELK_RETURN(oms_kolm_result_illegal_value);
    // Write() takes one run of bytes, so the array's elements are gathered in a buffer first.
    std::vector<BYTE> bytes(length);
    for (DWORD i = 0; i < length; ++i)
        bytes[i] = value[INT_PTR(i)];
    // A false result is handled as an entry whose value does not fit in its element, and
    // MarkChanged() is then not reached.
    if (!e->Bound().Write(at, length, bytes.data()))
    {
        VELK_TRACE_MSG(kImageFault);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// This and the five wrappers after it fix the list and leave the checks of id, state and kind of
// unit to the finders. They do not ask UnitGate(); GetParameter() and the other routed operations
// do.
OMS_kolm_result_type CDBH_IDB_Obj::GetRU_DataParameter(FuncType unit, BYTE instance, const BYTE* id,
                                                       CByteArray& value)
{
    return GetParameterValue(unit, instance, id, dbh_list_data, value);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetRU_PassiveData(FuncType unit, BYTE instance, const BYTE* id,
                                                     CByteArray& value)
{
    return GetParameterValue(unit, instance, id, dbh_list_passive, value);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetRU_SpecificThreshold(FuncType unit, BYTE instance, const BYTE* id,
                                                           CByteArray& value)
{
    return GetParameterValue(unit, instance, id, dbh_list_thresholds, value);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetRU_DataParameter(FuncType unit, BYTE instance, const BYTE* id,
                                                       const CByteArray& value)
{
    return SetParameterValue(unit, instance, id, dbh_list_data, value);
}

OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetRU_PassiveData(FuncType unit, BYTE instance, const BYTE* id,
                                                         const CByteArray& value)
{
    return SetParameterValue(unit, instance, id, dbh_list_passive, value);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetRU_SpecificThreshold(FuncType unit, BYTE instance, const BYTE* id,
                                                           const CByteArray& value)
{
    return SetParameterValue(unit, instance, id, dbh_list_thresholds, value);
}

// Decides which list an id belongs to from the kind of unit and the kind in the id. Passive and
// cable functions take ids of kind 1, main and sub functions ids of kind 2; other pairs give
// dbh_list_none. A failure gives -1, so callers must test for a negative value before they compare
// with the list constants.
int CDBH_IDB_Obj::ParameterRoute(FuncType unit, BYTE instance, const BYTE* id, const char* unitGateText)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ParameterRoute()");
    if (!VELK_REQUIRE(id != NULL) || !StateGate(dbh_gate_idle_or_reading) ||
        !UnitGate(unit, instance, unitGateText))
        DBH_FAILURE_RETURN(-1);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(-1);
    const int parameterKind = DBH_GetParameterType(id);
    if (kind == dbh_PassiveFunction || kind == dbh_CableFunction)
        VELK_RETURN(parameterKind == kPassiveDataKind ? dbh_list_passive : dbh_list_none);
    if (kind == dbh_MainFunction || kind == dbh_SubFunction)
        VELK_RETURN(parameterKind == kThresholdKind ? dbh_list_thresholds : dbh_list_none);
    VELK_RAISE("Illegal Functype");
    DBH_FAILURE_RETURN(-1);
}

// Reads a parameter whose list follows from its id. A main or sub function's data parameters are
// not reached this way; they have GetFD_DataParameter().
OMS_kolm_result_type CDBH_IDB_Obj::GetParameter(FuncType unit, BYTE instance, const BYTE* id,
                                                CByteArray& value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetParameter()");
    const int list = ParameterRoute(unit, instance, id, kUnitGateNoParens);
    if (list < 0)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (list == dbh_list_none)
        VELK_RETURN(oms_kolm_result_not_applicable);
    const OMS_kolm_result_type result = GetParameterValue(unit, instance, id, list, value);
    // Results such as illegal_value come without an error and are returned plainly; only a raised
    // error takes the failure path.
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetParameter(FuncType unit, BYTE instance, const BYTE* id,
                                                    const CByteArray& value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SetParameter()");
    const int list = ParameterRoute(unit, instance, id, DBH_UNIT_GATE_TEXT);
    if (list < 0)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (list == dbh_list_none)
        VELK_RETURN(oms_kolm_result_not_applicable);
    const OMS_kolm_result_type result = SetParameterValue(unit, instance, id, list, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

// The route for data parameters, with the same answers as ParameterRoute(). It does not look at
// the kind in the id, so an id of another kind is simply searched for and not found unless the
// list holds it.
int CDBH_IDB_Obj::DataParameterRoute(FuncType unit, BYTE instance, const BYTE* id, const char* unitGateText)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DataParameterRoute()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(-1);
    // Before 20:0 there are no data parameters to find: not applicable, nothing reported.
    if (rev < oms_kolm_struct_rev_20_0)
        VELK_RETURN(dbh_list_none);
    // These gates come after the revision on purpose: on an IDB before 20:0 the answer is
    // dbh_list_none, even for a NULL id or a unit that the gate would refuse.
    if (!VELK_REQUIRE(id != NULL) || !StateGate(dbh_gate_idle_or_reading) ||
        !UnitGate(unit, instance, unitGateText))
        DBH_FAILURE_RETURN(-1);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(-1);
    if (kind != dbh_MainFunction && kind != dbh_SubFunction)
    {
        VELK_RAISE("Illegal Functype");
        DBH_FAILURE_RETURN(-1);
    }
    VELK_RETURN(dbh_list_data);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetFD_DataParameter(FuncType unit, BYTE instance, const BYTE* id,
                                                       CByteArray& value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetFD_DataParameter()");
    const int list = DataParameterRoute(unit, instance, id, kUnitGateNoParens);
    if (list < 0)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (list == dbh_list_none)
        VELK_RETURN(oms_kolm_result_not_applicable);
    const OMS_kolm_result_type result = GetParameterValue(unit, instance, id, list, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

// Follows the same path as DBH_SetParameter(), but with the data parameter route, so passive and
// cable functions are refused with an error here.
OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetFD_DataParameter(FuncType unit, BYTE instance, const BYTE* id,
                                                           const CByteArray& value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SetFD_DataParameter()");
    const int list = DataParameterRoute(unit, instance, id, DBH_UNIT_GATE_TEXT);
    if (list < 0)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (list == dbh_list_none)
        VELK_RETURN(oms_kolm_result_not_applicable);
    const OMS_kolm_result_type result = SetParameterValue(unit, instance, id, list, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

// Reads a short parameter as a number, with its id given as text. A 0 can be a stored zero, a
// parameter that was not found, a value of unfit length or a failure; only the last shows in the
// error state.
DWORD CDBH_IDB_Obj::DBH_GetPassiveData(FuncType unit, BYTE instance, const char* id)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetPassiveData()");
    if (!VELK_REQUIRE(id != NULL))
        DBH_FAILURE_RETURN(0);
    BYTE raw[4] = {};
    ParameterIdStrToChar(id, raw);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(0);
    CByteArray value;
    // The result code is not needed: not_applicable and illegal_value leave value empty, which the
    // length test below turns into 0.
    GetParameter(unit, instance, raw, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(0);
    const INT_PTR n = value.GetSize();
    // Four bytes are the most a DWORD can take. A threshold, with its 24 bytes, gives 0 as well.
    if (n < 1 || n > 4)
        VELK_RETURN(0);
    DWORD number = 0;
    // The first byte is the highest: the bytes 0x01 0x02 give 0x0102, which is 258.
    for (INT_PTR i = 0; i < n; ++i)
        number = (number << 8) | value[i];
    VELK_RETURN(number);
}
