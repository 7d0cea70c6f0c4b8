// IDB files and the identity of the library's IDB: open a file as the library's IDB, save it as a text
// or binary file, convert a file to binary, and the queries of the library's IDB or of a file.
#pragma once

#include "general/conv_tables.h"
#include "kolm/dbh/idb/idb_radio_records.h"
#include "kolm/protocol/kolm_protocol_defs.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

#include <ostream>

OMS_kolm_result_type Kolm_OpenIDB_File(char* fileName, unsigned long copyMask, bool changed);
// Binary when binary is non-zero, else a text IDB file.
OMS_kolm_result_type Kolm_SaveIDB(char* fileName, OMS_kolm_bool_type binary);
OMS_kolm_result_type Kolm_ExportSiteSpecificData(const CString& fileName);
OMS_kolm_result_type Kolm_CopyIDB_FileToBinaryFile(char* sourceFileName, char* targetFileName);
// The library's IDB against a file: a text per difference; 26 when they differ, 27 when not.
OMS_kolm_result_type Kolm_CheckIDB(char* fileName, CStringArray& differences);
// The data groups the mask selects, copied from a file into the library's IDB; a failed copy leaves
// the library's IDB as it was.
OMS_kolm_result_type Kolm_ImportSiteSpecificData(const CString& fileName, unsigned long copyMask);
// The site-specific data report of the library's IDB (or of the named file's), appended to the
// caller's stream; every line end goes out as CR LF.
OMS_kolm_result_type Kolm_SaveSiteSpecificData(std::ostream& out, CUIntArray& alnaSystemTypes,
                                               const CList<CString, CString>& defineOperations,
                                               const CArray<CString, CString>& extraTexts,
                                               const CString& fileName, int includePowerData,
                                               int includeBatteryTest);

// One question about the unit lists of the last IDB opened with a copy mask ("new") and the IDB it
// replaced ("old").
enum DB_Compare_t : int
{
    dbCompareNewHasUnitsOldLacks = 0,
    dbCompareOnlyOldHasUnitsNewLacks = 1,
    dbCompareNewHasMainUnits = 2,
    dbCompareOldHasMainUnits = 3,
    dbCompareNewHasSubUnits = 4,
    dbCompareOldHasSubUnits = 5,
    dbCompareNewHasPassiveUnits = 6,
    dbCompareOldHasPassiveUnits = 7,
};
// False before any comparison, and for a selector outside 0 to 7.
bool Kolm_GetCompareDB_Result(DB_Compare_t selector);

OMS_kolm_bool_type Kolm_IsChanged();
void Kolm_Set_IsChanged(bool changed);
// 201 when the file cannot be read.
OMS_kolm_struct_rev_type Kolm_GetStructRev(CString& fileName);
OMS_kolm_struct_rev_type Kolm_GetStructRev();
SystemType Kolm_GetSystemType();
OMS_kolm_result_type Kolm_SetKolm_Environment(const bool& environment, const CabinetType& cabinetType);
void Kolm_GetIDB_ConfigElement(OMS_kolm_IDB_config_type* id);
// The record is left as it was when the file cannot be read.
void Kolm_GetIDB_ConfigElement(OMS_kolm_IDB_config_type* id, char* fileName);
// scc: room for 9; initContRev: room for 8.
void Kolm_GetSCC(char* scc);
void Kolm_GetInitContRev(char* initContRev);
void Kolm_GetDBB(CString& dbb);
