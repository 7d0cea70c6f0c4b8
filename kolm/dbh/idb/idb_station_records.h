// The records that the station accessors of the in-memory IDB fill and read: alarm inlets, battery and
// power settings. Every field starts at zero, so a field the image does not give for a record reads as 0.
#pragma once

#include "general/config_params.h"
#include "general/conv_tables.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"
#include "platform/core/win_types.h"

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
