// The station library's results, terminal states, capabilities and structure revisions, the
// enumerations its exports and records share.
#pragma once

#include "general/general.h"

#include <functional>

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
