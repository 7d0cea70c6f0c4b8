// RUS antenna devices, TMA voltages and antenna line devices (ALD) of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RUS_Antenna_System_Devices_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RUS_AntennaSystemVoltage_obj);
DBH_DECLARE_TABLE_ELEMENT(CKolm_ALD_DependencyWayObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ALD_AntennaDataObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj);
