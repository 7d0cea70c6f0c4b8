#include "velk/resources/menu_rows.h"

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
    {46018, "&Calibrate Oscillator...", 46017, "Calibrate optional reference oscillator", kPlain, 0, 1},
    {46397, "Change Maintenance Mode...", 46398, "Changes the Kolm Maintenance mode", kPlain, 0, 0,
     W::kMaintenanceMode},
    {46022, "Change &Local/Remote State...", 46021, "Changes the Kolm Local/Remote state", kPlain, 0, 0,
     W::kLocalRemote},
    {46024, "C&heck IDB", 46023, "Compare detected HW info with info from IDB and checks the IDB parameters",
     kPlain, 0, 1},
    {46020, "Change &Battery...", 46019, "Change Battery state when switching Battery", kPlain, 0, 1},
    {46342, "Check Battery ...", 46341, "Check battery backup time", kPlain, 0, 1},
    {46406, "Clear &TechnicianPresent", 46405, "Clears the TechnicianPresent flag", kPlain, 0, 1},
    {46162, "Dis&play", 46161, "Display", kHeader, 5, 0},
    {47029, "Display ALD Status", 47028, "Display ALD Status", kEntry, 5, 1},
    {46151, "Display Battery Backup Time Test Result", 46150, "Display battery backup time test result",
     kEntry, 5, 0},
    {47007, "Display Battery Test Result", 47008, "Display Battery Test Result", kEntry, 5, 0},
    {46147, "Display Battery Log", 46146, "Display battery log in a text editor", kEntry, 5, 1},
    {46410, "Display &Combined Cell Configuration", 46409,
     "Displays how MCTR objects of the TG are allocated to combined cell antenna sector sites.", kEntry, 5,
     0},
    {46155, "Display D&etected HW Information", 46154, "Display detected HW information", kEntry, 5, 1},
    {46267, "Display &Faulty RUs", 46266, "Display Faulty RUs", kEntry, 5, 1},
    {46166, "Display &Log", 46165, "Display a log from the Kolm", kEntry, 5, 0},
    {46387, "Display MCTR Configuration", 46388, "Display MCTR Configuration", kEntry, 5, 0},
    {46251, "Display &Paging Queue Status", 46250, "Display status for the Paging Channels", kEntry, 5, 0},
    {46168, "Display Kolm Software Download", 46167, "Display Kolm software download status and progress",
     kEntry, 5, 0},
    {46309, "Display Software &Information", 46308, "Display SW information for the selected object.", kEntry,
     5, 0},
    {46307, "Display &Status", 46306, "Display status for the selected object", kEntry, 5, 0},
    {46390, "Display &TRXC HW Allocation", 46389, "Display TRXC HW Allocation", kEntry, 5, 0},
    {47032, "SFP Information...", 47033, "Display SFP Information", kEntry, 5, 0},
    {46227, "&Monitor...", 46226, "Starts an Event monitor", kPlain, 0, 1},
    {46280, "&Reset", 46279, "Reset", kPlain, 0, 0},
    {46292, "&Set CDU Power Supervision...", 46291, "Set CDU power supervision state On/Off", kPlain, 0, 0},
    {46294, "Set M&easurement Reports On/Off...", 46293, "Set Measurement Report On/Off", kPlain, 0, 0},
    {47021, "Set Kolm password...", 47020, "Set Kolm password", kPlain, 0, 1},
    {46298, "Set SS&QIU On/Off...", 46297, "Set SSQIU On/Off", kPlain, 0, 0},
    {47012, "Start Battery Test On Demand", 47011, "Start the battery test on demand", kPlain, 0, 1},
    {47010, "Stop Battery Test On Demand", 47009, "Stop the battery test on demand", kPlain, 0, 1},
    {47039, "Set SU Administrative State", 47040, "Set SU Administrative State", kPlain, 0, 1},
};

const MenuRowData kConfigurationBefore[] = {
    {46027, "Create IDB", 46026, "Create IDB", kHeader, 1, 0, W::kProduction},
    {46305, "S&tandard Method ...", 46304, "Create an IDB with standard method\nCreate IDB - Standard method",
     kEntry, 1, 1, W::kProduction},
    {46178, "&Expert Method ...", 46177, "Create an IDB with expert method\nCreate IDB - Expert method",
     kEntry, 1, 1, W::kProduction},
    {46034, "&Create IDB...", 46304, "Create an IDB with standard method\nCreate IDB - Standard method",
     kPlain, 0, 1, W::kNotProduction},
    {46205, "&Install IDB", 46204, "Install the current IDB into the Kolm\nInstall", kPlain, 0, 1},
    {46244, "&Open IDB...", 46243, "Open an IDB file\nOpen IDB", kPlain, 0, 1},
    {46274, "&Read IDB", 46273, "Read the IDB from the Kolm\nRead IDB", kPlain, 0, 1},
    {46288, "&Save IDB", 46287, "Save current IDB to a file\nSave IDB", kPlain, 0, 1},
    {46282, "Save IDB &As...", 46281, "Save current IDB to a new file\nSave IDB As", kPlain, 0, 1},
    {46127, "&Define", 46127, "&Define", kSeparator, 0, 0},
};

