// The exports that move the IDB between the station and the terminal, and those of the IDB files and
// the identity of the library's IDB.
#pragma once

#include "general/general.h"
#include "kolm_api.h"
#include "kolm_idb_records.h"
#include "kolm_reply_records.h"
#include "kolm_results.h"

#include <ostream>

// ---- The IDB between the station and the terminal ----
// The read into a new in-memory IDB, the install of the terminal's IDB (with the read-back, or the
// station's reset and the reconnect), one element's read.
// An IDB element id; the request carries its low byte.
enum ElementId : int
{
};

using Kolm_InstallNotification = void (*)(int tcpIp);

VELK_KOLM_API OMS_kolm_result_type Kolm_ReadIDB();
VELK_KOLM_API OMS_kolm_result_type Kolm_InstallIDB(Kolm_InstallNotification notify, bool callerReconnects);
VELK_KOLM_API OMS_kolm_result_type Kolm_ReadIDB_Element(ElementId id, IDB_Element& element);
// The station's software revision from the revisions of the last connect.
VELK_KOLM_API OMS_kolm_struct_rev_type Kolm_GetKolm_SW_Revision();

// ---- IDB files and the identity of the library's IDB ----
// Open a file as the library's IDB, save it as a text or binary file, convert a file to binary, and the
// queries of the library's IDB or of a file.
VELK_KOLM_API OMS_kolm_result_type Kolm_OpenIDB_File(char* fileName, unsigned long copyMask, bool changed);
// Binary when binary is non-zero, else a text IDB file.
VELK_KOLM_API OMS_kolm_result_type Kolm_SaveIDB(char* fileName, OMS_kolm_bool_type binary);
VELK_KOLM_API OMS_kolm_result_type Kolm_ExportSiteSpecificData(const CString& fileName);
VELK_KOLM_API OMS_kolm_result_type Kolm_CopyIDB_FileToBinaryFile(char* sourceFileName, char* targetFileName);
// The library's IDB against a file: a text per difference; 26 when they differ, 27 when not.
VELK_KOLM_API OMS_kolm_result_type Kolm_CheckIDB(char* fileName, CStringArray& differences);
// The data groups the mask selects, copied from a file into the library's IDB; a failed copy leaves
// the library's IDB as it was.
VELK_KOLM_API OMS_kolm_result_type Kolm_ImportSiteSpecificData(const CString& fileName,
                                                               unsigned long copyMask);
// The site-specific data report of the library's IDB (or of the named file's), appended to the
// caller's stream; every line end goes out as CR LF.
VELK_KOLM_API OMS_kolm_result_type Kolm_SaveSiteSpecificData(std::ostream& out, CUIntArray& alnaSystemTypes,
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
VELK_KOLM_API bool Kolm_GetCompareDB_Result(DB_Compare_t selector);

VELK_KOLM_API OMS_kolm_bool_type Kolm_IsChanged();
VELK_KOLM_API void Kolm_Set_IsChanged(bool changed);
// 201 when the file cannot be read.
VELK_KOLM_API OMS_kolm_struct_rev_type Kolm_GetStructRev(CString& fileName);
VELK_KOLM_API OMS_kolm_struct_rev_type Kolm_GetStructRev();
VELK_KOLM_API SystemType Kolm_GetSystemType();
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Environment(const bool& environment,
                                                            const CabinetType& cabinetType);
VELK_KOLM_API void Kolm_GetIDB_ConfigElement(OMS_kolm_IDB_config_type* id);
// The record is left as it was when the file cannot be read.
VELK_KOLM_API void Kolm_GetIDB_ConfigElement(OMS_kolm_IDB_config_type* id, char* fileName);
// scc: room for 9; initContRev: room for 8.
VELK_KOLM_API void Kolm_GetSCC(char* scc);
VELK_KOLM_API void Kolm_GetInitContRev(char* initContRev);
VELK_KOLM_API void Kolm_GetDBB(CString& dbb);

// A readable description of an IDB file (controller revision, transmission interface, cabinets and
// antenna systems), built from a temporary IDB so the library's IDB is never touched. Appends it to text
// (never empties it first). 10 when the text was built but a radio unit has a type name outside the accepted
// list; the reader's result when the file cannot be read.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetIDB_Information(CString& text, char* fileName);
