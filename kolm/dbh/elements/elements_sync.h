// Synchronisation and timing elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Sync_Source_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_TF_Compensation_7_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ESB_Delay_7_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_GPS_Data_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_TF_HoldoverMode_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ESB_DelayList_19_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Sync_Node_Priority_Obj);
