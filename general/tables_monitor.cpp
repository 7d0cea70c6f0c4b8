// The rows of the tables of monitor names and mode texts.
// Each table lists its rows in the order they are added; its last row is the fallback.
#include "general/internal/conv_rows.h"

// Texts are data: one row a line, however long, every blank and spelling as the station and
// the outside formats have them.
// clang-format off
namespace conv_rows
{

// g_logicalMonitorNamesConvTableObj
static const ConvRow logicalMonitorNamesRows[] = {
    {10000, "Antenna"},
    {10001, "Battery Temp Sensor"},
    {10002, "BFU Fuse or Circuit Breaker"},
    {10003, "CDU Bus"},
    {10004, "IOM Bus"},
    {10005, "Environment-"},
    {10006, "EPC Bus"},
    {10007, "Flash Card"},
    {10008, "GPS RX"},
    {10009, "GPS RX DXU"},
    {10010, "Local Bus"},
    {10011, "Micro Kolm"},
    {10012, "PSU DC Cable"},
    {10013, "Kolm-DB"},
    {10014, "Timing Bus"},
    {10015, "TMA CM Cable"},
    {10016, "TS"},
    {10017, "X Bus"},
    {10018, "Y Link-"},
    {10019, "QIM"},
};
const ConvRowSpan logicalMonitorNames = logicalMonitorNamesRows;

// g_MaintenanceModeTypeConvTableObj
static const ConvRow maintenanceModeTypeRows[] = {
    {0, "No maintenance mode"},
    {1, "Alarm suppressed"},
    {2, "Full maintenance mode"},
    {3, "Changing State"},
    {4, "Unknown"},
};
const ConvRowSpan maintenanceModeType = maintenanceModeTypeRows;

// g_RU_ModeTypeConvTableObj
static const ConvRow RU_ModeTypeRows[] = {
    {0, "Remote"},
    {1, "Changing State"},
    {2, "Local"},
    {3, "Unknown"},
};
const ConvRowSpan RU_ModeType = RU_ModeTypeRows;

// g_testModeConvTableObj
static const ConvRow testModeRows[] = {
    {0, "Automatic"},
    {1, "Configured"},
    {2, "Disabled"},
    {3, "Unknown"},
};
const ConvRowSpan testMode = testModeRows;

// g_duModeTypeConvTableObj
static const ConvRow duModeTypeRows[] = {
    {0, "Master DUG"},
    {1, "Slave DUG"},
};
const ConvRowSpan duModeType = duModeTypeRows;

// g_ngsModeTypeConvTableObj
static const ConvRow ngsModeTypeRows[] = {
    {0, "NGS Off"},
    {1, "Basic NGS"},
    {2, "NGS-Out"},
};
const ConvRowSpan ngsModeType = ngsModeTypeRows;

// g_modeTypeConvTableObj
static const ConvRow modeTypeRows[] = {
    {0, "Master"},
    {1, "Slave"},
    {2, "Undefined"},
};
const ConvRowSpan modeType = modeTypeRows;

} // namespace conv_rows
// clang-format on
