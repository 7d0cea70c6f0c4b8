// The battery test exports: the parameters of the backup-time test and of the test on demand, the
// start, wait and abort of a backup-time check, the battery disconnect and reconnect commands and the
// CDU power supervision switch.
#pragma once

#include "kolm/dbh/idb/idb_station_records.h"
#include "kolm/protocol/kolm_protocol_defs.h"

#include <vector>

OMS_kolm_result_type Kolm_GetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data);
OMS_kolm_result_type Kolm_SetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data);
// Starts the station's check with the expected backup time.
OMS_kolm_result_type Kolm_SetBatteryBackupTime_Data(CheckBatteryBackupTimeParameters& data);
// Sends nothing: waits for the station's backup-time report (or the user's cancel, or the abort).
OMS_kolm_result_type Kolm_GetBatteryBackupTime_Data();
// Called from inside the wait above: tells the station and ends that wait with 2; does not wait.
void Kolm_CheckBatteryBackupTimeAbort();
OMS_kolm_result_type Kolm_GetKolm_BatteryTestParameters(BatteryTestParameters& data);
OMS_kolm_result_type Kolm_SetKolm_BatteryTestParameters(BatteryTestParameters& data);
// The station write of the setter above alone (element 35); 10 for more than twelve months.
OMS_kolm_result_type WirteElement_BatteryTestParameters(BatteryTestParameters& data);
// forced: 1 forced, 0 not forced.
OMS_kolm_result_type Kolm_StartBatteryTestOnDemand(int forced);
OMS_kolm_result_type Kolm_StopBatteryTestOnDemand();
OMS_kolm_result_type Kolm_DisconnectBattery();
OMS_kolm_result_type Kolm_ReconnectBattery();
OMS_kolm_result_type Kolm_SetCDU_PowerSupervisionControl(OMS_kolm_bool_type onOff,
                                                         OMS_kolm_cable_list_type* cable_list);

namespace kolm
{

// The element data the setters send.
std::vector<BYTE> BatteryBackupTimeTestElement(const BatteryBackupTimeTestParameters& data);
std::vector<BYTE> BatteryTestParametersElement(const BatteryTestParameters& data);

} // namespace kolm
