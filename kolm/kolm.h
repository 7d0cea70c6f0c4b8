// The face of the station library kolm: every export the main program calls, named Kolm_ and a
// family, with the types and records they take and fill. Nothing else of the library is visible
// outside it; its internal headers are those of kolm/dbh/ and kolm/protocol/.
//
// All exports run on the caller's user-interface thread. No exception leaves them, save those the
// class library's containers throw on purpose: CArray and CString throw std::invalid_argument for an
// index out of range, which callers may catch (its type information is the C++ runtime's, so it is
// caught in any module).
#pragma once

#include "general/general.h"
#include "rvelk_ip/rvelk_ip.h"

#include <functional>
#include <ostream>
#include <vector>

#define VELK_KOLM_API __attribute__((visibility("default")))

// ==== Results, states and revisions ====

enum OMS_kolm_result_type : int
{
    oms_kolm_result_ok = 0,
    oms_kolm_result_insufficient_file_permission = 6,
    oms_kolm_result_file_is_missing = 8,
    oms_kolm_result_size_mismatch = 9,
    oms_kolm_result_illegal_value = 10,
    oms_kolm_result_not_applicable = 11,
    oms_kolm_result_not_ok = 12,
    oms_kolm_result_illegal_idb_file = 14,
    oms_kolm_result_not_main_or_sub_unit = 16,
    oms_kolm_result_idb_differ = 26,
    oms_kolm_result_no_differences = 27,
};

enum OMS_kolm_bool_type : int
{
    oms_kolm_bool_false = 0,
    oms_kolm_bool_true = 1,
};

