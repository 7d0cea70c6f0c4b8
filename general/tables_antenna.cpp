// The rows of the tables of antenna, TMA and ALD texts.
// Each table lists its rows in the order they are added; its last row is the fallback.
#include "general/internal/conv_rows.h"

// Texts are data: one row a line, however long, every blank and spelling as the station and
// the outside formats have them.
// clang-format off
namespace conv_rows
{

// g_antennaSystemConvTableObj
static const ConvRow antennaSystemRows[] = {
    {0, "A"},
    {1, "B"},
    {2, "C"},
    {3, "D"},
    {4, "E"},
    {5, "F"},
    {6, "G"},
    {7, "H"},
    {8, "I"},
    {9, "J"},
    {10, "K"},
    {11, "L"},
    {12, "Unknown"},
};
const ConvRowSpan antennaSystem = antennaSystemRows;

// g_duplexerTypeConvTableObj
static const ConvRow duplexerTypeRows[] = {
    {0, "No"},
    {1, "Yes"},
    {2, "Unknown"},
};
const ConvRowSpan duplexerType = duplexerTypeRows;

// g_TMA_TypeConvTableObj
static const ConvRow TMA_TypeRows[] = {
    {0, "No"},
    {1, "Yes"},
    {2, "Unknown"},
};
const ConvRowSpan TMA_Type = TMA_TypeRows;

// g_antennaSystemDeviceTypeTableObj
static const ConvRow antennaSystemDeviceTypeRows[] = {
    {0, "No"},
    {1, "12V CWA"},
    {2, "17V CWA"},
    {3, "30V TMA"},
    {4, "RIU+TMA"},
    {5, "RIU"},
    {6, "ATMA"},
    {7, "EXT TMA"},
    {8, "Unknown"},
};
const ConvRowSpan antennaSystemDeviceType = antennaSystemDeviceTypeRows;

// g_activeAntennaTypeConvTableObj
static const ConvRow activeAntennaTypeRows[] = {
    {0, "AU"},
    {1, "AAU 500W"},
    {2, "AAU 1250W"},
    {3, "CEU + AU"},
    {4, "Unknown"},
};
const ConvRowSpan activeAntennaType = activeAntennaTypeRows;

// g_TMA_ParameterTypeConvTableObj
static const ConvRow TMA_ParameterTypeRows[] = {
    {0, "GSM"},
    {1, "TDMA"},
    {2, "GSM bypass"},
    {3, "TDMA bypass"},
    {4, "Externally powered"},
    {5, "Unknown"},
};
const ConvRowSpan TMA_ParameterType = TMA_ParameterTypeRows;

// g_vswrTypeConvTableObj
static const ConvRow vswrTypeRows[] = {
    {0, "Default"},
    {1, "User defined"},
    {2, "Unknown"},
};
const ConvRowSpan vswrType = vswrTypeRows;

// g_vswrClTypeConvTableObj
static const ConvRow vswrClTypeRows[] = {
    {0, "1.5"},
    {1, "1.6"},
    {2, "1.7"},
    {3, "1.8"},
    {4, "2.0"},
    {5, "2.2"},
    {6, "2.5"},
    {7, "2.8"},
    {8, "Unknown"},
};
const ConvRowSpan vswrClType = vswrClTypeRows;

// g_rusAntennaSystemVoltageConvTableObj
static const ConvRow rusAntennaSystemVoltageRows[] = {
    {-1, "-1"},
    {0, "0"},
    {1, "12"},
    {2, "17"},
    {3, "30"},
};
const ConvRowSpan rusAntennaSystemVoltage = rusAntennaSystemVoltageRows;

// g_externalAntennaTypeConvTableObj
static const ConvRow externalAntennaTypeRows[] = {
    {0, "Internal"},
    {1, "External"},
    {255, "Undefined"},
};
const ConvRowSpan externalAntennaType = externalAntennaTypeRows;

// g_feederSupervisionTypeConvTableObj
static const ConvRow feederSupervisionTypeRows[] = {
    {0, "Off"},
    {1, "On"},
    {255, "Undefined"},
};
const ConvRowSpan feederSupervisionType = feederSupervisionTypeRows;

// g_crossCableTypeConvTableObj
static const ConvRow crossCableTypeRows[] = {
    {0, "NA"},
    {1, "No"},
    {2, "Yes"},
    {3, "Unknown"},
};
const ConvRowSpan crossCableType = crossCableTypeRows;

// g_cableLengthTypeConvTableObj
static const ConvRow cableLengthTypeRows[] = {
    {0, "Undefined"},
    {1, "3 m"},
    {2, "8.5 m"},
    {3, "10 m"},
    {4, "Unknown"},
};
const ConvRowSpan cableLengthType = cableLengthTypeRows;

// g_rePortALDConvTableObj
static const ConvRow rePortALDRows[] = {
    {0, "RF A"},
    {1, "RF B"},
    {2, "RF C"},
    {3, "RF D"},
    {4, "RF E"},
    {5, "RF F"},
    {6, "RF G"},
    {7, "RF H"},
    {128, "RET"},
    {255, "N/A"},
};
const ConvRowSpan rePortALD = rePortALDRows;

// g_deviceTypeALDConvTableObj
static const ConvRow deviceTypeALDRows[] = {
    {0, "Not configured"},
    {1, "sRET"},
    {2, "aTMA"},
    {17, "mRET"},
};
const ConvRowSpan deviceTypeALD = deviceTypeALDRows;

// g_connStatusALDConvTableObj
static const ConvRow connStatusALDRows[] = {
    {0, "YES"},
    {1, "NO"},
    {2, "DISABLED"},
};
const ConvRowSpan connStatusALD = connStatusALDRows;

} // namespace conv_rows
// clang-format on
