// The records the exports exchange with the in-memory IDB, by subject: antenna systems, units and
// cabinets, alarm inlets and power, transmission, node and identity, RI ports and hub positions,
// antenna supervision, ALDs, MCTR elements and the MF ring.
#pragma once

#include "general/general.h"
#include "kolm_results.h"

// ==== Records the exports exchange with the in-memory IDB ====
// Every field has a default, so a record filled only in part never carries stack garbage into the
// image or into a later copy.

// ---- Antenna systems of the TRXs ----

constexpr int DBH_NO_OF_TRX = 12;

struct AntennaSystemType17_0Data
{
    DWORD numberOfEntries = 0;
    CArray<DWORD, DWORD> systemType; // one per TRX, in TRX order
};

struct TRX_4WRD
{
    bool trx[2][6] = {}; // TRX 0 to 11 in order: true where the TRX has 4-way receiver diversity
};

struct RX_AntennaWayMappings
{
    char mapping[DBH_NO_OF_TRX][2] = {}; // two characters per TRX, "--" for none; no terminators
};

// ---- Units, cabinets and sectors ----

// One cabinet entry of the configuration identity, in the order the image holds it.
struct OMS_kolm_cabinet_info_3_0_type
{
    BYTE cabinetType = 0;
    BYTE cabinetVariant = 0;
    BYTE climateSystem = 0;
    BYTE powerSystem = 0;
};

// The connected-units table of a main unit, byte for byte as the element holds it from its first data
// byte on: the number of used slots, then six slots of an entry count and six entries.
#pragma pack(push, 1)
struct ConnectedUnitsEntry
{
    BYTE outPort = 0;
    BYTE inPort = 0;
    BYTE funcType = 0;
    BYTE instance = 0;
};
struct ConnectedUnitsSlot
{
    BYTE noOfEntries = 0;
    ConnectedUnitsEntry entries[6];
};
struct ConnectedUnits
{
    BYTE noOfSlots = 0;
    ConnectedUnitsSlot slots[6];
};
#pragma pack(pop)
static_assert(sizeof(ConnectedUnits) == 151);

// A dependency way as handed to a caller on the C heap: byte 0 the way id, byte 1 the number of units
// n, then n unit identities of 8 bytes each (FuncType, then the instance), packed without alignment.
// The caller frees it with free. The list of dependent main units is the same without the way id.
struct OMS_kolm_dep_way_type;
struct OMS_kolm_dep_RU_list_type;
constexpr DWORD DBH_DEP_WAY_HEAD = 2;
constexpr DWORD DBH_DEP_RU_LIST_HEAD = 1;
constexpr DWORD DBH_PACKED_FUNC_ID = sizeof(FuncId);

enum OMS_kolm_dep_way_state_type : int
{
    oms_kolm_dep_way_state_none = 0, // no such way, or a failure
    oms_kolm_dep_way_state_neither = 1,
    oms_kolm_dep_way_state_prepared = 2,
    oms_kolm_dep_way_state_expected = 3,
};

// The basic configuration ids of six sectors, four antenna systems each; the caller zeroes it.
struct OMS_kolm_sector_configs_type
{
    WORD sector[6][4] = {};
};

struct Kolm_Sector_ReRelationEntry
{
    DWORD sectorIndex = 0;
    DWORD reInstance = 0;
};
struct Kolm_Sector_ReRelation
{
    DWORD noOfEntries = 0;
    Kolm_Sector_ReRelationEntry entries[24];
};

struct REG_ConfigurationGroup
{
    DWORD noOfUnits = 0;
    FuncId units[16] = {};
};
struct REG_ConfigurationType
{
    DWORD noOfGroups = 0;
    REG_ConfigurationGroup groups[6];
};

// The production and service dates of a unit as texts: year, month and day, two digits each.
struct OMS_kolm_production_type
{
    char dateOfProduction[7] = {};
    char dateOfService[7] = {};
};

// Where a unit sits in the cabinets.
struct OMS_kolm_position_type
{
    BYTE cabinetPosition = 0;
    char rackPosition = 0;
    BYTE shelfPosition = 0;
    BYTE slotPosition = 0;
};

// ---- Alarm inlets, battery and power settings ----
// Every field starts at zero, so a field the image does not give for a record reads as 0.

// The whole alarm-inlet set of one kind, and the count a single list may claim.
constexpr int MAX_NO_OF_EXTAL = 192;
constexpr int MAX_NO_OF_ALARMPORTS = 6;
constexpr int MAX_NO_OF_ALARMPORTS_35_0 = 12;
constexpr int MAX_NO_BATTERY_DATA = 3;
constexpr int MAX_NO_OF_TEST_START_MONTHS_DATA = 12;

