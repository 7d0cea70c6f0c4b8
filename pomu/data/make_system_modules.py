#!/usr/bin/env python3
"""Writes the modules of the power systems and climate systems, and the climate profiles they give:

    python3 make_system_modules.py modules > system_modules.tsv
    python3 make_system_modules.py steps > system_module_steps.tsv

system_modules.tsv names the 76 modules the loader registers, one a line: the registry name and the
module name (the registry name with every "/" written "_"), which the module passes to add_ru and to
the RU type definitions. (Of the builders that registry entries reference without an entry, five write
their own name and the others pass on the cabinet type's name they are given; no power or climate unit
and none of their definitions reads that name, so every module here passes its own.) The nine systems that add no unit (POWER and CLIMATE lines with "no RU") are
left to the engine's empty builder, which asks for revision "Z" and adds nothing.

system_module_steps.tsv holds every call of every module, one a line, in the order the module makes
them: the registry name, the operation and its arguments.
  raise_first_allowed_revision  letter code (68 "D", 82 "R", 83 "S", 90 "Z")
  set_climate_values_index      profile number
  add_climate_value             profile index, name, value
  add_ru                        RU name, instance, expectation state (1 "P", 2 "E", 3 "N"), kind
  run_ru_type                   RU name, instance, RU type definition key (make_ru_types.py)
  select_list_ru_direct         "EC" (the central unit of the cabinet being built)
  select_list_ru                "DX", "0"
  add_to_connection_list        RU name, instance
  select_way_instance_direct    "EC"
  select_way_instance           "DX", "0"
  start_dependency_way          way number
  add_way_instance              RU name, instance

A module's calls come in this order: the revision letter; for a climate profile module the chosen
profile and its 200 values; the RUs, each RU name with all its instances in ascending order, each
add_ru directly followed by its RU type definition; the central unit's connection list; the
dependency ways. The RUs, lists and ways are POWER and CLIMATE as they stand, one line a system: RU
name, optional name text or RU type, instances with their states; "list of EC" the members of the
connection list; "ways of EC" (or "ways of DX 0") each way number with its members, RU name and
instance joined by "_". The kind of an RU is fixed by its name (SUB_UNITS kind 1, every other name kind
2). The RU type definition: PSU the one of the name text given; PS, BF and BATTERY the one of the RU
type given, 0 when none is; INT_TEMP_SENSOR 0 "TEMP INLET" and 1 "TEMP OUTLET"; FAN the one with the
name text "FAN GROUP" where the line gives it, else the one with the FuncType only; every other RU
name has one definition.

SH 0 is not added by a power module: the basic-hardware callback of every cabinet type these systems
are allowed in (the MF and MG cabinets) adds SH "0" itself, and the module's plain instance "0" would
name that one again ("RU_Item_Id called twice"). The module adds its further shelves, SH "1" on, which
take the rows after it; with the callback's shelf the cabinets' tables hold them all (2 a cabinet in
Joka, 3 in Jufe and Kalu).

Climate profiles. RECORD is the record of 100 values: the name of each position in the base list and,
where it differs, in the extended list, and the two profiles of the representative "Clim_Fan/12".
PROFILE_MODULES gives each of the sixteen modules its chosen profile, its fans, the name lists of its
two profiles and its value set; SETS tells each set by the values in which it differs from the
representative's profile 0 (or from another set's), and profile 1 as the representative's, as equal
to profile 0, or as profile 0 with some values changed. A module adds all 100 values of profile 0, then
all 100 of profile 1, in record order, each with the name of its profile's list.

Checked before anything is written: 53 power and 32 climate systems, 76 modules with units and 9
without, every listed member an RU of the module that is not in state "N", sixteen profile modules of
200 values each whose fans match their system line, the four pairs with the same profiles, and in every
profile of the base list -127 at positions 68 to 72 and 74 and 0 at the other spares.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_ru_types  # noqa: E402

POWER = r'''
- "AC230V_None/1" (D, code 1). PSU "PSU_230" 0-1 E, 2-9 N; ACCU 0 E; IDM 0 E. list of EC: PSU 0-1. ways of EC: 12: PSU_0; 13: PSU_1; 20: IDM_0.
- "AC230V_None/2" (D, code 2). PSU "PSU_230" 0-3 E, 4-9 N; ACCU 0 E; IDM 0 E, 1 P. list of EC: PSU 0-3. ways of EC: 12: PSU_0; 13: PSU_1; 14: PSU_2; 15: PSU_3.
- "AC120_To_250V/2" (Z, code 2). no RU.
- "AC230V_Out_Bat/1" (D, code 3). PSU "PSU_230" 0-1 E, 2-9 N; BDM 0 E; ACCU 0 E; BATTERY 0 E. list of EC: PSU 0-1, BDM 0. ways of EC: 12: PSU_0; 13: PSU_1; 10: BDM_0 BATTERY_0.
- "AC230V_Out_Bat/2" (D, code 4). PSU "PSU_230" 0-3 E, 4-9 N; BF 0 E, 1 P; ACCU 0 E; IDM 0 E, 1 P; BATTERY 0 E, 1 P; BATTERY_BOX 0-1 P. list of EC: PSU 0-3, BF 0-1. ways of EC: 12: PSU_0; 13: PSU_1; 14: PSU_2; 15: PSU_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0; 11: BF_1 BATTERY_1 BATTERY_BOX_1.
- "AC230V_Out_Bat/5" (D, code 5). PSU "PSU_230" 0-3 E, 4-9 N; BF 0-1 E; ACCU 0 E; IDM 0 E; BATTERY 0-1 E; BATTERY_BOX 0-1 P. list of EC: PSU 0-3, BF 0-1. ways of EC: 12: PSU_0; 13: PSU_1; 14: PSU_2; 15: PSU_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0; 11: BF_1 BATTERY_1 BATTERY_BOX_1.
- "AC230/115V_Int_Bat" (D, code 6). PSU_MICRO 0 E; BATTERY RU type 1 0 E. ways of DX 0: 12: PSU_MICRO_0; 10: PSU_MICRO_0 BATTERY_0.
- "AC230V_In_Bat/1" (D, code 7). PSU "PSU_230" 0-3 E, 4-9 N; BF 0 P, 1 N; IDM 0 E; BATTERY 0 P, 1 N; BATTERY_BOX 0 P, 1 N. list of EC: PSU 0-3, BF 0. ways of EC: 12: PSU_0; 13: PSU_1; 14: PSU_2; 15: PSU_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0.
- "DC24V/1" (D, code 8). IDM 0 E.
- "DC24V/4" (Z, code 8). no RU.
- "DC48V/1" (D, code 9). PSU "PSU_48" 0-3 E, 4-9 N; IDM 0 E. list of EC: PSU 0-3. ways of EC: 12: PSU_0; 13: PSU_1; 14: PSU_2; 15: PSU_3.
- "AC230/115V_Ext_Bat" (D, code 10). PSU_MICRO 0 E; PSA 0 E; PBC 0 E. ways of DX 0: 12: PSU_MICRO_0; 10: PSU_MICRO_0 PSA_0 PBC_0.
- "AC230/115V_None/3" (D, code 11). PSU_MICRO 0 E.
- "AC230/115V_2_Ext_Bat" (R, code 12). PSU_MICRO 0 E; PSA 0 E; PBC 0-1 E. ways of DX 0: 12: PSU_MICRO_0; 10: PSU_MICRO_0 PSA_0 PBC_0; 11: PSU_MICRO_0 PSA_0 PBC_1.
- "AC120_To_250V_In_Bat" (Z, code 14). PS 0-3 E, 4-9 N; BF 0 P, 1 N; IDM 0 E; BATTERY 0 P, 1 N; BATTERY_BOX 0 P, 1 N. list of EC: PS 0-3, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0.
- "AC120_To_250V_In_Bat/3" (Z, code 14). PS 0-2 E, 3-9 N; BF 0 P, 1 N; IDM 0 E; BATTERY 0 P, 1 N; BATTERY_BOX 0 P, 1 N. list of EC: PS 0-2, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 10: BF_0 BATTERY_0 BATTERY_BOX_0.
- "AC120_To_250V" (Z, code 14). PS 0 P. list of EC: PS 0. ways of EC: 12: PS_0.
- "DC39_To_72V" (Z, code 15). PS 0-3 E, 4-9 N; IDM 0 E. list of EC: PS 0-3. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3.
- "DC39_To_72V/3" (Z, code 15). PS 0-2 E, 3-9 N; IDM 0 E. list of EC: PS 0-2. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2.
- "DC39_To_72V/4" (Z, code 15). no RU.
- "DC39_To_72V/5" (Z, code 15). PS 0-2 E, 3 P; IDM 0 E. list of EC: PS 0-3. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3.
- "DC24V/3" (S, code 17). PSU_MICRO 0 E; PSA 0 E. ways of DX 0: 12: PSU_MICRO_0; 10: PSU_MICRO_0 PSA_0.
- "AC200_To_250V_Out_Bat" (Z, code 18). PS 0-3 E, 4-9 N; BF 0 E, 1 N; AC 0 E; IDM 0 E; BATTERY 0 E, 1 N; BATTERY_BOX 0 E, 1 N; DC/DC_CONVERTER 0-1 P; ACCU_CON_BOX 0 E. list of EC: PS 0-3, BF 0, AC 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0.
- "AC200_To_250V_Out_Bat/3" (Z, code 18). PS 0-3 E, 4-9 N; BF 0 E, 1 N; IDM 0 E; BATTERY 0 E, 1 N; BATTERY_BOX 0 E, 1 N; DC/DC_CONVERTER 0-1 P; ACCU_CON_BOX 0 E; ACCU 0 E. list of EC: PS 0-3, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0.
- "AC200_To_250V_Out_None" (Z, code 19). PS 0-3 E, 4-9 N; BF 0 E, 1 N; AC 0 E; IDM 0 E; DC/DC_CONVERTER 0-1 P; ACCU_CON_BOX 0 E. list of EC: PS 0-3, BF 0, AC 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3.
- "AC200_To_250V_Out_None/3" (Z, code 19). PS 0-3 E, 4-9 N; BF 0 E, 1 N; IDM 0 E; DC/DC_CONVERTER 0-1 P; ACCU_CON_BOX 0 E; ACCU 0 E. list of EC: PS 0-3, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 10: BF_0.
- "AC120_To_250V/3" (Z, code 19). no RU.
- "AC230/115V_None/4" (Z, code 20). no RU.
- "AC230/115V_Ext_Bat/2" (Z, code 21). BATTERY RU type 1 0 E.
- "DC48V/2" (Z, code 22). no RU.
- "DC48V/4" (Z, code 22). no RU.
- "DC39_To_72V/2" (Z, code 23). PS 0-1 E, 2-9 N; IDM 0 E. list of EC: PS 0-1. ways of EC: 12: PS_0; 13: PS_1.
- "AC120_To_250V_In_Bat/2" (Z, code 24). PS 0-1 E, 2-9 N; BF 0 P, 1 N; IDM 0 E; BATTERY 0 P, 1 N; BATTERY_BOX 0 P, 1 N. list of EC: PS 0-1, BF 0. ways of EC: 12: PS_0; 13: PS_1; 10: BF_0 BATTERY_0 BATTERY_BOX_0.
- "AC200_To_250V_Out_Bat/2" (Z, code 25). PS 0-2 E, 3-9 N; BF 0 E, 1 N; IDM 0 E; BATTERY 0 E, 1 N; BATTERY_BOX 0 E, 1 N; DC/DC_CONVERTER 0-1 P; ACCU 0 E. list of EC: PS 0-2, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 10: BF_0 BATTERY_0 BATTERY_BOX_0.
- "AC200_To_250V_Out_None/2" (Z, code 26). PS 0-2 E, 3-9 N; BF 0 E, 1 N; IDM 0 E; DC/DC_CONVERTER 0-1 P; ACCU 0 E. list of EC: PS 0-2, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 10: BF_0.
- "DC24V/5" (Z, code 27). SU 0-29 P.
- "AC120_To_250V_In_None" (Z, code 28). PSU_A 0-1 E, 2 P. list of EC: PSU_A 0-2. ways of EC: 12: PSU_A_0; 13: PSU_A_1; 14: PSU_A_2.
- "DC48V/3" (Z, code 29). PSU_A 0-1 E, 2 P. list of EC: PSU_A 0-2. ways of EC: 12: PSU_A_0; 13: PSU_A_1; 14: PSU_A_2.
- "DC48V/5" (Z, code 30). PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P.
- "AC120_To_250V_In_Bat/4" (Z, code 31). PS RU type 10 0-1 E, 2-3 P; BF RU type 1 0 P; PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P; BATTERY 0 P, 1 N. list of EC: PS 0-3, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 10: BF_0 BATTERY_0.
- "DC24V/6" (Z, code 32). PS RU type 9 0-1 E, 2-3 P; PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P. list of EC: PS 0-3. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3.
- "DC48V/6" (Z, code 33). PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P; PF 0 P.
- "DC48V/7" (Z, code 34). SU 0-29 P.
- "DC24V/7" (Z, code 35). PS RU type 9 0-1 E, 2-4 P; PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P; PF 0 P. list of EC: PS 0-4. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4.
- "DC48_60V" (Z, code 36). PS RU type 11 0-1 E, 2-4 P; PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P; PF 0 P. list of EC: PS 0-4. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4.
- "AC100_To_250V_Opt_Bat" (Z, code 37). PS RU type 10 0-1 E, 2-4 P; PD 0 E, 1-2 P; BF RU type 1 0 P; ECM 0-95 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N. list of EC: PS 0-4, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4; 10: BF_0 BATTERY_0.
- "AC100_To_250V_Opt_Bat/1" (Z, code 38). PS RU type 10 0-1 E, 2-6 P; PD 0 E, 1-5 P; BF RU type 1 0-1 P; ECM 0-191 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N; SH 0-1 P. list of EC: PS 0-6, BF 0-1. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4; 24: PS_5; 25: PS_6; 10: BF_0 BATTERY_0; 11: BF_1 BATTERY_0.
- "DC48V/8" (Z, code 39). PD 0 E; ECM 0-31 P; SU 0-29 P; PF 0 P.
- "DC48V/9" (Z, code 40). PD 0 E, 1-7 P; ECM 0-254 P; SU 0-29 P; PF 0 P; SH 0-1 P.
- "AC100_To_250V_Opt_Bat/2" (Z, code 41). PS RU type 10 0-1 E, 2-6 P; PD 0 E, 1-7 P; BF RU type 1 0-1 P; ECM 0-254 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N; SH 0-1 P. list of EC: PS 0-6, BF 0-1. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4; 24: PS_5; 25: PS_6; 10: BF_0 BATTERY_0; 11: BF_1 BATTERY_0.
- "AC100_To_250V_Opt_Bat/3" (Z, code 42). PS RU type 10 0-1 E, 2-13 P; PD 0 E, 1-7 P; BF RU type 1 0-3 P; ECM 0-254 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N; SH 0-2 P. list of EC: PS 0-13, BF 0-3. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4; 24: PS_5; 25: PS_6; 29: PS_7; 30: PS_8; 31: PS_9; 32: PS_10; 33: PS_11; 34: PS_12; 35: PS_13; 10: BF_0 BATTERY_0; 11: BF_1 BATTERY_0; 27: BF_2 BATTERY_0; 28: BF_3 BATTERY_0.
- "AC100_To_250V_Opt_Bat/4" (Z, code 43). PS RU type 10 0-1 E, 2-4 P; PD 0 E, 1-3 P; BF RU type 1 0 P; ECM 0-254 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N; SH 0-2 P. list of EC: PS 0-4, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4; 10: BF_0 BATTERY_0.
- "AC100_To_250V_Opt_Bat/5" (Z, code 44). PS RU type 10 0-1 E, 2 P; PD 0 E, 1-3 P; BF RU type 1 0 P; ECM 0-95 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N. list of EC: PS 0-2, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 10: BF_0 BATTERY_0.
'''

CLIMATE = r'''
- "Clim_Fan/1" (D, code 1). FAN 0-3 E; INT_TEMP_SENSOR 0-1 E.
- "Clim_H/E/1" (D, code 2). HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0-1 E; HEATING_UNIT 0 E; FAN 0-1 E, 2-3 N; INT_TEMP_SENSOR 0-1 E; EXT_TEMP_SENSOR 0 P; HUM_SENSOR 0 E. ways of EC: 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0 H/E_EXT_FAN_1; 18: HEATING_UNIT_0.
- "Clim_H/E/2" (D, code 3). HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0 E, 1 N; HEATING_UNIT 0 E; FAN 0-3 E; INT_TEMP_SENSOR 0-1 E; HUM_SENSOR 0 E. ways of EC: 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0; 18: HEATING_UNIT_0.
- "Clim_A/C/1" (D, code 4). ACTIVE_COOLER 0 E; A/C_INT_FAN 0 E; A/C_EXT_FAN 0-1 E; HEATING_UNIT 0 E; FAN 0-1 E, 2-3 N; INT_TEMP_SENSOR 0-1 E; EXT_TEMP_SENSOR 0 P; HUM_SENSOR 0 E. ways of EC: 16: ACTIVE_COOLER_0 A/C_INT_FAN_0 A/C_EXT_FAN_0; 18: HEATING_UNIT_0.
- "Clim_A/C_H/E/1" (D, code 5). ACTIVE_COOLER 0 E; A/C_EXT_FAN 0 E, 1 N; HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0 E, 1 N; HEATING_UNIT 0 E; FAN 0-3 E; INT_TEMP_SENSOR 0-1 E; EXT_TEMP_SENSOR 0 P; HUM_SENSOR 0 E. ways of EC: 16: ACTIVE_COOLER_0 A/C_EXT_FAN_0; 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0; 18: HEATING_UNIT_0.
- "Clim_Fan/2" (Z, code 6). FC 0 E; FAN 0-3 E. list of EC: FC 0.
- "Clim_Fan/6" (Z, code 6). FC 0 E; FAN 0-2 E, 3 N. list of EC: FC 0.
- "Cooling_By_Convection" (Z, code 7). no RU.
- "Clim_A/C_H/E/2" (Z, code 8). FC 0 E; CC 0 E; ACTIVE_COOLER 0 E; ACT_COOL_FAN 0 E; HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0 E, 1 N; HEATING_UNIT 0 E; FAN 0-3 E. list of EC: FC 0, CC 0. ways of EC: 16: ACTIVE_COOLER_0 ACT_COOL_FAN_0; 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0; 18: HEATING_UNIT_0.
- "Clim_H/E/3" (Z, code 9). FC 0 E; CC 0 E; HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0 E, 1 N; HEATING_UNIT 0 E; FAN 0-3 E. list of EC: FC 0, CC 0. ways of EC: 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0; 18: HEATING_UNIT_0.
- "Clim_Fan/3" (Z, code 10). FAN 0 E.
- "Clim_A/C_H/E/3" (Z, code 11). no RU.
- "Clim_H/E/4" (Z, code 12). FC 0 E; CC 0 E; HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0 E, 1 N; HEATING_UNIT 0 E; FAN 0-2 E. list of EC: FC 0, CC 0. ways of EC: 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0; 18: HEATING_UNIT_0.
- "Clim_Fan/4" (Z, code 13). FC 0 P; FAN 0-3 E. list of EC: FC 0.
- "Clim_Fan/5" (Z, code 14). FAN 0 E.
- "Clim_H/1" (Z, code 15). HEATING_UNIT 0 E; FAN 0-1 E; PSU_A 0 E.
- "Clim_H/E/5" (Z, code 16). FAN "FAN GROUP" 0-1 E, 2-3 P. climate profile values.
- "Clim_H/E/6" (Z, code 17). FAN "FAN GROUP" 0-3 E. climate profile values.
- "Clim_Fan/7" (Z, code 18). FAN "FAN GROUP" 0-2 E, 3 P. climate profile values.
- "Clim_Fan/8" (Z, code 19). FAN "FAN GROUP" 0-3 E. climate profile values.
- "Clim_Fan/9" (Z, code 20). FAN "FAN GROUP" 0 E. climate profile values.
- "Clim_H/E/7" (Z, code 21). FAN "FAN GROUP" 0-1 E, 2-3 P. climate profile values.
- "Clim_Fan/12" (Z, code 24). FAN "FAN GROUP" 0-1 E, 2-3 P. climate profile values.
- "Clim_H/E/8" (Z, code 25). FAN "FAN GROUP" 0-3 E. climate profile values.
- "Clim_Fan/13" (Z, code 26). FAN "FAN GROUP" 0-1 E, 2-7 P. climate profile values.
- "Clim_Fan/14" (Z, code 27). FAN "FAN GROUP" 0-3 E, 4-7 P. climate profile values.
- "Clim_H/E/10" (Z, code 28). FAN "FAN GROUP" 0-7 E. climate profile values.
- "Clim_Fan/15" (Z, code 30). FAN "FAN GROUP" 0-1 E, 2-7 P. climate profile values.
- "Clim_Fan/16" (Z, code 31). FAN "FAN GROUP" 0-3 E, 4-7 P. climate profile values.
- "Clim_H/E/12" (Z, code 32). FAN "FAN GROUP" 0-7 E. climate profile values.
- "Clim_Fan/17" (Z, code 34). FAN "FAN GROUP" 0-1 E, 2-3 N. climate profile values.
- "Clim_H/E/13" (Z, code 35). FAN "FAN GROUP" 0-3 E. climate profile values.
'''

SUB_UNITS = {"PS", "PSU", "BF", "BDM", "AC", "PD", "ECM", "SU", "FC", "CC"}
PASSIVE_UNITS = {"PSU_A", "PSU_MICRO", "ACCU", "ACCU_CON_BOX", "IDM", "BATTERY", "BATTERY_BOX", "DC/DC_CONVERTER",
                 "PSA", "PBC", "PF", "SH", "FAN", "INT_TEMP_SENSOR", "EXT_TEMP_SENSOR", "HUM_SENSOR",
                 "HEAT_EXCHANGER", "H/E_INT_FAN", "H/E_EXT_FAN", "HEATING_UNIT", "ACTIVE_COOLER", "A/C_INT_FAN",
                 "A/C_EXT_FAN", "ACT_COOL_FAN"}
LETTERS = {"D": 68, "R": 82, "S": 83, "Z": 90}
STATES = {"P": 1, "E": 2, "N": 3}

# position | name | name in the extended list | "Clim_Fan/12" profile 0 | profile 1
RECORD = '''
| 0 | "VersionNumber" | | 1 | 0 |
| 1 | "NumberOfFanGroups" | | 2 | 0 |
| 2 | "FlowFactor" | | 145 | 0 |
| 3 | "NominalFanSpeed" | | 60 | 0 |
| 4 | "BasicFanSpeed" | | 31 | 0 |
| 5 | "MinimumExternalFanSpeed" | | 0 | 0 |
| 6 | "Hysteresis" | | 0 | 0 |
| 7 | "StartingPoint" | | 0 | 0 |
| 8 | "ExternalFanStartTemp" | | 0 | 0 |
| 9 | "ExternalFanStopTemp" | | 0 | 0 |
| 10 | "Spare" | | 0 | 0 |
| 11 | "PlacementFactorForCBU" | | 0 | 0 |
| 12 | "PlacementFactorForPSU" | | 0 | 0 |
| 13 | "PlacementFactorForRAX" | | 0 | 0 |
| 14 | "PlacementFactorForRU" | | 100 | 0 |
| 15 | "PlacementFactorForTX" | | 0 | 0 |
| 16 | "PlacementFactorForDU" | | 100 | 0 |
| 17-19 (3 fields) | "Spare" | | 0 | 0 |
| 20 | "FanGroup1Control" | | 1 | 0 |
| 21 | "FanGroup2Control" | | 1 | 0 |
| 22 | "FanGroup3Control" | | 1 | 0 |
| 23 | "FanGroup4Control" | | 1 | 0 |
| 24 | "InternalFanGroupsAutonomusOperation" | | 1 | 0 |
| 25 | "ExternalFanGroupsAutonomusOperation" | | 0 | 0 |
| 26 | "DoorSwitch" | | 0 | 0 |
| 27 | "Heater1OnTemp" | | -127 | -127 |
| 28 | "Heater1OffTemp" | | -127 | -127 |
| 29 | "Heater2OnTemp" | | -127 | -127 |
| 30 | "Heater2OffTemp" | | -127 | -127 |
| 31 | "IntFanLowTemp" | | 25 | -127 |
| 32 | "IntFanHiTemp" | | 40 | -127 |
| 33 | "ExtFanLowUpTemp" | | -127 | -127 |
| 34 | "ExtFanHiUpTemp" | | -127 | -127 |
| 35 | "ExtFanLoDownTemp" | | -127 | -127 |
| 36 | "ExtFanHiDownTemp" | | -127 | -127 |
| 37 | "ExtFanSpeedFault" | | 0 | 0 |
| 38 | "IntFanLoTempSpeed" | | 31 | 0 |
| 39 | "ConcurrentFanControl" | | 0 | 0 |
| 40 | "MissingNodeBasicFanSpeed" | | 30 | 0 |
| 41 | "ColdOperationOnTemp" | | -127 | -127 |
| 42 | "ColdOperationOffTemp" | | -127 | -127 |
| 43 | "ColdOperationInitialFanGroup1Speed" | | 0 | 0 |
| 44 | "ColdOperationInitialFanGroup3Speed" | | 0 | 0 |
| 45 | "Heater2FanGroup1Fan1Speed" | | 0 | 0 |
| 46 | "Heater2FanGroup1Fan2Speed" | | 0 | 0 |
| 47 | "ExternalFanRampUpTemp" | | 0 | 0 |
| 48 | "ExternalFanMaxTemp" | | 0 | 0 |
| 49 | "InternalFanGroup1TurnOff" | | -127 | -127 |
| 50 | "InternalFanGroup1Delta" | | -127 | -127 |
| 51 | "InternalFanGroup2To4Delta" | | -127 | -127 |
| 52 | "NumberOfFansInFanGroup1" | | 1 | 0 |
| 53 | "NumberOfFansInFanGroup2" | | 1 | 0 |
| 54 | "NumberOfFansInFanGroup3" | | 0 | 0 |
| 55 | "NumberOfFansInFanGroup4" | | 0 | 0 |
| 56 | "Spare" | "FanGroup5Control" | 0 | 0 |
| 57 | "Spare" | "FanGroup6Control" | 0 | 0 |
| 58 | "Spare" | "FanGroup7Control" | 0 | 0 |
| 59 | "Spare" | "FanGroup8Control" | 0 | 0 |
| 60 | "Spare" | "FanGroup9Control" | 0 | 0 |
| 61 | "Spare" | "FanGroup10Control" | 0 | 0 |
| 62 | "Spare" | "NumberOfFansInFanGroup5" | 0 | 0 |
| 63 | "Spare" | "NumberOfFansInFanGroup6" | 0 | 0 |
| 64 | "Spare" | "NumberOfFansInFanGroup7" | 0 | 0 |
| 65 | "Spare" | "NumberOfFansInFanGroup8" | 0 | 0 |
| 66 | "Spare" | "NumberOfFansInFanGroup9" | 0 | 0 |
| 67 | "Spare" | "NumberOfFansInFanGroup10" | 0 | 0 |
| 68 | "Spare" | "cloggedVavFilterRaiseLimit" | -127 | -127 |
| 69 | "Spare" | "cloggedVavFilterCeaseLimit" | -127 | -127 |
| 70 | "Spare" | "cloggedVavFilterAlarmKnee" | -127 | -127 |
| 71 | "Spare" | "cloggedVavFilterFanSpeedKnee" | -127 | -127 |
| 72 | "Spare" | "cloggedVavFilterFanSpeedAtRaise" | -127 | -127 |
| 73 | "Spare" | "cloggedVavFilterAffectedFanType" | 0 | 0 |
| 74 | "Spare" | "maximumExternalFanSpeed" | -127 | -127 |
| 75 | "Spare" | "coldOperationLocationOfFan" | 0 | 0 |
| 76 | "Spare" | "externalFanSequentialEnable" | 0 | 0 |
| 77 | "Spare" | "internalFanSpeedSequentialStepValue" | 0 | 0 |
| 78-99 (22 fields) | "Spare" | | 0 | 0 |
'''

# registry name | code | chosen profile | FAN instances and states | name list of profile 0, profile 1 | values
PROFILE_MODULES = '''
| "Clim_H/E/5" | 16 | 0 | 0-1 expected, 2-3 prepared | base, base | set H/E-5 |
| "Clim_H/E/6" | 17 | 1 | 0-3 expected | base, base | set H/E-5 |
| "Clim_Fan/7" | 18 | 0 | 0-2 expected, 3 prepared | base, base | set Fan-7 |
| "Clim_Fan/8" | 19 | 1 | 0-3 expected | base, base | set Fan-7 |
| "Clim_Fan/9" | 20 | 0 | 0 expected | base, base | set Fan-9 |
| "Clim_H/E/7" | 21 | 0 | 0-1 expected, 2-3 prepared | base, base | set H/E-7 |
| "Clim_Fan/12" | 24 | 0 | 0-1 expected, 2-3 prepared | base, base | the representative's |
| "Clim_H/E/8" | 25 | 0 | 0-3 expected | base, base | set H/E-8 |
| "Clim_Fan/13" | 26 | 0 | 0-1 expected, 2-7 prepared | extended, extended | set Fan-13 |
| "Clim_Fan/14" | 27 | 1 | 0-3 expected, 4-7 prepared | extended, extended | set Fan-13 |
| "Clim_H/E/10" | 28 | 1 | 0-7 expected | extended, extended | set H/E-10 |
| "Clim_Fan/15" | 30 | 0 | 0-1 expected, 2-7 prepared | extended, extended | set Fan-15 |
| "Clim_Fan/16" | 31 | 1 | 0-3 expected, 4-7 prepared | extended, extended | set Fan-15 |
| "Clim_H/E/12" | 32 | 1 | 0-7 expected | extended, extended | set H/E-12 |
| "Clim_Fan/17" | 34 | 0 | 0-1 expected, 2-3 neither | extended, base | set Fan-17 |
| "Clim_H/E/13" | 35 | 0 | 0-3 expected | extended, base | set H/E-13 |
'''
PAIRS = [(16, 17), (18, 19), (26, 27), (30, 31)]

SETS = '''
- Set Fan-7. Profile 0: NumberOfFanGroups 3, FlowFactor 143, NominalFanSpeed 47, BasicFanSpeed 15, PlacementFactorForCBU 6, PlacementFactorForPSU 100, PlacementFactorForRAX 6, PlacementFactorForTX 6, IntFanLoTempSpeed 22, NumberOfFansInFanGroup3 1. Profile 1: profile 0 except NumberOfFanGroups 4, FlowFactor 184, NominalFanSpeed 60, IntFanLoTempSpeed 29, NumberOfFansInFanGroup4 1.
- Set Fan-9. Profile 0: NumberOfFanGroups 1, FlowFactor 133, NominalFanSpeed 70, BasicFanSpeed 10, PlacementFactorForRU 0, InternalFanGroupsAutonomusOperation 2, IntFanLowTemp 20, IntFanHiTemp 55, IntFanLoTempSpeed 20, NumberOfFansInFanGroup1 4, NumberOfFansInFanGroup2 0. Profile 1: the representative's.
- Set Fan-13. Profile 0: FlowFactor 95, NominalFanSpeed 100, BasicFanSpeed 30, PlacementFactorForCBU 6, PlacementFactorForPSU 86, PlacementFactorForRAX 6, PlacementFactorForTX 6, FanGroup2Control 0, FanGroup3Control 0, FanGroup4Control 0, InternalFanGroupsAutonomusOperation 2, DoorSwitch 1, IntFanLowTemp 20, IntFanHiTemp 45, IntFanLoTempSpeed 42, MissingNodeBasicFanSpeed 65, NumberOfFansInFanGroup2 0, FanGroup6Control 1, NumberOfFansInFanGroup6 1, cloggedVavFilterRaiseLimit 90, cloggedVavFilterCeaseLimit 10, cloggedVavFilterAlarmKnee 65, cloggedVavFilterFanSpeedKnee 70, cloggedVavFilterFanSpeedAtRaise 100, cloggedVavFilterAffectedFanType 1. Profile 1: profile 0 except NumberOfFanGroups 4, FanGroup3Control 1, NumberOfFansInFanGroup3 1, FanGroup8Control 1, NumberOfFansInFanGroup8 1, cloggedVavFilterRaiseLimit 160, cloggedVavFilterAlarmKnee 120, cloggedVavFilterFanSpeedKnee 50.
- Set Fan-15. Profile 0: as set Fan-13 except FlowFactor 80, cloggedVavFilterRaiseLimit 180, cloggedVavFilterAlarmKnee 100, cloggedVavFilterFanSpeedKnee 54. Profile 1: profile 0 except NumberOfFanGroups 4, FanGroup3Control 1, NumberOfFansInFanGroup3 1, FanGroup8Control 1, NumberOfFansInFanGroup8 1, cloggedVavFilterRaiseLimit 375, cloggedVavFilterAlarmKnee 205, cloggedVavFilterFanSpeedKnee 60.
- Set Fan-17. Profile 0: FlowFactor 80, NominalFanSpeed 69, BasicFanSpeed 11, PlacementFactorForCBU 6, PlacementFactorForPSU 100, PlacementFactorForRAX 100, PlacementFactorForTX 100, FanGroup3Control 0, FanGroup4Control 0, InternalFanGroupsAutonomusOperation 2, DoorSwitch 1, IntFanLowTemp 20, IntFanHiTemp 45, IntFanLoTempSpeed 30, MissingNodeBasicFanSpeed 65, cloggedVavFilterRaiseLimit 188, cloggedVavFilterCeaseLimit 60, cloggedVavFilterAlarmKnee 36, cloggedVavFilterFanSpeedKnee 67, cloggedVavFilterFanSpeedAtRaise 100, cloggedVavFilterAffectedFanType 1. Profile 1: the representative's.
- Set H/E-5. Profile 0: FlowFactor 115, NominalFanSpeed 100, BasicFanSpeed 45, MinimumExternalFanSpeed 10, Hysteresis 5, StartingPoint 50, ExternalFanStartTemp 19, ExternalFanStopTemp 16, PlacementFactorForCBU 6, PlacementFactorForPSU 90, PlacementFactorForRAX 4, PlacementFactorForTX 4, FanGroup2Control 2, FanGroup4Control 2, InternalFanGroupsAutonomusOperation 2, ExternalFanGroupsAutonomusOperation 2, DoorSwitch 1, Heater1OnTemp 8, Heater1OffTemp 9, Heater2OnTemp 6, Heater2OffTemp 7, IntFanLowTemp 26, IntFanHiTemp 45, ExtFanLowUpTemp 25, ExtFanHiUpTemp 53, ExtFanLoDownTemp 22, ExtFanHiDownTemp 50, ExtFanSpeedFault 50, IntFanLoTempSpeed 45, MissingNodeBasicFanSpeed 65, ColdOperationOnTemp 10, ColdOperationOffTemp 11, ColdOperationInitialFanGroup1Speed 60, ColdOperationInitialFanGroup3Speed 10, Heater2FanGroup1Fan1Speed 100, Heater2FanGroup1Fan2Speed 40, ExternalFanRampUpTemp 23, ExternalFanMaxTemp 56, NumberOfFansInFanGroup1 2, NumberOfFansInFanGroup2 3. Profile 1: profile 0 except NumberOfFanGroups 4, FlowFactor 100, BasicFanSpeed 35, StartingPoint 45, PlacementFactorForCBU 8, PlacementFactorForPSU 95, PlacementFactorForRAX 6, PlacementFactorForTX 6, IntFanLoTempSpeed 35, ExternalFanRampUpTemp 25, ExternalFanMaxTemp 58, NumberOfFansInFanGroup3 2, NumberOfFansInFanGroup4 3.
- Set H/E-7. Profile 0: FlowFactor 100, NominalFanSpeed 95, BasicFanSpeed 33, MinimumExternalFanSpeed 10, Hysteresis 8, StartingPoint 43, ExternalFanStartTemp 19, ExternalFanStopTemp 16, PlacementFactorForPSU 79, FanGroup2Control 2, FanGroup4Control 2, InternalFanGroupsAutonomusOperation 2, ExternalFanGroupsAutonomusOperation 2, DoorSwitch 1, Heater1OnTemp 8, Heater1OffTemp 9, Heater2OnTemp 6, Heater2OffTemp 7, IntFanLowTemp 23, IntFanHiTemp 50, ExtFanLowUpTemp 25, ExtFanHiUpTemp 53, ExtFanLoDownTemp 22, ExtFanHiDownTemp 50, ExtFanSpeedFault 50, IntFanLoTempSpeed 33, MissingNodeBasicFanSpeed 65, ColdOperationOnTemp 10, ColdOperationOffTemp 11, ColdOperationInitialFanGroup1Speed 42, Heater2FanGroup1Fan1Speed 100, Heater2FanGroup1Fan2Speed 40, ExternalFanRampUpTemp 21, ExternalFanMaxTemp 56, NumberOfFansInFanGroup1 2, NumberOfFansInFanGroup2 3. Profile 1: the representative's.
- Set H/E-8. Profile 0: NumberOfFanGroups 4, FlowFactor 88, NominalFanSpeed 100, BasicFanSpeed 30, MinimumExternalFanSpeed 10, Hysteresis 4, StartingPoint 55, ExternalFanStartTemp 19, ExternalFanStopTemp 16, PlacementFactorForPSU 84, FanGroup2Control 2, FanGroup4Control 2, InternalFanGroupsAutonomusOperation 2, ExternalFanGroupsAutonomusOperation 2, DoorSwitch 1, Heater1OnTemp 7, Heater1OffTemp 9, Heater2OnTemp 5, Heater2OffTemp 6, IntFanLowTemp 22, IntFanHiTemp 50, ExtFanLowUpTemp 25, ExtFanHiUpTemp 53, ExtFanLoDownTemp 22, ExtFanHiDownTemp 50, ExtFanSpeedFault 50, IntFanLoTempSpeed 30, MissingNodeBasicFanSpeed 65, ColdOperationOnTemp 10, ColdOperationOffTemp 11, ColdOperationInitialFanGroup1Speed 30, ColdOperationInitialFanGroup3Speed 30, Heater2FanGroup1Fan1Speed 30, Heater2FanGroup1Fan2Speed 30, ExternalFanRampUpTemp 23, ExternalFanMaxTemp 55, NumberOfFansInFanGroup3 1, NumberOfFansInFanGroup4 1. Profile 1: the representative's.
- Set H/E-10. Profile 0: NumberOfFanGroups 8, FlowFactor 100, NominalFanSpeed 65, BasicFanSpeed 35, MinimumExternalFanSpeed 11, Hysteresis 5, StartingPoint 47, ExternalFanStartTemp 19, ExternalFanStopTemp 16, PlacementFactorForCBU 6, PlacementFactorForPSU 86, PlacementFactorForRAX 6, PlacementFactorForTX 6, FanGroup3Control 2, FanGroup4Control 2, InternalFanGroupsAutonomusOperation 2, ExternalFanGroupsAutonomusOperation 2, DoorSwitch 1, Heater1OnTemp 2, Heater1OffTemp 3, Heater2OnTemp 0, Heater2OffTemp 1, IntFanLowTemp 20, IntFanHiTemp 45, ExtFanLowUpTemp 25, ExtFanHiUpTemp 53, ExtFanLoDownTemp 22, ExtFanHiDownTemp 50, ExtFanSpeedFault 50, IntFanLoTempSpeed 42, MissingNodeBasicFanSpeed 65, ColdOperationOnTemp 2, ColdOperationOffTemp 3, Heater2FanGroup1Fan1Speed 50, Heater2FanGroup1Fan2Speed 25, ExternalFanRampUpTemp 30, ExternalFanMaxTemp 56, NumberOfFansInFanGroup3 1, NumberOfFansInFanGroup4 1, FanGroup6Control 1, FanGroup7Control 1, FanGroup8Control 2, FanGroup9Control 2, NumberOfFansInFanGroup6 1, NumberOfFansInFanGroup7 1, NumberOfFansInFanGroup8 1, NumberOfFansInFanGroup9 1, cloggedVavFilterRaiseLimit 200, cloggedVavFilterCeaseLimit 10, cloggedVavFilterAlarmKnee 90, cloggedVavFilterFanSpeedKnee 41, cloggedVavFilterFanSpeedAtRaise 75, cloggedVavFilterAffectedFanType 2, maximumExternalFanSpeed 75, coldOperationLocationOfFan 34, externalFanSequentialEnable 1. Profile 1: equal to profile 0.
- Set H/E-12. Profile 0: as set H/E-10 except FlowFactor 30, BasicFanSpeed 25, StartingPoint 35, and ColdOperationOnTemp and ColdOperationOffTemp at the representative's -127. Profile 1: profile 0 except ColdOperationOnTemp 2, ColdOperationOffTemp 3.
- Set H/E-13. Profile 0: NumberOfFanGroups 4, FlowFactor 30, NominalFanSpeed 65, BasicFanSpeed 30, MinimumExternalFanSpeed 11, Hysteresis 5, StartingPoint 35, ExternalFanStartTemp 19, ExternalFanStopTemp 16, PlacementFactorForCBU 6, PlacementFactorForPSU 86, PlacementFactorForRAX 6, PlacementFactorForTX 6, FanGroup3Control 2, FanGroup4Control 2, InternalFanGroupsAutonomusOperation 2, ExternalFanGroupsAutonomusOperation 2, DoorSwitch 1, Heater1OnTemp 2, Heater1OffTemp 3, Heater2OnTemp 0, Heater2OffTemp 1, IntFanLowTemp 20, IntFanHiTemp 45, ExtFanLowUpTemp 25, ExtFanHiUpTemp 53, ExtFanLoDownTemp 22, ExtFanHiDownTemp 50, ExtFanSpeedFault 50, IntFanLoTempSpeed 25, MissingNodeBasicFanSpeed 100, ColdOperationOnTemp 2, ColdOperationOffTemp 7, Heater2FanGroup1Fan1Speed 50, Heater2FanGroup1Fan2Speed 50, ExternalFanRampUpTemp 30, ExternalFanMaxTemp 56, NumberOfFansInFanGroup3 1, NumberOfFansInFanGroup4 1, maximumExternalFanSpeed 100, coldOperationLocationOfFan 15, externalFanSequentialEnable 1. Profile 1: the representative's.
'''


def fail(message):
    sys.exit("make_system_modules.py: " + message)


def instances(text):
    """ "0-1 E, 2-9 N" -> [(0, "E"), (1, "E"), (2, "N") ...]"""
    out = []
    for part in text.split(", "):
        span, state = part.rsplit(" ", 1)
        first, _, last = span.partition("-")
        out += [(i, state) for i in range(int(first), int(last or first) + 1)]
    return out


def members(text):
    """ "PS 0-3, BF 0" -> [("PS", 0) ...]"""
    out = []
    for part in text.split(", "):
        ru, span = part.rsplit(" ", 1)
        first, _, last = span.partition("-")
        out += [(ru, i) for i in range(int(first), int(last or first) + 1)]
    return out


def way_member(text):
    ru, instance = text.rsplit("_", 1)
    return ru, int(instance)


LINE = re.compile(r'^- "(?P<name>[^"]+)" \((?P<letter>[A-Z]), code (?P<code>\d+)\)\. (?P<rest>.*)\.$')
RU_ITEM = re.compile(r'^(?P<ru>\S+)(?: "(?P<text>[^"]+)")?(?: RU type (?P<type>\d+))? (?P<instances>\d.*)$')


def systems(text, table):
    out = []
    for line in text.strip().split("\n"):
        m = LINE.match(line)
        if not m:
            fail("line %r" % line)
        system = {"name": m["name"], "letter": m["letter"], "code": int(m["code"]), "table": table, "rus": [],
                  "list": None, "ways": None, "profile": False}
        sections = m["rest"].split(". ")
        if sections[0] != "no RU":
            for item in sections[0].split("; "):
                r = RU_ITEM.match(item)
                if not r:
                    fail("RU %r of %s" % (item, system["name"]))
                system["rus"].append((r["ru"], r["text"], r["type"], instances(r["instances"])))
        for section in sections[1:]:
            if section.startswith("list of EC: "):
                system["list"] = members(section[len("list of EC: "):])
            elif section.startswith("ways of EC: ") or section.startswith("ways of DX 0: "):
                owner, _, ways = section.partition(": ")
                system["way_owner"] = "DX" if owner.endswith("DX 0") else "EC"
                system["ways"] = []
                for way in ways.split("; "):
                    number, _, who = way.partition(": ")
                    system["ways"].append((int(number), [way_member(w) for w in who.split(" ")]))
            elif section == "climate profile values":
                system["profile"] = True
            else:
                fail("section %r of %s" % (section, system["name"]))
        out.append(system)
    return out


def definition_key(defs, ru, text, ru_type, instance):
    candidates = [d for d in defs if d.ru_name == ru]
    if ru == "PSU":
        candidates = [d for d in candidates if d.name_text == text]
    elif ru == "FAN":
        candidates = [d for d in candidates if d.name_text == (text or "")]
    elif ru == "INT_TEMP_SENSOR":
        candidates = [d for d in candidates if d.name_text == ["TEMP INLET", "TEMP OUTLET"][instance]]
    elif ru in ("PS", "BATTERY", "BF"):
        candidates = [d for d in candidates if d.ru_type == (ru_type or "0")]
    elif text or ru_type:
        fail("a definition choice for %s" % ru)
    if len(candidates) != 1:
        fail("%d definitions for %s %r %r" % (len(candidates), ru, text, ru_type))
    return candidates[0].key


def read_record():
    base, extended, p0, p1 = [], [], [], []
    for line in RECORD.strip().split("\n"):
        cells = [c.strip() for c in line.strip("|").split("|")]
        span = cells[0].split(" ")[0]
        first, _, last = span.partition("-")
        for position in range(int(first), int(last or first) + 1):
            if position != len(base):
                fail("record position %d" % position)
            base.append(cells[1].strip('"'))
            extended.append(cells[2].strip('"') or cells[1].strip('"'))
            p0.append(int(cells[3]))
            p1.append(int(cells[4]))
    if len(base) != 100:
        fail("%d record positions" % len(base))
    return base, extended, p0, p1


def value_sets(base, extended, rep0, rep1):
    positions = {}
    for names in (base, extended):
        for i, name in enumerate(names):
            if name != "Spare":
                if positions.get(name, i) != i:
                    fail("name %s twice" % name)
                positions[name] = i

    def changed(start, items):
        values = list(start)
        for item in items:
            m = re.fullmatch(r"(?:and )?(\w+) and (\w+) at the representative's (-?\d+)", item)
            pairs = [(m[1], m[3]), (m[2], m[3])] if m else [item.rsplit(" ", 1)]
            for name, number in pairs:
                if name not in positions:
                    fail("no field %s" % name)
                values[positions[name]] = int(number)
        return values

    sets = {"the representative's": (rep0, rep1)}
    for line in SETS.strip().split("\n"):
        m = re.fullmatch(r"- Set (\S+)\. Profile 0: (.*)\. Profile 1: (.*)\.", line)
        if not m:
            fail("set %r" % line)
        zero = m[2]
        start = rep0
        other = re.fullmatch(r"as set (\S+) except (.*)", zero)
        if other:
            start, zero = sets["set " + other[1]][0], other[2]
        profile0 = changed(start, zero.split(", "))
        one = m[3]
        if one == "the representative's":
            profile1 = rep1
        elif one == "equal to profile 0":
            profile1 = profile0
        elif one.startswith("profile 0 except "):
            profile1 = changed(profile0, one[len("profile 0 except "):].split(", "))
        else:
            fail("profile 1 of %s" % m[1])
        sets["set " + m[1]] = (profile0, profile1)
    return sets


def profile_modules():
    base, extended, rep0, rep1 = read_record()
    sets = value_sets(base, extended, rep0, rep1)
    out = {}
    for line in PROFILE_MODULES.strip().split("\n"):
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        name, code, chosen, fans, lists, values = cells[0].strip('"'), int(cells[1]), int(cells[2]), cells[3], \
            cells[4], cells[5]
        fans = instances(fans.replace("expected", "E").replace("prepared", "P").replace("neither", "N"))
        names = [base if word == "base" else extended for word in lists.split(", ")]
        profiles = sets[values]
        calls = []
        for index in (0, 1):
            for position in range(100):
                calls.append((index, names[index][position], str(profiles[index][position])))
        for index in (0, 1):
            if names[index] is base:
                for position in range(56, 100):
                    expected = -127 if position in (68, 69, 70, 71, 72, 74) else 0
                    if profiles[index][position] != expected:
                        fail("%s profile %d position %d" % (name, index, position))
        if any(len(n) > 59 or len(v) > 11 for _, n, v in calls):
            fail("a value of %s beyond the record" % name)
        out[name] = {"code": code, "chosen": chosen, "fans": fans, "values": calls}
    if len(out) != 16:
        fail("%d profile modules" % len(out))
    by_code = {m["code"]: m for m in out.values()}
    for low, high in PAIRS:
        if by_code[low]["values"] != by_code[high]["values"] or (by_code[low]["chosen"], by_code[high]["chosen"]) \
                != (0, 1):
            fail("pair %d %d" % (low, high))
    return out


def module_name(name):
    return name.replace("/", "_")


def steps(all_systems, defs, profiles):
    rows = []
    for system in all_systems:
        if not system["rus"]:
            continue
        name = system["name"]

        def row(*cells):
            rows.append((name,) + tuple(str(c) for c in cells))

        row("raise_first_allowed_revision", LETTERS[system["letter"]])
        if system["profile"]:
            profile = profiles.get(name)
            if profile is None or profile["code"] != system["code"]:
                fail("profile of %s" % name)
            fans = [(i, s) for ru, _, _, inst in system["rus"] for i, s in inst]
            if fans != profile["fans"]:
                fail("fans of %s" % name)
            row("set_climate_values_index", profile["chosen"])
            for index, value_name, value in profile["values"]:
                row("add_climate_value", index, value_name, value)
        states = {}
        for ru, text, ru_type, made in system["rus"]:
            if ru in states:
                fail("%s twice in %s" % (ru, name))
            kind = 1 if ru in SUB_UNITS else 2
            if kind == 2 and ru not in PASSIVE_UNITS:
                fail("no kind for %s" % ru)
            for instance, state in made:
                if ru == "SH" and instance == 0:
                    continue  # the cabinet's first shelf, which its basic-hardware callback adds
                row("add_ru", ru, instance, STATES[state], kind)
                row("run_ru_type", ru, instance, definition_key(defs, ru, text, ru_type, instance))
                states[(ru, instance)] = state
        listed = (system["list"] or []) + [m for _, way in (system["ways"] or []) for m in way]
        for member in listed:
            if states.get(member, "N") == "N":
                fail("%s_%d of %s is no unit of the lists" % (member + (name,)))
        if system["list"]:
            row("select_list_ru_direct", "EC")
            for ru, instance in system["list"]:
                row("add_to_connection_list", ru, instance)
        if system["ways"]:
            if system["way_owner"] == "EC":
                row("select_way_instance_direct", "EC")
            else:
                row("select_way_instance", "DX", "0")
            for number, way in system["ways"]:
                row("start_dependency_way", number)
                for ru, instance in way:
                    row("add_way_instance", ru, instance)
    return rows


def main():
    what = sys.argv[1] if len(sys.argv) == 2 else ""
    all_systems = systems(POWER, 5) + systems(CLIMATE, 6)
    power = [s for s in all_systems if s["table"] == 5]
    with_units = [s for s in all_systems if s["rus"]]
    if (len(power), len(all_systems) - len(power), len(with_units)) != (53, 32, 76):
        fail("%d power, %d climate, %d modules" % (len(power), len(all_systems) - len(power), len(with_units)))
    if any(s["letter"] != "Z" for s in all_systems if not s["rus"]):
        fail("a system without units asks for a letter other than Z")
    defs = make_ru_types.definitions()
    profiles = profile_modules()
    if {s["name"] for s in all_systems if s["profile"]} != set(profiles):
        fail("profile modules")
    rows = steps(all_systems, defs, profiles)
    out = sys.stdout
    if what == "modules":
        out.write("# The modules of the power and climate systems, one a line: registry name, module name. Written by\n")
        out.write("# make_system_modules.py: edit that script, not this file.\n")
        for system in with_units:
            out.write("%s\t%s\n" % (system["name"], module_name(system["name"])))
    elif what == "steps":
        out.write("# The calls of the power and climate modules, one a line: registry name, operation, arguments.\n")
        out.write("# Written by make_system_modules.py: edit that script, not this file.\n")
        for r in rows:
            out.write("\t".join(r + ("",) * (6 - len(r))) + "\n")
    else:
        fail("modules or steps")


main()
