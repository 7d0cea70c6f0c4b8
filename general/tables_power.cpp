// The rows of the tables of power, battery and climate texts.
// Each table lists its rows in the order they are added; its last row is the fallback.
#include "general/internal/conv_rows.h"

// Texts are data: one row a line, however long, every blank and spelling as the station and
// the outside formats have them.
// clang-format off
namespace conv_rows
{

// g_powerSystemTypeConvTableObj
static const ConvRow powerSystemTypeRows[] = {
    {0, "No power system"},
    {1, "230 VAC, no backup"},
    {2, "230 VAC, no backup"},
    {3, "230 VAC, outdoor battery"},
    {4, "230 VAC, outdoor battery"},
    {5, "230 VAC, outdoor battery"},
    {6, "230/115 VAC, internal battery"},
    {7, "230 VAC, indoor battery"},
    {8, "+24 VDC"},
    {9, "-48 VDC"},
    {10, "230/115 VAC, external battery"},
    {11, "230/115 VAC, no backup"},
    {12, "230/115 VAC, 2 external batteries"},
    {14, "120 - 250 VAC, optional backup"},
    {15, "-48 VDC"},
    {17, "+24 VDC"},
    {18, "200 - 250 VAC, outdoor battery"},
    {19, "200 - 250 VAC, no backup"},
    {20, "230/115 VAC, no backup"},
    {21, "230/115 VAC, external battery"},
    {22, "-48 VDC"},
    {23, "-48 VDC"},
    {24, "120 - 250 VAC, optional backup"},
    {25, "200 - 250 VAC, outdoor battery"},
    {26, "200 - 250 VAC, no backup"},
    {27, "+24 VDC"},
    {28, "120 - 250 VAC, optional backup"},
    {29, "-48 VDC"},
    {30, "-48 VDC"},
    {31, "120 - 250 VAC, optional backup"},
    {32, "+24 VDC"},
    {33, "-48 VDC"},
    {34, "-48 VDC, 2 wires"},
    {35, "+24 VDC"},
    {36, "-48/-60 VDC"},
    {37, "100 - 250 VAC, optional backup, 0-1 BFU"},
    {38, "100 - 250 VAC, optional backup, 0-2 BFUs"},
    {39, "-48 VDC"},
    {40, "-48 VDC"},
    {41, "100 - 250 VAC, optional backup, 0-2 BFUs"},
    {42, "100 - 250 VAC, optional backup, 0-4 BFUs"},
    {43, "100 - 250 VAC, optional backup, 0-1 BFU"},
    {44, "100 - 250 VAC, optional backup, 0-1 BFU"},
    {45, "Unknown"},
};
const ConvRowSpan powerSystemType = powerSystemTypeRows;

// g_batteryBackupTypeConvTableObj
static const ConvRow batteryBackupTypeRows[] = {
    {0, "No backup"},
    {1, "Battery Backup"},
    {2, "Unknown"},
};
const ConvRowSpan batteryBackupType = batteryBackupTypeRows;

// g_climateSystemTypeConvTableObj
static const ConvRow climateSystemTypeRows[] = {
    {0, "No climate system"},
    {1, "Fan + filter"},
    {2, "Heat exchanger"},
    {3, "Heat exchanger"},
    {4, "Vav conditioner"},
    {5, "Vav cond. + heat exch."},
    {6, "Fan + filter"},
    {7, "Cooling by convection"},
    {8, "Vav cond. + heat exch."},
    {9, "Heat exchanger"},
    {10, "Fan unit"},
    {11, "Vav cond. + heat exch."},
    {12, "Heat exchanger"},
    {13, "Fan + filter"},
    {14, "Indoor fan"},
    {15, "Outdoor enclosure"},
    {16, "Standard"},
    {17, "Extended"},
    {18, "Standard"},
    {19, "Extended"},
    {20, "Standard"},
    {21, "Standard"},
    {22, "Standard"},
    {23, "Standard"},
    {24, "Standard"},
    {25, "Standard"},
    {26, "DAC Standard"},
    {27, "DAC Extended"},
    {28, "TS Extended"},
    {29, "TS Standard"},
    {30, "DAC Standard"},
    {31, "DAC Extended"},
    {32, "TS Extended"},
    {33, "TS Standard"},
    {34, "DAC Standard"},
    {35, "HEX Standard"},
    {36, "Unknown"},
};
const ConvRowSpan climateSystemType = climateSystemTypeRows;

// g_climateProfileTypeConvTableObj
static const ConvRow climateProfileTypeRows[] = {
    {0, "Standard"},
    {1, "Extended"},
    {2, "Unknown"},
};
const ConvRowSpan climateProfileType = climateProfileTypeRows;

// g_Kolm_ClimateControlModeConvTableObj
static const ConvRow kolm_ClimateControlModeRows[] = {
    {0, "Normal"},
    {1, "Battery life extension"},
};
const ConvRowSpan kolm_ClimateControlMode = kolm_ClimateControlModeRows;

// g_ChargingModeConvTableObj
static const ConvRow chargingModeRows[] = {
    {0, "Temp. compensated"},
    {1, "Fixed Voltage"},
    {2, "Fixed Voltage + Boost event"},
    {3, "Fixed Voltage + Boost time"},
    {4, "Fixed Voltage + Boost event/time"},
    {5, "Temp. compensated + Boost event"},
    {6, "Temp. compensated + Boost time"},
    {7, "Temp. compensated + Boost event/time"},
};
const ConvRowSpan chargingMode = chargingModeRows;

// g_batteryTestInitiationConvTableObj
static const ConvRow batteryTestInitiationRows[] = {
    {0, "UNDEFINED"},
    {1, "AUTOMATIC_PERIODIC"},
    {2, "CONFIGURED_PERIODIC"},
    {3, "MAINS_FAILURE"},
    {4, "ON_DEMAND"},
    {5, "ON_DEMAND_FORCED"},
};
const ConvRowSpan batteryTestInitiation = batteryTestInitiationRows;

// g_batteryTestOutcomeConvTableObj
static const ConvRow batteryTestOutcomeRows[] = {
    {0, "UNDEFINED"},
    {1, "PASSED"},
    {2, "FAILED"},
};
const ConvRowSpan batteryTestOutcome = batteryTestOutcomeRows;

// g_pduWithECMTypeConvTableObj
static const ConvRow pduWithECMTypeRows[] = {
    {1, "PDU With ECM"},
    {0, "PDU Without ECM"},
};
const ConvRowSpan pduWithECMType = pduWithECMTypeRows;

// g_supportSystemControllerTypeConvTableObj
static const ConvRow supportSystemControllerTypeRows[] = {
    {0, "False"},
    {1, "True"},
    {2, "Unknown"},
};
const ConvRowSpan supportSystemControllerType = supportSystemControllerTypeRows;

} // namespace conv_rows
// clang-format on