constexpr int MAX_NO_ENTRIES_OF_TMAVOLTAGE = 6;

// One external alarm inlet. text is owned by the record: whoever deletes the record deletes it too.
struct ExternalAlarm
{
    BYTE inletNo = 0;
    DWORD alarmId = 0;
    DWORD severity = 0;
    CString* text = nullptr;
    DWORD type = 0; // 0 closing, 1 breaking contact
};

struct ARAE_Fault
{
    BYTE inletNo = 0;
    DWORD functionality = 0;
    DWORD faultClass = 0;
    DWORD antennaInstance = 0;
    DWORD type = 0; // 0 closing, 1 breaking contact
};

// Lists of records made with new; the holder of a filled list deletes every record (and its text).
using ExternalAlarmList = CArray<ExternalAlarm*, ExternalAlarm*>;
using ARAE_FaultList = CArray<ARAE_Fault*, ARAE_Fault*>;

struct Kolm_BatteryType
{
    double chargingVoltage = 0;
    double tempCompVoltageSlope = 0;
    double nominalTemp = 0;
    double tempCompMinVoltage = 0;
    double tempCompMaxVoltage = 0;
    double increasedChargeVoltage = 0;
    int boostChargeTime = 0;
    double boostChargeTriggerVoltage = 0;
    int equalizeChargeTime = 0;
    int equalizeChargeCyclicInterval = 0;
    double intermittentChargeConnectVoltage = 0;
    int intermittentChargeConnectTime = 0;
    int intermittentChargeDisconnectTime = 0;
};

struct Kolm_BatteryParameters
{
    int noOfParameterSets = 0;
    int chargingMode = 0;
    int chargeMaxCurrent = 0;
    int disconnectTemp = 0;
    int disconnectTempCeaseOffset = 0;
    int batteryType = 0;
    int noOfBatteryTypes = 0;
    Kolm_BatteryType batteryTypes[MAX_NO_BATTERY_DATA];
};

struct Kolm_BatteryParameter2
{
    int chargeMaxCurrent2 = 0;
};

struct Kolm_BatteryParameters52
{
    int disconnectHighTemp = 0;
    float elevatedChargeVoltage = 0;
    float floatChargeVoltage = 0;
};

struct BatteryTestParameters
{
    int minimumBackupTime = 0;
    int minimumStateOfHealth = 0;
    int testMode = 0;
    int testStartDay = 0;
    int noOfMonths = 0;
    int months[MAX_NO_OF_TEST_START_MONTHS_DATA] = {};
    int testStartTime = 0; // bits 8 to 15 hour, 0 to 7 minute
};

struct BatteryBackupTimeTestParameters
{
    BYTE testEnabled = 0;
    CString startDate; // six digits: year, month, day
    CString startTime; // four characters
    WORD intervalDays = 0;
    WORD stopVoltage = 0; // mV
    WORD expectedBackupTime[6] = {};
};

struct Kolm_PowerSupply
{
    double nominalVoltage = 0;
    double overvoltageCeaseOffset = 0;
    double overvoltageLevel = 0;
    double undervoltageCeaseOffset = 0;
    double undervoltageLevel = 0;
};

struct Kolm_PowerDistribution
{
    double mainLoadUndervoltageDisconnect = 0;
    double priorityLoadUndervoltageDisconnect = 0;
    double undervoltageDisconnectCeaseOffset = 0;
};

struct Kolm_PowerSystemSetup
{
    int setupValue = 0; // 1 multiple system, otherwise parallel
};

struct Kolm_RUS_AntennaSysVoltageEntry
{
    int funcType = 0;
    int instance = 0;
    TMAvoltage_type voltage = tvNoVoltage;
};

struct Kolm_RUS_AntennaSysVoltageConfig
{
    int noOfEntries = 0;
    Kolm_RUS_AntennaSysVoltageEntry entries[MAX_NO_ENTRIES_OF_TMAVOLTAGE];
};

constexpr int MAX_NO_OF_CABINETS_EX = 8;
constexpr int RESERVEDBY_LEN = 3;
constexpr int SU_ADDRESSINFO_LEN = 3;
constexpr int DBH_SU_ENTRIES = 30;

struct Kolm_SharedCabinetParameters
{
    CString identifier;
};

struct SU_reservedby_info
{
    int funcType = 0;
    int instance = 0;
};

struct SU_address_info
{
    int hostedSU_Ref = 0;
    CString hostedObjRef;
    int hostedPortNumber = 0;
    int suBusAddress = 0;
    int suHostPortNumber = 0;
};

