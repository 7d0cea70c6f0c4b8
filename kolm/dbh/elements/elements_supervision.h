// Alarm ports, inlet counts, alarm suppression and supervision elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ExternalInletsObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ExtRFCableSupervisionObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_AntennaSupervision_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_AlarmPortConfiguration_26_0_obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_AlarmSuppressed_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_AlarmPortConfiguration_35_0_obj);
