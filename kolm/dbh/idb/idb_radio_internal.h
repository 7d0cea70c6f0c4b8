// What the transmission and radio accessors of the in-memory IDB share and nobody else needs.
#pragma once

#include "kolm/dbh/element_fields.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

class CDBH_MFDB_Obj;
class CDBH_SFDB_Obj;

// A field of list entry i: the entry's row (offset within the entry) moved to the entry's start in
// the element, so that entries are addressed by their named rows and the list's geometry only.
constexpr DBH_FieldRow DBH_EntryField(const DBH_FieldRow& field, DWORD first, DWORD step, DWORD i)
{
    DBH_FieldRow row = field;
    row.offset = WORD(first + step * i + field.offset);
    return row;
}

// Texts that these accessors copy as they stand: read up to the field width with the trailing blanks
// kept, written as the text and zero bytes to the field width, without the character check. Bytes
// outside the element read as zero; a write past it is refused (false, nothing written).
bool DBH_GetPlainText(const CDBH_IDB_Element* element, const DBH_FieldRow& field, CString& text);
bool DBH_SetPlainText(CDBH_IDB_Element* element, const DBH_FieldRow& field, const char* text);

// The function DB of a marked main or sub unit (through DBH_GetIx, which reports a unit it cannot
// find); null on failure.
CDBH_MFDB_Obj* DBH_MainUnitDB(CDBH_IDB_Obj& idb, FuncType unit, BYTE instance);
CDBH_SFDB_Obj* DBH_SubUnitDB(CDBH_IDB_Obj& idb, FuncType unit, BYTE instance);
