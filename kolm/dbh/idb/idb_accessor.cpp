// The accessor convention: the gates every accessor opens with and the in-place field conversions it
// works with. An accessor's own code then says only which element, which fields and which gates.
#include "kolm/dbh/dbh_idb_element.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/element_fields.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <cstring>

namespace
{

// The three state gates, by DBH_StateGate, with the texts a failure shows.
struct StateGateRow
{
    const char* text;
    bool (*admits)(CDBH_IDB_Obj::IDB_State state);
};

bool IsReading(CDBH_IDB_Obj::IDB_State s)
{
    return s >= CDBH_IDB_Obj::read_Kolm && s <= CDBH_IDB_Obj::read_finished;
}

const StateGateRow kStateGates[] = {
    {"(m_state.idb_State == idle) || (m_state.idb_State == read_Kolm) || (m_state.idb_State == read_RU) || "
     "(m_state.idb_State == sub_read) || (m_state.idb_State == sub_read_Kolm) || (m_state.idb_State == "
     "read_finished)",
     [](CDBH_IDB_Obj::IDB_State s) { return s == CDBH_IDB_Obj::idle || IsReading(s); }},
    {"m_state.idb_State == idle", [](CDBH_IDB_Obj::IDB_State s) { return s == CDBH_IDB_Obj::idle; }},
    {"(m_state.idb_State == created) || (m_state.idb_State == idle)",
     [](CDBH_IDB_Obj::IDB_State s) { return s == CDBH_IDB_Obj::created || s == CDBH_IDB_Obj::idle; }},
};

// The widest field the number helpers take.
constexpr WORD kMaxNumberWidth = 4;
// The widest text field of the image.
constexpr WORD kMaxTextWidth = 512;

} // namespace

bool CDBH_IDB_Obj::StateGate(DBH_StateGate gate)
{
    const StateGateRow& row = kStateGates[gate];
    return VELK_REQUIRE_TEXT(row.admits(m_state.idb_State), row.text);
}

bool CDBH_IDB_Obj::StateAdmits(DBH_StateGate gate) const
{
    return kStateGates[gate].admits(m_state.idb_State);
}

bool CDBH_IDB_Obj::RevisionGate(OMS_kolm_struct_rev_type atLeast, const char* text)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::RevisionGate()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    // GetStructRev has reported its own gate; 201 would pass every revision.
    if (VELK_FAILED() || rev == oms_kolm_struct_rev_unknown)
        DBH_FAILURE_RETURN(false);
    if (!VELK_REQUIRE_TEXT(rev >= atLeast, text))
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

// Every accessor passes here, most more than once: a unit the index shows marked passes without a
// frame, and every other answer, a refusal among them, is given on the traced road.
bool CDBH_IDB_Obj::UnitGate(FuncType unit, BYTE instance, const char* text)
{
    const DBH_UnitIndex* marked = nullptr;
    int kind = dbh_NoFunction;
    return MarkedUnitGate(unit, instance, text, &marked, &kind);
}

bool CDBH_IDB_Obj::MarkedUnitGate(FuncType unit, BYTE instance, const char* text,
                                  const DBH_UnitIndex** marked, int* kind)
{
    *marked = MarkedInIndex(unit, instance, kind);
    return *marked != nullptr || ReportedUnitGate(unit, instance, text);
}