struct SU_Attributes_Entry
{
    int suInstance = 0;
    int providedService = 0;
    int noOfReservedBy = 0;
    CArray<SU_reservedby_info, const SU_reservedby_info&> reservedBy;
    int noOfAddressInfo = 0;
    CArray<SU_address_info, const SU_address_info&> addressInfo;
};

// The caller sizes entries to the 30 support units before the call.
struct SU_Attributes
{
    CArray<SU_Attributes_Entry, const SU_Attributes_Entry&> entries;
};

constexpr int DBH_CLIMATE_PARAMETERS = 15;
constexpr int DBH_CLIMATE_SLOT = 10;

// One climate as the setter of climate values receives it; the parameter ids already packed into the
// first 4 bytes of their slots.
struct Kolm_ClimateControlData
{
    char climateName[20] = {};
    int noOfParameters = 0;
    int parameterLength[DBH_CLIMATE_PARAMETERS] = {};
    BYTE parameterId[DBH_CLIMATE_PARAMETERS][DBH_CLIMATE_SLOT] = {};
    BYTE parameterData[DBH_CLIMATE_PARAMETERS][DBH_CLIMATE_SLOT] = {};
};

// The station's NGS configuration and Qorv equipment (general/conv_tables.h holds their values).
enum NGS_ConfigurationType : int;
enum Qorv_EquipmentType : int;

// ---- Transmission and synchronisation ----

#pragma pack(push, 1)
// 23 bytes, as the station protocol interface lays the record out.
struct OMS_kolm_transmission_interf_conf_type
{
    BYTE tei = 0;
    BYTE pcmA = 0;
    BYTE pcmB = 0;
    BYTE interfaceType = 0;
    BYTE crc4 = 0;
    char spareBits[5] = {};
    BYTE lboA = 0;
    BYTE lboB = 0;
    BYTE networkTopology = 0;
    BYTE otherTypeParameter[10] = {};
};
#pragma pack(pop)
static_assert(sizeof(OMS_kolm_transmission_interf_conf_type) == 23);

struct PCM_C_D_Parameters
{
    DWORD pcmC = 0;
    DWORD pcmD = 0;
    DWORD lboC = 0;
    DWORD lboD = 0;
    DWORD rxSensitivityC = 0;
    DWORD rxSensitivityD = 0;
};

struct OMS_kolm_TNOM_element_type
{
    BYTE tnomUse = 0;
    BYTE tnomTimeslot = 0;
    WORD tnomNodeId = 0;
};

struct OMS_kolm_TF_Compensation_element_type
{
    LONG value = 0;
    BYTE configurationSource = 0;
};

struct GPS_Data
{
    BYTE gpsPresent = 0;
    WORD gpsRxDelay = 0;
    WORD gpsRxDxuDelay = 0;
};

struct ESB_delay
{
    DWORD masterTG_Instance = 0;
    DWORD esbDelay = 0;
};
using ESB_DelayArray = CArray<ESB_delay, ESB_delay>;

// ---- Node, identity and configuration id ----

struct ExternalNodeDataType
{
    DWORD externalSupportSystemControl = 0;
    DWORD hubPosition = 0;
    DWORD hdlcAddress = 0;
    CString logicalName;
    CString externalFullDistinguishedName;
    DWORD radioAccessTechnology = 0;
};

struct Kolm_NodeControl
{
    DWORD m_supportSystemControl = 0;
    DWORD m_hubPosition = 0;
    DWORD m_hdlcAddress = 0;
    CString m_logicalName;
    CString m_fullDistinguishedName;
    DWORD m_noOfExternalNodes = 0;
    CArray<ExternalNodeDataType, const ExternalNodeDataType&> m_externalNodes;
};

struct Kolm_NodeControl_26_0
{
    DWORD supportSystemControl = 0;
    DWORD hubPosition = 0;
    CString logicalName;
    DWORD noOfSecondaryNodes = 0;
    CString secondaryNodeName[3];
    DWORD secondaryNodeHubPosition[3] = {};
};

struct ConfigId_28_0_Sector
{
    DWORD noOfRBBs = 0;
    CString rbb[4];
};

struct ConfigId_28_0_type
{
    DWORD noOfSectors = 0;
    ConfigId_28_0_Sector sector[3];
    DWORD dbbKind = 0;
};

struct Kolm_Identity
{
    CString name;
    CString description;
};

// The configuration name at 0, the initial-contents revision at 17, the SCC at 25, the cabinet
// configuration at 34 and the three basic configurations as one text at 59, each terminated.
struct OMS_kolm_IDB_config_type
{
    char block[96] = {};
};

// ---- RI ports, shelves and hub positions ----