// IDB struct revisions, ordered so that a gate is a plain "at least" comparison. Values without a text
// (125 to 133, 146 to 154, 174) are never produced by a conversion; 201 stands for an unknown revision
// and, being above every other value, passes every gate.
enum OMS_kolm_struct_rev_type : int
{
    oms_kolm_struct_rev_base = 0,
    oms_kolm_struct_rev_1_0 = 1,
    oms_kolm_struct_rev_2_0 = 2,
    oms_kolm_struct_rev_2_1 = 3,
    oms_kolm_struct_rev_3_0 = 4,
    oms_kolm_struct_rev_3_1 = 5,
    oms_kolm_struct_rev_3_2 = 6,
    oms_kolm_struct_rev_3_3 = 7,
    oms_kolm_struct_rev_3_4 = 8,
    oms_kolm_struct_rev_3_5 = 9,
    oms_kolm_struct_rev_3_6 = 10,
    oms_kolm_struct_rev_3_7 = 11,
    oms_kolm_struct_rev_3_8 = 12,
    oms_kolm_struct_rev_3_9 = 13,
    oms_kolm_struct_rev_4_0 = 14,
    oms_kolm_struct_rev_4_1 = 15,
    oms_kolm_struct_rev_4_2 = 16,
    oms_kolm_struct_rev_4_3 = 17,
    oms_kolm_struct_rev_4_4 = 18,
    oms_kolm_struct_rev_4_5 = 19,
    oms_kolm_struct_rev_4_6 = 20,
    oms_kolm_struct_rev_4_7 = 21,
    oms_kolm_struct_rev_4_8 = 22,
    oms_kolm_struct_rev_4_9 = 23,
    oms_kolm_struct_rev_5_0 = 24,
    oms_kolm_struct_rev_5_1 = 25,
    oms_kolm_struct_rev_5_2 = 26,
    oms_kolm_struct_rev_5_3 = 27,
    oms_kolm_struct_rev_5_4 = 28,
    oms_kolm_struct_rev_5_5 = 29,
    oms_kolm_struct_rev_5_6 = 30,
    oms_kolm_struct_rev_5_7 = 31,
    oms_kolm_struct_rev_5_8 = 32,
    oms_kolm_struct_rev_5_9 = 33,
    oms_kolm_struct_rev_6_0 = 34,
    oms_kolm_struct_rev_6_1 = 35,
    oms_kolm_struct_rev_6_2 = 36,
    oms_kolm_struct_rev_6_3 = 37,
    oms_kolm_struct_rev_6_4 = 38,
    oms_kolm_struct_rev_6_5 = 39,
    oms_kolm_struct_rev_6_6 = 40,
    oms_kolm_struct_rev_6_7 = 41,
    oms_kolm_struct_rev_6_8 = 42,
    oms_kolm_struct_rev_6_9 = 43,
    oms_kolm_struct_rev_7_0 = 44,
    oms_kolm_struct_rev_7_1 = 45,
    oms_kolm_struct_rev_7_2 = 46,
    oms_kolm_struct_rev_7_3 = 47,
    oms_kolm_struct_rev_7_4 = 48,
    oms_kolm_struct_rev_7_5 = 49,
    oms_kolm_struct_rev_7_6 = 50,
    oms_kolm_struct_rev_7_7 = 51,
    oms_kolm_struct_rev_7_8 = 52,
    oms_kolm_struct_rev_7_9 = 53,
    oms_kolm_struct_rev_8_0 = 54,
    oms_kolm_struct_rev_8_1 = 55,
    oms_kolm_struct_rev_8_2 = 56,
    oms_kolm_struct_rev_8_3 = 57,
    oms_kolm_struct_rev_8_4 = 58,
    oms_kolm_struct_rev_8_5 = 59,
    oms_kolm_struct_rev_8_6 = 60,
    oms_kolm_struct_rev_8_7 = 61,
    oms_kolm_struct_rev_8_8 = 62,
    oms_kolm_struct_rev_8_9 = 63,
    oms_kolm_struct_rev_9_0 = 64,
    oms_kolm_struct_rev_9_1 = 65,
    oms_kolm_struct_rev_9_2 = 66,
    oms_kolm_struct_rev_9_3 = 67,
    oms_kolm_struct_rev_9_4 = 68,
    oms_kolm_struct_rev_9_5 = 69,
    oms_kolm_struct_rev_9_6 = 70,
    oms_kolm_struct_rev_9_7 = 71,
    oms_kolm_struct_rev_9_8 = 72,
    oms_kolm_struct_rev_9_9 = 73,
    oms_kolm_struct_rev_10_0 = 74,
    oms_kolm_struct_rev_10_1 = 75,
    oms_kolm_struct_rev_10_2 = 76,
    oms_kolm_struct_rev_10_3 = 77,
    oms_kolm_struct_rev_10_4 = 78,
    oms_kolm_struct_rev_10_5 = 79,
    oms_kolm_struct_rev_10_6 = 80,
    oms_kolm_struct_rev_10_7 = 81,
    oms_kolm_struct_rev_10_8 = 82,
    oms_kolm_struct_rev_10_9 = 83,
    oms_kolm_struct_rev_11_0 = 84,
    oms_kolm_struct_rev_11_1 = 85,
    oms_kolm_struct_rev_11_2 = 86,
    oms_kolm_struct_rev_11_3 = 87,
    oms_kolm_struct_rev_11_4 = 88,
    oms_kolm_struct_rev_11_5 = 89,
    oms_kolm_struct_rev_11_6 = 90,
    oms_kolm_struct_rev_11_7 = 91,
    oms_kolm_struct_rev_11_8 = 92,
    oms_kolm_struct_rev_11_9 = 93,
    oms_kolm_struct_rev_12_0 = 94,
    oms_kolm_struct_rev_12_1 = 95,
    oms_kolm_struct_rev_12_2 = 96,
    oms_kolm_struct_rev_12_3 = 97,
    oms_kolm_struct_rev_12_4 = 98,
    oms_kolm_struct_rev_12_5 = 99,
    oms_kolm_struct_rev_12_6 = 100,
    oms_kolm_struct_rev_12_7 = 101,
    oms_kolm_struct_rev_12_8 = 102,
    oms_kolm_struct_rev_12_9 = 103,
    oms_kolm_struct_rev_13_0 = 104,
    oms_kolm_struct_rev_13_1 = 105,
    oms_kolm_struct_rev_13_2 = 106,
    oms_kolm_struct_rev_13_3 = 107,
    oms_kolm_struct_rev_13_4 = 108,
    oms_kolm_struct_rev_13_5 = 109,
    oms_kolm_struct_rev_13_6 = 110,
    oms_kolm_struct_rev_13_7 = 111,
    oms_kolm_struct_rev_13_8 = 112,
    oms_kolm_struct_rev_13_9 = 113,
    oms_kolm_struct_rev_14_0 = 114,
    oms_kolm_struct_rev_14_1 = 115,
    oms_kolm_struct_rev_14_2 = 116,
    oms_kolm_struct_rev_14_3 = 117,
    oms_kolm_struct_rev_14_4 = 118,
    oms_kolm_struct_rev_14_5 = 119,
    oms_kolm_struct_rev_14_6 = 120,
    oms_kolm_struct_rev_14_7 = 121,
    oms_kolm_struct_rev_14_8 = 122,
    oms_kolm_struct_rev_14_9 = 123,
    oms_kolm_struct_rev_15_0 = 124,
    oms_kolm_struct_rev_16_0 = 134,
    oms_kolm_struct_rev_16_1 = 135,
    oms_kolm_struct_rev_16_2 = 136,
    oms_kolm_struct_rev_16_3 = 137,
    oms_kolm_struct_rev_16_4 = 138,
    oms_kolm_struct_rev_16_5 = 139,
    oms_kolm_struct_rev_16_6 = 140,
    oms_kolm_struct_rev_16_7 = 141,
    oms_kolm_struct_rev_16_8 = 142,
    oms_kolm_struct_rev_16_9 = 143,
    oms_kolm_struct_rev_17_0 = 144,
    oms_kolm_struct_rev_18_0 = 145,
    oms_kolm_struct_rev_19_0 = 155,
    oms_kolm_struct_rev_20_0 = 156,
    oms_kolm_struct_rev_20_1 = 157,
    oms_kolm_struct_rev_20_2 = 158,
    oms_kolm_struct_rev_20_3 = 159,
    oms_kolm_struct_rev_20_4 = 160,
    oms_kolm_struct_rev_20_5 = 161,
    oms_kolm_struct_rev_20_6 = 162,
    oms_kolm_struct_rev_20_7 = 163,
    oms_kolm_struct_rev_20_8 = 164,
    oms_kolm_struct_rev_20_9 = 165,
    oms_kolm_struct_rev_21_0 = 166,
    oms_kolm_struct_rev_22_0 = 167,
    oms_kolm_struct_rev_23_0 = 168,
    oms_kolm_struct_rev_24_0 = 169,
    oms_kolm_struct_rev_25_0 = 170,
    oms_kolm_struct_rev_26_0 = 171,
    oms_kolm_struct_rev_27_0 = 172,
    oms_kolm_struct_rev_28_0 = 173,
    oms_kolm_struct_rev_30_0 = 175,
    oms_kolm_struct_rev_31_0 = 176,
    oms_kolm_struct_rev_32_0 = 177,
    oms_kolm_struct_rev_33_0 = 178,
    oms_kolm_struct_rev_34_0 = 179,
    oms_kolm_struct_rev_35_0 = 180,
    oms_kolm_struct_rev_36_0 = 181,
    oms_kolm_struct_rev_37_0 = 182,
    oms_kolm_struct_rev_38_0 = 183,
    oms_kolm_struct_rev_39_0 = 184,
    oms_kolm_struct_rev_40_0 = 185,
    oms_kolm_struct_rev_41_0 = 186,
    oms_kolm_struct_rev_42_0 = 187,
    oms_kolm_struct_rev_43_0 = 188,
    oms_kolm_struct_rev_44_0 = 189,
    oms_kolm_struct_rev_45_0 = 190,
    oms_kolm_struct_rev_46_0 = 191,
    oms_kolm_struct_rev_47_0 = 192,
    oms_kolm_struct_rev_48_0 = 193,
    oms_kolm_struct_rev_49_0 = 194,
    oms_kolm_struct_rev_50_0 = 195,
    oms_kolm_struct_rev_51_0 = 196,
    oms_kolm_struct_rev_52_0 = 197,
    oms_kolm_struct_rev_53_0 = 198,
    oms_kolm_struct_rev_54_0 = 199,
    oms_kolm_struct_rev_55_0 = 200,
    oms_kolm_struct_rev_unknown = 201,
};