const MenuRowData kDefine[] = {
    {46127, "&Define", 46126, "Define operations", kHeader, 4, 0},
    {46334, "Define Antenna Supervision...", 46333, "Define Antenna Supervision", kEntry, 4, 0,
     W::kStructRevAbove168},
    {46093, "Define Alarm &Inlets...", 46092, "Define parameters for all alarm inlets", kEntry, 4, 1},
    {47026, "ALD Data", 47027, "Define ALD Data", kEntry, 4, 1},
    {47022, "ALD System Setup...", 47023, "ALD System Setup", kEntry, 4, 1},
    {46066, "Define &ALNA/TMA...", 46065, "Define ALNA/TMA parameters", kEntry, 4, 0},
    {46070, "Define Battery Backup Time Test Parameters...", 46069,
     "Define battery backup time test parameters", kEntry, 4, 1},
    {46068, "Define &Battery Parameters...", 46067, "Defines parameters for Battery Control", kEntry, 4, 1},
    {47003, "Define Battery Test Parameters", 47004, "Define Battery Test Parameters", kEntry, 4, 1},
    {46382, "Define Power and Battery...", 46381, "Define Power and Battery Parameters", kEntry, 4, 1},
    {46386, "CPRI...", 46385, "Define CPRI parameters", kEntry, 4, 1},
    {46392, "MCTR...", 46391, "Define MCTR configuration", kEntry, 4, 1},
    {47037, "Define Node Group...", 47038, "Define Node Group", kEntry, 4, 1},
    {46395, "Node Parameters...", 46396, "Node Parameters", kEntry, 4, 1},
    {46400, "RU Position...", 46399, "RU Position", kEntry, 4, 1},
    {46078, "Define Feeder and ESB Dela&y...", 46077, "Define Feeder and ESB Delay", kEntry, 4, 0},
    {46404, "Define Dela&y...", 46403, "Define Delay", kNotShown, 4, 0},
    {46080, "Define Extended Capabilites...", 46079, "Define Extended Capabilites", kEntry, 4, 1},
    {46084, "Define GPS Parameters...", 46083, "Define GPS Parameters", kEntry, 4, 1},
    {46091, "Define &Hardware Info...", 46090, "Define hardware information for the selected object", kEntry,
     4, 0},
    {46074, "Define &Loss...", 46073, "Define loss for the selected object !", kEntry, 4, 0},
    {46076, "Define &Climate...", 46075, "Define Climate parameters.", kEntry, 4, 1},
    {46131, "Define Present &RUs...", 46129, "Make the RU objects present / not present\nDefine Present RUs",
     kEntry, 4, 1},
    {46133, "Define Kolm Identity...", 46132, "Define Kolm Identity", kEntry, 4, 1},
    {46116, "Define &TEI...", 46115, "Define the TEI value for the selected object", kEntry, 4, 0},
    {46118, "Define T&F Compensation...", 46117, "Define TF Compensation Value", kEntry, 4, 1},
    {46135, "Define TF Holdover Mode...", 46134, "Define TF holdover mode", kEntry, 4, 1},
    {46122, "Define T&NOM...", 46121, "Define TNOM information", kEntry, 4, 1},
    {46097, "Define &Transmission...", 46096, "Define Transmission parameters", kEntry, 4, 1},
    {46125, "Define &VSWR Limits...", 46124, "Define VSWR limits for the selected object", kEntry, 4, 0},
    {47036, "Define ECM and Efuses...", 47035, "Define ECM and Efuses", kEntry, 4, 1},
};

const MenuRowData kConfigurationAfter[] = {
    {46162, "Dis&play", 46161, "Display", kHeader, 5, 0},
    {47024, "ALD Data", 47025, "Display ALD Data", kEntry, 5, 1},
    {46149, "Display Battery Backup Time Test Parameters", 46148,
     "Display battery backup time test parameters", kEntry, 5, 1},
    {47005, "Display Battery Test Parameters", 47006, "Display Battery Test Parameters", kEntry, 5, 1},
    {46153, "&Cable List", 46152, "Display cable mounting list in a text editor", kEntry, 5, 1},
    {47000, "Hub Position", 47001, "Display Hub Position Infomation", kEntry, 5, 1},
    {46200, "Display &Information", 46199, "Display information for the selected object", kEntry, 5, 0},
    {46160, "Inventor&y List", 46159, "Display RU inventory list in a text editor", kEntry, 5, 1},
    {46327, "Display &RX/TX Antenna Mapping", 46326, "Display RX/TX antenna mapping in text editor", kEntry,
     5, 1},
    {46336, "Display RX path imbalance histogram", 46335, "Display RX path imbalance histogram", kEntry, 5,
     0},
    {46313, "Display &TEI Values", 46312, "Display TEI, RU instance and position for all CMRU and TDMRU",
     kEntry, 5, 1},
    {46315, "Display T&NOM Values", 46314, "Display TNOM values", kEntry, 5, 1},
    {46184, "&Field Configuration", 46183, "Field Configuration", kHeader, 7, 1},
    {46010, "&Attach Information...", 46009, "Attach a document to the current field config", kEntry, 7, 1},
    {46320, "Display &Information...", 46319,
     "Display information for the field configuration\nField Config. Information", kEntry, 7, 1},
    {46186, "&Open...", 46182, "Open a field configuration\nOpen Field Configuration", kEntry, 7, 1},
    {46284, "&Save...", 46283, "Save as a  field configuration\nSave Field Configuration", kEntry, 7, 1},
    {46215, "&Load Flash Card...", 46214, "Load IDB and Kolm SW on flash card", kPlain, 0, 1},
    {46303, "Si&te Specific Data", 46302, "Site Specific Data", kHeader, 6, 1},
    {46170, "Dis&play", 46169, "Display site specific data in a text editor", kEntry, 6, 1},
    {46180, "E&xport...", 46179, "Save site specific data to a file for later use", kEntry, 6, 1},
    {46198, "&Import...", 46197, "Import site specific data from a file and use it in the current IDB",
     kEntry, 6, 1},
    {46296, "Set physical position", 46295, "Set cabinet, rack, shelf or slot position", kPlain, 0, 0,
     W::kProduction},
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