// Line speed, interface port type and link mode are signed bytes in the image.
struct CPRI_LinkData
{
    LONG lineSpeed = 0;
    LONG interfacePortType = 0;
    LONG linkMode = 0;
    DWORD port = 0;
};
using CPRI_LinkArray = CArray<CPRI_LinkData, const CPRI_LinkData&>;

struct ShelfInfoType
{
    DWORD boardOrientation = 0;
    CString shelfContent;
    DWORD numberOfPositions = 0;
    DWORD positionInCabinet = 0;
    DWORD cabinetIdentifier = 0;
    DWORD shelfIdentifier = 0;
};
using ShelfInfoArray = CArray<ShelfInfoType, const ShelfInfoType&>;

struct ECUHubPosition
{
    DWORD hubPosition = 0;
    FuncType funcType = ftDX;
    DWORD instance = 0;
};

struct SSHWU_HubPosition
{
    DWORD numberOfEntries = 0;
    CArray<ECUHubPosition, const ECUHubPosition&> entries;
};

struct Kolm_DU_IDL2_Data
{
    DWORD numberOfEntries = 0;
    DWORD port[2] = {};
};

struct Kolm_EC_CascadingOrder
{
    DWORD nodeCascadingOrder = 0;
    DWORD numberOfEntries = 0;
    CArray<DWORD, DWORD> entries;
};

struct Cadidate_RI_Port
{
    FuncType funcType = ftDX;
    DWORD instance = 0;
    DWORD candidatePort = 0;
};

struct Cadidate_RI_Port_List_Data
{
    DWORD numberOfEntries = 0;
    CArray<Cadidate_RI_Port, const Cadidate_RI_Port&> entries;
};

// ---- Antenna systems and supervision ----

// The two 2-byte fields hold the image's bytes as they stand (big-endian), as the station takes them.
struct AntennaSupervisionEntry
{
    BYTE pathImbalance1 = 0;
    BYTE pathImbalance2 = 0;
    WORD supervisionWindowSize = 0;
    WORD minimumNumberOfMeasurements = 0;
};

struct OMS_kolm_Receiver_Sensitivity_element_type
{
    BYTE aUse = 0;
    BYTE bUse = 0;
};

struct RUS_AntennaPort
{
    DWORD riuPresent = 0;
    DWORD atmaPresent = 0;
};

struct RUS_AntennaDevice
{
    DWORD numberOfPorts = 0;
    RUS_AntennaPort port[8];
};
using RUS_AntennaDeviceArray = CArray<RUS_AntennaDevice, const RUS_AntennaDevice&>;

struct MF_RUS_AntennaConfiguration
{
    DWORD externalAntenna = 0;
    DWORD feederSupervision = 0;
};

// ---- Antenna line devices ----

// The dependency way of the antenna line devices (Kolm_ALD_DependencyWay) is shared with the Quil
// link and stands in general/kolm_types.h.

struct Kolm_ALD_AntennaEntry
{
    LONG antennaDataRef = 0;
    LONG maxTotalTilt = 0;
    LONG minTotalTilt = 0;
    LONG mechanicalTilt = 0;
    LONG funcType = 0;
    LONG instance = 0;
};

struct Kolm_ALD_AntennaData
{
    DWORD noOfEntries = 0;
    Kolm_ALD_AntennaEntry entry[50];
};

// ---- MCTR elements and the MF ring ----

struct Kolm_MCTR_Capabilities
{
    DWORD number = 0;
    DWORD capability[12] = {};
};

// [0] MCTRs, [1..12] their maximum powers, [13..24] not used here, [25] TRXs, [26..37] their maximum
// powers, [38..49] their instances.
struct Kolm_MCTR_Configuration
{
    DWORD value[50] = {};
};

struct Kolm_MCTR_ReMCPAEntry
{
    DWORD reInstance = 0;
    DWORD mcpaIndex = 0;
};

struct Kolm_MCTR_ReMCPARelation
{
    DWORD number = 0;
    Kolm_MCTR_ReMCPAEntry entry[12];
};

// The unit's item id, then 511 bytes of its "MF Dependent RU Info" after the entry count.
struct Kolm_MCTR_InforEntry
{
    BYTE itemId[2] = {};
    BYTE data[511] = {};
};

// One entry for each MCTR the IDB can hold (MAX_NO_OF_MCTR).
struct Kolm_MCTR_Infor
{
    DWORD number = 0;
    Kolm_MCTR_InforEntry entry[12];
};

struct MFRingEntry
{
    BYTE activePath = 0;
    BYTE redundantPath = 0;
    BYTE funcType = 0;
    DWORD instance = 0;
};

struct MFRing
{
    DWORD number = 0;
    MFRingEntry entry[3];
};
