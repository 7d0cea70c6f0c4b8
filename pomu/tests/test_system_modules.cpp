// The power and climate modules, each of the 85 systems built alone in a cabinet it is chosen for and
// the model written back in the notation of the systems' table, compared with that table's line; the
// climate profiles as the IDB carries them; and the common hardware kind table that every site runs.
#include "content_site.h"

#include "pomu/engine/unit_records.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace pomu;
using namespace pomu_test;
using ::testing::HasSubstr;

namespace
{

struct System
{
    int table;
    const char* first_cabinet; // a cabinet type the system's entry is chosen for
    const char* hardware;      // that cabinet's hardware table
    const char* line;          // the system as the table of systems gives it
};

// The systems' table as it stands, each line with a first cabinet whose basic configuration list offers
// the code and for which the entry is chosen. Five entries no list offers (marked) are built in the
// cabinet they are allowed for.
// clang-format off
const System kSystems[] = {
    {5, "Bemi", "Bemi", R"(- "AC230V_None/1" (D, code 1). PSU "PSU_230" 0-1 E, 2-9 N; ACCU 0 E; IDM 0 E. list of EC: PSU 0-1. ways of EC: 12: PSU_0; 13: PSU_1; 20: IDM_0.)"},
    {5, "Bira", "Bira", R"(- "AC230V_None/2" (D, code 2). PSU "PSU_230" 0-3 E, 4-9 N; ACCU 0 E; IDM 0 E, 1 P. list of EC: PSU 0-3. ways of EC: 12: PSU_0; 13: PSU_1; 14: PSU_2; 15: PSU_3.)"},
    {5, "Dezu", "Dezu", R"(- "AC120_To_250V/2" (Z, code 2). no RU.)"},
    {5, "Bemi", "Bemi", R"(- "AC230V_Out_Bat/1" (D, code 3). PSU "PSU_230" 0-1 E, 2-9 N; BDM 0 E; ACCU 0 E; BATTERY 0 E. list of EC: PSU 0-1, BDM 0. ways of EC: 12: PSU_0; 13: PSU_1; 10: BDM_0 BATTERY_0.)"},
    {5, "Bira", "Bira", R"(- "AC230V_Out_Bat/2" (D, code 4). PSU "PSU_230" 0-3 E, 4-9 N; BF 0 E, 1 P; ACCU 0 E; IDM 0 E, 1 P; BATTERY 0 E, 1 P; BATTERY_BOX 0-1 P. list of EC: PSU 0-3, BF 0-1. ways of EC: 12: PSU_0; 13: PSU_1; 14: PSU_2; 15: PSU_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0; 11: BF_1 BATTERY_1 BATTERY_BOX_1.)"},
    {5, "Bolu", "Bolu", R"(- "AC230V_Out_Bat/5" (D, code 5). PSU "PSU_230" 0-3 E, 4-9 N; BF 0-1 E; ACCU 0 E; IDM 0 E; BATTERY 0-1 E; BATTERY_BOX 0-1 P. list of EC: PSU 0-3, BF 0-1. ways of EC: 12: PSU_0; 13: PSU_1; 14: PSU_2; 15: PSU_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0; 11: BF_1 BATTERY_1 BATTERY_BOX_1.)"},
    {5, "Goba", "Goba", R"(- "AC230/115V_Int_Bat" (D, code 6). PSU_MICRO 0 E; BATTERY RU type 1 0 E. ways of DX 0: 12: PSU_MICRO_0; 10: PSU_MICRO_0 BATTERY_0.)"},
    {5, "Feso", "Feso", R"(- "AC230V_In_Bat/1" (D, code 7). PSU "PSU_230" 0-3 E, 4-9 N; BF 0 P, 1 N; IDM 0 E; BATTERY 0 P, 1 N; BATTERY_BOX 0 P, 1 N. list of EC: PSU 0-3, BF 0. ways of EC: 12: PSU_0; 13: PSU_1; 14: PSU_2; 15: PSU_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0.)"},
    {5, "Feso", "Feso", R"(- "DC24V/1" (D, code 8). IDM 0 E.)"},
    {5, "Duvi", "Duvi", R"(- "DC24V/4" (Z, code 8). no RU.)"},
    {5, "Feso", "Feso", R"(- "DC48V/1" (D, code 9). PSU "PSU_48" 0-3 E, 4-9 N; IDM 0 E. list of EC: PSU 0-3. ways of EC: 12: PSU_0; 13: PSU_1; 14: PSU_2; 15: PSU_3.)"},
    {5, "Gupa", "Gupa", R"(- "AC230/115V_Ext_Bat" (D, code 10). PSU_MICRO 0 E; PSA 0 E; PBC 0 E. ways of DX 0: 12: PSU_MICRO_0; 10: PSU_MICRO_0 PSA_0 PBC_0.)"},
    {5, "Hiva", "Hiva", R"(- "AC230/115V_None/3" (D, code 11). PSU_MICRO 0 E.)"},
    {5, "Gupa", "Gupa", R"(- "AC230/115V_2_Ext_Bat" (R, code 12). PSU_MICRO 0 E; PSA 0 E; PBC 0-1 E. ways of DX 0: 12: PSU_MICRO_0; 10: PSU_MICRO_0 PSA_0 PBC_0; 11: PSU_MICRO_0 PSA_0 PBC_1.)"},
    {5, "Fuvo", "Fuvo", R"(- "AC120_To_250V_In_Bat" (Z, code 14). PS 0-3 E, 4-9 N; BF 0 P, 1 N; IDM 0 E; BATTERY 0 P, 1 N; BATTERY_BOX 0 P, 1 N. list of EC: PS 0-3, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0.)"},
    {5, "Fuvo/1", "Fuvo/1", R"(- "AC120_To_250V_In_Bat/3" (Z, code 14). PS 0-2 E, 3-9 N; BF 0 P, 1 N; IDM 0 E; BATTERY 0 P, 1 N; BATTERY_BOX 0 P, 1 N. list of EC: PS 0-2, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 10: BF_0 BATTERY_0 BATTERY_BOX_0.)"},
    {5, "Duvi", "Duvi", R"(- "AC120_To_250V" (Z, code 14). PS 0 P. list of EC: PS 0. ways of EC: 12: PS_0.)"},
    {5, "Fuvo", "Fuvo", R"(- "DC39_To_72V" (Z, code 15). PS 0-3 E, 4-9 N; IDM 0 E. list of EC: PS 0-3. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3.)"},
    {5, "Fuvo/1", "Fuvo/1", R"(- "DC39_To_72V/3" (Z, code 15). PS 0-2 E, 3-9 N; IDM 0 E. list of EC: PS 0-2. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2.)"},
    {5, "Doka", "Doka", R"(- "DC39_To_72V/4" (Z, code 15). no RU.)"},
    {5, "Fazo/1", "Fazo/1", R"(- "DC39_To_72V/5" (Z, code 15). PS 0-2 E, 3 P; IDM 0 E. list of EC: PS 0-3. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3.)"},
    {5, "Gupa", "Gupa", R"(- "DC24V/3" (S, code 17). PSU_MICRO 0 E; PSA 0 E. ways of DX 0: 12: PSU_MICRO_0; 10: PSU_MICRO_0 PSA_0.)"},
    {5, "Buxe", "Buxe", R"(- "AC200_To_250V_Out_Bat" (Z, code 18). PS 0-3 E, 4-9 N; BF 0 E, 1 N; AC 0 E; IDM 0 E; BATTERY 0 E, 1 N; BATTERY_BOX 0 E, 1 N; DC/DC_CONVERTER 0-1 P; ACCU_CON_BOX 0 E. list of EC: PS 0-3, BF 0, AC 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0.)"},
    {5, "Buxe/1", "Buxe/1", R"(- "AC200_To_250V_Out_Bat/3" (Z, code 18). PS 0-3 E, 4-9 N; BF 0 E, 1 N; IDM 0 E; BATTERY 0 E, 1 N; BATTERY_BOX 0 E, 1 N; DC/DC_CONVERTER 0-1 P; ACCU_CON_BOX 0 E; ACCU 0 E. list of EC: PS 0-3, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 10: BF_0 BATTERY_0 BATTERY_BOX_0.)"},
    {5, "Buxe", "Buxe", R"(- "AC200_To_250V_Out_None" (Z, code 19). PS 0-3 E, 4-9 N; BF 0 E, 1 N; AC 0 E; IDM 0 E; DC/DC_CONVERTER 0-1 P; ACCU_CON_BOX 0 E. list of EC: PS 0-3, BF 0, AC 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3.)"},
    {5, "Buxe/1", "Buxe/1", R"(- "AC200_To_250V_Out_None/3" (Z, code 19). PS 0-3 E, 4-9 N; BF 0 E, 1 N; IDM 0 E; DC/DC_CONVERTER 0-1 P; ACCU_CON_BOX 0 E; ACCU 0 E. list of EC: PS 0-3, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 10: BF_0.)"},
    {5, "Doka", "Doka", R"(- "AC120_To_250V/3" (Z, code 19). no RU.)"},
    {5, "Diro", "x+y+z", R"(- "AC230/115V_None/4" (Z, code 20). no RU.)"},
    {5, "Diro", "x+y+z", R"(- "AC230/115V_Ext_Bat/2" (Z, code 21). BATTERY RU type 1 0 E.)"},
    {5, "Diro", "x+y+z", R"(- "DC48V/2" (Z, code 22). no RU.)"},
    {5, "Doka", "Doka", R"(- "DC48V/4" (Z, code 22). no RU.)"}, // no list offers it
    {5, "Gavi", "Gavi", R"(- "DC39_To_72V/2" (Z, code 23). PS 0-1 E, 2-9 N; IDM 0 E. list of EC: PS 0-1. ways of EC: 12: PS_0; 13: PS_1.)"},
    {5, "Gavi", "Gavi", R"(- "AC120_To_250V_In_Bat/2" (Z, code 24). PS 0-1 E, 2-9 N; BF 0 P, 1 N; IDM 0 E; BATTERY 0 P, 1 N; BATTERY_BOX 0 P, 1 N. list of EC: PS 0-1, BF 0. ways of EC: 12: PS_0; 13: PS_1; 10: BF_0 BATTERY_0 BATTERY_BOX_0.)"},
    {5, "Dafo", "Dafo", R"(- "AC200_To_250V_Out_Bat/2" (Z, code 25). PS 0-2 E, 3-9 N; BF 0 E, 1 N; IDM 0 E; BATTERY 0 E, 1 N; BATTERY_BOX 0 E, 1 N; DC/DC_CONVERTER 0-1 P; ACCU 0 E. list of EC: PS 0-2, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 10: BF_0 BATTERY_0 BATTERY_BOX_0.)"},
    {5, "Dafo", "Dafo", R"(- "AC200_To_250V_Out_None/2" (Z, code 26). PS 0-2 E, 3-9 N; BF 0 E, 1 N; IDM 0 E; DC/DC_CONVERTER 0-1 P; ACCU 0 E. list of EC: PS 0-2, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 10: BF_0.)"},
    {5, "Lafe", "Lafe", R"(- "DC24V/5" (Z, code 27). SU 0-29 P.)"},
    {5, "Fazo", "Gexo", R"(- "AC120_To_250V_In_None" (Z, code 28). PSU_A 0-1 E, 2 P. list of EC: PSU_A 0-2. ways of EC: 12: PSU_A_0; 13: PSU_A_1; 14: PSU_A_2.)"},
    {5, "Gexo", "Gexo", R"(- "DC48V/3" (Z, code 29). PSU_A 0-1 E, 2 P. list of EC: PSU_A 0-2. ways of EC: 12: PSU_A_0; 13: PSU_A_1; 14: PSU_A_2.)"},
    {5, "Joka", "Joka", R"(- "DC48V/5" (Z, code 30). PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P.)"}, // no list offers it
    {5, "Joka", "Joka", R"(- "AC120_To_250V_In_Bat/4" (Z, code 31). PS RU type 10 0-1 E, 2-3 P; BF RU type 1 0 P; PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P; BATTERY 0 P, 1 N. list of EC: PS 0-3, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 10: BF_0 BATTERY_0.)"}, // no list offers it
    {5, "Joka", "Joka", R"(- "DC24V/6" (Z, code 32). PS RU type 9 0-1 E, 2-3 P; PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P. list of EC: PS 0-3. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3.)"}, // no list offers it
    {5, "Jiru", "Jiru", R"(- "DC48V/6" (Z, code 33). PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P; PF 0 P.)"},
    {5, "Lafe", "Lafe", R"(- "DC48V/7" (Z, code 34). SU 0-29 P.)"},
    {5, "Kevo/1", "Jiru/1", R"(- "DC24V/7" (Z, code 35). PS RU type 9 0-1 E, 2-4 P; PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P; PF 0 P. list of EC: PS 0-4. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4.)"},
    {5, "Kevo/1", "Jiru/1", R"(- "DC48_60V" (Z, code 36). PS RU type 11 0-1 E, 2-4 P; PD 0 E, 1-2 P; ECM 0-95 P; SU 0-29 P; PF 0 P. list of EC: PS 0-4. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4.)"},
    {5, "Jiru", "Jiru", R"(- "AC100_To_250V_Opt_Bat" (Z, code 37). PS RU type 10 0-1 E, 2-4 P; PD 0 E, 1-2 P; BF RU type 1 0 P; ECM 0-95 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N. list of EC: PS 0-4, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4; 10: BF_0 BATTERY_0.)"},
    {5, "Joka", "Joka", R"(- "AC100_To_250V_Opt_Bat/1" (Z, code 38). PS RU type 10 0-1 E, 2-6 P; PD 0 E, 1-5 P; BF RU type 1 0-1 P; ECM 0-191 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N; SH 0-1 P. list of EC: PS 0-6, BF 0-1. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4; 24: PS_5; 25: PS_6; 10: BF_0 BATTERY_0; 11: BF_1 BATTERY_0.)"},
    {5, "Kixa", "Jiru", R"(- "DC48V/8" (Z, code 39). PD 0 E; ECM 0-31 P; SU 0-29 P; PF 0 P.)"},
    {5, "Kalu", "Jufe", R"(- "DC48V/9" (Z, code 40). PD 0 E, 1-7 P; ECM 0-254 P; SU 0-29 P; PF 0 P; SH 0-1 P.)"},
    {5, "Jufe", "Jufe", R"(- "AC100_To_250V_Opt_Bat/2" (Z, code 41). PS RU type 10 0-1 E, 2-6 P; PD 0 E, 1-7 P; BF RU type 1 0-1 P; ECM 0-254 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N; SH 0-1 P. list of EC: PS 0-6, BF 0-1. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4; 24: PS_5; 25: PS_6; 10: BF_0 BATTERY_0; 11: BF_1 BATTERY_0.)"},
    {5, "Jufe", "Jufe", R"(- "AC100_To_250V_Opt_Bat/3" (Z, code 42). PS RU type 10 0-1 E, 2-13 P; PD 0 E, 1-7 P; BF RU type 1 0-3 P; ECM 0-254 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N; SH 0-2 P. list of EC: PS 0-13, BF 0-3. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4; 24: PS_5; 25: PS_6; 29: PS_7; 30: PS_8; 31: PS_9; 32: PS_10; 33: PS_11; 34: PS_12; 35: PS_13; 10: BF_0 BATTERY_0; 11: BF_1 BATTERY_0; 27: BF_2 BATTERY_0; 28: BF_3 BATTERY_0.)"},
    {5, "Kalu", "Jufe", R"(- "AC100_To_250V_Opt_Bat/4" (Z, code 43). PS RU type 10 0-1 E, 2-4 P; PD 0 E, 1-3 P; BF RU type 1 0 P; ECM 0-254 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N; SH 0-2 P. list of EC: PS 0-4, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 15: PS_3; 23: PS_4; 10: BF_0 BATTERY_0.)"},
    {5, "Koru", "Koru", R"(- "AC100_To_250V_Opt_Bat/5" (Z, code 44). PS RU type 10 0-1 E, 2 P; PD 0 E, 1-3 P; BF RU type 1 0 P; ECM 0-95 P; SU 0-29 P; PF 0 P; BATTERY 0 P, 1 N. list of EC: PS 0-2, BF 0. ways of EC: 12: PS_0; 13: PS_1; 14: PS_2; 10: BF_0 BATTERY_0.)"},
    {6, "Feso", "Feso", R"(- "Clim_Fan/1" (D, code 1). FAN 0-3 E; INT_TEMP_SENSOR 0-1 E.)"},
    {6, "Bemi", "Bemi", R"(- "Clim_H/E/1" (D, code 2). HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0-1 E; HEATING_UNIT 0 E; FAN 0-1 E, 2-3 N; INT_TEMP_SENSOR 0-1 E; EXT_TEMP_SENSOR 0 P; HUM_SENSOR 0 E. ways of EC: 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0 H/E_EXT_FAN_1; 18: HEATING_UNIT_0.)"},
    {6, "Bolu", "Bolu", R"(- "Clim_H/E/2" (D, code 3). HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0 E, 1 N; HEATING_UNIT 0 E; FAN 0-3 E; INT_TEMP_SENSOR 0-1 E; HUM_SENSOR 0 E. ways of EC: 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0; 18: HEATING_UNIT_0.)"},
    {6, "Bemi", "Bemi", R"(- "Clim_A/C/1" (D, code 4). ACTIVE_COOLER 0 E; A/C_INT_FAN 0 E; A/C_EXT_FAN 0-1 E; HEATING_UNIT 0 E; FAN 0-1 E, 2-3 N; INT_TEMP_SENSOR 0-1 E; EXT_TEMP_SENSOR 0 P; HUM_SENSOR 0 E. ways of EC: 16: ACTIVE_COOLER_0 A/C_INT_FAN_0 A/C_EXT_FAN_0; 18: HEATING_UNIT_0.)"},
    {6, "Bira", "Bira", R"(- "Clim_A/C_H/E/1" (D, code 5). ACTIVE_COOLER 0 E; A/C_EXT_FAN 0 E, 1 N; HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0 E, 1 N; HEATING_UNIT 0 E; FAN 0-3 E; INT_TEMP_SENSOR 0-1 E; EXT_TEMP_SENSOR 0 P; HUM_SENSOR 0 E. ways of EC: 16: ACTIVE_COOLER_0 A/C_EXT_FAN_0; 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0; 18: HEATING_UNIT_0.)"},
    {6, "Fuvo", "Fuvo", R"(- "Clim_Fan/2" (Z, code 6). FC 0 E; FAN 0-3 E. list of EC: FC 0.)"},
    {6, "Fuvo/1", "Fuvo/1", R"(- "Clim_Fan/6" (Z, code 6). FC 0 E; FAN 0-2 E, 3 N. list of EC: FC 0.)"},
    {6, "Heko", "x+y+z", R"(- "Cooling_By_Convection" (Z, code 7). no RU.)"},
    {6, "Buxe", "Buxe", R"(- "Clim_A/C_H/E/2" (Z, code 8). FC 0 E; CC 0 E; ACTIVE_COOLER 0 E; ACT_COOL_FAN 0 E; HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0 E, 1 N; HEATING_UNIT 0 E; FAN 0-3 E. list of EC: FC 0, CC 0. ways of EC: 16: ACTIVE_COOLER_0 ACT_COOL_FAN_0; 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0; 18: HEATING_UNIT_0.)"},
    {6, "Buxe", "Buxe", R"(- "Clim_H/E/3" (Z, code 9). FC 0 E; CC 0 E; HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0 E, 1 N; HEATING_UNIT 0 E; FAN 0-3 E. list of EC: FC 0, CC 0. ways of EC: 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0; 18: HEATING_UNIT_0.)"},
    {6, "Diro", "x+y+z", R"(- "Clim_Fan/3" (Z, code 10). FAN 0 E.)"},
    {6, "Dafo", "Dafo", R"(- "Clim_A/C_H/E/3" (Z, code 11). no RU.)"}, // no list offers it
    {6, "Dafo", "Dafo", R"(- "Clim_H/E/4" (Z, code 12). FC 0 E; CC 0 E; HEAT_EXCHANGER 0 E; H/E_INT_FAN 0 E; H/E_EXT_FAN 0 E, 1 N; HEATING_UNIT 0 E; FAN 0-2 E. list of EC: FC 0, CC 0. ways of EC: 17: HEAT_EXCHANGER_0 H/E_INT_FAN_0 H/E_EXT_FAN_0; 18: HEATING_UNIT_0.)"},
    {6, "Gilu/1", "Gilu/1+Gilu/7", R"(- "Clim_Fan/4" (Z, code 13). FC 0 P; FAN 0-3 E. list of EC: FC 0.)"},
    {6, "Gexo", "Gexo", R"(- "Clim_Fan/5" (Z, code 14). FAN 0 E.)"},
    {6, "Fazo", "Gexo", R"(- "Clim_H/1" (Z, code 15). HEATING_UNIT 0 E; FAN 0-1 E; PSU_A 0 E.)"},
    {6, "Joka", "Joka", R"(- "Clim_H/E/5" (Z, code 16). FAN "FAN GROUP" 0-1 E, 2-3 P. climate profile values.)"},
    {6, "Joka", "Joka", R"(- "Clim_H/E/6" (Z, code 17). FAN "FAN GROUP" 0-3 E. climate profile values.)"},
    {6, "Kevo/2", "Jiru", R"(- "Clim_Fan/7" (Z, code 18). FAN "FAN GROUP" 0-2 E, 3 P. climate profile values.)"},
    {6, "Kevo/2", "Jiru", R"(- "Clim_Fan/8" (Z, code 19). FAN "FAN GROUP" 0-3 E. climate profile values.)"},
    {6, "Lafe", "Lafe", R"(- "Clim_Fan/9" (Z, code 20). FAN "FAN GROUP" 0 E. climate profile values.)"},
    {6, "Jiru", "Jiru", R"(- "Clim_H/E/7" (Z, code 21). FAN "FAN GROUP" 0-1 E, 2-3 P. climate profile values.)"},
    {6, "Kixa", "Jiru", R"(- "Clim_Fan/12" (Z, code 24). FAN "FAN GROUP" 0-1 E, 2-3 P. climate profile values.)"},
    {6, "Koru", "Koru", R"(- "Clim_H/E/8" (Z, code 25). FAN "FAN GROUP" 0-3 E. climate profile values.)"},
    {6, "Kalu", "Jufe", R"(- "Clim_Fan/13" (Z, code 26). FAN "FAN GROUP" 0-1 E, 2-7 P. climate profile values.)"},
    {6, "Kalu", "Jufe", R"(- "Clim_Fan/14" (Z, code 27). FAN "FAN GROUP" 0-3 E, 4-7 P. climate profile values.)"},
    {6, "Kalu", "Jufe", R"(- "Clim_H/E/10" (Z, code 28). FAN "FAN GROUP" 0-7 E. climate profile values.)"},
    {6, "Jufe", "Jufe", R"(- "Clim_Fan/15" (Z, code 30). FAN "FAN GROUP" 0-1 E, 2-7 P. climate profile values.)"},
    {6, "Jufe", "Jufe", R"(- "Clim_Fan/16" (Z, code 31). FAN "FAN GROUP" 0-3 E, 4-7 P. climate profile values.)"},
    {6, "Jufe", "Jufe", R"(- "Clim_H/E/12" (Z, code 32). FAN "FAN GROUP" 0-7 E. climate profile values.)"},
    {6, "Kusi", "Kusi", R"(- "Clim_Fan/17" (Z, code 34). FAN "FAN GROUP" 0-1 E, 2-3 N. climate profile values.)"},
    {6, "Kusi", "Kusi", R"(- "Clim_H/E/13" (Z, code 35). FAN "FAN GROUP" 0-3 E. climate profile values.)"},
};
// clang-format on

const std::set<std::string> kSubUnits = {"PS", "PSU", "BF", "BDM", "AC", "PD", "ECM", "SU", "FC", "CC"};

std::string RegistryName(const char* line)
{
    const std::string text = line;
    const std::size_t first = text.find('"') + 1;
    return text.substr(first, text.find('"', first) - first);
}

void PrintTo(const System& system, std::ostream* out)
{
    *out << RegistryName(system.line) << " in " << system.first_cabinet;
}

int CodeOf(const char* line)
{
    const std::string text = line;
    return std::stoi(text.substr(text.find("code ") + 5));
}

char StateLetter(int level)
{
    return level == 1 ? 'P' : level == 2 ? 'E' : level == 3 ? 'N' : '?';
}

// Consecutive instances of one kind joined into ranges: "0-1 E, 2-9 N" (with states) or "0-3".
template <typename Same> std::string Ranges(const std::vector<std::pair<int, char>>& items, Same same)
{
    std::string out;
    for (std::size_t i = 0; i < items.size();)
    {
        std::size_t j = i;
        while (j + 1 < items.size() && items[j + 1].first == items[j].first + 1 &&
               same(items[j + 1], items[i]))
            ++j;
        out += out.empty() ? "" : ", ";
        out += std::to_string(items[i].first);
        if (j > i)
            out += "-" + std::to_string(items[j].first);
        if (items[i].second)
            out += std::string(" ") + items[i].second;
        i = j + 1;
    }
    return out;
}

// The RU names of a line's RU section, in its order.
std::vector<std::string> RuNamesOf(const char* line)
{
    std::string text = line;
    text = text.substr(text.find("). ") + 3);
    text = text.substr(0, text.find(". "));
    std::vector<std::string> names;
    for (std::size_t at = 0; at < text.size();)
    {
        const std::size_t end = std::min(text.find("; ", at), text.size());
        const std::string item = text.substr(at, end - at);
        names.push_back(item.substr(0, item.find(' ')));
        at = end + 2;
    }
    return names;
}

class SystemModule : public ContentSite, public ::testing::WithParamInterface<System>
{
protected:
    static inline std::set<const HardwareRow*> callback_rows_;