bool CDBH_IDB_Obj::ReportedUnitGate(FuncType unit, BYTE instance, const char* text)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::UnitGate()");
    // IsExpected_RU, then IsPrepared_RU, with their shared gate and kind taken once: every accessor
    // passes here.
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(false);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const bool marked = IsExpectedIsPrepared(kind, unit, instance, 'E') != 0 ||
                        (!VELK_FAILED() && IsExpectedIsPrepared(kind, unit, instance, 'P') != 0);
    if (VELK_FAILED() || !VELK_REQUIRE_TEXT(marked, text))
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::GetValue(const CDBH_IDB_Element* element, DWORD offset, WORD width, DWORD* value)
{
    // Read for every number of every unit a list shows: a field of a width the conversion takes cannot
    // fail, so inside a caller's frame and with no error pending it is read without a frame of its own.
    BYTE scratch[kMaxNumberWidth];
    DWORD read = 0;
    if (velk::InsideSoundFrame() && element != nullptr && value != nullptr && width <= kMaxNumberWidth &&
        ValueCharToDWORD(element->Bound().FieldOrZeros(offset, width, scratch), width, &read))
    {
        *value = read;
        return true;
    }
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetValue()");
    if (!VELK_REQUIRE(element != NULL) || !VELK_REQUIRE(value != NULL) ||
        !VELK_REQUIRE(width <= kMaxNumberWidth))
        DBH_FAILURE_RETURN(false);
    if (!ValueCharToDWORD(element->Bound().FieldOrZeros(offset, width, scratch), width, &read) ||
        VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    *value = read;
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::SetValue(CDBH_IDB_Element* element, DWORD offset, WORD width, DWORD value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetValue()");
    if (!VELK_REQUIRE(element != NULL) || !VELK_REQUIRE(width <= kMaxNumberWidth))
        DBH_FAILURE_RETURN(false);
    BYTE field[kMaxNumberWidth];
    ValueDWORD_ToChar(value, field, width);
    if (!element->Bound().Write(offset, width, field))
    {
        // An element that its image bound shorter than the field: the image's fault, not the caller's.
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(false);
    }
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::GetSignedValue(const CDBH_IDB_Element* element, DWORD offset, WORD width, LONG* value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetSignedValue()");
    if (!VELK_REQUIRE(element != NULL) || !VELK_REQUIRE(value != NULL) ||
        !VELK_REQUIRE(width <= kMaxNumberWidth))
        DBH_FAILURE_RETURN(false);
    BYTE scratch[kMaxNumberWidth];
    LONG read = 0;
    if (!SignedValueCharToLONG(element->Bound().FieldOrZeros(offset, width, scratch), width, &read) ||
        VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    *value = read;
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::SetSignedValue(CDBH_IDB_Element* element, DWORD offset, WORD width, LONG value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetSignedValue()");
    if (!VELK_REQUIRE(element != NULL) || !VELK_REQUIRE(width <= kMaxNumberWidth))
        DBH_FAILURE_RETURN(false);
    BYTE field[kMaxNumberWidth];
    if (!SignedValueLONG_ToChar(value, field, width) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!element->Bound().Write(offset, width, field))
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(false);
    }
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::GetText(const CDBH_IDB_Element* element, DWORD offset, WORD width, char* text)
{
    // Read for every text of every unit a list shows: with an element, room and a width it takes,
    // nothing can fail, so inside a caller's frame and with no error pending the text is read without
    // a frame of its own.
    const bool sound = element != nullptr && text != nullptr && width <= kMaxTextWidth;
    BYTE scratch[kMaxTextWidth];
    if (sound && velk::InsideSoundFrame())
    {
        AsciiCharToStr(element->Bound().FieldOrZeros(offset, width, scratch), width, text);
        return CutSpace(text);
    }
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetText()");
    if (!VELK_REQUIRE(element != NULL) || !VELK_REQUIRE(text != NULL) ||
        !VELK_REQUIRE(width <= kMaxTextWidth))
        DBH_FAILURE_RETURN(false);
    AsciiCharToStr(element->Bound().FieldOrZeros(offset, width, scratch), width, text);
    if (!CutSpace(text) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetText(CDBH_IDB_Element* element, DWORD offset, WORD width,
                                           const char* text)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetText()");
    if (!VELK_REQUIRE(element != NULL) || !VELK_REQUIRE(text != NULL) ||
        !VELK_REQUIRE(width <= kMaxTextWidth))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    char padded[kMaxTextWidth + 1];
    const size_t length = strnlen(text, width);
    memcpy(padded, text, length);
    padded[length] = '\0';
    DBH_PadWithSpace(padded, width);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // CheckAscii of the file layer only logs what it finds; the refusal goes by the same characters.
    CheckAscii(reinterpret_cast<const BYTE*>(padded), width);
    bool legal = true;
    for (WORD i = 0; i < width; ++i)
        legal = legal && IsLegalAsciiChar(BYTE(padded[i]));
    if (!legal)
    {
        VELK_TRACE_MSG("Not legal ascii format");
        VELK_RETURN(oms_kolm_result_illegal_value);
    }
    BYTE field[kMaxTextWidth];
    AsciiStrToChar(padded, field, width);
    if (!element->Bound().Write(offset, width, field))
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

bool CDBH_IDB_Obj::GetValue(const CDBH_IDB_Element* element, const DBH_FieldRow& field, DWORD* value)
{
    return GetValue(element, field.offset, field.width, value);
}

bool CDBH_IDB_Obj::SetValue(CDBH_IDB_Element* element, const DBH_FieldRow& field, DWORD value)
{
    return SetValue(element, field.offset, field.width, value);
}

bool CDBH_IDB_Obj::GetSignedValue(const CDBH_IDB_Element* element, const DBH_FieldRow& field, LONG* value)
{
    return GetSignedValue(element, field.offset, field.width, value);
}

bool CDBH_IDB_Obj::SetSignedValue(CDBH_IDB_Element* element, const DBH_FieldRow& field, LONG value)
{
    return SetSignedValue(element, field.offset, field.width, value);
}

bool CDBH_IDB_Obj::GetText(const CDBH_IDB_Element* element, const DBH_FieldRow& field, char* text)
{
    return GetText(element, field.offset, field.width, text);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetText(CDBH_IDB_Element* element, const DBH_FieldRow& field,
                                           const char* text)
{
    return SetText(element, field.offset, field.width, text);
}
