// The power and battery exports: the power supply and distribution limits, the power-system set-up,
// the battery parameters of three generations, the shared battery and shared cabinet, and the system
// voltage of each cabinet. Getters read the library's IDB; setters write to the station first while
// the terminal holds the station's IDB, and into the IDB once the station has accepted.
#pragma once

#include "kolm/dbh/idb/idb_station_records.h"
#include "kolm/protocol/kolm_protocol_defs.h"

#include <vector>

OMS_kolm_result_type Kolm_GetPowerSupply(Kolm_PowerSupply* data);
OMS_kolm_result_type Kolm_SetPowerSupply(Kolm_PowerSupply* data);
OMS_kolm_result_type Kolm_GetPowerDistribution(Kolm_PowerDistribution* data);
OMS_kolm_result_type Kolm_SetPowerDistribution(Kolm_PowerDistribution* data);
OMS_kolm_result_type Kolm_GetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data);
OMS_kolm_result_type Kolm_SetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data);
OMS_kolm_result_type Kolm_GetBatteryParameters_26_0(Kolm_BatteryParameters* data);
// One parameter set with three battery types: any other count is refused before anything is sent.
OMS_kolm_result_type Kolm_SetBatteryParameters_26_0(Kolm_BatteryParameters* data);
OMS_kolm_result_type Kolm_GetBatteryParameters_34_0(Kolm_BatteryParameter2* data);
OMS_kolm_result_type Kolm_SetBatteryParameters_34_0(Kolm_BatteryParameter2* data);
OMS_kolm_result_type Kolm_GetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data);
OMS_kolm_result_type Kolm_SetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data);
// The station write of the setter above alone (element 44).
OMS_kolm_result_type WriteElement_BattertParameters52(Kolm_BatteryParameters52& data);
// 0 not shared, 1 shared.
OMS_kolm_result_type Kolm_GetKolm_SharedBattery(int& sharedBattery);
OMS_kolm_result_type Kolm_SetKolm_SharedBattery(int sharedBattery);
OMS_kolm_result_type Kolm_GetSharedCabinetParameters(Kolm_SharedCabinetParameters& data);
OMS_kolm_result_type Kolm_SetSharedCabinetParameters(Kolm_SharedCabinetParameters& data);
// The station write of the setter above alone (element 42).
OMS_kolm_result_type WriteElement_SharedCabinetParameters(Kolm_SharedCabinetParameters& data);
// Volts out.
OMS_kolm_result_type Kolm_GetSystemVoltage(float& volts, unsigned char cabinet);
// Tenths of a volt in (272 for 27.2 V).
OMS_kolm_result_type Kolm_SetSystemVoltage(float tenths, unsigned char cabinet);

namespace kolm
{

// The element data the setters send, built from the caller's records.
std::vector<BYTE> PowerSupplyElement(const Kolm_PowerSupply& data);
std::vector<BYTE> PowerDistributionElement(const Kolm_PowerDistribution& data);
std::vector<BYTE> BatteryParametersElement(const Kolm_BatteryParameters& data);
std::vector<BYTE> BatteryParameters52Element(const Kolm_BatteryParameters52& data);

} // namespace kolm
