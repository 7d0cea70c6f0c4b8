// The rows of the tables of transmission texts.
// Each table lists its rows in the order they are added; its last row is the fallback.
#include "general/internal/conv_rows.h"

// Texts are data: one row a line, however long, every blank and spelling as the station and
// the outside formats have them.
// clang-format off
namespace conv_rows
{

// g_networkTopologyTypeConvTableObj
static const ConvRow networkTopologyTypeRows[] = {
    {1, "Stand alone"},
    {2, "Cascade"},
    {3, "Unknown"},
};
const ConvRowSpan networkTopologyType = networkTopologyTypeRows;

// g_LBO_T1_TypeConvTableObj
static const ConvRow LBO_T1_TypeRows[] = {
    {1, "Long h.,  0 dB"},
    {2, "Long h., -7.5 dB"},
    {3, "Long h., -15 dB"},
    {4, "Long h., -22.5 dB"},
    {5, "Long h. ALBO, 0 dB"},
    {6, "Long h. ALBO, -7.5 dB"},
    {7, "Long h. ALBO, -15 dB"},
    {8, "Long h. ALBO, -22.5 dB"},
    {20, "Short h., 0 - 133 feet"},
    {21, "Short h., 133 - 266 feet"},
    {22, "Short h., 266 - 399 feet"},
    {23, "Short h., 399 - 533 feet"},
    {24, "Short h., 533 - 655 feet"},
    {25, "Unknown"},
};
const ConvRowSpan LBO_T1_Type = LBO_T1_TypeRows;

// g_Receiver_Sensitivity_TypeConvTableObj
static const ConvRow receiver_Sensitivity_TypeRows[] = {
    {1, "Long haul"},
    {2, "Short haul"},
    {3, "Unknown"},
};
const ConvRowSpan receiver_Sensitivity_Type = receiver_Sensitivity_TypeRows;

// g_transmissionInterfTypeConvTableObj
static const ConvRow transmissionInterfTypeRows[] = {
    {0, "E1"},
    {1, "T1"},
    {2, "Internal"},
    {3, "Internal"},
    {4, "Unknown"},
};
const ConvRowSpan transmissionInterfType = transmissionInterfTypeRows;

// g_CRC_4_TypeConvTableObj
static const ConvRow CRC_4_TypeRows[] = {
    {0, "Deactivated"},
    {1, "Activated"},
    {2, "Unknown"},
};
const ConvRowSpan CRC_4_Type = CRC_4_TypeRows;

// g_fdlUseTypeConvTableObj
static const ConvRow fdlUseTypeRows[] = {
    {1, "Only for RAI"},
    {2, "CSU-ANSI"},
    {3, "Unknown"},
};
const ConvRowSpan fdlUseType = fdlUseTypeRows;

// g_timeslotUsageTypeConvTableObj
static const ConvRow timeslotUsageTypeRows[] = {
    {0, "TS is not used (free to use)     "},
    {1, "TS is used for TNOM communication"},
    {2, "TS is used for current IS config "},
    {3, "TS is used for CF communication  "},
    {4, "TS is used for Velk communication"},
    {5, "TS is used for Quil communication"},
    {6, "TS is used for cascade           "},
    {7, "TS is reserved                   "},
};
const ConvRowSpan timeslotUsageType = timeslotUsageTypeRows;

// g_TNOM_TypeConvTableObj
static const ConvRow TNOM_TypeRows[] = {
    {0, "Off"},
    {1, "On"},
};
const ConvRowSpan TNOM_Type = TNOM_TypeRows;

// g_Kolm_TF_HoldoverModeTypeConvTableObj
static const ConvRow kolm_TF_HoldoverModeTypeRows[] = {
    {0, "Intra cell"},
    {1, "Inter cell"},
    {2, "Unknown"},
};
const ConvRowSpan kolm_TF_HoldoverModeType = kolm_TF_HoldoverModeTypeRows;

// g_lineSpeedTypeConvTableObj
static const ConvRow lineSpeedTypeRows[] = {
    {0, "1.23 Gbps"},
    {1, "2.46 Gbps"},
    {2, "Undefined"},
};
const ConvRowSpan lineSpeedType = lineSpeedTypeRows;

// g_interfaceTypeTypeConvTableObj
static const ConvRow interfaceTypeTypeRows[] = {
    {0, "Electrical"},
    {1, "Optical"},
    {2, "Undefined"},
};
const ConvRowSpan interfaceTypeType = interfaceTypeTypeRows;

} // namespace conv_rows
// clang-format on
