// The protocol's own enumerations and the records that the station's replies fill for the callers.
// The result values the shared result enumeration does not name yet are constants of that type here,
// so that the station's numbering (which the result byte of a reply carries) is complete.
#pragma once

#include "kolm/protocol/kolm_protocol_types.h"

// Result values beside those of the shared enumeration (same numbering as the station's result byte).
constexpr OMS_kolm_result_type oms_kolm_result_finished = static_cast<OMS_kolm_result_type>(1);
constexpr OMS_kolm_result_type oms_kolm_result_cancel = static_cast<OMS_kolm_result_type>(2);
constexpr OMS_kolm_result_type oms_kolm_result_connect_timeout = static_cast<OMS_kolm_result_type>(3);
constexpr OMS_kolm_result_type oms_kolm_result_no_idb_in_kolm = static_cast<OMS_kolm_result_type>(4);
constexpr OMS_kolm_result_type oms_kolm_result_wrong_kolm_state = static_cast<OMS_kolm_result_type>(5);
constexpr OMS_kolm_result_type oms_kolm_result_illegal_filename = static_cast<OMS_kolm_result_type>(7);
constexpr OMS_kolm_result_type oms_kolm_result_transfer_fault = static_cast<OMS_kolm_result_type>(9);
constexpr OMS_kolm_result_type oms_kolm_result_undefined = static_cast<OMS_kolm_result_type>(11);
constexpr OMS_kolm_result_type oms_kolm_result_incompatible_kolm = static_cast<OMS_kolm_result_type>(13);
constexpr OMS_kolm_result_type oms_kolm_result_timeout = static_cast<OMS_kolm_result_type>(15);
constexpr OMS_kolm_result_type oms_kolm_result_not_implemented = static_cast<OMS_kolm_result_type>(16);
constexpr OMS_kolm_result_type oms_kolm_result_base_application = static_cast<OMS_kolm_result_type>(17);
constexpr OMS_kolm_result_type oms_kolm_result_units_not_pulled_out = static_cast<OMS_kolm_result_type>(18);
constexpr OMS_kolm_result_type oms_kolm_result_not_stabilized = static_cast<OMS_kolm_result_type>(19);
constexpr OMS_kolm_result_type oms_kolm_result_cancelled_by_kolm = static_cast<OMS_kolm_result_type>(20);
constexpr OMS_kolm_result_type oms_kolm_result_timeslot_not_ok = static_cast<OMS_kolm_result_type>(21);
constexpr OMS_kolm_result_type oms_kolm_result_timeslot_not_available = static_cast<OMS_kolm_result_type>(22);
constexpr OMS_kolm_result_type oms_kolm_result_idb_changed = static_cast<OMS_kolm_result_type>(23);
constexpr OMS_kolm_result_type oms_kolm_result_disconnected = static_cast<OMS_kolm_result_type>(24);
constexpr OMS_kolm_result_type oms_kolm_result_read_element_failed = static_cast<OMS_kolm_result_type>(25);
constexpr OMS_kolm_result_type oms_kolm_result_idb_not_conform = static_cast<OMS_kolm_result_type>(26);
constexpr OMS_kolm_result_type oms_kolm_result_no_upgrade_reason = static_cast<OMS_kolm_result_type>(27);
constexpr OMS_kolm_result_type oms_kolm_result_ssh_client_missing = static_cast<OMS_kolm_result_type>(28);
constexpr OMS_kolm_result_type oms_kolm_result_l1_down = static_cast<OMS_kolm_result_type>(30);
constexpr OMS_kolm_result_type oms_kolm_result_local_velk_connected = static_cast<OMS_kolm_result_type>(31);
constexpr OMS_kolm_result_type oms_kolm_result_remote_velk_connected = static_cast<OMS_kolm_result_type>(32);
constexpr OMS_kolm_result_type oms_kolm_result_ip_velk_connected = static_cast<OMS_kolm_result_type>(33);
constexpr OMS_kolm_result_type oms_kolm_result_other_velk_connected = static_cast<OMS_kolm_result_type>(34);
constexpr OMS_kolm_result_type oms_kolm_result_authentication_failed = static_cast<OMS_kolm_result_type>(35);

enum OMS_kolm_velk_state_type : int
{
    oms_kolm_velk_state_undefined = 0,
    oms_kolm_velk_state_init = 1,
    oms_kolm_velk_state_local = 2,
    oms_kolm_velk_state_connected_no_IDB = 3,
    oms_kolm_velk_state_connected_local_IDB = 4,
    oms_kolm_velk_state_connected = 5,
};