    void SetUp() override
    {
        ContentSite::SetUp();
        // What the site itself claimed, so that the rest is the module's.
        extra_ = []
        {
            callback_rows_.clear();
            for (const HardwareRow& row : ModelRows())
                if (!row.row_id.empty())
                    callback_rows_.insert(&row);
        };
    }

    // The RU name a unit was added under: BF and PS also take the rows of BFU and PSU.
    static std::string UnitOf(const HardwareRow* row, const std::vector<std::string>& names)
    {
        auto named = [&](const char* name)
        { return std::find(names.begin(), names.end(), name) != names.end(); };
        if (row->ru_name == "BFU")
            return "BF";
        if (row->ru_name == "PSU" && named("PS") && !named("PSU"))
            return "PS";
        return row->ru_name;
    }

    // The rows the module claimed, by RU name in the order a line names them (any other after them),
    // each name's in the order they were claimed.
    static std::vector<std::pair<std::string, std::vector<const HardwareRow*>>>
    ModuleRows(const std::vector<std::string>& order)
    {
        std::vector<const HardwareRow*> rows;
        for (const HardwareRow& row : ModelRows())
            if (!row.row_id.empty() && !callback_rows_.count(&row))
                rows.push_back(&row);
        std::sort(rows.begin(), rows.end(),
                  [](const HardwareRow* a, const HardwareRow* b) { return a->row_id < b->row_id; });
        std::vector<std::string> names = order;
        for (const HardwareRow* row : rows)
            if (std::find(names.begin(), names.end(), UnitOf(row, order)) == names.end())
                names.push_back(UnitOf(row, order));
        std::vector<std::pair<std::string, std::vector<const HardwareRow*>>> groups;
        for (const std::string& name : names)
        {
            std::vector<const HardwareRow*> group;
            for (const HardwareRow* row : rows)
                if (UnitOf(row, order) == name)
                    group.push_back(row);
            if (!group.empty())
                groups.emplace_back(name, group);
        }
        return groups;
    }

