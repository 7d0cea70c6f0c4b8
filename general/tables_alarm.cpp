// The rows of the tables of managed object, alarm and fault texts.
// Each table lists its rows in the order they are added; its last row is the fallback.
#include "general/internal/conv_rows.h"

// Texts are data: one row a line, however long, every blank and spelling as the station and
// the outside formats have them.
// clang-format off
namespace conv_rows
{

// g_MO_TypeConvTableObj
static const ConvRow MO_TypeRows[] = {
    {0, "SO CF"},
    {1, "SO TRXC"},
    {2, "AO TX"},
    {3, "AO RX"},
    {4, "AO TS"},
    {5, "AO TF"},
    {6, "AO IS"},
    {7, "AO DP"},
    {8, "AO CON"},
    {9, "AO MCTR"},
    {10, "Unknown"},
};
const ConvRowSpan MO_Type = MO_TypeRows;

// g_mo_StateTypeConvTableObj
static const ConvRow mo_StateTypeRows[] = {
    {0, "RESET"},
    {1, "STARTED"},
    {2, "ENABLED"},
    {3, "DISABLED"},
    {4, "Unknown"},
};
const ConvRowSpan mo_StateType = mo_StateTypeRows;

// g_faultMapTypeConvTableObj
static const ConvRow faultMapTypeRows[] = {
    {0, "I_1A"},
    {1, "I_1B"},
    {2, "I_2A"},
    {3, "E1"},
    {4, "E2"},
    {5, "RU map"},
    {6, "Unknown"},
};
const ConvRowSpan faultMapType = faultMapTypeRows;

// g_alarmTypeConvTableObj
static const ConvRow alarmTypeRows[] = {
    {0, "Closing"},
    {1, "Breaking"},
    {2, "Unknown"},
};
const ConvRowSpan alarmType = alarmTypeRows;

// g_actionTypeConvTableObj
static const ConvRow actionTypeRows[] = {
    {0, "Define"},
    {1, "Undefine"},
};
const ConvRowSpan actionType = actionTypeRows;

// g_severityLevTypeConvTableObj
static const ConvRow severityLevTypeRows[] = {
    {1, "Level 1"},
    {2, "Level 2"},
    {3, "Unknown"},
};
const ConvRowSpan severityLevType = severityLevTypeRows;

// g_alarmID_ConvTableObj
static const ConvRow alarmIDRows[] = {
    {0, "0"},
    {1, "1"},
    {2, "2"},
    {3, "3"},
    {4, "4"},
    {5, "5"},
    {6, "6"},
    {7, "7"},
    {8, "8"},
    {9, "9"},
    {10, "10"},
    {11, "11"},
    {12, "12"},
    {13, "13"},
    {14, "14"},
    {15, "15"},
    {16, "16"},
    {17, "17"},
    {18, "18"},
    {19, "19"},
    {20, "20"},
    {21, "21"},
    {22, "22"},
    {23, "23"},
    {24, "24"},
    {25, "25"},
    {26, "26"},
    {27, "27"},
    {28, "28"},
    {29, "29"},
    {30, "30"},
    {31, "31"},
    {32, "32"},
    {33, "33"},
    {34, "34"},
    {35, "35"},
    {36, "36"},
    {37, "37"},
    {38, "38"},
    {39, "39"},
    {40, "40"},
    {41, "41"},
    {42, "42"},
    {43, "43"},
    {44, "44"},
    {45, "45"},
    {46, "46"},
    {47, "47"},
    {48, "48"},
    {49, "49"},
    {50, "50"},
    {51, "51"},
    {52, "52"},
    {53, "53"},
    {54, "54"},
    {55, "55"},
    {56, "56"},
    {57, "57"},
    {58, "58"},
    {59, "59"},
    {60, "60"},
    {61, "61"},
    {62, "62"},
    {63, "63"},
    {64, "Unknown"},
};
const ConvRowSpan alarmID = alarmIDRows;

// g_araeFunctionalityTypeConvTableObj
static const ConvRow araeFunctionalityTypeRows[] = {
    {0, "RX"},
    {1, "TX"},
    {2, "RX+TX"},
    {3, "TX MCPA"},
    {4, "Unknown"},
};
const ConvRowSpan araeFunctionalityType = araeFunctionalityTypeRows;

// g_araeFaultClassTypeConvTableObj
static const ConvRow araeFaultClassTypeRows[] = {
    {1, "Class 1"},
    {2, "Class 2"},
    {3, "Unknown"},
};
const ConvRowSpan araeFaultClassType = araeFaultClassTypeRows;

} // namespace conv_rows
// clang-format on
