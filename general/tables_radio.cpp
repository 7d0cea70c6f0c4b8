// The rows of the tables of radio equipment and configuration texts.
// Each table lists its rows in the order they are added; its last row is the fallback.
#include "general/internal/conv_rows.h"

// Texts are data: one row a line, however long, every blank and spelling as the station and
// the outside formats have them.
// clang-format off
namespace conv_rows
{

// g_reTypeConvTableObj
static const ConvRow reTypeRows[] = {
    {0, "RUS ka"},
    {1, "Tesk 01"},
    {2, "RUS ke"},
    {3, "Tesk 02"},
    {4, "Tesk 12"},
    {5, "Tesk 32"},
    {6, "Ovra 11"},
    {7, "Ovra 21"},
    {8, "Ovra 32"},
    {9, "Tesk 13"},
    {10, "RUS ki"},
    {11, "Tesk 14"},
    {12, "RUS ko"},
    {13, "RRU Liba"},
    {14, "RRU Mozu"},
    {15, "RRU Lodu"},
    {16, "Tesk 32DS"},
    {17, "RRU Lupi"},
    {18, "Unknown"},
};
const ConvRowSpan reType = reTypeRows;

// g_radioUnitTypeConvTableObj
static const ConvRow radioUnitTypeRows[] = {
    {0, "TRU/TCB/RRU/DTRU/DRU"},
    {1, "RUG"},
    {2, "RUS"},
    {3, "Tesk"},
};
const ConvRowSpan radioUnitType = radioUnitTypeRows;

// g_fakeRUNamesConvTableObj
static const ConvRow fakeRUNamesRows[] = {
    {5001, "RRU_RRU_RXA"},
    {5002, "RRU_RRU_RXB"},
    {5004, "IFB"},
};
const ConvRowSpan fakeRUNames = fakeRUNamesRows;

// g_tx_combiningTypeConvTableObj
static const ConvRow tx_combiningTypeRows[] = {
    {0, "Not defined"},
    {1, "No"},
    {2, "Filter combiner"},
    {3, "Uncombined"},
    {4, "dTRU Hybrid combiner"},
    {5, "HCU   "},
    {6, "HCU + RX antenna sharing"},
    {7, "Filter comb. + RX antenna sharing"},
    {8, "Hybrid combiner"},
    {9, "Uncombined/dTRU Hybrid combiner"},
    {10, "Uncombined/Hybrid combiner"},
    {11, "EHCU"},
    {12, "Unknown"},
};
const ConvRowSpan tx_combiningType = tx_combiningTypeRows;

// g_rx_antSharingTypeConvTableObj
static const ConvRow rx_antSharingTypeRows[] = {
    {0, "No"},
    {1, "Yes"},
    {2, "Unknown"},
};
const ConvRowSpan rx_antSharingType = rx_antSharingTypeRows;

// g_rx_diversityTypeConvTableObj
static const ConvRow rx_diversityTypeRows[] = {
    {-2, "2/4-Way"},
    {0, "No"},
    {1, "2-Way"},
    {2, "4-Way"},
    {3, "Unknown"},
};
const ConvRowSpan rx_diversityType = rx_diversityTypeRows;

// g_cascadingTypeConvTableObj
static const ConvRow cascadingTypeRows[] = {
    {0, "No"},
    {1, "Yes"},
    {2, "Unknown"},
};
const ConvRowSpan cascadingType = cascadingTypeRows;

// g_ringTypeConvTableObj
static const ConvRow ringTypeRows[] = {
    {0, "No"},
    {1, "Yes"},
    {2, "Unknown"},
};
const ConvRowSpan ringType = ringTypeRows;

// g_termREConvTableObj
static const ConvRow termRERows[] = {
    {0, "No"},
    {1, "Yes"},
    {2, "Unknown"},
};
const ConvRowSpan termRE = termRERows;

// g_splitterTypeConvTableObj
static const ConvRow splitterTypeRows[] = {
    {0, "No"},
    {1, "Yes"},
    {2, "Unknown"},
};
const ConvRowSpan splitterType = splitterTypeRows;

// g_CombinerTypeConvTableObj
static const ConvRow combinerTypeRows[] = {
    {0, "FCOMB"},
    {1, "HCOMB"},
};
const ConvRowSpan combinerType = combinerTypeRows;

// g_mixedTypeConvTableObj
static const ConvRow mixedTypeRows[] = {
    {0, "Single"},
    {1, "Mixed"},
    {2, "Dual DUG"},
    {4, "NA"},
};
const ConvRowSpan mixedType = mixedTypeRows;

// g_rePortConvTableObj
static const ConvRow rePortRows[] = {
    {0, "Data 1"},
    {1, "Data 2"},
    {2, "N/A"},
    {3, "Unknown"},
};
const ConvRowSpan rePort = rePortRows;

// g_radioAccessTechnologyTypeConvTableObj
static const ConvRow radioAccessTechnologyTypeRows[] = {
    {0, "NOT AVAILABLE"},
    {1, "GSM"},
    {2, "WCDMA"},
    {3, "LTE"},
    {4, "NOT AVAILABLE"},
    {5, "TRANSMISSION"},
    {6, "Unknown"},
};
const ConvRowSpan radioAccessTechnologyType = radioAccessTechnologyTypeRows;

// g_MCPA_RedundancySwitchTypeConvTableObj
static const ConvRow MCPA_RedundancySwitchTypeRows[] = {
    {1, "Disabled"},
    {2, "Enabled"},
    {3, "Unknown"},
};
const ConvRowSpan MCPA_RedundancySwitchType = MCPA_RedundancySwitchTypeRows;

} // namespace conv_rows
// clang-format on
