// The state guards of the exports of units, hardware and cabinets, by label. Each text names exactly
// the states it allows (kolm::GuardStates reads them from it); the spelling of each is kept as callers
// and logs know it.
#pragma once

namespace kolm::unit_guards
{

inline constexpr char G1[] = "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                             "oms_kolm_velk_state_connected) || (global_state == oms_kolm_velk_state_local)";
inline constexpr char G2[] =
    "(global_state == oms_kolm_velk_state_local) || (global_state == "
    "oms_kolm_velk_state_connected_local_IDB) || (global_state == oms_kolm_velk_state_connected)";
inline constexpr char G3[] =
    "(global_state == oms_kolm_velk_state_connected_no_IDB) || (global_state == "
    "oms_kolm_velk_state_connected_local_IDB) || (global_state == oms_kolm_velk_state_connected)";
inline constexpr char G4[] = "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                             "oms_kolm_velk_state_connected)";
inline constexpr char G5[] =
    "(global_state == oms_kolm_velk_state_local) || (global_state == "
    "oms_kolm_velk_state_connected_local_IDB)|| (global_state == oms_kolm_velk_state_connected)";
inline constexpr char G6[] =
    "global_state == oms_kolm_velk_state_connected_no_IDB || global_state == "
    "oms_kolm_velk_state_connected_local_IDB || global_state == oms_kolm_velk_state_connected";
inline constexpr char G7[] = "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                             "oms_kolm_velk_state_local) || (global_state == oms_kolm_velk_state_connected)";
inline constexpr char G8[] = "global_state == oms_kolm_velk_state_connected";
inline constexpr char G9[] =
    "(global_state == oms_kolm_velk_state_local)|| (global_state == "
    "oms_kolm_velk_state_connected_local_IDB)|| (global_state == oms_kolm_velk_state_connected)";
inline constexpr char G10[] = "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                              "oms_kolm_velk_state_local)";
inline constexpr char G11[] = "global_state == oms_kolm_velk_state_local";
inline constexpr char G12[] =
    "(global_state == oms_kolm_velk_state_connected) || (global_state == oms_kolm_velk_state_local)";
inline constexpr char G13[] =
    "(global_state == oms_kolm_velk_state_local) || (global_state == oms_kolm_velk_state_connected)";
inline constexpr char G14[] =
    "(global_state == oms_kolm_velk_state_local) || (global_state == oms_kolm_velk_state_connected) || "
    "(global_state == oms_kolm_velk_state_connected_local_IDB)";
inline constexpr char G15[] = "(global_state == oms_kolm_velk_state_local) || (global_state == "
                              "oms_kolm_velk_state_connected_local_IDB)";

} // namespace kolm::unit_guards
