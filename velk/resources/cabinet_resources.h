// The cabinet pages' dialog templates: one picture per cabinet model, its unit positions as owner-drawn
// object buttons over white cabinet bodies and black frames. A control id stands for the same position
// on every page that has it.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_CABINET_BEMI = 8001,
    IDD_CABINET_BIRA = 8002,
    IDD_CABINET_BOLU = 8003,
    IDD_CABINET_FESO = 8004,
    IDD_CABINET_FESO_CDU_D = 8008,
    IDD_CABINET_BOLU_CDU_D = 8009,
    IDD_CABINET_GAVI = 8021,
    IDD_CABINET_DAFO = 8023,
    IDD_CABINET_BUXE = 8017,
    IDD_CABINET_FIPO = 8024,
    IDD_CABINET_DUVI = 8025,
    IDD_CABINET_GEXO = 8027,
    IDD_CABINET_BIRA_CDU_D = 8012,
    IDD_CABINET_FUVO = 8014,
    IDD_CABINET_GOBA = 8328,
    IDD_CABINET_GUPA = 8011,
    IDD_CABINET_HIVA = 8013,
    IDD_CABINET_HAMI = 8018,
    IDD_CABINET_GEXO_V2 = 8028,
    IDD_CABINET_FAZO_V2 = 8029,
    // The unit positions.
    IDC_CAB_IDM = 8106,
    IDC_CAB_ECU = 8109,
    IDC_CAB_DXU = 8111,
    IDC_CAB_DCDC = 8112,
    IDC_CAB_CDU_0 = 8113,
    IDC_CAB_PSU_0 = 8114,
    IDC_CAB_PSU_1 = 8117,
    IDC_CAB_TRU_4 = 8118,
    IDC_CAB_TRU_5 = 8119,
    IDC_CAB_PSU_2 = 8123,
    IDC_CAB_PSU_3 = 8126,
    IDC_CAB_BFU_0 = 8127,
    IDC_CAB_CDU_1 = 8128,
    IDC_CAB_CDU_2 = 8129,
    IDC_CAB_CU_2 = 8131,
    IDC_CAB_BATTERY_0 = 8133,
    IDC_CAB_TRU_2 = 8135,
    IDC_CAB_TRU_3 = 8136,
    IDC_CAB_ACCU = 8139,
    IDC_CAB_DU = 8165,
    IDC_CAB_FU = 8167,
    IDC_CAB_CU_0 = 8169,
    IDC_CAB_CU_1 = 8172,
    IDC_CAB_FAN_0 = 8364,
    IDC_CAB_FAN_1 = 8366,
    IDC_CAB_CDU = 8368,
    IDC_CAB_TRU_0 = 8369,
    IDC_CAB_TRU_1 = 8370,
    IDC_CAB_SPLITTER = 8108,
    IDC_CAB_BFU = 8140,
    IDC_CAB_FCU = 8141,
    IDC_CAB_FCU_MIDDLE = 8265, // between the two halves of a Dafo cabinet
    IDC_CAB_DCDC_0 = 8268,
    IDC_CAB_DCDC_1 = 8270,
    IDC_CAB_TMA_CM = 8283,
    IDC_CAB_BATT_0 = 8302,
    IDC_CAB_BATT_1 = 8304,
    IDC_CAB_BATT_2 = 8306,
    IDC_CAB_BATT_3 = 8308,
    IDC_CAB_TRU_43 = 8314, // the TRUs in slots 43, 57 and 71
    IDC_CAB_TRU_57 = 8315,
    IDC_CAB_TRU_71 = 8316,
    IDC_CAB_SPLITTER_0 = 8332,
    // The one-of-each positions of the small Duvi cabinet.
    IDC_CAB_TMA_CM_SMALL = 8282,
    IDC_CAB_PSU = 8322,
    IDC_CAB_TRU = 8326,
    // The Buxe cabinet's further positions.
    IDC_CAB_FAN_2 = 8149,
    IDC_CAB_FAN_3 = 8264,
    IDC_CAB_TMA_CM_1 = 8319,
    IDC_CAB_CDU_3 = 8115,
    IDC_CAB_CDU_4 = 8146,
    IDC_CAB_CDU_5 = 8122,
    IDC_CAB_BATT = 8125,
    IDC_CAB_ASU = 8285,
    IDC_CAB_HCU = 8284,
    IDC_CAB_CXU_0 = 8266,
    IDC_CAB_CXU_1 = 8267,
    // The narrow row of six CDUs, by slot 0 to 70.
    IDC_CAB_CDU_N0 = 8371,
    IDC_CAB_CDU_N1 = 8372,
    IDC_CAB_CDU_N2 = 8373,
    IDC_CAB_CDU_N3 = 8374,
    IDC_CAB_CDU_N4 = 8375,
    IDC_CAB_CDU_N5 = 8376,
    // The Buxe page's alternative PSU column; two of its ids stand for other positions on other pages.
    IDC_CAB_ALT_BFU = 8386,
    IDC_CAB_ALT_PSU_0 = 8387,
    IDC_CAB_ALT_PSU_1 = 8124,
    IDC_CAB_ALT_PSU_2 = 8127,
    IDC_CAB_ALT_PSU_3 = 8130,
    IDC_CAB_ALT_TMA_CM_0 = 8286,
    IDC_CAB_ALT_TMA_CM_1 = 8287,
    IDC_CAB_ALT_DXU = 8112,
    // The Gexo cabinet's DRUs, by their place in the object list, and its splitters by position.
    IDC_CAB_DRU_0 = 8372,
    IDC_CAB_DRU_1 = 8374,
    IDC_CAB_DRU_2 = 8375,
    IDC_CAB_DRU_3 = 8376,
    IDC_CAB_DRU_4 = 8377,
    IDC_CAB_DRU_5 = 8378,
    IDC_CAB_SPLITTER_1 = 8293,
    IDC_CAB_SPLITTER_2 = 8299,
    // The one button of a one-unit station, the whole cabinet.
    IDC_CAB_MICRO = 8142,
    IDC_CAB_MICRO_HIVA = 8206,
    // The Hami cabinet: its interface unit, its radio unit and its fan.
    IDC_CAB_IXU = 8277,
    IDC_CAB_RRU = 8276,
    IDC_CAB_FAN = 8120,
    // The interface board of the V2 cabinets.
    IDC_CAB_IFB = 8129,
};

// The templates; they live as long as the program.
velk::ui::ResourceModule CabinetTables();

} // namespace velk::resources