// The progress of a long operation: a text and a percentage from 0 to 100. 0 goes on, any other answer
// cancels. The callback may pump window messages.
using Kolm_ProgressCallback = std::function<DWORD(const CString& text, int percent)>;

// Result values beside those of the enumeration, constants of its type, so that the station's numbering
// (which the result byte of a reply carries) is complete.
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

// ==== Records the station's replies fill (the caller owns them) ====

struct DetectedHW_Info
{
    int firstValue = 0;
    FuncType funcType = ftDX;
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
    FuncType funcType = ftDX;
    BYTE unitIndex = 0;
    CString name;
};
struct HW_MarketName
{
    int firstValue = 0;
    FuncType funcType = ftDX;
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
    FuncType funcType = ftDX;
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

// ==== The exports ====
// Each tests its guards first (the terminal state, no long operation running, the IDB's structure
// revision); a broken calling contract is raised as an error, ordinary failures come back as results.

// ---- The terminal state and the station's capabilities ----
VELK_KOLM_API OMS_kolm_velk_state_type Kolm_GetVelk_State();
VELK_KOLM_API bool Kolm_GetKolm_Capabilities(Kolm_CapabilitieType capability);
VELK_KOLM_API void Kolm_ClearGlobalFunction();

// ---- Start and end of the library, and the link to the station ----
// The serial/PCM and the TCP/IP connects run the station sequence (revisions, capabilities, password,
// compression, reset after install); the callbacks are plain functions called on the caller's thread.
using Kolm_ProgressRpt = OMS_kolm_result_type (*)(CString& text, unsigned char percent);
using Kolm_DisconnectedRpt = void (*)(int reason);
// A report of a running monitor: its id, the result and the report's bytes.
using Kolm_MonitorRpt = void (*)(unsigned short monitorId, OMS_kolm_result_type result, unsigned char length,
                                 char* data);

VELK_KOLM_API void Kolm_Init(Kolm_ProgressRpt progress, Kolm_DisconnectedRpt disconnected,
                             Kolm_MonitorRpt monitor);
VELK_KOLM_API void Kolm_Exit();
VELK_KOLM_API void Kolm_SetCommunicationMode(int tcpIpMode);
// Serial or PCM link.
VELK_KOLM_API OMS_kolm_result_type Kolm_Connect(unsigned int linkParam1, unsigned int linkParam2,
                                                int linkParam3, int notUsed, CString password,
                                                int installInProgress);
// TCP/IP.
VELK_KOLM_API OMS_kolm_result_type Kolm_Connect(RVELKIP_Connection* connection,
                                                ConnectResultType& connectResult, int installInProgress,
                                                int notUsed);
VELK_KOLM_API void Kolm_Disconnect(int immediate, int forgetPassword);
VELK_KOLM_API OMS_kolm_result_type Kolm_WaitDisconnect();
// Whether a link that was stopped is still going down: the serial line still has a link up or a stop
// that waits for the station's answer, or a TCP/IP link's removal waits for the controller's confirm.
VELK_KOLM_API bool Kolm_IsLinkGoingDown();
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Password(const CString& password);
VELK_KOLM_API OMS_kolm_result_type Kolm_ClearKolm_Password();
VELK_KOLM_API int Kolm_GetSocketError();

// The user's cancel of the waits for the station (1 cancels); no guard, callable from inside a wait.
VELK_KOLM_API void Kolm_SetCancelStatus(int cancel);

// ---- The IDB between the station and the terminal ----
// The read into a new in-memory IDB, the install of the terminal's IDB (with the read-back, or the
// station's reset and the reconnect), one element's read.
// An IDB element id; the request carries its low byte.
enum ElementId : int
{
};

using Kolm_InstallNotification = void (*)(int tcpIp);

VELK_KOLM_API OMS_kolm_result_type Kolm_ReadIDB();
VELK_KOLM_API OMS_kolm_result_type Kolm_InstallIDB(Kolm_InstallNotification notify, bool callerReconnects);
VELK_KOLM_API OMS_kolm_result_type Kolm_ReadIDB_Element(ElementId id, IDB_Element& element);
// The station's software revision from the revisions of the last connect.
VELK_KOLM_API OMS_kolm_struct_rev_type Kolm_GetKolm_SW_Revision();

// ---- IDB files and the identity of the library's IDB ----
// Open a file as the library's IDB, save it as a text or binary file, convert a file to binary, and the
// queries of the library's IDB or of a file.
VELK_KOLM_API OMS_kolm_result_type Kolm_OpenIDB_File(char* fileName, unsigned long copyMask, bool changed);
// Binary when binary is non-zero, else a text IDB file.
VELK_KOLM_API OMS_kolm_result_type Kolm_SaveIDB(char* fileName, OMS_kolm_bool_type binary);
VELK_KOLM_API OMS_kolm_result_type Kolm_ExportSiteSpecificData(const CString& fileName);
VELK_KOLM_API OMS_kolm_result_type Kolm_CopyIDB_FileToBinaryFile(char* sourceFileName, char* targetFileName);
// The library's IDB against a file: a text per difference; 26 when they differ, 27 when not.
VELK_KOLM_API OMS_kolm_result_type Kolm_CheckIDB(char* fileName, CStringArray& differences);
// The data groups the mask selects, copied from a file into the library's IDB; a failed copy leaves
// the library's IDB as it was.
VELK_KOLM_API OMS_kolm_result_type Kolm_ImportSiteSpecificData(const CString& fileName,
                                                               unsigned long copyMask);
// The site-specific data report of the library's IDB (or of the named file's), appended to the
// caller's stream; every line end goes out as CR LF.
VELK_KOLM_API OMS_kolm_result_type Kolm_SaveSiteSpecificData(std::ostream& out, CUIntArray& alnaSystemTypes,
                                                             const CList<CString, CString>& defineOperations,
                                                             const CArray<CString, CString>& extraTexts,
                                                             const CString& fileName, int includePowerData,
                                                             int includeBatteryTest);

// One question about the unit lists of the last IDB opened with a copy mask ("new") and the IDB it
// replaced ("old").
enum DB_Compare_t : int
{
    dbCompareNewHasUnitsOldLacks = 0,
    dbCompareOnlyOldHasUnitsNewLacks = 1,
    dbCompareNewHasMainUnits = 2,
    dbCompareOldHasMainUnits = 3,
    dbCompareNewHasSubUnits = 4,
    dbCompareOldHasSubUnits = 5,
    dbCompareNewHasPassiveUnits = 6,
    dbCompareOldHasPassiveUnits = 7,
};
// False before any comparison, and for a selector outside 0 to 7.
VELK_KOLM_API bool Kolm_GetCompareDB_Result(DB_Compare_t selector);

VELK_KOLM_API OMS_kolm_bool_type Kolm_IsChanged();
VELK_KOLM_API void Kolm_Set_IsChanged(bool changed);
// 201 when the file cannot be read.
VELK_KOLM_API OMS_kolm_struct_rev_type Kolm_GetStructRev(CString& fileName);
VELK_KOLM_API OMS_kolm_struct_rev_type Kolm_GetStructRev();
VELK_KOLM_API SystemType Kolm_GetSystemType();
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Environment(const bool& environment,
                                                            const CabinetType& cabinetType);
VELK_KOLM_API void Kolm_GetIDB_ConfigElement(OMS_kolm_IDB_config_type* id);
// The record is left as it was when the file cannot be read.
VELK_KOLM_API void Kolm_GetIDB_ConfigElement(OMS_kolm_IDB_config_type* id, char* fileName);
// scc: room for 9; initContRev: room for 8.
VELK_KOLM_API void Kolm_GetSCC(char* scc);
VELK_KOLM_API void Kolm_GetInitContRev(char* initContRev);
VELK_KOLM_API void Kolm_GetDBB(CString& dbb);

// A readable description of an IDB file (controller revision, transmission interface, cabinets and
// antenna systems), built from a temporary IDB so the library's IDB is never touched. Appends it to text
// (never empties it first). 10 when the text was built but a radio unit has a type name outside the accepted
// list; the reader's result when the file cannot be read.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetIDB_Information(CString& text, char* fileName);

// ---- One replaceable unit ----
// Its position, production dates, names and type, parameters, connections, cable set, 4-way
// diversity, logical id and hardware information.

// The unit types of the 8:0 type element are the numbers below this one.
constexpr int rt8_0_End = 105;

// Longest hardware texts a unit takes.
constexpr int kHwProductNumberMax = 22;
constexpr int kHwRevisionMax = 7;
constexpr int kHwSerialNumberMax = 13;
constexpr int kHwInformationMax = 20;
constexpr int kRuNameWidth = CConversionTable::kUnitNameWidth;
constexpr int kProductionDateMax = 6;

VELK_KOLM_API void Kolm_GetPosition(FuncType type, BYTE instance, OMS_kolm_position_type* pos);
VELK_KOLM_API void Kolm_SetPosition(FuncType type, BYTE instance, OMS_kolm_position_type* pos);
VELK_KOLM_API void Kolm_GetProduction(FuncType type, BYTE instance, OMS_kolm_production_type* productionData);
VELK_KOLM_API void Kolm_SetProduction(FuncType type, BYTE instance, OMS_kolm_production_type* productionData);
// From the file when fileName is not empty; selector picks the radio equipment of a RUS.
VELK_KOLM_API void Kolm_GetRU_Name(FuncType type, BYTE instance, char (&name)[kRuNameWidth + 1],
                                   BYTE selector, const CString& fileName);
// The name blank-filled to 12 characters; 10 and nothing written for a longer name.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetRU_name(FuncType type, BYTE instance, const CString& name);
VELK_KOLM_API void Kolm_GetRU_Type(FuncType type, BYTE instance, BYTE* ruType, const CString& fileName);
VELK_KOLM_API void Kolm_GetRU_Type8_0(FuncType type, BYTE instance, BYTE* ruType);
VELK_KOLM_API void Kolm_GetRU_Group(FuncType type, BYTE instance, CString& group);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRU_Delay(FuncType type, BYTE instance, WORD& delay);
// parameterId: two letters and a 16-bit number, big-endian.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                                     CByteArray& value);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                                     const CByteArray& value);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetDataParameter(FuncType type, BYTE instance,
                                                         const BYTE* parameterId, CByteArray& value);
