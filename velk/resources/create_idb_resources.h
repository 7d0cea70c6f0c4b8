// The Create-IDB main dialog's template (6000), its sub-dialogs' templates and strings, with the control ids
// its dialog and tests drive. They belong to the program's own module, which RegisterVelkResources registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"
#include "velk/resources/command_ids.h"

namespace velk::resources
{

enum : UINT
{
    IDD_CREATE_IDB = 6000,
    IDD_CREATE_IDB_CABINET = 6013, // the cabinet dialog's template, made by the cabinet dialog
    IDD_CREATE_IDB_ACTIVE_ANTENNA = 6008,
    IDC_ACTIVE_ANTENNA_LIST = 6301,
    IDD_CREATE_IDB_CABLE_LENGTH = 6009,
    IDC_CABLE1_LABEL = 6380,
    IDC_CABLE1 = 6379,
    IDC_CABLE2_LABEL = 6382,
    IDC_CABLE2 = 6381,
    IDD_CABINET_OPTIONS = 6002,
    IDD_CREATE_IDB_ANTENNA_SECTOR = 6012,
    IDD_CREATE_IDB_ANTENNA_SYSTEM = 6011,
    IDC_DEFAULT_VALUES = 6670,
    IDC_DEFAULT_IDB = 6439,
    IDC_CURRENT_IDB = 6436,
    IDC_CABINET_LIST = 6427,
    IDC_CABINET_NEW = 6430,
    IDC_CABINET_MODIFY = 6429,
    IDC_CABINET_DELETE = 6428,
    IDC_ANTENNA_LIST = 6419,
    IDC_SECTOR_NEW = 6426,
    IDC_SECTOR_MODIFY = 6425,
    IDC_SECTOR_DELETE = 6420,
    IDC_SITE_CONFIG_LIST = 6421,
    IDC_DBB_COMBO = 7076,
    IDC_QORV_COMBO = 6875,
    IDC_TRANSMISSION_E1 = 6778,
    IDC_TRANSMISSION_T1 = 7013,
    IDC_TRANSMISSION_INTERNAL = 7019,
    IDC_DISPLAY_DETECTED_HW = 6871,
    IDC_CLEAR_ALL = 6405,
    // The cabinet dialog (6013)
    IDC_CABINET_TYPE = 6373,
    IDC_CABINET_TYPE_TEXT = 6374,
    IDC_POWER_SYSTEM = 6590,
    IDC_POWER_SYSTEM_TEXT = 6591,
    IDC_PDU_WITH_ECM = 6410,
    IDC_PDU_WITH_ECM_TEXT = 6593,
    IDC_CLIMATE_SYSTEM = 6408,
    IDC_CLIMATE_SYSTEM_TEXT = 6409,
    // The cabinet options picker (6002)
    IDC_OPTION_GROUP = 6385,
    IDC_OPTION_LIST = 6368,
    IDC_OPTION_TEXT = 6367,
    // The antenna sector dialog (6012)
    IDC_ANTENNA_SYSTEM_LIST = 6421,
    IDC_ANTENNA_SYSTEM_NEW = 6424,
    IDC_ANTENNA_SYSTEM_MODIFY = 6423,
    IDC_ANTENNA_SYSTEM_DELETE = 6422,
    // The antenna system dialog (6011), its lists in the order of the cascade
    IDC_AS_FREQUENCY = 6517,
    IDC_AS_CDU_TYPE = 6389,
    IDC_AS_DUPLEXER = 6467,
    IDC_AS_TMA = 6766,
    IDC_AS_TX_COMBINING = 6784,
    IDC_AS_RX_ANT_SHARING = 6639,
    IDC_AS_RX_DIVERSITY = 6640,
    IDC_AS_SPLITTER = 7005,
    IDC_AS_SPLITTER_LABEL = 6819,
    IDC_AS_TRX = 6781,
    IDC_AS_TRX_LABEL = 6783,
    // The radio equipment dialog (6101); its row controls are the tables below
    IDD_CREATE_IDB_RADIO_EQUIPMENT = 6101,
    IDC_RE_TERM_RE_HEADER = 7211,
    IDC_RE_SCC = 7122,
    IDC_RE_TOTAL = 7119,
    // The standard configuration list (6007)
    IDD_CREATE_IDB_STANDARD_LIST = 6007,
    IDC_SELECTED_PARAMETERS = 6701,
    IDC_CABINET_SETUP_LABEL = 6665,
    IDC_SELECTED_CABINETS = 6415,
    IDC_SECTOR_SETUP_LABEL = 6661,
    IDC_SELECTED_SECTORS = 6414,
    IDC_SELECT_CONFIGURATION = 6698,
    IDC_SCC_LIST = 6416,
    IDC_DESCRIPTION_LABEL = 6672,
    IDC_SCC_DESCRIPTION = 6454,
    IDC_RUN_WIZARD = 7021,
    // The RUS antenna sector dialog (6096): the number of sectors, then per column its controls for
    // sectors 0 to 5
    IDD_CREATE_IDB_ANTENNA_SECTOR_RUS = 6096,
    IDC_RUS_NUMBER_OF_SECTORS = 7069,
    IDC_RUS_RE_SETUP = 3,
    // The expert configuration list (6014); its cabinets are IDC_SELECTED_CABINETS, its description
    // IDC_SCC_DESCRIPTION
    IDD_CREATE_IDB_EXPERT_LIST = 6014,
    IDC_EXPERT_SYSTEMS = 6413,
    // The import of site-specific data (6049): its check boxes are the table below
    IDD_IMPORT_SITE_SPECIFIC_DATA = 6049,
    IDC_SITE_DATA_DISPLAY = 6305,
    IDC_SITE_DATA_ACTIVATION_TEXT = 6300,
    IDC_SITE_DATA_TRANSMISSION_TEXT = 6774,
    IDC_SITE_DATA_BATTERY_TEXT = 6355,
};

// The import's check boxes in the order of its categories.
inline constexpr int kSiteDataCheckBoxIds[29] = {6357, 6788, 6992, 6347, 6770, 6566, 6587, 6775, 6318, 6317,
                                                 6453, 6746, 6406, 6623, 6353, 6529, 6752, 6621, 7010, 6966,
                                                 7084, 7025, 7027, 7023, 7133, 7132, 7170, 7336, 7337};

// The expert list's basic-configuration lists by sector and antenna system.
inline constexpr int kExpertBasicConfigIds[6][4] = {
    {6334, 6335, 6336, 6337}, {6338, 6339, 6340, 6341}, {6342, 6343, 6344, 6345},
    {6346, 6860, 6348, 6862}, {6350, 6864, 6352, 6866}, {6354, 6868, 6356, 6870},
};

// The radio equipment dialog's six row positions: per row its sector, ring and RE labels, and per column
// (RE type, number of TX, radio mode, term RE, RE port, TRX on MCTR A to D, MCTR mode A to D) its lists.
inline constexpr int kRadioEquipmentRows = 6;
inline constexpr int kRadioEquipmentColumns = 13;
inline constexpr int kRadioEquipmentSectorLabels[kRadioEquipmentRows] = {7126, 7066, 7071, 7073, 7075, 7077};
inline constexpr int kRadioEquipmentRingLabels[kRadioEquipmentRows] = {7127, 7128, 7129, 7130, 7131, 7132};
inline constexpr int kRadioEquipmentRELabels[kRadioEquipmentRows] = {7090, 6997, 7095, 7100, 7105, 7110};
inline constexpr int kRadioEquipmentLists[kRadioEquipmentColumns][kRadioEquipmentRows] = {
    {6858, 6864, 6865, 6867, 6866, 6868}, {6869, 6870, 6871, 6873, 6872, 6874},
    {6881, 6876, 6877, 6879, 6878, 6880}, {6887, 6888, 6889, 6890, 6891, 6892},
    {6875, 6882, 6883, 6885, 6884, 6886}, {7160, 7161, 7162, 7164, 7166, 7167},
    {7154, 7155, 7156, 7157, 7158, 7159}, {7421, 7422, 7423, 7424, 7425, 7426},
    {7427, 7428, 7429, 7430, 7431, 7432}, {7163, 7168, 7170, 7172, 7174, 7176},
    {7165, 7169, 7171, 7173, 7175, 7177}, {7435, 7437, 7439, 7441, 7443, 7445},
    {7436, 7438, 7440, 7442, 7444, 7446},
};

inline constexpr int kRusSectorColumns = 8;
inline constexpr int kRusFrequencyIds[6] = {7088, 7093, 7098, 7103, 7108, 7113};
inline constexpr int kRusRxDiversityIds[6] = {7091, 7096, 7101, 7106, 7111, 7116};
inline constexpr int kRusAntennaSharingIds[6] = {7092, 7097, 7102, 7107, 7112, 7117};
inline constexpr int kRusRECountIds[6] = {7090, 6997, 7095, 7100, 7105, 7110};
inline constexpr int kRusTmaIds[6] = {7089, 7094, 7099, 7104, 7109, 7114};
inline constexpr int kRusCascadingIds[6] = {7196, 7197, 7198, 7199, 7200, 7201};
inline constexpr int kRusRingIds[6] = {7205, 7206, 7207, 7208, 7209, 7210};
inline constexpr int kRusCrossConnectIds[6] = {7081, 7000, 6863, 7215, 7216, 7218};
// The RBB of a sector: a read-only box in the standard method, a sorted owner-drawn list in the expert one.
inline constexpr int kRusRBBEditIds[6] = {7118, 6970, 6971, 7124, 6973, 6974};
inline constexpr int kRusRBBListIds[6] = {6857, 6858, 6859, 6860, 6861, 6862};

// Help context: 131072 plus the template; the whole Create-IDB chain shows this topic.
inline constexpr DWORD kCreateIdbHelp = 137072;
inline constexpr DWORD kImportSiteDataHelp = 137121;

// The dialog's tables; they live as long as the program.
velk::ui::ResourceModule CreateIdbDialogTables();

} // namespace velk::resources
