#include "velk/resources/menu_rows.h"
#include "velk/resources/command_ids.h"

namespace velk::resources
{
namespace
{

using W = MenuRowWhen;
constexpr int kPlain = 0;
constexpr int kHeader = 1;
constexpr int kEntry = 2;
constexpr int kSeparator = 3;
constexpr int kNotShown = 4;

const MenuRowData kMaintenance[] = {
    {ID_CALIBRATE_OSCILLATOR, "&Calibrate Oscillator...", ID_CALIBRATE_OSCILLATOR_FOOTER,
     "Calibrate optional reference oscillator", kPlain, 0, 1},
    {ID_CHANGE_MAINTENANCE_MODE, "Change Maintenance Mode...", ID_CHANGE_MAINTENANCE_MODE_FOOTER,
     "Changes the Kolm Maintenance mode", kPlain, 0, 0, W::kMaintenanceMode},
    {ID_CHANGE_LOCAL_REMOTE_STATE, "Change &Local/Remote State...", ID_CHANGE_LOCAL_REMOTE_STATE_FOOTER,
     "Changes the Kolm Local/Remote state", kPlain, 0, 0, W::kLocalRemote},
    {ID_CHECK_IDB, "C&heck IDB", ID_CHECK_IDB_FOOTER,
     "Compare detected HW info with info from IDB and checks the IDB parameters", kPlain, 0, 1},
    {ID_CHANGE_BATTERY, "Change &Battery...", ID_CHANGE_BATTERY_FOOTER,
     "Change Battery state when switching Battery", kPlain, 0, 1},
    {ID_CHECK_BATTERY, "Check Battery ...", ID_CHECK_BATTERY_FOOTER, "Check battery backup time", kPlain, 0,
     1},
    {ID_CLEAR_TECHNICIAN_PRESENT, "Clear &TechnicianPresent", ID_CLEAR_TECHNICIAN_PRESENT_FOOTER,
     "Clears the TechnicianPresent flag", kPlain, 0, 1},
    {ID_DISPLAY_POPUP, "Dis&play", ID_DISPLAY_POPUP_FOOTER, "Display", kHeader, 5, 0},
    {ID_DISPLAY_ALD_STATUS, "Display ALD Status", ID_DISPLAY_ALD_STATUS_FOOTER, "Display ALD Status", kEntry,
     5, 1},
    {ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT, "Display Battery Backup Time Test Result",
     ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT_FOOTER, "Display battery backup time test result", kEntry, 5,
     0},
    {ID_DISPLAY_BATTERY_TEST_RESULT, "Display Battery Test Result", ID_DISPLAY_BATTERY_TEST_RESULT_FOOTER,
     "Display Battery Test Result", kEntry, 5, 0},
    {ID_DISPLAY_BATTERY_LOG, "Display Battery Log", ID_DISPLAY_BATTERY_LOG_FOOTER,
     "Display battery log in a text editor", kEntry, 5, 1},
    {ID_DISPLAY_COMBINED_CELL_CONFIGURATION, "Display &Combined Cell Configuration",
     ID_DISPLAY_COMBINED_CELL_CONFIGURATION_FOOTER,
     "Displays how MCTR objects of the TG are allocated to combined cell antenna sector sites.", kEntry, 5,
     0},
    {ID_DISPLAY_DETECTED_HW_INFORMATION, "Display D&etected HW Information",
     ID_DISPLAY_DETECTED_HW_INFORMATION_FOOTER, "Display detected HW information", kEntry, 5, 1},
    {ID_DISPLAY_FAULTY_RUS, "Display &Faulty RUs", ID_DISPLAY_FAULTY_RUS_FOOTER, "Display Faulty RUs", kEntry,
     5, 1},
    {ID_DISPLAY_LOG, "Display &Log", ID_DISPLAY_LOG_FOOTER, "Display a log from the Kolm", kEntry, 5, 0},
    {ID_DISPLAY_MCTR_CONFIGURATION, "Display MCTR Configuration", ID_DISPLAY_MCTR_CONFIGURATION_FOOTER,
     "Display MCTR Configuration", kEntry, 5, 0},
    {ID_DISPLAY_PAGING_QUEUE_STATUS, "Display &Paging Queue Status", ID_DISPLAY_PAGING_QUEUE_STATUS_FOOTER,
     "Display status for the Paging Channels", kEntry, 5, 0},
    {ID_DISPLAY_KOLM_SOFTWARE_DOWNLOAD, "Display Kolm Software Download",
     ID_DISPLAY_KOLM_SOFTWARE_DOWNLOAD_FOOTER, "Display Kolm software download status and progress", kEntry,
     5, 0},
    {ID_DISPLAY_SOFTWARE_INFORMATION, "Display Software &Information", ID_DISPLAY_SOFTWARE_INFORMATION_FOOTER,
     "Display SW information for the selected object.", kEntry, 5, 0},
    {ID_DISPLAY_STATUS, "Display &Status", ID_DISPLAY_STATUS_FOOTER, "Display status for the selected object",
     kEntry, 5, 0},
    {ID_DISPLAY_TRXC_HW_ALLOCATION, "Display &TRXC HW Allocation", ID_DISPLAY_TRXC_HW_ALLOCATION_FOOTER,
     "Display TRXC HW Allocation", kEntry, 5, 0},
    {ID_DISPLAY_SFP_INFORMATION, "SFP Information...", ID_DISPLAY_SFP_INFORMATION_FOOTER,
     "Display SFP Information", kEntry, 5, 0},
    {ID_MONITOR, "&Monitor...", ID_MONITOR_FOOTER, "Starts an Event monitor", kPlain, 0, 1},
    {ID_RESET, "&Reset", ID_RESET_FOOTER, "Reset", kPlain, 0, 0},
    {ID_SET_CDU_POWER_SUPERVISION, "&Set CDU Power Supervision...", ID_SET_CDU_POWER_SUPERVISION_FOOTER,
     "Set CDU power supervision state On/Off", kPlain, 0, 0},
    {ID_SET_MEASUREMENT_REPORTS_ON_OFF, "Set M&easurement Reports On/Off...",
     ID_SET_MEASUREMENT_REPORTS_ON_OFF_FOOTER, "Set Measurement Report On/Off", kPlain, 0, 0},
    {ID_SET_KOLM_PASSWORD, "Set Kolm password...", ID_SET_KOLM_PASSWORD_FOOTER, "Set Kolm password", kPlain,
     0, 1},
    {ID_SET_SSQIU_ON_OFF, "Set SS&QIU On/Off...", ID_SET_SSQIU_ON_OFF_FOOTER, "Set SSQIU On/Off", kPlain, 0,
     0},
    {ID_START_BATTERY_TEST_ON_DEMAND, "Start Battery Test On Demand", ID_START_BATTERY_TEST_ON_DEMAND_FOOTER,
     "Start the battery test on demand", kPlain, 0, 1},
    {ID_STOP_BATTERY_TEST_ON_DEMAND, "Stop Battery Test On Demand", ID_STOP_BATTERY_TEST_ON_DEMAND_FOOTER,
     "Stop the battery test on demand", kPlain, 0, 1},
    {ID_SET_SU_ADMINISTRATIVE_STATE, "Set SU Administrative State", ID_SET_SU_ADMINISTRATIVE_STATE_FOOTER,
     "Set SU Administrative State", kPlain, 0, 1},
};

const MenuRowData kConfigurationBefore[] = {
    {ID_CREATE_IDB_POPUP, "Create IDB", ID_CREATE_IDB_POPUP_FOOTER, "Create IDB", kHeader, 1, 0,
     W::kProduction},
    {ID_CREATE_IDB_STANDARD_METHOD, "S&tandard Method ...", ID_CREATE_IDB_STANDARD_METHOD_FOOTER,
     "Create an IDB with standard method\nCreate IDB - Standard method", kEntry, 1, 1, W::kProduction},
    {ID_CREATE_IDB_EXPERT_METHOD, "&Expert Method ...", ID_CREATE_IDB_EXPERT_METHOD_FOOTER,
     "Create an IDB with expert method\nCreate IDB - Expert method", kEntry, 1, 1, W::kProduction},
    {ID_CREATE_IDB, "&Create IDB...", ID_CREATE_IDB_STANDARD_METHOD_FOOTER,
     "Create an IDB with standard method\nCreate IDB - Standard method", kPlain, 0, 1, W::kNotProduction},
    {ID_INSTALL_IDB, "&Install IDB", ID_INSTALL_IDB_FOOTER, "Install the current IDB into the Kolm\nInstall",
     kPlain, 0, 1},
    {ID_OPEN_IDB, "&Open IDB...", ID_OPEN_IDB_FOOTER, "Open an IDB file\nOpen IDB", kPlain, 0, 1},
    {ID_READ_IDB, "&Read IDB", ID_READ_IDB_FOOTER, "Read the IDB from the Kolm\nRead IDB", kPlain, 0, 1},
    {ID_SAVE_IDB, "&Save IDB", ID_SAVE_IDB_FOOTER, "Save current IDB to a file\nSave IDB", kPlain, 0, 1},
    {ID_SAVE_IDB_AS, "Save IDB &As...", ID_SAVE_IDB_AS_FOOTER, "Save current IDB to a new file\nSave IDB As",
     kPlain, 0, 1},
    {ID_DEFINE_POPUP, "&Define", ID_DEFINE_POPUP, "&Define", kSeparator, 0, 0},
};

const MenuRowData kDefine[] = {
    {ID_DEFINE_POPUP, "&Define", ID_DEFINE_POPUP_FOOTER, "Define operations", kHeader, 4, 0},
    {ID_DEFINE_ANTENNA_SUPERVISION, "Define Antenna Supervision...", ID_DEFINE_ANTENNA_SUPERVISION_FOOTER,
     "Define Antenna Supervision", kEntry, 4, 0, W::kStructRevAbove168},
    {ID_DEFINE_ALARM_INLETS, "Define Alarm &Inlets...", ID_DEFINE_ALARM_INLETS_FOOTER,
     "Define parameters for all alarm inlets", kEntry, 4, 1},
    {ID_DEFINE_ALD_DATA, "ALD Data", ID_DEFINE_ALD_DATA_FOOTER, "Define ALD Data", kEntry, 4, 1},
    {ID_DEFINE_ALD_SYSTEM_SETUP, "ALD System Setup...", ID_DEFINE_ALD_SYSTEM_SETUP_FOOTER, "ALD System Setup",
     kEntry, 4, 1},
    {ID_DEFINE_ALNA_TMA, "Define &ALNA/TMA...", ID_DEFINE_ALNA_TMA_FOOTER, "Define ALNA/TMA parameters",
     kEntry, 4, 0},
    {ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS, "Define Battery Backup Time Test Parameters...",
     ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS_FOOTER, "Define battery backup time test parameters",
     kEntry, 4, 1},
    {ID_DEFINE_BATTERY_PARAMETERS, "Define &Battery Parameters...", ID_DEFINE_BATTERY_PARAMETERS_FOOTER,
     "Defines parameters for Battery Control", kEntry, 4, 1},
    {ID_DEFINE_BATTERY_TEST_PARAMETERS, "Define Battery Test Parameters",
     ID_DEFINE_BATTERY_TEST_PARAMETERS_FOOTER, "Define Battery Test Parameters", kEntry, 4, 1},
    {ID_DEFINE_POWER_AND_BATTERY, "Define Power and Battery...", ID_DEFINE_POWER_AND_BATTERY_FOOTER,
     "Define Power and Battery Parameters", kEntry, 4, 1},
    {ID_DEFINE_CPRI, "CPRI...", ID_DEFINE_CPRI_FOOTER, "Define CPRI parameters", kEntry, 4, 1},
    {ID_DEFINE_MCTR, "MCTR...", ID_DEFINE_MCTR_FOOTER, "Define MCTR configuration", kEntry, 4, 1},
    {ID_DEFINE_NODE_GROUP, "Define Node Group...", ID_DEFINE_NODE_GROUP_FOOTER, "Define Node Group", kEntry,
     4, 1},
    {ID_DEFINE_NODE_PARAMETERS, "Node Parameters...", ID_DEFINE_NODE_PARAMETERS_FOOTER, "Node Parameters",
     kEntry, 4, 1},
    {ID_DEFINE_RU_POSITION, "RU Position...", ID_DEFINE_RU_POSITION_FOOTER, "RU Position", kEntry, 4, 1},
    {ID_DEFINE_FEEDER_AND_ESB_DELAY, "Define Feeder and ESB Dela&y...", ID_DEFINE_FEEDER_AND_ESB_DELAY_FOOTER,
     "Define Feeder and ESB Delay", kEntry, 4, 0},
    {ID_DEFINE_DELAY, "Define Dela&y...", ID_DEFINE_DELAY_FOOTER, "Define Delay", kNotShown, 4, 0},
    {ID_DEFINE_EXTENDED_CAPABILITES, "Define Extended Capabilites...", ID_DEFINE_EXTENDED_CAPABILITES_FOOTER,
     "Define Extended Capabilites", kEntry, 4, 1},
    {ID_DEFINE_GPS_PARAMETERS, "Define GPS Parameters...", ID_DEFINE_GPS_PARAMETERS_FOOTER,
     "Define GPS Parameters", kEntry, 4, 1},
    {ID_DEFINE_HARDWARE_INFO, "Define &Hardware Info...", ID_DEFINE_HARDWARE_INFO_FOOTER,
     "Define hardware information for the selected object", kEntry, 4, 0},
    {ID_DEFINE_LOSS, "Define &Loss...", ID_DEFINE_LOSS_FOOTER, "Define loss for the selected object !",
     kEntry, 4, 0},
    {ID_DEFINE_CLIMATE, "Define &Climate...", ID_DEFINE_CLIMATE_FOOTER, "Define Climate parameters.", kEntry,
     4, 1},
    {ID_DEFINE_PRESENT_RUS, "Define Present &RUs...", ID_DEFINE_PRESENT_RUS_FOOTER,
     "Make the RU objects present / not present\nDefine Present RUs", kEntry, 4, 1},
    {ID_DEFINE_KOLM_IDENTITY, "Define Kolm Identity...", ID_DEFINE_KOLM_IDENTITY_FOOTER,
     "Define Kolm Identity", kEntry, 4, 1},
    {ID_DEFINE_TEI, "Define &TEI...", ID_DEFINE_TEI_FOOTER, "Define the TEI value for the selected object",
     kEntry, 4, 0},
    {ID_DEFINE_TF_COMPENSATION, "Define T&F Compensation...", ID_DEFINE_TF_COMPENSATION_FOOTER,
     "Define TF Compensation Value", kEntry, 4, 1},
    {ID_DEFINE_TF_HOLDOVER_MODE, "Define TF Holdover Mode...", ID_DEFINE_TF_HOLDOVER_MODE_FOOTER,
     "Define TF holdover mode", kEntry, 4, 1},
    {ID_DEFINE_TNOM, "Define T&NOM...", ID_DEFINE_TNOM_FOOTER, "Define TNOM information", kEntry, 4, 1},
    {ID_DEFINE_TRANSMISSION, "Define &Transmission...", ID_DEFINE_TRANSMISSION_FOOTER,
     "Define Transmission parameters", kEntry, 4, 1},
    {ID_DEFINE_VSWR_LIMITS, "Define &VSWR Limits...", ID_DEFINE_VSWR_LIMITS_FOOTER,
     "Define VSWR limits for the selected object", kEntry, 4, 0},
    {ID_DEFINE_ECM_AND_EFUSES, "Define ECM and Efuses...", ID_DEFINE_ECM_AND_EFUSES_FOOTER,
     "Define ECM and Efuses", kEntry, 4, 1},
};

const MenuRowData kConfigurationAfter[] = {
    {ID_DISPLAY_POPUP, "Dis&play", ID_DISPLAY_POPUP_FOOTER, "Display", kHeader, 5, 0},
    {ID_DISPLAY_ALD_DATA, "ALD Data", ID_DISPLAY_ALD_DATA_FOOTER, "Display ALD Data", kEntry, 5, 1},
    {ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_PARAMETERS, "Display Battery Backup Time Test Parameters",
     ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_PARAMETERS_FOOTER, "Display battery backup time test parameters",
     kEntry, 5, 1},
    {ID_DISPLAY_BATTERY_TEST_PARAMETERS, "Display Battery Test Parameters",
     ID_DISPLAY_BATTERY_TEST_PARAMETERS_FOOTER, "Display Battery Test Parameters", kEntry, 5, 1},
    {ID_DISPLAY_CABLE_LIST, "&Cable List", ID_DISPLAY_CABLE_LIST_FOOTER,
     "Display cable mounting list in a text editor", kEntry, 5, 1},
    {ID_DISPLAY_HUB_POSITION, "Hub Position", ID_DISPLAY_HUB_POSITION_FOOTER,
     "Display Hub Position Infomation", kEntry, 5, 1},
    {ID_DISPLAY_INFORMATION, "Display &Information", ID_DISPLAY_INFORMATION_FOOTER,
     "Display information for the selected object", kEntry, 5, 0},
    {ID_DISPLAY_INVENTORY_LIST, "Inventor&y List", ID_DISPLAY_INVENTORY_LIST_FOOTER,
     "Display RU inventory list in a text editor", kEntry, 5, 1},
    {ID_DISPLAY_RX_TX_ANTENNA_MAPPING, "Display &RX/TX Antenna Mapping",
     ID_DISPLAY_RX_TX_ANTENNA_MAPPING_FOOTER, "Display RX/TX antenna mapping in text editor", kEntry, 5, 1},
    {ID_DISPLAY_RX_PATH_IMBALANCE_HISTOGRAM, "Display RX path imbalance histogram",
     ID_DISPLAY_RX_PATH_IMBALANCE_HISTOGRAM_FOOTER, "Display RX path imbalance histogram", kEntry, 5, 0},
    {ID_DISPLAY_TEI_VALUES, "Display &TEI Values", ID_DISPLAY_TEI_VALUES_FOOTER,
     "Display TEI, RU instance and position for all CMRU and TDMRU", kEntry, 5, 1},
    {ID_DISPLAY_TNOM_VALUES, "Display T&NOM Values", ID_DISPLAY_TNOM_VALUES_FOOTER, "Display TNOM values",
     kEntry, 5, 1},
    {ID_FIELD_CONFIGURATION_POPUP, "&Field Configuration", ID_FIELD_CONFIGURATION_POPUP_FOOTER,
     "Field Configuration", kHeader, 7, 1},
    {ID_FIELD_CONFIG_ATTACH_INFORMATION, "&Attach Information...", ID_FIELD_CONFIG_ATTACH_INFORMATION_FOOTER,
     "Attach a document to the current field config", kEntry, 7, 1},
    {ID_FIELD_CONFIG_DISPLAY_INFORMATION, "Display &Information...",
     ID_FIELD_CONFIG_DISPLAY_INFORMATION_FOOTER,
     "Display information for the field configuration\nField Config. Information", kEntry, 7, 1},
    {ID_FIELD_CONFIG_OPEN, "&Open...", ID_FIELD_CONFIG_OPEN_FOOTER,
     "Open a field configuration\nOpen Field Configuration", kEntry, 7, 1},
    {ID_FIELD_CONFIG_SAVE, "&Save...", ID_FIELD_CONFIG_SAVE_FOOTER,
     "Save as a  field configuration\nSave Field Configuration", kEntry, 7, 1},
    {ID_LOAD_FLASH_CARD, "&Load Flash Card...", ID_LOAD_FLASH_CARD_FOOTER,
     "Load IDB and Kolm SW on flash card", kPlain, 0, 1},
    {ID_SITE_SPECIFIC_DATA_POPUP, "Si&te Specific Data", ID_SITE_SPECIFIC_DATA_POPUP_FOOTER,
     "Site Specific Data", kHeader, 6, 1},
    {ID_SITE_DATA_DISPLAY, "Dis&play", ID_SITE_DATA_DISPLAY_FOOTER,
     "Display site specific data in a text editor", kEntry, 6, 1},
    {ID_SITE_DATA_EXPORT, "E&xport...", ID_SITE_DATA_EXPORT_FOOTER,
     "Save site specific data to a file for later use", kEntry, 6, 1},
    {ID_SITE_DATA_IMPORT, "&Import...", ID_SITE_DATA_IMPORT_FOOTER,
     "Import site specific data from a file and use it in the current IDB", kEntry, 6, 1},
    {ID_SET_PHYSICAL_POSITION, "Set physical position", ID_SET_PHYSICAL_POSITION_FOOTER,
     "Set cabinet, rack, shelf or slot position", kPlain, 0, 0, W::kProduction},
};

} // namespace

std::span<const MenuRowData> MaintenanceRows()
{
    return kMaintenance;
}
std::span<const MenuRowData> ConfigurationRowsBefore()
{
    return kConfigurationBefore;
}
std::span<const MenuRowData> DefineRows()
{
    return kDefine;
}
std::span<const MenuRowData> ConfigurationRowsAfter()
{
    return kConfigurationAfter;
}

} // namespace velk::resources