// A non-zero force writes in any state.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetDataParameter(FuncType type, BYTE instance,
                                                         const BYTE* parameterId, const CByteArray& value,
                                                         const int& force);
VELK_KOLM_API OMS_kolm_result_type
Kolm_SetParameters(const CArray<RU_PassiveData, const RU_PassiveData&>& entries);
VELK_KOLM_API void Kolm_GetPortNames(FuncType mainType, BYTE mainInstance, BYTE selector, FuncType type,
                                     BYTE instance, CStringArray& names, CStringArray& numbers,
                                     CStringArray& others);
VELK_KOLM_API void Kolm_GetConnectedMainFuncs(FuncType type, BYTE instance, CArray<FuncId, FuncId>& units);
VELK_KOLM_API void Kolm_GetConnectedSubFuncs(FuncType type, BYTE instance, CArray<FuncId, FuncId>& units);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetConnectedUnits(FuncType type, BYTE instance,
                                                          ConnectedUnits& units);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetConnectedUnits(FuncType type, BYTE instance,
                                                          ConnectedUnits& units);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetCableSet(FuncType type, BYTE instance, BYTE* cableSetInstance);
VELK_KOLM_API OMS_kolm_result_type Kolm_Get4WRD(TRX_4WRD& flags);
VELK_KOLM_API OMS_kolm_result_type Kolm_Set4WRD(const TRX_4WRD& flags);
// text has room for 25.
VELK_KOLM_API void Kolm_GetLogicalId(FuncType type, BYTE instance, BYTE port, char* text,
                                     const CString& fileName);
