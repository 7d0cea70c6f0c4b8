#include "velk/operation/automation_request.h"

#include "velk/operation/idb/create_idb_operations.h"
#include "velk/resources/command_ids.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

using namespace velk::resources;

namespace
{

using automation::BlockField;
using automation::BusValue;
using automation::FieldType;
using automation::RequestBlock;
using K = automation::RequestBlockKind;

// The automation operation table. The wizard steps come first, in the order the wizard dialog lists
// them; then every other command the automation interface runs, by command id.
const AutomationOperation kOperations[] = {
    {"Create IDB", ID_CREATE_IDB, true},
    {"Define Alarm Inlets", ID_DEFINE_ALARM_INLETS, true},
    {"Define ALNA/TMA", ID_DEFINE_ALNA_TMA, true},
    {"Define Delay", ID_DEFINE_FEEDER_AND_ESB_DELAY, true},
    {"Define Hardware Info", ID_DEFINE_HARDWARE_INFO, true},
    {"Define Loss", ID_DEFINE_LOSS, true},
    {"Define Transmission", ID_DEFINE_TRANSMISSION, true},
    {"Define TEI", ID_DEFINE_TEI, true},
    {"Define TF Compensation", ID_DEFINE_TF_COMPENSATION, true},
    {"Define Power and Battery parameters", ID_DEFINE_POWER_AND_BATTERY, true},
    {"Define CPRI parameters", ID_DEFINE_CPRI, true},
    {"Define MCTR configuration", ID_DEFINE_MCTR, true},
    {"Define Node parameters", ID_DEFINE_NODE_PARAMETERS, true},
    {"Define RU Position", ID_DEFINE_RU_POSITION, true},
    {"Define Battery Test Parameters", ID_DEFINE_BATTERY_TEST_PARAMETERS, true},
    {"AttachFieldConfig", ID_FIELD_CONFIG_ATTACH_INFORMATION, false},
    {"ChangeLocalRemoteState", ID_CHANGE_LOCAL_REMOTE_STATE, false},
    {"CheckIDB", ID_CHECK_IDB, false},
    {"ConnectVelk", ID_CONNECT, false},
    {"CreateZip", ID_CREATE_ZIP, false},
    {"DefineBatteryParameters", ID_DEFINE_BATTERY_PARAMETERS, false},
    {"DefineBatteryBackupTimeTestParameters", ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS, false},
    {"DefineClimate", ID_DEFINE_CLIMATE, false},
    {"DefineGPSParameters", ID_DEFINE_GPS_PARAMETERS, false},
    {"DefineTNOM", ID_DEFINE_TNOM, false},
    {"DefineVSWR_Limits", ID_DEFINE_VSWR_LIMITS, false},
    {"DefinePresentRUs", ID_DEFINE_PRESENT_RUS, false},
    {"DefineKolm_Identity", ID_DEFINE_KOLM_IDENTITY, false},
    {"DefineTF_HoldoverMode", ID_DEFINE_TF_HOLDOVER_MODE, false},
    {"DisplayLog", ID_DISPLAY_LOG, false},
    {"Quil_Wizard", ID_QUIL_WIZARD, false},
    {"OpenFieldConfig", ID_FIELD_CONFIG_OPEN, false},
    {"GetInfo", ID_GET_INFO, false},
    {"ImportSiteSpecificData", ID_SITE_DATA_IMPORT, false},
    {"DisplayInformation", ID_DISPLAY_INFORMATION, false},
    {"Monitor", ID_UNIT_MONITOR, false},
    {"OpenIDB", ID_OPEN_IDB, false},
    {"Reset", ID_RESET, false},
    {"SaveFieldConfig", ID_FIELD_CONFIG_SAVE, false},
    {"SaveIDB", ID_SAVE_IDB, false},
    {"SetMeasurmentReport", ID_SET_MEASUREMENT_REPORTS_ON_OFF, false},
    {"SetSSQIU", ID_SET_SSQIU_ON_OFF, false},
    {"Unzip", ID_UNZIP, false},
    {"DefineAntennaSupervision", ID_DEFINE_ANTENNA_SUPERVISION, false},
    {"DisplayRXPathImbalanceHistogram", ID_DISPLAY_RX_PATH_IMBALANCE_HISTOGRAM, false},
    {"CheckBatteryBackupTime", ID_CHECK_BATTERY, false},
    {"DisplayPostMortemLog", ID_DISPLAY_POST_MORTEM_LOG, false},
    {"Display List Load Module Containers Log", ID_DISPLAY_LOAD_MODULE_CONTAINERS_LOG, false},
    {"DisplayREAdditionalLog", ID_DISPLAY_RE_ADDITIONAL_LOG, false},
    {"DefineALDSystemSetup", ID_DEFINE_ALD_SYSTEM_SETUP, false},
    {"DisplayALDData", ID_DISPLAY_ALD_DATA, false},
    {"DefineALDData", ID_DEFINE_ALD_DATA, false},
    {"DefineECMandEfuses", ID_DEFINE_ECM_AND_EFUSES, false},
    {"DefineMSMMCPRIBaseSynch", ID_DEFINE_NODE_GROUP, false},
    {"Display Battery Log", ID_DISPLAY_BATTERY_LOG, false},
    {"ReadIDB", ID_READ_IDB, false},
};

// ---- Putting a checked value into its member ----

template <class> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*>
{
    using Class = C;
};

template <class T>
requires std::is_arithmetic_v<T>
void Assign(T& out, const BusValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        out = static_cast<T>(*number);
    else
        out = static_cast<T>(std::get<double>(value));
}

void Assign(CString& out, const BusValue& value)
{
    out = CString(std::get<std::string>(value).c_str());
}

// A fixed text: the checked text (shorter than the field), zero-terminated.
template <std::size_t N> void Assign(char (&out)[N], const BusValue& value)
{
    const std::string& text = std::get<std::string>(value);
    std::memset(out, 0, N);
    std::memcpy(out, text.data(), std::min(text.size(), N - 1));
}

template <class T, class List> void CopyList(T* out, std::size_t size, const List& list)
{
    for (std::size_t i = 0; i < list.size() && i < size; ++i)
        out[i] = static_cast<T>(list[i]);
}

// A fixed list, or rows filled row after row.
template <class T, std::size_t N>
requires std::is_arithmetic_v<T>
void Assign(T (&out)[N], const BusValue& value)
{
    if (const auto* ints = std::get_if<std::vector<std::int32_t>>(&value))
        CopyList(out, N, *ints);
    else
        CopyList(out, N, std::get<std::vector<double>>(value));
}
template <class T, std::size_t R, std::size_t C>
requires std::is_arithmetic_v<T>
void Assign(T (&out)[R][C], const BusValue& value)
{
    CopyList(&out[0][0], R * C, std::get<std::vector<std::int32_t>>(value));
}

template <std::size_t R, std::size_t C> void Assign(char (&out)[R][C], const BusValue& value)
{
    const auto& texts = std::get<std::vector<std::string>>(value);
    for (std::size_t i = 0; i < R; ++i)
        Assign(out[i], BusValue(i < texts.size() ? texts[i] : std::string()));
}

// The ESB list's entries from the pairs {TG instance, delay}.
template <std::size_t N> void Assign(VelkDefineESB_DelayRun::Entry (&out)[N], const BusValue& value)
{
    const auto& list = std::get<std::vector<std::int32_t>>(value);
    for (std::size_t i = 0; i + 1 < list.size() && i / 2 < N; i += 2)
        out[i / 2] = {static_cast<WORD>(list[i]), static_cast<WORD>(list[i + 1])};
}

template <auto Member> void Put(std::any& block, const BusValue& value)
{
    using Block = typename MemberOf<decltype(Member)>::Class;
    Assign(std::any_cast<Block&>(block).*Member, value);
}
// A member of a record inside the block.
template <auto Record, auto Member> void PutIn(std::any& block, const BusValue& value)
{
    using Block = typename MemberOf<decltype(Record)>::Class;
    Assign((std::any_cast<Block&>(block).*Record).*Member, value);
}

// The number of elements of an array member.
template <auto Member> constexpr int Extent()
{
    using Block = typename MemberOf<decltype(Member)>::Class;
    return static_cast<int>(std::extent_v<std::remove_reference_t<decltype(std::declval<Block&>().*Member)>>);
}

template <class Block> std::any Make()
{
    return Block{};
}

template <auto Member>
constexpr BlockField Field(const char* name, FieldType type, int bound = 0, int textBound = 0)
{
    return {name, type, bound, &Put<Member>, textBound};
}

// ---- The blocks ----

// The sizes the blocks give their fields: a path or file name, a plain text, the 64-byte SCC text
// with its terminator.
constexpr int kPath = 260;
constexpr int kText = 256;
constexpr int kSccText = 63;

constexpr BlockField kHeader[] = {
    {"operation index", FieldType::kInt, 0},
    {"object name", FieldType::kText, kPath},
    {"object instance", FieldType::kInt, 0},
    {"run style", FieldType::kInt, 0},
};

using F = FieldType;
using Connect = VelkConnectRun;
using Link = RVELKIP_Connection;

constexpr BlockField kFileFields[] = {Field<&VelkFileRun::fileName>("file name", F::kText, kPath)};

constexpr BlockField kFieldConfigFields[] = {
    Field<&VelkFieldConfigRun::folder>("folder", F::kText, kPath),
    Field<&VelkFieldConfigRun::name>("name", F::kText, kText),
    Field<&VelkFieldConfigRun::notes>("notes", F::kText, kText),
};

// The connection record's texts in its order, after TEI and timeslot.
constexpr BlockField kConnectFields[] = {
    Field<&Connect::tei>("TEI", F::kText, kText),
    Field<&Connect::timeslot>("timeslot", F::kText, kText),
    {"connection name", F::kText, kText, &PutIn<&Connect::connection, &Link::connectionName>},
    {"description", F::kText, kText, &PutIn<&Connect::connection, &Link::description>},
    {"BSC address", F::kText, kText, &PutIn<&Connect::connection, &Link::bscAddress>},
    {"DREL address", F::kText, kText, &PutIn<&Connect::connection, &Link::drelAddress>},
    {"BSC port", F::kText, kText, &PutIn<&Connect::connection, &Link::bscPort>},
    {"DREL SSH port", F::kText, kText, &PutIn<&Connect::connection, &Link::drelSshPort>},
    {"BSC password", F::kText, kText, &PutIn<&Connect::connection, &Link::bscPassword>},
    {"DREL password", F::kText, kText, &PutIn<&Connect::connection, &Link::drelPassword>},
    {"BSC MO index", F::kText, kText, &PutIn<&Connect::connection, &Link::bscMOIndex>},
    {"DREL user name", F::kText, kText, &PutIn<&Connect::connection, &Link::drelUserName>},
};

// The per-sector rows come as one list of three sectors by four antenna systems, sector first.
constexpr int kCabinets = 6;
constexpr int kSectors = 3;
constexpr int kSystems = 4;
constexpr int kRow = kSectors * kSystems;
using Create = VelkCreateIDBRun;
constexpr BlockField kCreateIDBFields[] = {
    Field<&Create::TransmissionInterface>("TransmissionInterface", F::kInt),
    Field<&Create::Qorv_Equipment>("Qorv_Equipment", F::kInt),
    Field<&Create::MasterCabinetType>("MasterCabinetType", F::kInt),
    Field<&Create::NoOfCabinets>("NoOfCabinets", F::kCount, kCabinets),
    Field<&Create::CabinetType>("CabinetType", F::kInts, kCabinets),
    Field<&Create::PowerSystem>("PowerSystem", F::kInts, kCabinets),
    Field<&Create::ClimateSystem>("ClimateSystem", F::kInts, kCabinets),
    Field<&Create::InterCabinetCableLength>("InterCabinetCableLength", F::kInts, kCabinets),
    Field<&Create::NoOfAntennaSectors>("NoOfAntennaSectors", F::kCount, kSectors),
    Field<&Create::NoOfAntennaSystems>("NoOfAntennaSystems", F::kInts, kSectors),
    Field<&Create::Frequency>("Frequency", F::kInts, kRow),
    Field<&Create::CDUType>("CDUType", F::kInts, kRow),
    Field<&Create::Duplexer>("Duplexer", F::kInts, kRow),
    Field<&Create::TMA>("TMA", F::kInts, kRow),
    Field<&Create::CombinerType>("CombinerType", F::kInts, kRow),
    Field<&Create::RXAntennaSharing>("RXAntennaSharing", F::kInts, kRow),
    Field<&Create::RXDiversity>("RXDiversity", F::kInts, kRow),
    Field<&Create::ActiveAntennaType>("ActiveAntennaType", F::kInts, kRow),
    Field<&Create::SplitterType>("SplitterType", F::kInts, kRow),
    Field<&Create::SccStr>("SccStr", F::kText, kSccText),
};
static_assert(sizeof(Create::SccStr) == kSccText + 1);
static_assert(sizeof(Create::Frequency) == kRow * sizeof(int));

// The import's category flags in its block's order, then the file.
template <int Flag> void PutFlag(std::any& block, const BusValue& value)
{
    Assign(std::any_cast<VelkSiteSpecDataImportRun&>(block).flags[Flag], value);
}
constexpr BlockField kSiteSpecDataImportFields[] = {
    {"ActivationDeactivation", F::kInt, 0, &PutFlag<0>},
    {"VSWR", F::kInt, 0, &PutFlag<1>},
    {"ExternalAlarms", F::kInt, 0, &PutFlag<2>},
    {"ARAE", F::kInt, 0, &PutFlag<3>},
    {"TNOM", F::kInt, 0, &PutFlag<4>},
    {"Loss", F::kInt, 0, &PutFlag<5>},
    {"PassiveRU_HW", F::kInt, 0, &PutFlag<6>},
    {"Transmission", F::kInt, 0, &PutFlag<7>},
    {"ALNA_TMA", F::kInt, 0, &PutFlag<8>},
    {"All", F::kInt, 0, &PutFlag<9>},
    {"Delay", F::kInt, 0, &PutFlag<10>},
    {"TF_Compensation", F::kInt, 0, &PutFlag<11>},
    {"ClimateControl", F::kInt, 0, &PutFlag<12>},
    {"SystemVoltage", F::kInt, 0, &PutFlag<13>},
    {"BatteryParameters", F::kInt, 0, &PutFlag<14>},
    {"GPS", F::kInt, 0, &PutFlag<15>},
    {"TF_Holdover", F::kInt, 0, &PutFlag<16>},
    {"Identity", F::kInt, 0, &PutFlag<17>},
    {"AntennaSupervision", F::kInt, 0, &PutFlag<18>},
    {"PowerAndBattery", F::kInt, 0, &PutFlag<19>},
    {"ESB_DelayList", F::kInt, 0, &PutFlag<20>},
    {"BatteryTest", F::kInt, 0, &PutFlag<21>},
    Field<&VelkSiteSpecDataImportRun::fileName>("FileName", F::kText,
                                                VelkSiteSpecDataImportRun::kMaxFileName),
};
static_assert(std::size(kSiteSpecDataImportFields) == VelkSiteSpecDataImportRun::kFlags + 1);

// The define dialogs' blocks, each in its fields' order with their types.
using BackupTest = VelkDefineBatteryBackupTimeTestParameters_Run;
constexpr BlockField kBackupTimeTestFields[] = {
    Field<&BackupTest::testEnabled>("TestEnabled", F::kByte),
    Field<&BackupTest::performTestEveryDay>("PerformTestEveryDay", F::kUShort),
    Field<&BackupTest::stopTestAtVoltage>("StopTestAtVoltage", F::kDouble),
    Field<&BackupTest::performTestFirstDate>("PerformTestFirstDate", F::kText, kText),
    Field<&BackupTest::performTestFirstTime>("PerformTestFirstTime", F::kText, kText),
    Field<&BackupTest::expectedBackupTime1>("ExpectedBackupTime1", F::kText, kText),
    Field<&BackupTest::expectedBackupTime2>("ExpectedBackupTime2", F::kText, kText),
};

constexpr int kPorts = VelkDefineCPRI_Run::kPorts;
constexpr BlockField kCPRIFields[] = {
    Field<&VelkDefineCPRI_Run::lineSpeed>("LineSpeed", F::kInts, kPorts),
    Field<&VelkDefineCPRI_Run::interfacePortType>("InterfacePortType", F::kInts, kPorts),
    Field<&VelkDefineCPRI_Run::linkMode>("LinkMode", F::kInts, kPorts),
};

constexpr BlockField kClimateFields[] = {
    Field<&VelkDefineClimate_Run::climateName>("ClimateName", F::kText, kText),
};

constexpr BlockField kDelayFields[] = {Field<&VelkDefineDelayRun::delay>("Delay", F::kUInt)};

constexpr BlockField kESB_DelayFields[] = {
    Field<&VelkDefineESB_DelayRun::entries>("Entries", F::kPairs, VelkDefineESB_DelayRun::kEntries),
    Field<&VelkDefineESB_DelayRun::inUse>("NoOfEntries", F::kInt),
};

constexpr BlockField kGPSFields[] = {
    Field<&VelkDefineGPS_Run::present>("GPSpresent", F::kInt),
    Field<&VelkDefineGPS_Run::rxDelay>("GPSRXdelay", F::kInt),
    Field<&VelkDefineGPS_Run::rxDxuDelay>("GPSRXDXUdelay", F::kInt),
};

using Node = VelkDefineNodeParameters_Run;
constexpr BlockField kNodeFields[] = {
    Field<&Node::supportSystemControl>("SupportSystemControl", F::kShort),
    Field<&Node::hubPositionGSM_Node>("HubPositionGSM_Node", F::kInt),
    Field<&Node::logicalName>("LogicalName", F::kText, sizeof(Node::logicalName) - 1),
    Field<&Node::noOfExternalNodes>("NoOfExternalNodes", F::kInt),
    Field<&Node::hubPositionExtNode>("HubPositionExtNode", F::kInts, Extent<&Node::hubPositionExtNode>()),
};

using PCM = VelkDefinePCM_Run;
constexpr BlockField kPCMFields[] = {
    Field<&PCM::interfaceType>("Interface", F::kInt),
    Field<&PCM::qorv>("Qorv_Equipment", F::kInt),
    Field<&PCM::topology>("NetworkTopology", F::kInt),
    Field<&PCM::crc4>("CRC4", F::kInt),
    Field<&PCM::spareBits>("SpareBits", F::kText, sizeof(PCM::spareBits) - 1),
    Field<&PCM::receiverSensitivity>("ReceiverSensitivity", F::kInts, Extent<&PCM::receiverSensitivity>()),
    Field<&PCM::lbo>("LBO", F::kInts, Extent<&PCM::lbo>()),
    Field<&PCM::fdlUse>("FDL_Use", F::kInt),
    Field<&PCM::sync>("SyncPCM", F::kShorts, Extent<&PCM::sync>()),
};

constexpr BlockField kTEIFields[] = {Field<&VelkDefineTEI_Run::tei>("TEIValue", F::kByte)};

using TF = VelkDefineTF_CompensationRun;
constexpr BlockField kTF_CompensationFields[] = {
    Field<&TF::masterKolm>("MasterKolm", F::kInt),
    Field<&TF::combiner>("Combiner", F::kInt),
    Field<&TF::tma>("TMA", F::kInt),
    Field<&TF::feederDelay>("FeederDelay", F::kInt),
    Field<&TF::masterDelay>("MasterTransmitterChainDelay", F::kInt),
    Field<&TF::tfCompensation>("CurrentTFCompensation", F::kInt),
};

constexpr BlockField kTF_HoldoverModeFields[] = {
    Field<&VelkDefineTF_HoldoverModeRun::mode>("TF_HoldoverMode", F::kInt),
};

constexpr BlockField kTNOMFields[] = {
    Field<&VelkDefineTNOM_Run::use>("TNOM_Use", F::kShort),
    Field<&VelkDefineTNOM_Run::timeslot>("TNOM_Timeslot", F::kByte),
    Field<&VelkDefineTNOM_Run::nodeId>("TNOM_NodeId", F::kUInt),
};

using BatteryTest = VelkDefineBatteryTestParameters_Run;
constexpr BlockField kBatteryTestFields[] = {
    Field<&BatteryTest::minimumBackupTime>("MinimumBackupTime", F::kInt),
    Field<&BatteryTest::minimumStateOfHealth>("MinimumStateOfHealth", F::kInt),
    Field<&BatteryTest::testMode>("TestMode", F::kInt),
    Field<&BatteryTest::testStartDay>("TestStartDay", F::kInt),
    Field<&BatteryTest::testStartMonth>("TestStartMonth", F::kInts, BatteryTest::kMonths),
    Field<&BatteryTest::testStartTime>("TestStartTime", F::kText, kText),
};

using Battery = VelkBatteryParametersRun;
constexpr int kSlots = Battery::kSlots;
constexpr int kDateText = sizeof(Battery::inServiceDate[0]) - 1;
constexpr BlockField kBatteryFields[] = {
    Field<&Battery::cabinetCount>("CabinetCount", F::kInt),
    Field<&Battery::disconnectLevelPrioritized>("DisconnectLevelPrioritized", F::kDoubles, kSlots),
    Field<&Battery::disconnectLevelMain>("DisconnectLevelMain", F::kDoubles, kSlots),
    Field<&Battery::reconnectLevel>("ReconnectLevel", F::kDoubles, kSlots),
    Field<&Battery::alarmRaiseLimit>("AlarmRaiseLimit", F::kInts, kSlots),
    Field<&Battery::chargingMode>("ChargingMode", F::kInts, kSlots),
    Field<&Battery::boostChargeTimeBoostTime>("BoostChargeTimeBoostTime", F::kInts, kSlots),
    Field<&Battery::boostChargeTimeBoostEvent>("BoostChargeTimeBoostEvent", F::kInts, kSlots),
    Field<&Battery::daysBetweenBoostCharging>("DaysBetweenBoostCharging", F::kInts, kSlots),
    Field<&Battery::performFirstBoostCharging>("PerformFirstBoostCharging", F::kTexts, kSlots, kDateText),
    Field<&Battery::inServiceDate>("InServiceDate", F::kTexts, kSlots, kDateText),
    Field<&Battery::systemVoltage>("SystemVoltage", F::kDoubles, kSlots),
};

constexpr BlockField kLossFields[] = {Field<&VelkDefineLossRun::loss>("Loss", F::kDouble)};

constexpr BlockField kVSWR_LimitsFields[] = {
    Field<&VelkDefineVSWR_LimitsRun::class1>("VSWR_Class1", F::kInt),
    Field<&VelkDefineVSWR_LimitsRun::class2>("VSWR_Class2", F::kInt),
    Field<&VelkDefineVSWR_LimitsRun::supervision>("VSWR_Supervision", F::kInt),
};

using TMA = VelkDefineTMA_Run;
constexpr BlockField kTMA_Fields[] = {
    Field<&TMA::tmaType>("TMA_Type", F::kInt),
    Field<&TMA::rxDelay>("RX_Delay", F::kUInt),
    Field<&TMA::txDelay>("TX_Delay", F::kUInt),
    Field<&TMA::gain>("Gain", F::kDouble),
    Field<&TMA::lowFrequency>("LowFrequency", F::kDouble),
    Field<&TMA::highFrequency>("HighFrequency", F::kDouble),
    Field<&TMA::lowLimit>("LowLimit", F::kInt),
    Field<&TMA::highLimit>("HighLimit", F::kInt),
};

constexpr RequestBlock kBlocks[] = {
    {K::kNone, "", {}},
    {K::kFile, "File", kFileFields, &Make<VelkFileRun>},
    {K::kFieldConfig, "FieldConfig", kFieldConfigFields, &Make<VelkFieldConfigRun>},
    {K::kConnect, "Connect", kConnectFields, &Make<VelkConnectRun>},
    {K::kCreateIDB, "CreateIDB", kCreateIDBFields, &Make<VelkCreateIDBRun>},
    {K::kSiteSpecDataImport, "SiteSpecDataImport", kSiteSpecDataImportFields,
     &Make<VelkSiteSpecDataImportRun>},
    {K::kDefineBatteryBackupTimeTest, "DefineBatteryBackupTimeTestParameters", kBackupTimeTestFields,
     &Make<BackupTest>},
    {K::kDefineCPRI, "DefineCPRI_Parameters", kCPRIFields, &Make<VelkDefineCPRI_Run>},
    {K::kDefineClimate, "DefineClimate", kClimateFields, &Make<VelkDefineClimate_Run>},
    {K::kDefineDelay, "DefineDelay", kDelayFields, &Make<VelkDefineDelayRun>},
    {K::kDefineESB_Delay, "DefineESB_Delay", kESB_DelayFields, &Make<VelkDefineESB_DelayRun>},
    {K::kDefineGPS, "DefineGPSParameters", kGPSFields, &Make<VelkDefineGPS_Run>},
    {K::kDefineNodeParameters, "DefineNodeParameters", kNodeFields, &Make<Node>},
    {K::kDefinePCM, "DefinePCM", kPCMFields, &Make<PCM>},
    {K::kDefineTEI, "DefineTEI", kTEIFields, &Make<VelkDefineTEI_Run>},
    {K::kDefineTF_Compensation, "DefineTFCompensation", kTF_CompensationFields, &Make<TF>},
    {K::kDefineTF_HoldoverMode, "DefineTF_HoldoverMode", kTF_HoldoverModeFields,
     &Make<VelkDefineTF_HoldoverModeRun>},
    {K::kDefineTNOM, "DefineTNOM", kTNOMFields, &Make<VelkDefineTNOM_Run>},
    {K::kDefineBatteryTestParameters, "DefineBatteryTestParameters", kBatteryTestFields, &Make<BatteryTest>},
    {K::kBatteryParameters, "BatteryParameters", kBatteryFields, &Make<Battery>},
    {K::kDefineLoss, "DefineLoss", kLossFields, &Make<VelkDefineLossRun>},
    {K::kDefineVSWR_Limits, "DefineVSWR_Limits", kVSWR_LimitsFields, &Make<VelkDefineVSWR_LimitsRun>},
    {K::kDefineTMA, "DefineTMA", kTMA_Fields, &Make<TMA>},
};

// The commands that take a block; every other one takes the header alone. A command with two rows
// takes either block (the delay of a feeder, or the ESB delay list).
struct CommandBlock
{
    UINT commandId;
    K kind;
};
constexpr CommandBlock kCommandBlocks[] = {
    {ID_FIELD_CONFIG_ATTACH_INFORMATION, K::kFile},
    {ID_CREATE_IDB, K::kCreateIDB},
    {ID_CONNECT, K::kConnect},
    {ID_CREATE_ZIP, K::kZip},
    {ID_QUIL_WIZARD, K::kQuilWizard},
    {ID_FIELD_CONFIG_OPEN, K::kFieldConfig},
    {ID_GET_INFO, K::kInfo},
    {ID_OPEN_IDB, K::kFile},
    {ID_FIELD_CONFIG_SAVE, K::kFieldConfig},
    {ID_SAVE_IDB, K::kFile},
    {ID_UNZIP, K::kUnzip},
    {ID_SITE_DATA_IMPORT, K::kSiteSpecDataImport},
    {ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS, K::kDefineBatteryBackupTimeTest},
    {ID_DEFINE_CPRI, K::kDefineCPRI},
    {ID_DEFINE_CLIMATE, K::kDefineClimate},
    {ID_DEFINE_FEEDER_AND_ESB_DELAY, K::kDefineDelay},
    {ID_DEFINE_FEEDER_AND_ESB_DELAY, K::kDefineESB_Delay},
    {ID_DEFINE_GPS_PARAMETERS, K::kDefineGPS},
    {ID_DEFINE_NODE_PARAMETERS, K::kDefineNodeParameters},
    {ID_DEFINE_TRANSMISSION, K::kDefinePCM},
    {ID_DEFINE_TEI, K::kDefineTEI},
    {ID_DEFINE_TF_COMPENSATION, K::kDefineTF_Compensation},
    {ID_DEFINE_TF_HOLDOVER_MODE, K::kDefineTF_HoldoverMode},
    {ID_DEFINE_TNOM, K::kDefineTNOM},
    {ID_DEFINE_BATTERY_TEST_PARAMETERS, K::kDefineBatteryTestParameters},
    {ID_DEFINE_BATTERY_PARAMETERS, K::kBatteryParameters},
    {ID_DEFINE_LOSS, K::kDefineLoss},
    {ID_DEFINE_VSWR_LIMITS, K::kDefineVSWR_Limits},
    {ID_DEFINE_ALNA_TMA, K::kDefineTMA},
};

bool TakesBlock(UINT commandId, K kind)
{
    bool any = false;
    for (const CommandBlock& row : kCommandBlocks)
        if (row.commandId == commandId)
        {
            if (row.kind == kind)
                return true;
            any = true;
        }
    return !any && kind == K::kNone;
}

const char* KindName(K kind)
{
    switch (kind)
    {
    case K::kZip:
        return "VelkZipOperation";
    case K::kUnzip:
        return "VelkUnzipOperation";
    case K::kQuilWizard:
        return "Quil_Wizard";
    case K::kInfo:
        return "VelkGetInformation";
    default:
        break;
    }
    const RequestBlock* block = automation::FindRequestBlock(kind);
    return block != nullptr && block->name[0] != '\0' ? block->name : "no";
}

const char* TypeName(FieldType type)
{
    switch (type)
    {
    case F::kText:
        return "a text";
    case F::kDouble:
        return "a number";
    case F::kInts:
    case F::kShorts:
        return "a list of integers";
    case F::kDoubles:
        return "a list of numbers";
    case F::kTexts:
        return "a list of texts";
    case F::kPairs:
        return "a list of pairs";
    default:
        return "an integer";
    }
}

bool Matches(FieldType type, const BusValue& value)
{
    switch (type)
    {
    case F::kText:
        return std::holds_alternative<std::string>(value);
    case F::kDouble:
        return std::holds_alternative<double>(value);
    case F::kInts:
    case F::kShorts:
    case F::kPairs:
        return std::holds_alternative<std::vector<std::int32_t>>(value);
    case F::kDoubles:
        return std::holds_alternative<std::vector<double>>(value);
    case F::kTexts:
        return std::holds_alternative<std::vector<std::string>>(value);
    default:
        return std::holds_alternative<std::int64_t>(value);
    }
}

// The range of an integer field's values (of a list's for the lists of integers).
struct Range
{
    std::int64_t low;
    std::int64_t high;
};
Range RangeOf(const BlockField& field)
{
    switch (field.type)
    {
    case F::kByte:
        return {0, 0xFF};
    case F::kShort:
    case F::kShorts:
        return {-0x8000, 0x7FFF};
    case F::kUShort:
    case F::kPairs:
        return {0, 0xFFFF};
    case F::kUInt:
        return {0, 0xFFFFFFFFLL};
    case F::kCount:
        return {0, field.bound};
    default:
        return {INT32_MIN, INT32_MAX};
    }
}

bool CheckText(const char* name, const std::string& text, int bound, CString& error)
{
    if (text.find('\0') != std::string::npos)
    {
        error.Format("The %s holds a NUL character", name);
        return false;
    }
    if (text.size() > static_cast<std::size_t>(bound))
    {
        error.Format("The %s is longer than %d characters", name, bound);
        return false;
    }
    return true;
}

// The field's value against its type and size; the refusal names the field.
bool CheckField(const BlockField& field, const BusValue& value, CString& error)
{
    if (!Matches(field.type, value))
    {
        error.Format("The %s must be %s", field.name, TypeName(field.type));
        return false;
    }
    const Range range = RangeOf(field);
    if (const auto* text = std::get_if<std::string>(&value))
        return CheckText(field.name, *text, field.bound, error);
    if (const auto* number = std::get_if<std::int64_t>(&value))
    {
        if (*number >= range.low && *number <= range.high)
            return true;
        error.Format("The %s %lld is outside %lld to %lld", field.name, static_cast<long long>(*number),
                     static_cast<long long>(range.low), static_cast<long long>(range.high));
        return false;
    }
    std::size_t size = 0;
    const std::size_t perValue = field.type == F::kPairs ? 2 : 1;
    if (const auto* ints = std::get_if<std::vector<std::int32_t>>(&value))
    {
        size = ints->size();
        for (const std::int32_t v : *ints)
            if (v < range.low || v > range.high)
            {
                error.Format("The %s holds %d, outside %lld to %lld", field.name, v,
                             static_cast<long long>(range.low), static_cast<long long>(range.high));
                return false;
            }
    }
    else if (const auto* numbers = std::get_if<std::vector<double>>(&value))
        size = numbers->size();
    else if (const auto* texts = std::get_if<std::vector<std::string>>(&value))
    {
        size = texts->size();
        for (const std::string& text : *texts)
            if (!CheckText(field.name, text, field.textBound, error))
                return false;
    }
    else
        return true;
    if (size % perValue != 0)
    {
        error.Format("The %s holds a pair without its second value", field.name);
        return false;
    }
    if (size > static_cast<std::size_t>(field.bound) * perValue)
    {
        error.Format("The %s holds more than %d values", field.name, field.bound);
        return false;
    }
    return true;
}

} // namespace

