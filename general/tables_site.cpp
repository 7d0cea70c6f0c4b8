// The rows of the tables of node, site and position texts.
// Each table lists its rows in the order they are added; its last row is the fallback.
#include "general/internal/conv_rows.h"

// Texts are data: one row a line, however long, every blank and spelling as the station and
// the outside formats have them.
// clang-format off
namespace conv_rows
{

// g_hubPositionConvTableObj
static const ConvRow hubPositionRows[] = {
    {0, "A1"},
    {1, "A2"},
    {2, "A3"},
    {3, "A4"},
    {4, "A5"},
    {5, "A6"},
    {6, "A7"},
    {7, "A8"},
    {8, "B1"},
    {9, "B2"},
    {10, "B3"},
    {11, "B4"},
    {12, "B5"},
    {13, "B6"},
    {14, "B7"},
    {15, "B8"},
    {16, "Ain"},
    {17, "Bin"},
    {18, "EC A"},
    {19, "EC B"},
    {20, "EC C"},
    {21, "EC D"},
    {22, "EC E"},
    {23, "EC X"},
    {24, "EC Y"},
    {25, "EC Z"},
    {99, "NA"},
};
const ConvRowSpan hubPosition = hubPositionRows;

// g_rackPosTypeConvTableObj
static const ConvRow rackPosTypeRows[] = {
    {0, "L"},
    {1, "R"},
    {2, "D"},
    {3, "T"},
    {4, "B"},
    {5, "A"},
    {6, "C"},
    {7, "H"},
    {8, "V"},
    {9, "U"},
};
const ConvRowSpan rackPosType = rackPosTypeRows;

// g_qorvEquipment_ConvTableObj
static const ConvRow qorvEquipmentRows[] = {
    {0, "No Qorv"},
    {1, "PSTU"},
    {2, "Integrated"},
    {3, "Other"},
    {4, "Moqa"},
    {256, "Unknown"},
};
const ConvRowSpan qorvEquipment = qorvEquipmentRows;

// g_inletUsageTypeConvTableObj
static const ConvRow inletUsageTypeRows[] = {
    {0, "Not Used"},
    {1, "External Alarm"},
    {2, "Smoke Alarm"},
    {3, "Not supported"},
    {4, "ARAE Fault"},
    {5, "MCPA Fault"},
};
const ConvRowSpan inletUsageType = inletUsageTypeRows;

} // namespace conv_rows
// clang-format on
