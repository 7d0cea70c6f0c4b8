// The guard texts of the exports of transmission, synchronisation, node control and radio relations, by
// label. Each state text names exactly the states it allows (kolm::GuardStates reads them from it); the
// spelling of each is kept as callers and logs know it. A text that the unit exports' guards spell the
// same is theirs, under this label too. The revision texts are prefixes that the gate's revision
// completes ("13_0").
#pragma once

#include "kolm/protocol/exports_unit_guards.h"

namespace kolm::radio_guards
{

inline constexpr char F[] = "global_function == oms_kolm_operation_no";
inline constexpr const auto& S1 = unit_guards::G2;
inline constexpr const auto& S2 = unit_guards::G7;
inline constexpr const auto& S3 = unit_guards::G1;
inline constexpr char S4[] =
    "(global_state == oms_kolm_velk_state_connected) || (global_state == "
    "oms_kolm_velk_state_local) || (global_state == oms_kolm_velk_state_connected_local_IDB)";
inline constexpr char S5[] =
    "global_state == oms_kolm_velk_state_local || global_state == "
    "oms_kolm_velk_state_connected_local_IDB || global_state == oms_kolm_velk_state_connected";
inline constexpr const auto& S6 = unit_guards::G5;
inline constexpr const auto& S7 = unit_guards::G13;
inline constexpr const auto& S8 = unit_guards::G11;
inline constexpr const auto& S9 = unit_guards::G8;
inline constexpr const auto& S10 = unit_guards::G15;
inline constexpr char S11[] =
    "global_state == oms_kolm_velk_state_local || global_state == oms_kolm_velk_state_connected_local_IDB";
inline constexpr const auto& S12 = unit_guards::G3;
inline constexpr char S13[] =
    "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
    "oms_kolm_velk_state_connected_no_IDB) || (global_state == oms_kolm_velk_state_connected)";
inline constexpr char Rd[] = "db_revision >= oms_kolm_struct_rev_";
inline constexpr char Ri[] = "global_IDB->GetStructRev() >= oms_kolm_struct_rev_";
inline constexpr char Rs[] = "struct_rev >= oms_kolm_struct_rev_";
// Logged as a failed check (kind 1), where every other guard is a failed requirement.
inline constexpr char T1[] = "transm_interface_type.trans_interf_type == titT1";

} // namespace kolm::radio_guards
