// Helpers of the transmission and radio accessors: plain texts and the function DBs of one unit.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/idb_radio_internal.h"
#include "kolm/dbh/unit_blocks.h"

namespace
{

// The widest text field these accessors copy ("Logical Name" and the distinguished names).
constexpr WORD kMaxPlainText = 255;

} // namespace

bool DBH_GetPlainText(const CDBH_IDB_Element* element, const DBH_FieldRow& field, CString& text)
{
    VELK_TRACE_FUNCTION("DBH_GetPlainText()");
    if (!VELK_REQUIRE(element != NULL) || !VELK_REQUIRE(field.width <= kMaxPlainText))
        DBH_FAILURE_RETURN(false);
    BYTE scratch[kMaxPlainText];
    char out[kMaxPlainText + 1];
    AsciiCharToStr(element->Bound().FieldOrZeros(field.offset, field.width, scratch), field.width, out);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    text = out;
    VELK_RETURN(true);
}

bool DBH_SetPlainText(CDBH_IDB_Element* element, const DBH_FieldRow& field, const char* text)
{
    VELK_TRACE_FUNCTION("DBH_SetPlainText()");
    if (!VELK_REQUIRE(element != NULL) || !VELK_REQUIRE(text != NULL) ||
        !VELK_REQUIRE(field.width <= kMaxPlainText))
        DBH_FAILURE_RETURN(false);
    BYTE bytes[kMaxPlainText];
    AsciiStrToChar(text, bytes, field.width);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!element->Bound().Write(field.offset, field.width, bytes))
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(false);
    }
    VELK_RETURN(true);
}

CDBH_MFDB_Obj* DBH_MainUnitDB(CDBH_IDB_Obj& idb, FuncType unit, BYTE instance)
{
    VELK_TRACE_FUNCTION("DBH_MainUnitDB()");
    const int ix = idb.DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    // Only the main-unit array holds MFDBs; a unit of another kind has none to offer.
    if (idb.DBH_GetKindOfFunction(unit) != dbh_MainFunction || VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    VELK_RETURN(static_cast<CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, ix + 1)));
}

CDBH_SFDB_Obj* DBH_SubUnitDB(CDBH_IDB_Obj& idb, FuncType unit, BYTE instance)
{
    VELK_TRACE_FUNCTION("DBH_SubUnitDB()");
    const int ix = idb.DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    if (idb.DBH_GetKindOfFunction(unit) != dbh_SubFunction || VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    VELK_RETURN(static_cast<CDBH_SFDB_Obj*>(idb.GetUnitDB(dbh_SubFunction, ix + 1)));
}