// name is in and out: a name given stays (trimmed) unless a unit correction applies.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetHW_Info(FuncType type, BYTE instance, CString& productNumber,
                                                   CString& revision, CString& serialNumber,
                                                   CString& information, CString& name);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetHW_Info(FuncType type, BYTE instance, const CString& productNumber,
                                                   const CString& revision, const CString& serialNumber,
                                                   const CString& information);
// productionDate: YYMMDD; the date of service stays as the IDB has it.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetHW_Info(FuncType type, BYTE instance, BYTE unitType8_0,
                                                   const CString& productNumber, const CString& revision,
                                                   const CString& serialNumber, const CString& information,
                                                   const CString& unitName, const CString& productionDate);

// ---- Expected and prepared units, the station's hardware and software, cabinets and site ----

// The dependency ways to set expected (or prepared), as the caller packs them: byte 0 the number of
// entries, then entries back to back, each the main unit's FuncType (32-bit, host order) at 0, its
// instance at 4, the number k of way ids at 8 and the k way ids from 12 on. Read through a byte pointer.
struct OMS_kolm_exp_RU_dep_list_type;
struct OMS_kolm_prep_RU_dep_list_type;
constexpr int kDepListEntryHead = 12;

// One entry of such a list: a main unit and its way ids.
struct Kolm_DepListEntry
{
    FuncType funcType = ftDX;
    BYTE instance = 0;
    std::vector<BYTE> wayIds;
};
// The entries packed in that layout, in one allocation from malloc that the caller frees; null when
// the allocation fails or the entries do not fit the layout's byte counts (more than 255 entries, or
// more than 255 ways in one).
VELK_KOLM_API void* Kolm_PackDepList(const std::vector<Kolm_DepListEntry>& entries);

// Passed on to the station as one byte each.
enum OMS_kolm_mo_class_type : int
{
};
enum OMS_kolm_fault_class_type : int
{
};

// ---- Expected and prepared units, dependency ways ----

// With a file name the lists come from that file, in any state; a file that cannot be opened leaves
// both arrays as they were.
VELK_KOLM_API void Kolm_GetFuncs(FuncType funcType, CArray<FuncId, FuncId>& expected,
                                 CArray<FuncId, FuncId>& prepared, CString fileName);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetFuncs(CArray<FuncId, FuncId>& expected,
                                                 CArray<FuncId, FuncId>& prepared, int force);
VELK_KOLM_API OMS_kolm_bool_type Kolm_IsExpected(FuncType funcType, BYTE instance, const CString& fileName);
VELK_KOLM_API OMS_kolm_bool_type Kolm_IsPrepared(FuncType funcType, BYTE instance, const CString& fileName);
VELK_KOLM_API OMS_kolm_dep_way_state_type Kolm_GetDepWayState(FuncType funcType, BYTE instance,
                                                              BYTE depWayId);
// On 0 *dep_way_info holds a record from malloc that the caller frees; it must be null on entry.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetDependencyWay(FuncType funcType, BYTE instance, BYTE depWayId,
                                                         OMS_kolm_dep_way_type** dep_way_info);
