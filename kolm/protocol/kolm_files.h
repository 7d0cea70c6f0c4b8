// IDB files and the identity of the library's IDB: open a file as the library's IDB, save it as a text
// or binary file, convert a file to binary, and the queries of the library's IDB or of a file.
#pragma once

#include "general/conv_tables.h"
#include "kolm/dbh/idb/idb_radio_records.h"
#include "kolm/protocol/kolm_protocol_defs.h"
#include "platform/core/cstring.h"

OMS_kolm_result_type Kolm_OpenIDB_File(char* fileName, unsigned long copyMask, bool changed);
// Binary when binary is non-zero, else a text IDB file.
OMS_kolm_result_type Kolm_SaveIDB(char* fileName, OMS_kolm_bool_type binary);
OMS_kolm_result_type Kolm_ExportSiteSpecificData(const CString& fileName);
OMS_kolm_result_type Kolm_CopyIDB_FileToBinaryFile(char* sourceFileName, char* targetFileName);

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
