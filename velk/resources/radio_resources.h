// The radio pages' dialog templates and the control ids their code names: the unit widgets by
// function and number, the antenna-system boxes and their captions, the antenna widgets laid over the
// boxes, and the way filters with their coloured labels. A control id stands for the same unit on
// every radio page that has it.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

#include <array>

namespace velk::resources
{

enum : UINT
{
    IDD_HW_VIEW = 8006,
    // The pico station's radio page and its two base station units.
    IDD_HW_PICO_VIEW = 8031,
    IDC_HW_PICO_BSU0 = 8203,
    IDC_HW_PICO_BSU1 = 8205,
    // The DXU (the unit widgets by number are the rows below).
    IDC_HW_DXU = 8111,
    IDC_HW_MAIN_RU_REMOTE = 8277,
    // The antenna-system boxes A, B, C and their captions.
    IDC_HW_ANT_SYS_A = 8147,
    IDC_HW_ANT_SYS_B = 8150,
    IDC_HW_ANT_SYS_C = 8148,
    IDC_HW_ANT_CAPTION_A = 8257,
    IDC_HW_ANT_CAPTION_B = 8256,
    IDC_HW_ANT_CAPTION_C = 8255,
    // The first antenna widget of systems A, B and C; each system has 15 in a run.
    IDC_HW_ANTENNA_A = 8210,
    IDC_HW_ANTENNA_B = 8225,
    IDC_HW_ANTENNA_C = 8240,
    // The way filters and their coloured labels.
    IDC_HW_CHECK_TX = 8193,
    IDC_HW_CHECK_RXA = 8195,
    IDC_HW_CHECK_RXB = 8197,
    IDC_HW_CHECK_PFWD = 8199,
    IDC_HW_CHECK_PREF = 8201,
    IDC_HW_CHECK_RXC = 8328,
    IDC_HW_CHECK_RXD = 8330,
    IDC_HW_CHECK_FILTER = 8383,
    IDC_HW_LABEL_TX = 8260,
    IDC_HW_LABEL_RXA = 8259,
    IDC_HW_LABEL_RXB = 8258,
    IDC_HW_LABEL_PFWD = 8263,
    IDC_HW_LABEL_PREF = 8262,
    IDC_HW_LABEL_RXC = 8320,
    IDC_HW_LABEL_RXD = 8324,
    IDC_HW_LABEL_FILTER = 8326,
    // The Faults box and its red label.
    IDC_HW_CHECK_FAULTS = 8261,
    IDC_HW_LABEL_FAULTS = 8208,
    // The newer series' radio page: its DUG bars, antenna systems D to F and their captions and first
    // antenna widgets.
    IDD_HW_MEVU_VIEW = 8330,
    IDC_HW_DUG_BAR = 8455,
    IDC_HW_DUG_BAR_LONG = 8457,
    IDC_HW_ANT_SYS_D = 8149,
    IDC_HW_ANT_SYS_E = 8151,
    IDC_HW_ANT_SYS_F = 8152,
    IDC_HW_ANT_CAPTION_D = 8388,
    IDC_HW_ANT_CAPTION_E = 8389,
    IDC_HW_ANT_CAPTION_F = 8390,
    IDC_HW_ANTENNA_D = 8391,
    IDC_HW_ANTENNA_E = 8406,
    IDC_HW_ANTENNA_F = 8421,
    // The control the newer page stacks its antennas by.
    IDC_HW_ANTENNA_REFERENCE = 8226,
    // The radio page of a station with a CDU-D.
    IDD_HW_CDU_D_VIEW = 8007,
    // The micro station's radio page and its third cabinet; the first two stand where the pico's
    // BSUs do.
    IDD_HW_MICRO_VIEW = 8005,
    IDC_HW_MICRO_2 = 8207,
    // The radio page of a DUG with RUG radio units (its DUG bar is the DXU control).
    IDD_HW_RUG_VIEW = 8034,
    // The radio pages of the Lezu cabinets and of the DokaV2 model.
    IDD_HW_LEZU_VIEW = 8022,
    IDD_HW_DOKAV2_VIEW = 8032,
    // The radio page of the DXU cabinets with combining units: its internal units, MCPAs, external
    // units and the box that shows the radio ways inside the combining units.
    IDD_HW_FUVO_VIEW = 8015,
    IDC_HW_CXU_0 = 8266,
    IDC_HW_CXU_1 = 8267,
    IDC_HW_HCU = 8284,
    IDC_HW_SPLITTER_0 = 8332,
    IDC_HW_SPLITTER_1 = 8293,
    IDC_HW_SPLITTER_2 = 8299,
    IDC_HW_MCPA_0 = 8348,
    IDC_HW_MCPA_1 = 8349,
    IDC_HW_CDU_EXT = 8373,
    IDC_HW_EXT_DRU_0 = 8374,
    IDC_HW_EXT_DRU_1 = 8375,
    IDC_HW_CHECK_INTERNAL_WAYS = 8382,
    IDC_HW_LABEL_INTERNAL_WAYS = 8325,
};

// Antenna widgets per antenna system.
inline constexpr int kHwAntennasPerSystem = 15;

// The unit widgets by number, the rows of the hardware view base's widget table.
inline constexpr std::array<int, 12> kHwTruIds = {8369, 8370, 8135, 8136, 8118, 8119,
                                                  8107, 8110, 8143, 8144, 8145, 8121};
inline constexpr std::array<int, 12> kHwRemoteTruIds = {8209, 8278, 8279, -1,   -1,   -1,
                                                        -1,   -1,   8362, 8362, 8363, 8363};
inline constexpr std::array<int, 6> kHwCduIds = {8113, 8128, 8129, 8115, 8146, 8122};
inline constexpr std::array<int, 12> kHwTmaA_Ids = {8360, 8289, 8295, 8301, 8305, 8309,
                                                    8361, 8440, 8438, 8443, 8436, 8446};
inline constexpr std::array<int, 12> kHwTmaB_Ids = {8286, 8292, 8298, 8303, 8307, 8311,
                                                    8444, 8441, 8439, 8445, 8437, 8442};
inline constexpr std::array<int, 3> kHwAntennaSystemIds = {IDC_HW_ANT_SYS_A, IDC_HW_ANT_SYS_B,
                                                           IDC_HW_ANT_SYS_C};

// The newer series' page: radio groups, external radio units, second-DUG boxes and the DUx markers
// of rows 0 to 5.
inline constexpr std::array<int, 6> kHwVavIds = {8376, 8371, 8372, 8373, 8374, 8375};
inline constexpr std::array<int, 6> kHwExternalRuIds = {8473, 8475, 8476, 8477, 8478, 8479};
inline constexpr std::array<int, 4> kHwSecondDugIds = {8869, 8122, 8870, 8871};
inline constexpr std::array<int, 6> kHwDuxUpperIds = {8377, 8378, 8379, 8380, 8382, 8384};
inline constexpr std::array<int, 6> kHwDuxLowerIds = {8381, 8385, 8386, 8387, 8447, 8448};
inline constexpr std::array<int, 6> kHwMevuSystemIds = {IDC_HW_ANT_SYS_A, IDC_HW_ANT_SYS_B, IDC_HW_ANT_SYS_C,
                                                        IDC_HW_ANT_SYS_D, IDC_HW_ANT_SYS_E, IDC_HW_ANT_SYS_F};
inline constexpr std::array<int, 6> kHwMevuCaptionIds = {IDC_HW_ANT_CAPTION_A, IDC_HW_ANT_CAPTION_B,
                                                         IDC_HW_ANT_CAPTION_C, IDC_HW_ANT_CAPTION_D,
                                                         IDC_HW_ANT_CAPTION_E, IDC_HW_ANT_CAPTION_F};
inline constexpr std::array<int, 6> kHwMevuFirstAntennaIds = {IDC_HW_ANTENNA_A, IDC_HW_ANTENNA_B,
                                                              IDC_HW_ANTENNA_C, IDC_HW_ANTENNA_D,
                                                              IDC_HW_ANTENNA_E, IDC_HW_ANTENNA_F};

// The CDU-D's combining, distribution and filter units by number.
inline constexpr std::array<int, 6> kHwCuIds = {8169, 8172, 8131, 8174, 8176, 8178};
inline constexpr std::array<int, 2> kHwDuIds = {8180, 8184};
inline constexpr std::array<int, 2> kHwFuIds = {8182, 8186};

// The micro station's cabinets 0 to 2.
inline constexpr std::array<int, 3> kHwMicroIds = {IDC_HW_PICO_BSU0, IDC_HW_PICO_BSU1, IDC_HW_MICRO_2};
// The RUG page: its external radio units of rows 0 to 5, its 24 TMAs in binding order (A0, B0, A1, B1
// and so on, as GetTMAbutton counts them), and the RI texts of the rows, never shown.
inline constexpr std::array<int, 6> kHwRugExternalRuIds = {8374, 8375, 8376, 8377, 8378, 8379};
inline constexpr std::array<int, 24> kHwRugTmaIds = {8360, 8286, 8289, 8292, 8295, 8298, 8301, 8303,
                                                     8305, 8307, 8309, 8311, 8361, 8444, 8440, 8441,
                                                     8438, 8439, 8443, 8445, 8436, 8437, 8446, 8442};
inline constexpr std::array<int, 6> kHwRugRiTextIds = {8474, 8475, 8476, 8477, 8478, 8479};

// The Lezu page's RXBP slots 0 to 2 (between the radio units) and its two micro cabinets; the DokaV2
// page's two splitter or EHCU boxes.
inline constexpr std::array<int, 3> kHwLezuRxbpIds = {8384, 8280, 8385};
inline constexpr std::array<int, 2> kHwLezuMicroIds = {8362, 8363};
inline constexpr std::array<int, 2> kHwDokaSplitterIds = {8448, 8449};

velk::ui::ResourceModule RadioTables();

} // namespace velk::resources