VELK_KOLM_API void Kolm_GetDependentMainRUs(FuncType funcType, BYTE instance,
                                            OMS_kolm_dep_RU_list_type** dep_list);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetDepWayState(OMS_kolm_exp_RU_dep_list_type* expected_list,
                                                       OMS_kolm_prep_RU_dep_list_type* prepared_list);

// ---- The station's hardware and software information ----

VELK_KOLM_API OMS_kolm_result_type
Kolm_GetDetectedHW_Information(CArray<DetectedHW_Info, const DetectedHW_Info&>& units);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetHW_ProdName(CArray<HW_ProdName, const HW_ProdName&>& names);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetHW_MarketName(CArray<HW_MarketName, const HW_MarketName&>& names);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRUS_SW_Information(RUS_SW_Info& info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetExtRUS_SW_Information(BYTE unitNumber, ExtRUS_SW_Info& info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_SW_Information(Kolm_SW_Information& info);
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& frequencies);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetUCHC_SwitchInformation(
    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& information);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRXPathImbalanceHistogram(BYTE TRXno,
                                                                    RXPathImbalanceHistogram& histogram);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetMoFaultNames(OMS_kolm_mo_class_type moClass,
                                                        OMS_kolm_fault_class_type faultClass,
                                                        CStringArray& names);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRuNames(OMS_kolm_mo_class_type moClass, CStringArray& names);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetSpecificDynamicData(FuncType funcType, BYTE instance,
                                                               CByteArray& parameterIds,
                                                               SpecificDynamic_EC_Parameters& parameters);
VELK_KOLM_API OMS_kolm_result_type
Kolm_WriteSpecificDynamicParameters(const SpecificDynamic_EC_Parameters& parameters);
VELK_KOLM_API OMS_kolm_result_type Kolm_ResetSupportSystemUnit(const FuncId& unit);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetExtendedCabinetCapabilties(
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetExtendedCabinetCapabilties(
    const CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities);

// ---- Cabinet and site elements ----

VELK_KOLM_API void Kolm_GetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info);
// Always from the file, in any state.
VELK_KOLM_API void Kolm_GetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info,
                                           CString& fileName);
// The IDB only, also while the station's IDB is held.
VELK_KOLM_API void Kolm_SetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetCabinetParameters_26_0(const BYTE& cabinet, BYTE& climateProfile,
                                                                  CString& cabinetIdentifier,
                                                                  CString& fileName);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetCabinetparameterInProfile(CString& parameterName, LONG* value);
VELK_KOLM_API void Kolm_GetCables(BYTE cableSet, OMS_kolm_cable_list_type* cable_list);
// Appends to the caller's array.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetShelfInfo(ShelfInfoArray& shelves);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions,
                                                             bool sendToStation);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data);
// The IDB only, also while the station's IDB is held; 10 for more ports than the record holds.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_SU_Attributes(SU_Attributes* data);

// ---- Power and battery ----
// The power supply and distribution limits, the power-system set-up, the battery parameters of three
// generations, the shared battery and shared cabinet, and the system voltage of each cabinet. Getters
// read the library's IDB; setters write to the station first while the terminal holds the station's
// IDB, and into the IDB once the station has accepted.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetPowerSupply(Kolm_PowerSupply* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetPowerSupply(Kolm_PowerSupply* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetPowerDistribution(Kolm_PowerDistribution* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetPowerDistribution(Kolm_PowerDistribution* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetBatteryParameters_26_0(Kolm_BatteryParameters* data);
// One parameter set with three battery types: any other count is refused before anything is sent.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetBatteryParameters_26_0(Kolm_BatteryParameters* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetBatteryParameters_34_0(Kolm_BatteryParameter2* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetBatteryParameters_34_0(Kolm_BatteryParameter2* data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data);
// 0 not shared, 1 shared.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_SharedBattery(int& sharedBattery);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_SharedBattery(int sharedBattery);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetSharedCabinetParameters(Kolm_SharedCabinetParameters& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetSharedCabinetParameters(Kolm_SharedCabinetParameters& data);
// Volts out.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetSystemVoltage(float& volts, unsigned char cabinet);
// Tenths of a volt in (272 for 27.2 V).
VELK_KOLM_API OMS_kolm_result_type Kolm_SetSystemVoltage(float tenths, unsigned char cabinet);