    // The central unit's list, or a way's members, as RU names with instances.
    static std::string Members(const std::vector<std::string>& ids, const std::vector<std::string>& names,
                               bool ranges)
    {
        std::string out;
        std::vector<std::pair<std::string, std::vector<std::pair<int, char>>>> groups;
        for (const std::string& id : ids)
        {
            const HardwareRow* row = find_row_by_id(id.c_str());
            const std::string unit = row ? UnitOf(row, names) : "?";
            const int instance = row ? row->instance : -1;
            if (!ranges)
            {
                out += (out.empty() ? "" : " ") + unit + "_" + std::to_string(instance);
                continue;
            }
            if (groups.empty() || groups.back().first != unit)
                groups.push_back({unit, {}});
            groups.back().second.emplace_back(instance, 0);
        }
        for (const auto& [unit, items] : groups)
            out += (out.empty() ? "" : ", ") + unit + " " + Ranges(items, [](auto&, auto&) { return true; });
        return out;
    }

    // The module's part of the model in the notation of the systems' table.
    static std::string Notation(const char* line)
    {
        std::string out = "- \"" + RegistryName(line) + "\" (" + sw_revision() + ", code " +
                          std::to_string(CodeOf(line)) + "). ";
        std::vector<std::string> sections;
        std::string rus;
        const std::vector<std::string> names = RuNamesOf(line);
        for (const auto& [unit, group] : ModuleRows(names))
        {
            std::vector<std::pair<int, char>> items;
            for (const HardwareRow* row : group)
                items.emplace_back(row->instance, StateLetter(row->assigned_level));
            std::string choice;
            const RuTypeData* type = group[0]->type_data.get();
            if (type && (unit == "PSU" || (unit == "FAN" && !type->subtype.empty())))
                choice = " \"" + type->subtype + "\"";
            if (type && (unit == "PS" || unit == "BF" || unit == "BATTERY") && type->type != 0)
                choice = " RU type " + std::to_string(type->type);
            rus += (rus.empty() ? "" : "; ") + unit + choice + " " +
                   Ranges(items, [](auto& a, auto& b) { return a.second == b.second; });
        }
        sections.push_back(rus.empty() ? "no RU" : rus);
        const HardwareRow* ec = find_row_by_name("EC", 0);
        if (ec && ec->connections && !ec->connections->ids.empty())
            sections.push_back("list of EC: " + Members(ec->connections->ids, names, true));
        const HardwareRow* dx = find_row_by_name("DX", 0);
        for (const auto& [owner, row] : {std::pair{"EC", ec}, std::pair{"DX 0", dx}})
        {
            if (!row || !row->way_list || row->way_list->ways.empty())
                continue;
            std::string ways;
            for (const DependencyWay& way : row->way_list->ways)
            {
                std::vector<std::string> ids;
                for (const WayMember& member : way.members)
                    ids.push_back(member.row_id);
                ways += (ways.empty() ? "" : "; ") + std::to_string(way.number) + ": " +
                        Members(ids, names, false);
            }
            sections.push_back(std::string("ways of ") + owner + ": " + ways);
        }
        if (!context().climate.values.empty())
            sections.push_back("climate profile values");
        for (std::size_t s = 0; s < sections.size(); ++s)
            out += (s ? ". " : "") + sections[s];
        return out + ".";
    }
};

TEST_P(SystemModule, BuildsItsRowOfTheTable)
{
    const System& system = GetParam();
    const std::string name = RegistryName(system.line);
    const int code = CodeOf(system.line);
    // The entry the build takes for the first cabinet is the system's.
    const RegistryEntry* entry =
        find_builder_entry(system.table, code, Code(kTableCabinet, system.first_cabinet));
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->name, name);