// The long operation running; 7 is not used.
enum OMS_kolm_operation_type : int
{
    oms_kolm_operation_no = 0,
    oms_kolm_operation_connect = 1,
    oms_kolm_operation_read = 2,
    oms_kolm_operation_install = 3,
    oms_kolm_operation_sub_read = 4,
    oms_kolm_operation_open_file = 5,
    oms_kolm_operation_save_file = 6,
    operationReadAfterReset = 8,
    operationConnectAfterReset = 9,
    oms_kolm_operation_check_idb = 10,
};

// ---- Records the replies fill (the caller owns them) ----

struct DetectedHW_Info
{
    int firstValue = 0;
    FuncType funcType = static_cast<FuncType>(0);
    BYTE unitIndex = 0;
    WORD variantCode = 0;
    CString unitType;      // 12 characters
    CString productNumber; // 22
    CString revision;      // 7
    CString serialNumber;  // 13
    CString lastText;      // 20
    BYTE cabinet = 255;
    int rackPosition = 9; // id of the rack-position table
    BYTE shelf = 255;
    BYTE slot = 255;
};

// Product names (20 characters) and market names (32) of the detected units.
struct HW_ProdName
{
    int firstValue = 0;
    FuncType funcType = static_cast<FuncType>(0);
    BYTE unitIndex = 0;
    CString name;
};
struct HW_MarketName
{
    int firstValue = 0;
    FuncType funcType = static_cast<FuncType>(0);
    BYTE unitIndex = 0;
    CString name;
};

constexpr int kMaxMctrPerRus = 4;
struct RUS_MCTR_Entry
{
    int mctrNumber = 0;
    int maxPower = 0;
    int maxTrx = 0;
};
struct RUS_HW_Info
{
    int reNumber = 0;
    int mctrCount = 0;
    RUS_MCTR_Entry mctr[kMaxMctrPerRus];
};

struct Kolm_SW_Information
{
    CString ramFilePackage;
    CString flashFilePackage;
    CString flashBackupFilePackage;
    int swFunctionality = 0;
};

struct RUS_SW_Info
{
    CString text1;
    CString text2;
};
struct ExtRUS_SW_Info
{
    BYTE byte1 = 0;
    BYTE byte2 = 0;
    CString text1;
    CString text2;
};

struct RU_Frequency
{
    int funcType = 0;
    int instance = 0;
    int frequencySystem = 0;
};

struct TRX_UCHC_SwitchInformation
{
    int value1 = 0;
    int value2 = 0;
};

struct ExtendedCabinetCapability
{
    int capabilityId = 0;
    WORD dataLength = 0;
    CByteArray data;
};

constexpr int kImbalanceCounters = 64;
struct RXPathImbalanceHistogram
{
    WORD value = 0;
    DWORD rowA[kImbalanceCounters] = {};
    DWORD rowB[kImbalanceCounters] = {};
};

// Entry i: unitTypes[i], instances[i], parameterIds[4i..4i+3], dataLengths[i] bytes of data after those
// of the entries before it.
struct SpecificDynamic_EC_Parameters
{
    CByteArray unitTypes;
    CByteArray instances;
    CByteArray parameterIds;
    CWordArray dataLengths;
    CByteArray data;
    BYTE count = 0;
};

constexpr int kTimeslots = 32;
struct OMS_kolm_ts_usage_list
{
    BYTE count = 0;
    int pcmA[kTimeslots] = {};
    int pcmB[kTimeslots] = {};
};
struct TimeslotUsagePCM_C_D_List
{
    int count = 0;
    int pcmC[kTimeslots] = {};
    int pcmD[kTimeslots] = {};
};

constexpr int kElementRecordData = 12;
struct IDB_Element
{
    BYTE id = 0;
    WORD length = 0;
    BYTE data[kElementRecordData] = {};
};

struct RU_PassiveData
{
    FuncType funcType = static_cast<FuncType>(0);
    BYTE instance = 0;
    BYTE parameterId[4] = {};
    CByteArray data;
};

// A count and the units of a CDU cable list.
struct OMS_kolm_cable_list_type
{
    BYTE count = 0;
    CArray<FuncId, FuncId> units;
};

// Hours * 256 + minutes.
using CheckBatteryBackupTimeParameters = WORD;