// ---- Battery tests and power commands ----
// The parameters of the backup-time test and of the test on demand, the start, wait and abort of a
// backup-time check, the battery disconnect and reconnect commands and the CDU power supervision switch.
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data);
VELK_KOLM_API OMS_kolm_result_type
Kolm_SetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data);
// Starts the station's check with the expected backup time.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetBatteryBackupTime_Data(CheckBatteryBackupTimeParameters& data);
// Sends nothing: waits for the station's backup-time report (or the user's cancel, or the abort).
VELK_KOLM_API OMS_kolm_result_type Kolm_GetBatteryBackupTime_Data();
// Called from inside the wait above: tells the station and ends that wait with 2; does not wait.
VELK_KOLM_API void Kolm_CheckBatteryBackupTimeAbort();
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_BatteryTestParameters(BatteryTestParameters& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_BatteryTestParameters(BatteryTestParameters& data);
// forced: 1 forced, 0 not forced.
VELK_KOLM_API OMS_kolm_result_type Kolm_StartBatteryTestOnDemand(int forced);
VELK_KOLM_API OMS_kolm_result_type Kolm_StopBatteryTestOnDemand();
VELK_KOLM_API OMS_kolm_result_type Kolm_DisconnectBattery();
VELK_KOLM_API OMS_kolm_result_type Kolm_ReconnectBattery();
VELK_KOLM_API OMS_kolm_result_type Kolm_SetCDU_PowerSupervisionControl(OMS_kolm_bool_type onOff,
                                                                       OMS_kolm_cable_list_type* cable_list);

// The exports of the antenna side, of the climate settings and of the alarm inlets and alarm ports:
// the setters that reach the station write it first while the terminal holds the station's own IDB,
// and the IDB is written only when the station accepted.

// One antenna supervision entry as the caller sees it: plain numbers. The setter replaces a value
// outside its range (and writes the replacement back into the caller's record).
struct Kolm_AntennaSupervisionEntry
{
    unsigned int pathImbalanceClass1 = 0;
    unsigned int pathImbalanceClass2 = 0;
    unsigned int supervisionWindowSize = 0;
    unsigned int minimumNumberOfMeasurements = 0;
};

// ---- Antenna supervision, antenna systems, RUS devices, RX mappings, TMA ports and ALDs ----

VELK_KOLM_API OMS_kolm_result_type Kolm_GetAntennaSupervisionInfo(
    unsigned char sector, unsigned char entry, Kolm_AntennaSupervisionEntry* ant_supervision_info);
// Sectors 0 to 2 only: 10 for a higher one, nothing changed.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetAntennaSupervisionInfo(
    unsigned char sector, unsigned char entry, Kolm_AntennaSupervisionEntry* ant_supervision_info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetAntennaSystemType17_0(AntennaSystemType17_0Data& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetAntennaSystemType17_0(const AntennaSystemType17_0Data& data);
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf);
VELK_KOLM_API OMS_kolm_result_type
Kolm_SetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf);
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetRUS_AntennaConfiguration(FuncId mainUnit, MF_RUS_AntennaConfiguration& configuration);
VELK_KOLM_API OMS_kolm_result_type
Kolm_SetRUS_AntennaConfiguration(FuncId mainUnit, MF_RUS_AntennaConfiguration& configuration);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRUS_AntennaSystemDeviceInfo(unsigned char ruInstance,
                                                                       RUS_AntennaDevice& device);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetRUS_AntennaSystemDeviceInfo(unsigned char ruInstance,
                                                                       RUS_AntennaDevice& device);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
VELK_KOLM_API void Kolm_GetTMAPortInfo(FuncType unit, unsigned char instance, FuncType tmaUnit,
                                       unsigned char tmaInstance, CString& portName, int& flag);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetALDEntries(int& noOfDevices);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_ALD_UniqueId(unsigned char aldNumber, CString& uniqueId);

// ---- Climate settings ----

VELK_KOLM_API OMS_kolm_result_type Kolm_GetClimateName(CString& name, int block);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_ClimateControlMode(unsigned char* mode);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_ClimateControlMode(unsigned char mode);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_ClimateRegulationSystem(unsigned char& system);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_ClimateRegulationSystem(unsigned char system);
// data in text form: the ids as "EE0026" (or "0"), the values as hexadecimal digits, two per byte.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetClimateControlValues(Kolm_ClimateControlData& data, int block);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetClimateCabinetParameters_26_0(
    unsigned char cabinet, ClimateSystemType climateSystem, unsigned char climate, CabinetType cabinetType,
    Kolm_ClimateRegulationSystem regulationSystem);
VELK_KOLM_API void Kolm_SetClimateKolmCabinetId_15_0(unsigned char cabinet, unsigned char id);

// ---- Alarm inlets and alarm ports ----

VELK_KOLM_API void Kolm_GetExtal(ExternalAlarmList& extalList);
VELK_KOLM_API void Kolm_GetARAE_Faults(ARAE_FaultList& araeList);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetAlarmInlets(const ExternalAlarmList& extalList,
                                                       const ARAE_FaultList& araeList, const int& idbOnly);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetAlarmPortCapabilities(AlarmPortConfiguration& config);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetAlarmportPortConfigStatus(CByteArray& status);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetAlarmPortConfiguration(AlarmPortConfiguration& config);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetAlarmPortConfiguration(AlarmPortConfiguration& config);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config,
                                                                       bool updateCount);

// The exports of transmission and synchronisation, node control and external nodes, and the MCTR,
// sector and radio-configuration relations: the setters that reach the station write it first while the
// terminal holds the station's own IDB.

struct OMS_kolm_PCM_element_type
{
    BYTE pcmA = 0;
    BYTE pcmB = 0;
};

// Meaningful for T1 only.
struct OMS_kolm_LBO_element_type
{
    BYTE lboA = 0;
    BYTE lboB = 0;
};

// ---- Transmission and synchronisation ----