std::span<const AutomationOperation> AutomationOperations()
{
    return kOperations;
}

UINT AutomationCommandId(int operationIndex)
{
    if (operationIndex < 0 || operationIndex >= static_cast<int>(std::size(kOperations)))
        return 0;
    return kOperations[operationIndex].commandId;
}

int AutomationOperationIndex(UINT commandId)
{
    for (std::size_t i = 0; i < std::size(kOperations); ++i)
        if (kOperations[i].commandId == commandId)
            return static_cast<int>(i);
    return -1;
}

namespace automation
{

std::span<const RequestBlock> RequestBlocks()
{
    return kBlocks;
}

const RequestBlock* FindRequestBlock(RequestBlockKind kind)
{
    for (const RequestBlock& block : kBlocks)
        if (block.kind == kind)
            return &block;
    return nullptr;
}

RequestBlockKind BlockOfCommand(UINT commandId)
{
    for (const CommandBlock& row : kCommandBlocks)
        if (row.commandId == commandId)
            return row.kind;
    return K::kNone;
}

std::string FieldSignature(FieldType type)
{
    switch (type)
    {
    case F::kByte:
        return "y";
    case F::kShort:
        return "n";
    case F::kUShort:
        return "q";
    case F::kUInt:
        return "u";
    case F::kDouble:
        return "d";
    case F::kText:
        return "s";
    case F::kInts:
        return "ai";
    case F::kShorts:
        return "an";
    case F::kDoubles:
        return "ad";
    case F::kTexts:
        return "as";
    case F::kPairs:
        return "a(qq)";
    default:
        return "i";
    }
}

std::string BusSignature(const RequestBlock& block)
{
    std::string signature;
    for (std::span<const BlockField> fields : {std::span<const BlockField>(kHeader), block.fields})
        for (const BlockField& field : fields)
            signature += FieldSignature(field.type);
    return signature;
}

bool CheckHeader(int operationIndex, RequestBlockKind kind, CString& error)
{
    const UINT commandId = AutomationCommandId(operationIndex);
    if (commandId == 0)
    {
        error.Format("Unknown operation index %d", operationIndex);
        return false;
    }
    if (!TakesBlock(commandId, kind))
    {
        error.Format("The operation %s takes the %s block, not the %s block",
                     kOperations[operationIndex].name, KindName(BlockOfCommand(commandId)), KindName(kind));
        return false;
    }
    return true;
}

bool DecodeRequest(const RequestBlock& block, std::span<const BusValue> values, VelkRun& run, CString& error)
{
    const std::size_t expected = std::size(kHeader) + block.fields.size();
    if (values.size() != expected)
    {
        error.Format("The request has %d arguments where the %s block takes %d",
                     static_cast<int>(values.size()), KindName(block.kind), static_cast<int>(expected));
        return false;
    }
    for (std::size_t i = 0; i < expected; ++i)
    {
        const BlockField& field = i < std::size(kHeader) ? kHeader[i] : block.fields[i - std::size(kHeader)];
        if (!CheckField(field, values[i], error))
            return false;
    }
    const int operationIndex = static_cast<int>(std::get<std::int64_t>(values[0]));
    if (!CheckHeader(operationIndex, block.kind, error))
        return false;
    run.operationIndex = operationIndex;
    Assign(run.objectName, values[1]);
    Assign(run.objectInstance, values[2]);
    Assign(run.runStyle, values[3]);
    run.values = block.make != nullptr ? block.make() : std::any();
    for (std::size_t i = 0; i < block.fields.size(); ++i)
        block.fields[i].put(run.values, values[std::size(kHeader) + i]);
    return true;
}

} // namespace automation
