// The rows of the tables of cabinet, band and CDU texts.
// Each table lists its rows in the order they are added; its last row is the fallback.
#include "general/internal/conv_rows.h"

// Texts are data: one row a line, however long, every blank and spelling as the station and
// the outside formats have them.
// clang-format off
namespace conv_rows
{

// g_cabinetTypeConvTableObj
static const ConvRow cabinetTypeRows[] = {
    {1, "Bemi", "Kolm_Bemi"},
    {2, "Bira", "Kolm_Bira"},
    {3, "Bolu", "Kolm_Bolu"},
    {4, "Feso", "Kolm_Feso"},
    {5, "Goba", "Kolm_Goba"},
    {6, "Gupa", "Kolm_Gupa"},
    {7, "Hiva", "Kolm_Hiva"},
    {9, "Fuvo", "Kolm_Fuvo"},
    {10, "Fowa", "Kolm_Fowa"},
    {11, "Buxe", "Kolm_Buxe"},
    {12, "Hami", "Kolm_Hami"},
    {13, "Gavi", "Kolm_Gavi"},
    {14, "Dafo", "Kolm_Dafo"},
    {15, "Heko", "Kolm_Heko"},
    {16, "Diro", "Kolm_Diro"},
    {17, "Duvi", "Kolm_Duvi"},
    {18, "Fipo", "Kolm_Fipo"},
    {19, "BuxeI", "Kolm_BuxeI"},
    {20, "Gilu/1", "Kolm_Gilu/1", "Gilu", "Kolm_GiluTRX"},
    {21, "Gilu/2", "Kolm_Gilu/2", "Gilu"},
    {22, "Gilu/3", "Kolm_Gilu/3", "Gilu"},
    {23, "Gilu/4", "Kolm_Gilu/4", "Gilu"},
    {24, "Gilu/5", "Kolm_Gilu/5", "Gilu"},
    {25, "Gilu/6", "Kolm_Gilu/6", "Gilu"},
    {26, "Gilu/7", "Kolm_Gilu/7", "Gilu", "Kolm_GiluMCPA"},
    {27, "Gilu/8", "Kolm_Gilu/8", "Gilu"},
    {28, "Gilu/9", "Kolm_Gilu/9", "Gilu"},
    {29, "Gilu/10", "Kolm_Gilu/10", "Gilu"},
    {30, "Gilu/11", "Kolm_Gilu/11", "Gilu"},
    {31, "Gilu/12", "Kolm_Gilu/12", "Gilu"},
    {32, "Fazo", "Kolm_Fazo"},
    {33, "Gexo", "Kolm_Gexo"},
    {34, "Dezu", "Kolm_Dezu"},
    {35, "Doka", "Kolm_Doka"},
    {36, "FuvoV2", "Kolm_Fuvo_V2"},
    {37, "FipoV2", "Kolm_Fipo_V2"},
    {38, "Jabo", "Kolm_Jabo"},
    {39, "BuxeV3", "Kolm_Buxe_V3"},
    {40, "FipoV3", "Kolm_Fipo_V3"},
    {41, "Hodu", "Kolm_Hodu"},
    {42, "Hupe", "Kolm_Hupe"},
    {43, "FazoV2", "Kolm_Fazo_V2"},
    {44, "GexoV2", "Kolm_Gexo_V2"},
    {45, "HupeV2", "Kolm_Hupe_V2"},
    {46, "JaboV2", "Kolm_Jabo_V2"},
    {47, "DokaV2", "Kolm_Doka_V2"},
    {52, "Jiru RUS", "Kolm Jiru", "Jiru"},
    {54, "Jiru RUG", "Kolm Jiru", "Jiru"},
    {48, "Joka RUS", "Kolm Joka", "Joka"},
    {55, "Joka RUG", "Kolm Joka", "Joka"},
    {49, "Kevo", "Kolm Kevo"},
    {53, "Kevo RUS", "Kolm Kevo", "Kevo"},
    {50, "Kevo RUG", "Kolm Kevo", "Kevo"},
    {56, "Kixa RUS", "Kolm Kixa", "Kixa"},
    {57, "Koru", "Kolm Koru", "Koru"},
    {51, "Lafe", "Kolm Lafe", "", "SUP"},
    {58, "Kixa RUG", "Kolm Kixa", "Kixa"},
    {59, "Kalu RUS", "Kolm Kalu", "Kalu"},
    {60, "Kalu RUG", "Kolm Kalu", "Kalu"},
    {61, "Jufe RUS", "Kolm Jufe", "Jufe"},
    {62, "Jufe RUG", "Kolm Jufe", "Jufe"},
    {63, "Kusi", "Kolm Kusi", "Kusi"},
    {64, "Unknown", "KOLM_UNKNOWN"},
};
const ConvRowSpan cabinetType = cabinetTypeRows;

// g_systemTypeConvTableObj
static const ConvRow systemTypeRows[] = {
    {1, "GSM 1800", "", "GSM 1800 (B3)"},
    {2, "GSM 1900", "", "GSM 1900 (B2)"},
    {4, "GSM 450"},
    {8, "GSM 900", "", "GSM 900 (B0/B8)"},
    {16, "GSM 800", "", "GSM 800 (B5)"},
    {18, "Dual Band GSM 800/1900"},
    {9, "Dual Band GSM 900/1800"},
    {10, "Dual Band GSM 900/1900"},
    {17, "Dual Band GSM 800/1800"},
    {32, "Unknown"},
};
const ConvRowSpan systemType = systemTypeRows;

// g_frequencyConvTableObj
static const ConvRow frequencyRows[] = {
    {16, "8"},
    {8, "9"},
    {0, "9"},
    {1, "18"},
    {2, "19"},
    {4, "45"},
    {3, "9/18"},
    {9, "9/18"},
    {10, "9/19"},
    {17, "8/18"},
    {18, "8/19"},
};
const ConvRowSpan frequency = frequencyRows;

// g_CDU_TypeConvTableObj
static const ConvRow CDU_TypeRows[] = {
    {-12, "No CDU"},
    {-11, "No CDU"},
    {-10, "No CDU"},
    {-9, "CDU K"},
    {-8, "No CDU"},
    {-7, "No CDU"},
    {-6, "No CDU"},
    {-5, "No CDU"},
    {-4, "CDU J"},
    {-3, "No CDU"},
    {1, "CDU A"},
    {2, "CDU C"},
    {3, "CDU D"},
    {4, "CDU C+"},
    {5, "CDU V"},
    {6, "CDU X"},
    {7, "CDU M"},
    {8, "CDU G"},
    {9, "CDU F"},
    {10, "CDU L"},
    {11, "Unknown"},
};
const ConvRowSpan CDU_Type = CDU_TypeRows;

// g_Kolm_TypeConvTableObj
static const ConvRow kolm_TypeRows[] = {
    {0, "Kolm Tavi"},
    {1, "Kolm Bavo"},
    {2, "Kolm GSM"},
    {3, "Unknown"},
};
const ConvRowSpan kolm_Type = kolm_TypeRows;

} // namespace conv_rows
// clang-format on
