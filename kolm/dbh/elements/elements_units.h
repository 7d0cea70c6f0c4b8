// Expected units (four generations of one text name), new-cabinet handling, shelves, the shared cabinet
// identifier and the SU attributes of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_NewCabHandlingObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ShelfInfo_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_28_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_47_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Shared_Cabinet_Identifier);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_55_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_SU_Attributes);