    Site site{system.hardware, {system.first_cabinet}};
    (system.table == kTablePower ? site.power : site.climate) = code;
    // The shelves: the cabinets these systems stand in get SH 0 from their basic-hardware callback,
    // and the module adds the ones after it.
    std::string expected = system.line;
    const std::size_t shelves = expected.find("; SH 0-");
    if (shelves != std::string::npos)
    {
        const auto callback_rows = extra_;
        extra_ = [callback_rows]
        {
            add_ru("SH", "0", 2, 2, 0, 0, "", nullptr);
            callback_rows();
        };
        const char last = expected[shelves + 7];
        expected.replace(shelves, 10, last == '1' ? "; SH 1 P" : std::string("; SH 1-") + last + " P");
    }
    const ConfigDefineCodes q = Request(site);
    ASSERT_EQ(BuildModel(q), 1);
    EXPECT_EQ(Notation(system.line), expected);

    // Every unit has its kind and its type data, the temperature sensors their names; within a bank the
    // units were claimed in the order of the line.
    std::map<char, std::string> last_of_bank;
    for (const auto& [unit, group] : ModuleRows(RuNamesOf(system.line)))
        for (const HardwareRow* row : group)
        {
            SCOPED_TRACE(unit + "_" + std::to_string(row->instance));
            EXPECT_EQ(row->row_id[0], kSubUnits.count(unit) ? 'S' : 'P');
            EXPECT_GT(row->row_id, last_of_bank[row->row_id[0]]);
            last_of_bank[row->row_id[0]] = row->row_id;
            ASSERT_TRUE(row->type_data);
            EXPECT_GT(row->type_data->second, 0);
            if (unit == "INT_TEMP_SENSOR")
            {
                EXPECT_EQ(row->type_data->subtype, row->instance == 0 ? "TEMP INLET" : "TEMP OUTLET");
            }
        }
    EXPECT_EQ(context().climate.values.size(),
              std::string(system.line).find("profile") != std::string::npos ? 200u : 0u);
    // The two tower-mounted amplifier kinds that no builder adds keep their rows free.
    int free_rows = 0;
    for (const HardwareRow& row : ModelRows())
        if (row.ru_name == "ALNA_C" || row.ru_name == "ALNA_D")
            free_rows += row.assigned_level == 0 ? 1 : 0;
    EXPECT_EQ(free_rows, 48);
    EXPECT_EQ(Log().find("ERROR"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("WARNING"), std::string::npos) << Log();
    finish_build();

    Written(q, "system.cfg"); // and read back by kolm's reader
}

INSTANTIATE_TEST_SUITE_P(AllSystems, SystemModule, ::testing::ValuesIn(kSystems),
                         [](const ::testing::TestParamInfo<System>& info)
                         {
                             std::string name = RegistryName(info.param.line);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return std::string(info.param.table == kTablePower ? "Power_" : "Climate_") +
                                    name;
                         });

TEST(SystemModules, EverySystemWithUnitsHasAModuleOfItsOwn)
{
    DataFolder folder;
    pomu_init(nullptr);
    std::set<ContentModule> modules;
    int empty = 0;
    for (int table : {kTablePower, kTableClimate})
        for (const RegistryEntry& entry : *registry_list(table))
        {
            if (entry.name == "Undefined")
                continue;
            const ContentModule module = content_module_of(entry);
            ASSERT_NE(module, nullptr) << entry.name;
            empty += entry.builder.kind == ModuleKind::Empty ? 1 : 0;
            if (entry.builder.kind == ModuleKind::Own)
                modules.insert(module);
        }
    EXPECT_EQ(modules.size(), 76u);
    EXPECT_EQ(empty, 9);
    pomu_exit();
}

} // namespace