VELK_KOLM_API OMS_kolm_result_type Kolm_GetESB_Delay(unsigned short& delay);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetESB_DelayList(ESB_DelayArray& list);
VELK_KOLM_API void Kolm_GetFDL_Use(unsigned char* fdlUse);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetGPS_Data(GPS_Data& gps);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetLBO_T1_Element(OMS_kolm_LBO_element_type* lboElement);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetNetworkTopElement(unsigned char* topology);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetPCM_C_D_Element(PCM_C_D_Parameters& parameters);
VELK_KOLM_API void Kolm_GetPCM_Element(OMS_kolm_PCM_element_type* pcmElement);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_Identity(Kolm_Identity* identity);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_Sync_Node_Priority(unsigned char* priority);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_TF_HoldoverMode(unsigned char* mode);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_NGS_Configuration(NGS_ConfigurationType* config);
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetReceiver_Sensitivity_Element(OMS_kolm_Receiver_Sensitivity_element_type* recSens);
VELK_KOLM_API void Kolm_GetQorv_Equipment(Qorv_EquipmentType& qorv);
VELK_KOLM_API void Kolm_GetTEI(FuncType unit, unsigned char instance, unsigned char* tei);
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetTF_CompensationElement(OMS_kolm_TF_Compensation_element_type& element);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetTNOM_Element(OMS_kolm_TNOM_element_type* tnomElement);
VELK_KOLM_API void Kolm_GetTransInterf(OMS_kolm_transmission_interf_conf_type* transmInterf);
// ignoreState: the main program finishes a newly created IDB, in whatever session state.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetESB_Delay(unsigned short delay, int ignoreState);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_NGS_Configuration(NGS_ConfigurationType config);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Sync_Node_Priority(unsigned char priority);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetQorv_Equipment(Qorv_EquipmentType qorv);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetTransInterf(OMS_kolm_transmission_interf_conf_type* transmInterf,
                                                       const int& ignoreState);
VELK_KOLM_API OMS_kolm_result_type Kolm_ClearPrimaryNodeAlarmsInIDB();
VELK_KOLM_API OMS_kolm_result_type Kolm_GetTimeslotUsage(OMS_kolm_ts_usage_list* timeslotUsage);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetTimeslotUsagePCM_C_D(TimeslotUsagePCM_C_D_List& usage);
VELK_KOLM_API OMS_kolm_result_type Kolm_SendConfigurationData(unsigned char address1, unsigned char address2,
                                                              const unsigned char* data, int length,
                                                              CString& answer);
VELK_KOLM_API OMS_kolm_result_type Kolm_ClearTechnicianPresent();
VELK_KOLM_API OMS_kolm_result_type Kolm_SetESB_DelayList(const ESB_DelayArray& list);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetFDL_Use(unsigned char fdlUse);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetGPS_Data(GPS_Data& gps);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetLBO_T1_Element(OMS_kolm_LBO_element_type* lboElement);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetNetworkTopElement(unsigned char topology, const int& ignoreState);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetPCM_C_D_Element(const PCM_C_D_Parameters& parameters,
                                                           const int& ignoreState);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetPCM_Element(OMS_kolm_PCM_element_type* pcmElement,
                                                       const int& ignoreState);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Identity(Kolm_Identity& identity);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_TF_HoldoverMode(unsigned char mode);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetReceiver_Sensitivity_Element(
    OMS_kolm_Receiver_Sensitivity_element_type* recSens, const int& ignoreState);
// idbOnly: also no station write.
VELK_KOLM_API OMS_kolm_result_type
Kolm_SetTF_CompensationElement(const OMS_kolm_TF_Compensation_element_type& element, int idbOnly);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetTNOM_Element(OMS_kolm_TNOM_element_type* tnomElement,
                                                        const int& ignoreState);

// ---- Node control and external nodes ----

VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_NodeControl(Kolm_NodeControl& nodeControl);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_NodeControl(Kolm_NodeControl& nodeControl);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl);

// ---- MCTR, sector and radio-configuration relations (the in-memory IDB only) ----

VELK_KOLM_API OMS_kolm_result_type Kolm_GetCPRILinkConfiguration(CPRI_LinkArray& links);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetCPRILinkConfiguration(CPRI_LinkArray& links);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetMFRing(MFRing& ring);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetMFRing(MFRing& ring);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_ConfigId_28_0(ConfigId_28_0_type& configId);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Config_id_28_0(ConfigId_28_0_type& configId);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_MCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_MCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& configuration);
// From 31:0 both elements are kept: current in the newer one, previous in the older one.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& current,
                                                                   Kolm_MCTR_Configuration& previous);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_MCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_MCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_MCTR_info(Kolm_MCTR_Infor& info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_REG_Configuration(REG_ConfigurationType& reg);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_REG_Configuration(REG_ConfigurationType& reg);
VELK_KOLM_API void Kolm_GetSectorConfigs(OMS_kolm_sector_configs_type* sectors);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetSector_ReRelation(Kolm_Sector_ReRelation& relation);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetSector_ReRelation(Kolm_Sector_ReRelation& relation);

// ---- The station's monitors and the oscillator calibration ----

// The station node a monitor runs on, sent as one byte: 0 the DXU, 1 to 12 TRU 0 to 11, 13 and 14
// ECU 0 and 1. The protocol passes it through.
enum OMS_kolm_node_type : int
{
};

// Fire and forget: the station's reports arrive later through the monitor callback. A name longer
// than the request holds (30 characters) is not sent.
VELK_KOLM_API void Kolm_StartMonitor(char* const name, OMS_kolm_node_type node, unsigned short id,
                                     OMS_kolm_mon_datatype_type dataType);
// Sent only while connected; a monitor of a released link is gone anyway.
VELK_KOLM_API void Kolm_StopMonitor(unsigned short id, OMS_kolm_node_type node);
// Each waits for the station's reply and returns its result.
VELK_KOLM_API OMS_kolm_result_type Kolm_StartCalibrate();
VELK_KOLM_API OMS_kolm_result_type Kolm_StepCalibrate(short step);
// save: keep the calibrated value.
VELK_KOLM_API OMS_kolm_result_type Kolm_StopCalibrate(bool save);
