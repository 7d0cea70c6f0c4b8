// The exports of the power and battery elements, the battery tests and the power commands.
#pragma once

#include "general/general.h"
#include "kolm_api.h"
#include "kolm_idb_records.h"
#include "kolm_reply_records.h"
#include "kolm_results.h"

// ---- Power and battery ----
// The power supply and distribution limits, the power-system set-up, the battery parameters of three
// generations, the shared battery and shared cabinet, and the system voltage of each cabinet. Getters
// read the library's IDB; setters write to the station first while the terminal holds the station's
// IDB, and into the IDB once the station has accepted.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetPowerSupply(Kolm_PowerSupply* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetPowerSupply(Kolm_PowerSupply* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetPowerDistribution(Kolm_PowerDistribution* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetPowerDistribution(Kolm_PowerDistribution* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetBatteryParameters_26_0(Kolm_BatteryParameters* data);
// One parameter set with three battery types: any other count is refused before anything is sent.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetBatteryParameters_26_0(Kolm_BatteryParameters* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetBatteryParameters_34_0(Kolm_BatteryParameter2* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetBatteryParameters_34_0(Kolm_BatteryParameter2* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data);
// 0 not shared, 1 shared.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_SharedBattery(int& sharedBattery);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_SharedBattery(int sharedBattery);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetSharedCabinetParameters(Kolm_SharedCabinetParameters& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetSharedCabinetParameters(Kolm_SharedCabinetParameters& data);
// Volts out.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetSystemVoltage(float& volts, unsigned char cabinet);
// Tenths of a volt in (272 for 27.2 V).
VELK_KOLM_API OMS_kolm_result_type Kolm_SetSystemVoltage(float tenths, unsigned char cabinet);

// ---- Battery tests and power commands ----
// The parameters of the backup-time test and of the test on demand, the start, wait and abort of a
// backup-time check, the battery disconnect and reconnect commands and the CDU power supervision switch.
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data);
VELK_KOLM_API OMS_kolm_result_type
Kolm_SetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data);
// Starts the station's check with the expected backup time.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetBatteryBackupTime_Data(CheckBatteryBackupTimeParameters& data);
// Sends nothing: waits for the station's backup-time report (or the user's cancel, or the abort).
VELK_KOLM_API OMS_kolm_result_type Kolm_GetBatteryBackupTime_Data();
// Called from inside the wait above: tells the station and ends that wait with 2; does not wait.
VELK_KOLM_API void Kolm_CheckBatteryBackupTimeAbort();
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_BatteryTestParameters(BatteryTestParameters& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_BatteryTestParameters(BatteryTestParameters& data);
// forced: 1 forced, 0 not forced.
VELK_KOLM_API OMS_kolm_result_type Kolm_StartBatteryTestOnDemand(int forced);
VELK_KOLM_API OMS_kolm_result_type Kolm_StopBatteryTestOnDemand();
VELK_KOLM_API OMS_kolm_result_type Kolm_DisconnectBattery();
VELK_KOLM_API OMS_kolm_result_type Kolm_ReconnectBattery();
VELK_KOLM_API OMS_kolm_result_type Kolm_SetCDU_PowerSupervisionControl(OMS_kolm_bool_type onOff,
                                                                       OMS_kolm_cable_list_type* cable_list);

// The exports of the antenna side, of the climate settings and of the alarm inlets and alarm ports:
// the setters that reach the station write it first while the terminal holds the station's own IDB,
// and the IDB is written only when the station accepted.

// One antenna supervision entry as the caller sees it: plain numbers. The setter replaces a value
// outside its range (and writes the replacement back into the caller's record).
struct Kolm_AntennaSupervisionEntry
{
    unsigned int pathImbalanceClass1 = 0;
    unsigned int pathImbalanceClass2 = 0;
    unsigned int supervisionWindowSize = 0;
    unsigned int minimumNumberOfMeasurements = 0;
};
