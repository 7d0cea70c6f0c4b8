// The constants that the main program and the libraries share: the settings' key paths and value
// names, the progress texts of the long IDB functions, the hub positions with their numbers, the
// fault-record marker and the markers of the wizard description files. Every reader and writer of a
// setting names it through this one header, so both always use the same text. The defaults belong to
// the reading call.
#pragma once

#include <cstdint>

namespace velk::constants
{

// ---- Settings keys below the current user's software key ----
inline constexpr char kVelkWindowsKey[] = "SOFTWARE\\Halvex AB\\Velk Windows";
inline constexpr char kVelkTracesKey[] = "SOFTWARE\\Halvex AB\\Velk Traces";
inline constexpr char kPcmKey[] = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\PCM";
inline constexpr char kSerialKey[] = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";
inline constexpr char kTcpIpKey[] = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\TCPIP";

// Values of kVelkWindowsKey: the main window's place and the view bar's and object tree's widths.
inline constexpr char kVelkMaximized[] = "Velk Maximized";
inline constexpr char kVelkWidth[] = "Velk Width";
inline constexpr char kVelkHeight[] = "Velk Height";
inline constexpr char kViewWindowWidth[] = "View Window Width";
inline constexpr char kObjectTreeWidth[] = "Object Tree Width";
// The radio-unit model text that stands for a radio-group unit's name in IDBs before revision 35:0
// (eight characters: four capitals, a blank, two digits, a blank). Unset, such names show unchanged.
inline constexpr char kRadioUnitModelPrefix[] = "Radio Unit Model Prefix";
// The radio-group model (its unit-text fragment, "VAV" with a blank and two digits) whose cables to an
// external radio unit hide that unit's own cables on the newer radio pages. Unset, none hides them.
inline constexpr char kRadioGroupMarkModel[] = "Radio Group Mark Model";
// Three model names, comma-separated (two radio-group models, then the single radio unit's model, each a
// family word, a blank and two digits): on a station without radio groups, feeder ends named by either
// group model are named by the third. Unset, feeder ends keep their names.
inline constexpr char kFeederModelList[] = "Feeder Unit Model List";
// The word the station puts in the names of the radio units that belong to radio groups.
inline constexpr char kRadioGroupTypeWord[] = "VAV";
// The radio families' bare words; a family named two ways across the station's texts has both.
inline constexpr const char* kRadioFamilyWords[] = {"RUS", "DADI", "Tesk", "Ovra", kRadioGroupTypeWord};
// Values of kVelkTracesKey.
inline constexpr char kTracesEnabled[] = "Traces enabled";
inline constexpr char kVelkTracesEnabled[] = "Velk Traces enabled";
inline constexpr char kTracesType[] = "Traces type";
// Value of kPcmKey: the PCM link is in use.
inline constexpr char kPcmActive[] = "Active";
// Values of kSerialKey, numbers.
inline constexpr char kComPort[] = "COM Port";
inline constexpr char kIncreasedTransmissionSpeed[] = "Increased transmission speed";
// The device of port n, a string of kSerialKey: the name formatted with n ("COM1 Device").
inline constexpr char kComDeviceFormat[] = "COM%lu Device";
// Its device without that setting, formatted with n - 1: the machine's own ports.
inline constexpr char kComDeviceDefaultFormat[] = "/dev/ttyS%lu";
// Value of kTcpIpKey, read by the TCP/IP link.
inline constexpr char kTrafficCount[] = "Traffic Count";

// ---- Keys below the product's base path, and their values ----
inline constexpr char kFileKey[] = "File";
inline constexpr char kConfigKey[] = "Config";
inline constexpr char kExpertConfigKey[] = "Expert Config";

inline constexpr char kFieldTechDirectory[] = "Field Tech Directory";
inline constexpr char kConnectionParameterPath[] = "Connection Parameter Path";
inline constexpr char kProductionMode[] = "Production Mode";
inline constexpr char kFlashCardDrive[] = "Flash Card Drive";
inline constexpr char kLastSelectedDirectory[] = "Last selected directory";
inline constexpr char kDefaultTrxPowerLevel[] = "Default TRX Power Level";

// The previous choices of the Create-IDB dialogs, under kConfigKey (standard method) and
// kExpertConfigKey (expert method).
inline constexpr const char* kCreateIdbValueNames[] = {
    "Antenna System Device",
    "Cabinet",
    "Cable Length",
    "Cascading",
    "CDU Type",
    "Climate System",
    "Cross Cable",
    "DBB",
    "Duplexer",
    "Frequency",
    "Master cabinet type",
    "MCTR num TRX",
    "MCTR power",
    "MCTR system",
    "MCTR TRX",
    "Mixed mode",
    "Mixed mode in MCTR A",
    "Mixed mode in MCTR B",
    "Mixed mode in MCTR C",
    "Mixed mode in MCTR D",
    "No of antenna sectors",
    "No of antenna systems",
    "No of antennas",
    "No of cabinets",
    "No of MCTR",
    "num of TX in RE",
    "num TRX in MCTR A",
    "num TRX in MCTR B",
    "num TRX in MCTR C",
    "num TRX in MCTR D",
    "num TRX in RE",
    "Parent ID",
    "PDUWithECM",
    "Power System",
    "Radio Unit Type",
    "RBB CPRI",
    "RBB RX",
    "RBB TX",
    "RBB variation",
    "RE port",
    "RE Type",
    "Re Instance ID",
    "Ring",
    "RUS Antenna System Voltage",
    "RX Antenna Sharing",
    "RX Diversity",
    "SCC",
    "SCC Info",
    "Shared RUS Type",
    "Splitter",
    "Qorv type",
    "Term RE",
    "TMA",
    "TRX",
    "TX Combining",
    "Transmission type",
};

// ---- Progress texts of the IDB functions ----
inline constexpr char kReadingIdb[] = "Reading IDB...";
inline constexpr char kReceivingIdbData[] = "Receiving IDB Data...";
inline constexpr char kInstallingIdb[] = "Installing IDB...";
inline constexpr char kSendingIdbData[] = "Sending IDB Data...";
inline constexpr char kResettingAndReconnecting[] = "Resetting & reconnecting...";
inline constexpr char kOpeningIdb[] = "Opening IDB...";
inline constexpr char kSavingIdb[] = "Saving IDB...";
inline constexpr char kSavingSiteSpecificData[] = "Saving site specific data...";

// The marker of a fault record among the station's fault records.
inline constexpr char kFaultRecordMarker[] = "O4";

// The markers of a wizard description file, and the text when no wizard is found.
inline constexpr char kWizardNameMarker[] = "<WizardName>";
inline constexpr char kFileNameMarker[] = "<FileName>";
inline constexpr char kDescriptionMarker[] = "<Description>";
inline constexpr char kNoWizardsInstalled[] = "No wizards installed.";

// ---- Hub positions and their numbers, as the hub-position dialog lists them ----
struct HubPositionRow
{
    std::int32_t number;
    std::int32_t code;
    const char* name;
};
inline constexpr HubPositionRow kHubPositions[] = {
    {0, 252, "A1"},    {1, 250, "A2"},    {2, 248, "A3"},    {3, 246, "A4"},    {4, 244, "A5"},
    {5, 242, "A6"},    {6, 240, "A7"},    {7, 0, "A8"},      {8, 251, "B1"},    {9, 249, "B2"},
    {10, 247, "B3"},   {11, 245, "B4"},   {12, 243, "B5"},   {13, 225, "B6"},   {14, 239, "B7"},
    {15, 0, "B8"},     {16, 254, "Ain"},  {17, 253, "Bin"},  {18, 252, "EC A"}, {19, 250, "EC B"},
    {20, 240, "EC C"}, {21, 244, "EC D"}, {22, 248, "EC E"}, {23, 252, "EC X"}, {24, 250, "EC Y"},
    {25, 240, "EC Z"}, {99, 0, "N/A"},
};

struct NumberRow
{
    std::int32_t number;
    const char* text;
};
inline constexpr NumberRow kHubNumbers[] = {
    {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"},
};

} // namespace velk::constants
