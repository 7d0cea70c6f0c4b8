#include "kolm/dbh/elements/element_numbers.h"

#include <cstring>

namespace
{
// clang-format off
const DBH_ElementNumber kElementNumbers[] = {
    // power and battery
    {"CDBH_Kolm_SystemVoltage_Obj",                   61, 12, "Kolm_SetSystemVoltage"},
    {"CDBH_Kolm_BatteryTimeTest_Obj",                 70, 14, "Kolm_SetBatteryBackupTimeTestParameters"},
    {"CDBH_Kolm_PowerSupply_26_0_Obj",                95, 22, "Kolm_SetPowerSupply"},
    {"CDBH_Kolm_PowerDistribution_26_0_Obj",          96, 23, "Kolm_SetPowerDistribution"},
    {"CDBH_Kolm_BatteryParameters_26_0_Obj",          97, 24, "Kolm_SetBatteryParameters_26_0"},
    {"CDBH_Kolm_BatteryParameters_33_0_Obj",         123, 34, "Kolm_SetKolm_SharedBattery"},
    {"CDBH_Kolm_BatteryTestParameters_Obj",          124, 35, "WirteElement_BatteryTestParameters"},
    {"CDBH_Kolm_BatteryParameters_34_0_Obj",         125, 36, "Kolm_SetBatteryParameters_34_0"},
    {"CDBH_Kolm_PowerSystemSetup_Obj",               146, 43, "Kolm_SetKolm_PowerSystemSetup"},
    {"CDBH_Kolm_BatteryParameters_52_0_Obj",         147, 44, "WriteElement_BattertParameters52"},
    // climate
    {"CDBH_Kolm_ClimateControl_9_0_Obj",              49, DBH_NO_STATION_ELEMENT_NUMBER, nullptr},
    {"CDBH_Kolm_EnvironmentObj",                      85, DBH_NO_STATION_ELEMENT_NUMBER, nullptr},
    {"CDBH_Kolm_ClimateControlMode_Obj",             114, 29, "Kolm_SetKolm_ClimateControlMode"},
    {"CDBH_Kolm_ClimateRegulationSystem_Obj",        141, 41, "Kolm_SetKolm_ClimateRegulationSystem"},
    // cabinet parameters and profiles
    {"CDBH_Kolm_CabinetParameters_26_0_Obj",          93, DBH_NO_STATION_ELEMENT_NUMBER, nullptr},
    {"CDBH_Kolm_CabinetParametersProfiles_26_0_Obj",  94, DBH_NO_STATION_ELEMENT_NUMBER, nullptr},
    {"CDBH_Kolm_CabinetParametersProfiles2_Obj",     115, DBH_NO_STATION_ELEMENT_NUMBER, nullptr},
};
// clang-format on
} // namespace

std::span<const DBH_ElementNumber> DBH_ElementNumbers()
{
    return kElementNumbers;
}

const DBH_ElementNumber* DBH_FindElementNumber(const char* className)
{
    if (!className)
        return nullptr;
    for (const DBH_ElementNumber& row : kElementNumbers)
        if (std::strcmp(row.className, className) == 0)
            return &row;
    return nullptr;
}
