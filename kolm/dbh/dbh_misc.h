// Struct revisions, unit item ids, parameter-id kinds and fixed-width text helpers shared by the IDB
// file layer, the element classes and the in-memory IDB.
#pragma once

#include "kolm/kolm.h"
#include "platform/core/cstring.h"

// Unit kinds of a unit item id.
enum DBH_FunctionKind : int
{
    dbh_NoFunction = 0,
    dbh_MainFunction = 1,
    dbh_SubFunction = 2,
    dbh_PassiveFunction = 3,
    dbh_CableFunction = 4,
};

// The revision text ("13:0", trailing white space ignored) as its catalogue value; 201 when unknown.
OMS_kolm_struct_rev_type DBH_StructRevStrToEnum(CString text);
// The station software revision (major, minor as the station reports them) in the same catalogue.
OMS_kolm_struct_rev_type DBH_GetKolm_SW_Revision(int major, int minor);
// The revision's text ("BASE", "13:0"), or nullptr for a value that has none.
const char* DBH_StructRevEnumToStr(OMS_kolm_struct_rev_type rev);

void DBH_BuildRU_ItemId(int kind, WORD number, BYTE* itemId);
// First form: 'T' is no kind of its own. Second form: 'T' is a sub unit numbered from 256.
bool DBH_SplitRU_ItemId(const BYTE* itemId, int* funcTypeKind, BYTE* index);
bool DBH_SplitRU_ItemId(const BYTE* itemId, int* funcTypeKind, WORD* index);
// The second form's split itself, without a trace frame, for the walks that split every id of a list.
void DBH_ItemIdParts(const BYTE* itemId, int* funcTypeKind, WORD* index);

// 1 for parameter numbers below 1000, 2, 3 and 4 for the next thousands, 0 from 4000.
int DBH_GetParameterType(const BYTE* parameterId);

// Pads a shorter text with blanks to exactly width characters; the buffer holds width + 1 bytes.
void DBH_PadWithSpace(char* text, WORD width);
