#!/usr/bin/env python3
"""Writes cabinet_hardware.tsv, the cabinet hardware tables the basic-configuration callbacks run.

The Bemi table is written out in full below. The other tables are known by their unit kinds with
the number of rows of each over the whole site (in the order of each kind's first row), the rows per
bank, and the placed rows of cabinet 0 (for the two-cabinet Gilu tables, of both cabinets). This
script is the one place that turns those into rows, by these rules:
- a kind's rows are shared out evenly over the cabinets, what does not divide going to cabinet 0;
  where a cabinet places more rows of a kind than its share, the share of the last cabinets gives way;
- in three-cabinet tables cabinets 1 and 2 repeat the placed rows of cabinet 0 in the same order and
  positions, as far as their share of the kind goes;
- instances are numbered through the whole site: a cabinet's rows of a kind take the numbers after
  those of the cabinets before it; a repeated placed row is raised by that base, and the unplaced
  rows take the numbers of the cabinet's range that no placed row uses, lowest first;
- within a cabinet the kinds follow the order of their first rows, each kind's placed rows first;
- a placed row carries its rack, shelf and slot where given and "" for the parts not given; an
  unplaced row carries "-" for all three;
- the two Hami/Heko+Gupa sites are the cabinets of their own sites put together (two of Hami or Heko,
  two of Gupa), and the fifth cabinet holds what is left: one cabinet and one battery. The TX and RX
  units of a Gupa cabinet there take the numbers of its TRXs (8 on): while a module builds for a Gupa
  cabinet behind Hami or Heko, the engine offsets the plain instances of TRU, TXU and RXU alike.
Every table is checked against its totals before anything is written.

    python3 make_cabinet_hardware.py > cabinet_hardware.tsv
"""
import re
import sys

BANKS = {}
for bank, kinds in (
    (0, "TRX EC DX RE REC MCTR"),
    (1, "CDU CU DU FU CX PSU PS BDM BFU BF CC AC FC CABINET_SUB SC SA PD REG ECM SU TXU RXU"),
    (2, "CABINET SUBRACK EACU ACTIVE_COOLER ACT_COOL_FAN A/C_INT_FAN A/C_EXT_FAN HEAT_EXCHANGER "
        "H/E_INT_FAN H/E_EXT_FAN HEATING_UNIT FAN INT_TEMP_SENSOR EXT_TEMP_SENSOR HUM_SENSOR ACCU "
        "ACCU_CON_BOX IDM BATTERY BATTERY_BOX BATT_TEMP_SENSOR DC/DC_CONVERTER SPLITTER HC MCPA PSU_A "
        "PSU_MICRO PSA PBC TIM SH PF SX"),
    (4, "OVP"),
):
    for kind in kinds.split():
        BANKS[kind] = bank
BANK_LETTER = {0: "M", 1: "S", 2: "P", 3: "C", 4: "C"}

# Bemi, cabinet 0: unit, instance, rack, shelf, slot.
BEMI_CABINET_0 = """\
TRX 0 L 01 28
TRX 1 L 01 42
EC 0 L 01 58
DX 0 L 01 66
CDU 0 L 01 00
PSU 0 L 01 86
PSU 1 L 01 98
BDM 0 L 02 58
CABINET 0 "" "" ""
SUBRACK 0 L 01 ""
EACU 0 B "" ""
ACTIVE_COOLER 0 T "" ""
A/C_INT_FAN 0 T "" ""
A/C_EXT_FAN 0 T "" ""
A/C_EXT_FAN 1 T "" ""
HEAT_EXCHANGER 0 T "" ""
H/E_INT_FAN 0 T "" ""
H/E_EXT_FAN 0 T "" ""
H/E_EXT_FAN 1 T "" ""
HEATING_UNIT 0 T "" ""
FAN 0 L 00 00
FAN 1 L 00 58
INT_TEMP_SENSOR 0 L 01 42
INT_TEMP_SENSOR 1 L 00 58
EXT_TEMP_SENSOR 0 T "" ""
HUM_SENSOR 0 L 01 43
ACCU 0 B "" ""
IDM 0 L 02 58
BATTERY 0 L 02 58
DC/DC_CONVERTER 0 L 01 80
PSU 2 - - -
PSU 3 - - -
PSU 4 - - -
PSU 5 - - -
PSU 6 - - -
PSU 7 - - -
PSU 8 - - -
PSU 9 - - -
FAN 2 - - -
FAN 3 - - -
BATTERY 1 - - -
BATTERY_BOX 0 - - -
BATTERY_BOX 1 - - -
BATT_TEMP_SENSOR 0 - - -
BATT_TEMP_SENSOR 1 - - -
BFU 0 - - -
BFU 1 - - -
"""
BEMI_PER_CABINET = (
    "TRX 2, EC 1, DX 1, CDU 1, PSU 10, BDM 1, CABINET 1, SUBRACK 1, ACTIVE_COOLER 1, A/C_INT_FAN 1, "
    "A/C_EXT_FAN 2, HEAT_EXCHANGER 1, H/E_INT_FAN 1, H/E_EXT_FAN 2, HEATING_UNIT 1, FAN 4, "
    "INT_TEMP_SENSOR 2, EXT_TEMP_SENSOR 1, HUM_SENSOR 1, ACCU 1, IDM 1, BATTERY 2, BATTERY_BOX 2, "
    "BATT_TEMP_SENSOR 2, BFU 2"
)
BEMI_TOTALS = (137, 3, "M 12, S 42, P 83",
    "TRX 6, EC 3, DX 3, CDU 3, PSU 30, BDM 3, CABINET 3, SUBRACK 3, EACU 1, ACTIVE_COOLER 3, "
    "A/C_INT_FAN 3, A/C_EXT_FAN 6, HEAT_EXCHANGER 3, H/E_INT_FAN 3, H/E_EXT_FAN 6, HEATING_UNIT 3, "
    "FAN 12, INT_TEMP_SENSOR 6, EXT_TEMP_SENSOR 3, HUM_SENSOR 3, ACCU 3, IDM 3, BATTERY 6, "
    "DC/DC_CONVERTER 1, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 6")

# Table, rows, cabinets, rows per bank, kinds with their rows over the whole site in the order of their
# first rows, placed rows (cabinet 0, then cabinet 1 for the Gilu tables).
TABLES = [
    ('Bira', 171, 3, 'M 24, S 60, P 87',
     'TRX 18, EC 3, DX 3, CDU 9, DU 3, FU 3, CU 9, PSU 30, BFU 6, CABINET 3, SUBRACK 6, EACU 1, ACTIVE_COOLER 3, A/C_EXT_FAN 6, HEAT_EXCHANGER 3, H/E_INT_FAN 3, H/E_EXT_FAN 6, HEATING_UNIT 3, FAN 12, INT_TEMP_SENSOR 6, EXT_TEMP_SENSOR 3, HUM_SENSOR 3, ACCU 3, IDM 6, BATTERY 6, BATTERY_BOX 6, DC/DC_CONVERTER 2, BATT_TEMP_SENSOR 6',
     ['TRX 0 R01/00, TRX 1 R01/14, TRX 2 R01/28, TRX 3 R01/42, TRX 4 R01/56, TRX 5 R01/70, EC 0 L01/48, DX 0 L01/56, CDU 0 R02/00, CDU 1 R02/28, CDU 2 R02/56, DU 0 R02/00, FU 0 R03/00, CU 0 R03/21, CU 1 R03/42, CU 2 R03/63, PSU 0 L01/00, PSU 1 L01/12, PSU 2 L01/24, PSU 3 L01/36, BFU 0 L02/70, BFU 1 L03/70, SUBRACK 0 L01, SUBRACK 1 R01, EACU 0 B, ACTIVE_COOLER 0 D, A/C_EXT_FAN 0 D, HEAT_EXCHANGER 0 D, H/E_INT_FAN 0 D, H/E_EXT_FAN 0 D, HEATING_UNIT 0 D, FAN 0 L00/00, FAN 1 L00/42, FAN 2 R00/00, FAN 3 R00/42, INT_TEMP_SENSOR 0 L03/40, INT_TEMP_SENSOR 1 R00/00, EXT_TEMP_SENSOR 0 D, HUM_SENSOR 0 L03/62, ACCU 0 B, IDM 0 L00/00, IDM 1 R00/00, BATTERY 0 L02/00, BATTERY 1 L03/00, BATTERY_BOX 0 L02, BATTERY_BOX 1 L03, DC/DC_CONVERTER 0 B, DC/DC_CONVERTER 1 B']),
    ('Bolu', 160, 3, 'M 24, S 60, P 76',
     'TRX 18, EC 3, DX 3, CDU 9, DU 3, FU 3, CU 9, PSU 30, BFU 6, CABINET 3, SUBRACK 6, HEAT_EXCHANGER 3, H/E_INT_FAN 3, H/E_EXT_FAN 6, HEATING_UNIT 3, FAN 12, INT_TEMP_SENSOR 6, HUM_SENSOR 3, ACCU 3, IDM 3, BATTERY 6, BATTERY_BOX 6, DC/DC_CONVERTER 1, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6',
     ['TRX 0 C02/00, TRX 1 C02/14, TRX 2 C02/28, TRX 3 C02/42, TRX 4 C02/56, TRX 5 C02/70, EC 0 C07/48, DX 0 C07/56, CDU 0 C04/00, CDU 1 C04/28, CDU 2 C04/56, DU 0 C03/00, FU 0 C04/00, CU 0 C04/21, CU 1 C04/42, CU 2 C04/63, PSU 0 C07/00, PSU 1 C07/12, PSU 2 C07/24, PSU 3 C07/36, BFU 0 H, BFU 1 V, SUBRACK 0 C02, SUBRACK 1 C07, HEAT_EXCHANGER 0 C, H/E_INT_FAN 0 C, H/E_EXT_FAN 0 C, HEATING_UNIT 0 C, FAN 0 C01/00, FAN 1 C01/42, FAN 2 C06/00, FAN 3 C06/42, INT_TEMP_SENSOR 0 C08/41, INT_TEMP_SENSOR 1 C01/41, HUM_SENSOR 0 C08/42, ACCU 0 C10/00, IDM 0 C01/00, BATTERY 0 H, BATTERY 1 V, BATTERY_BOX 0 H, BATTERY_BOX 1 V, DC/DC_CONVERTER 0 V']),
    ('Buxe', 198, 3, 'M 42, S 72, P 81, C 3',
     'TRX 36, DX 3, EC 3, CDU 18, CX 6, PS 12, FC 3, CABINET_SUB 3, BF 3, CC 3, AC 3, SUBRACK 12, FAN 12, EACU 1, ACTIVE_COOLER 3, ACT_COOL_FAN 3, HEAT_EXCHANGER 3, H/E_INT_FAN 3, H/E_EXT_FAN 6, HEATING_UNIT 3, IDM 3, BATTERY 6, BATTERY_BOX 6, OVP 3, ACCU_CON_BOX 3, DC/DC_CONVERTER 2, CABINET 3, PSU 18, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     ['TRX 0 R07/00, TRX 1 R07/00, TRX 2 R07/14, TRX 3 R07/14, TRX 4 R07/28, TRX 5 R07/28, TRX 6 R07/42, TRX 7 R07/42, TRX 8 R07/56, TRX 9 R07/56, TRX 10 R07/70, TRX 11 R07/70, DX 0 L03/48, EC 0 L03/48, CDU 0 R02/00, CDU 1 R02/28, CDU 2 R02/56, CDU 3 R02/14, CDU 4 R02/42, CDU 5 R02/70, CX 0 R04/00, CX 1 R04/06, PS 0 L03/00, PS 1 L03/12, PS 2 L03/24, PS 3 L03/36, FC 0 02, CABINET_SUB 0 L03, BF 0 06, CC 0 D, AC 0 L04, SUBRACK 0 L03, SUBRACK 1 R02, SUBRACK 2 R07, SUBRACK 3 L07, FAN 0 L01/10, FAN 1 L01/40, FAN 2 R01/10, FAN 3 R01/40, EACU 0 L08, ACTIVE_COOLER 0 D, ACT_COOL_FAN 0 D, HEAT_EXCHANGER 0 D, H/E_INT_FAN 0 D, H/E_EXT_FAN 0 D, HEATING_UNIT 0 D, IDM 0 L02/00, BATTERY 0 L07, BATTERY_BOX 0 L07, OVP 0 L08/00, ACCU_CON_BOX 0 L08/72']),
    ('Buxe/1', 198, 3, 'M 42, S 69, P 84, C 3',
     'TRX 36, DX 3, EC 3, CDU 18, CX 6, PS 12, FC 3, CABINET_SUB 3, BF 3, CC 3, SUBRACK 12, FAN 12, EACU 1, ACTIVE_COOLER 3, ACT_COOL_FAN 3, HEAT_EXCHANGER 3, H/E_INT_FAN 3, H/E_EXT_FAN 6, HEATING_UNIT 3, IDM 3, BATTERY 6, BATTERY_BOX 6, OVP 3, ACCU_CON_BOX 3, DC/DC_CONVERTER 2, ACCU 3, CABINET 3, PSU 18, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     ['TRX 0 R07/00, TRX 1 R07/00, TRX 2 R07/14, TRX 3 R07/14, TRX 4 R07/28, TRX 5 R07/28, TRX 6 R07/42, TRX 7 R07/42, TRX 8 R07/56, TRX 9 R07/56, TRX 10 R07/70, TRX 11 R07/70, DX 0 L03/48, EC 0 L03/48, CDU 0 R02/00, CDU 1 R02/28, CDU 2 R02/56, CDU 3 R02/14, CDU 4 R02/42, CDU 5 R02/70, CX 0 R04/00, CX 1 R04/06, PS 0 L03/00, PS 1 L03/12, PS 2 L03/24, PS 3 L03/36, FC 0 02, CABINET_SUB 0 L03, BF 0 06, CC 0 D, SUBRACK 0 L03, SUBRACK 1 R02, SUBRACK 2 R07, SUBRACK 3 L07, FAN 0 L01/10, FAN 1 L01/40, FAN 2 R01/10, FAN 3 R01/40, EACU 0 L08, ACTIVE_COOLER 0 D, ACT_COOL_FAN 0 D, HEAT_EXCHANGER 0 D, H/E_INT_FAN 0 D, H/E_EXT_FAN 0 D, HEATING_UNIT 0 D, IDM 0 L02/00, BATTERY 0 L07, BATTERY_BOX 0 L07, OVP 0 L08/00, ACCU_CON_BOX 0 L08/72, ACCU 0 L04']),
    ('Buxe/2', 201, 3, 'M 42, S 72, P 84, C 3',
     'TRX 36, DX 3, EC 3, CDU 18, CX 6, PS 12, FC 3, CABINET_SUB 3, BF 3, CC 3, AC 3, SUBRACK 12, FAN 12, EACU 1, ACTIVE_COOLER 3, ACT_COOL_FAN 3, HEAT_EXCHANGER 3, H/E_INT_FAN 3, H/E_EXT_FAN 6, HEATING_UNIT 3, IDM 3, BATTERY 6, BATTERY_BOX 6, OVP 3, ACCU_CON_BOX 3, DC/DC_CONVERTER 2, ACCU 3, CABINET 3, PSU 18, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     ['TRX 0 R07/00, TRX 1 R07/00, TRX 2 R07/14, TRX 3 R07/14, TRX 4 R07/28, TRX 5 R07/28, TRX 6 R07/42, TRX 7 R07/42, TRX 8 R07/56, TRX 9 R07/56, TRX 10 R07/70, TRX 11 R07/70, DX 0 L03/74, EC 0 L03/74, CDU 0 R02/00, CDU 1 R02/28, CDU 2 R02/56, CDU 3 R02/14, CDU 4 R02/42, CDU 5 R02/70, CX 0 R04/00, CX 1 R04/06, PS 0 L03/16, PS 1 L03/28, PS 2 L03/40, PS 3 L03/52, FC 0 02, CABINET_SUB 0 L03, BF 0 L03/00, CC 0 D, AC 0 L04, SUBRACK 0 L03, SUBRACK 1 R02, SUBRACK 2 R07, SUBRACK 3 L07, FAN 0 L01/10, FAN 1 L01/40, FAN 2 R01/10, FAN 3 R01/40, EACU 0 L08, ACTIVE_COOLER 0 D, ACT_COOL_FAN 0 D, HEAT_EXCHANGER 0 D, H/E_INT_FAN 0 D, H/E_EXT_FAN 0 D, HEATING_UNIT 0 D, IDM 0 L02/00, BATTERY 0 L07, BATTERY_BOX 0 L07, OVP 0 L08/00, ACCU_CON_BOX 0 L08/72, ACCU 0 L04']),
    ('Dafo', 165, 3, 'M 24, S 60, P 78, C 3',
     'TRX 18, DX 3, EC 3, CDU 9, CX 6, PS 9, FC 3, CABINET_SUB 3, BF 3, CC 3, SUBRACK 9, FAN 12, EACU 1, ACTIVE_COOLER 3, ACT_COOL_FAN 3, HEAT_EXCHANGER 3, H/E_INT_FAN 3, H/E_EXT_FAN 6, HEATING_UNIT 3, IDM 3, BATTERY 6, BATTERY_BOX 6, OVP 3, ACCU 3, DC/DC_CONVERTER 2, SPLITTER 3, PSU 21, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     ['TRX 0 R04/43, TRX 1 R04/43, TRX 2 R04/57, TRX 3 R04/57, TRX 4 R04/71, TRX 5 R04/71, DX 0 R04/24, EC 0 R04/24, CDU 0 R02/00, CDU 1 R02/28, CDU 2 R02/56, CX 0 R06/00, CX 1 R07/00, PS 0 L03/00, PS 1 L03/12, PS 2 L03/24, FC 0 L03, CABINET_SUB 0 L03, BF 0 L03/36, CC 0 D, SUBRACK 0 L03, SUBRACK 1 R02, SUBRACK 2 R04, FAN 0 L01/10, FAN 1 R01/10, FAN 2 R01/40, EACU 0 R08, ACTIVE_COOLER 0 D, ACT_COOL_FAN 0 D, HEAT_EXCHANGER 0 D, H/E_INT_FAN 0 D, H/E_EXT_FAN 0 D, HEATING_UNIT 0 D, IDM 0 L02/00, BATTERY 0 L04, BATTERY_BOX 0 L04, OVP 0 L08/00, ACCU 0 R08/72, SPLITTER 0 R03/00']),
    ('Dezu', 102, 3, 'M 21, S 36, P 45',
     'TRX 18, DX 3, CABINET 3, PSU 30, H/E_EXT_FAN 6, A/C_EXT_FAN 6, FAN 12, BATTERY 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 6',
     ['TRX 0 R01/00, TRX 2 R01/28, TRX 4 R01/56']),
    ('Doka', 111, 3, 'M 24, S 39, P 48',
     'TRX 18, DX 3, EC 3, CABINET_SUB 3, SPLITTER 6, PSU 30, H/E_EXT_FAN 6, A/C_EXT_FAN 6, FAN 12, BATTERY 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 6',
     []),
    ('Doka/1', 117, 3, 'M 24, S 39, P 54',
     'TRX 18, DX 3, EC 3, CABINET_SUB 3, SPLITTER 6, HC 6, PSU 30, H/E_EXT_FAN 6, A/C_EXT_FAN 6, FAN 12, BATTERY 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 6',
     []),
    ('Duvi', 112, 3, 'M 12, S 42, P 58',
     'TRX 6, EC 3, DX 3, CDU 3, PS 3, CABINET_SUB 3, SUBRACK 3, HEAT_EXCHANGER 3, H/E_INT_FAN 3, H/E_EXT_FAN 6, HEATING_UNIT 3, ACCU 3, DC/DC_CONVERTER 1, PSU 27, A/C_EXT_FAN 6, FAN 12, BATTERY 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 6',
     ['TRX 0 M01/41, TRX 1 M01/41, EC 0 M01/24, DX 0 M01/24, CDU 0 M01/55, PS 0 M01/00, CABINET_SUB 0 M01/00, SUBRACK 0 M01, HEAT_EXCHANGER 0 T, H/E_INT_FAN 0 T, H/E_EXT_FAN 0 T, H/E_EXT_FAN 1 T, HEATING_UNIT 0 T, ACCU 0 B, DC/DC_CONVERTER 0 B05/10']),
    ('Feso', 144, 3, 'M 24, S 60, P 60',
     'TRX 18, EC 3, DX 3, CDU 9, DU 3, FU 3, CU 9, PSU 30, BFU 6, CABINET 3, SUBRACK 6, FAN 12, INT_TEMP_SENSOR 6, IDM 3, BATTERY 6, BATTERY_BOX 6, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6',
     ['TRX 0 C02/00, TRX 1 C02/14, TRX 2 C02/28, TRX 3 C02/42, TRX 4 C02/56, TRX 5 C02/70, EC 0 C07/48, DX 0 C07/56, CDU 0 C05/00, CDU 1 C05/28, CDU 2 C05/56, DU 0 C05/00, FU 0 C05/00, CU 0 C05/21, CU 1 C05/42, CU 2 C05/63, PSU 0 C07/00, PSU 1 C07/12, PSU 2 C07/24, PSU 3 C07/36, SUBRACK 0 C02, SUBRACK 1 C07, FAN 0 C01/00, FAN 1 C01/42, FAN 2 C06/00, FAN 3 C06/42, INT_TEMP_SENSOR 0 C08/48, INT_TEMP_SENSOR 1 C00/42, IDM 0 C01/00']),
    ('Fipo', 150, 3, 'M 42, S 51, P 57',
     'TRX 36, DX 3, EC 3, CDU 9, PS 12, FC 3, CABINET_SUB 3, BF 3, SUBRACK 9, FAN 12, IDM 3, SPLITTER 3, BATTERY 6, BATTERY_BOX 6, PSU 18, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     ['TRX 0 C06/00, TRX 1 C06/00, TRX 2 C06/14, TRX 3 C06/14, TRX 4 C06/28, TRX 5 C06/28, TRX 6 C06/42, TRX 7 C06/42, TRX 8 C06/56, TRX 9 C06/56, TRX 10 C06/70, TRX 11 C06/70, DX 0 C08/48, EC 0 C08/48, CDU 0 C02/00, CDU 1 C02/28, CDU 2 C02/56, PS 0 C08/00, PS 1 C08/12, PS 2 C08/24, PS 3 C08/36, FC 0 C01/37, CABINET_SUB 0 C08, SUBRACK 0 C02, SUBRACK 1 C06, SUBRACK 2 C08, FAN 0 C01/10, FAN 1 C01/25, FAN 2 C01/35, FAN 3 C01/40, IDM 0 C07/00, SPLITTER 0 C03/00']),
    ('Fipo/1', 156, 3, 'M 42, S 57, P 57',
     'TRX 36, DX 3, EC 3, CDU 9, CX 6, PS 12, FC 3, CABINET_SUB 3, BF 3, SUBRACK 9, FAN 12, IDM 3, SPLITTER 3, BATTERY 6, BATTERY_BOX 6, PSU 18, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     ['TRX 0 C06/00, TRX 1 C06/00, TRX 2 C06/14, TRX 3 C06/14, TRX 4 C06/28, TRX 5 C06/28, TRX 6 C06/42, TRX 7 C06/42, TRX 8 C06/56, TRX 9 C06/56, TRX 10 C06/70, TRX 11 C06/70, DX 0 C08/48, EC 0 C08/48, CDU 0 C02/00, CDU 1 C02/28, CDU 2 C02/56, CX 0 C03/00, CX 1 C03/06, PS 0 C08/00, PS 1 C08/12, PS 2 C08/24, PS 3 C08/36, FC 0 C01/37, CABINET_SUB 0 C08, SUBRACK 0 C02, SUBRACK 1 C06, SUBRACK 2 C08, FAN 0 C01/10, FAN 1 C01/25, FAN 2 C01/35, FAN 3 C01/40, IDM 0 C07/00, SPLITTER 0 C03/00']),
    ('Fuvo', 165, 3, 'M 42, S 66, P 57',
     'TRX 36, DX 3, EC 3, CDU 18, CX 6, PS 12, FC 3, CABINET_SUB 3, BF 3, SUBRACK 9, FAN 12, IDM 3, SPLITTER 3, BATTERY 6, BATTERY_BOX 6, PSU 18, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     ['TRX 0 C06/00, TRX 1 C06/00, TRX 2 C06/14, TRX 3 C06/14, TRX 4 C06/28, TRX 5 C06/28, TRX 6 C06/42, TRX 7 C06/42, TRX 8 C06/56, TRX 9 C06/56, TRX 10 C06/70, TRX 11 C06/70, DX 0 C08/48, EC 0 C08/48, CDU 0 C02/00, CDU 1 C02/28, CDU 2 C02/56, CDU 3 C02/14, CDU 4 C02/42, CDU 5 C02/70, CX 0 C03/00, CX 1 C03/06, PS 0 C08/00, PS 1 C08/12, PS 2 C08/24, PS 3 C08/36, FC 0 C01/37, CABINET_SUB 0 C08, SUBRACK 0 C02, SUBRACK 1 C06, SUBRACK 2 C08, FAN 0 C01/10, FAN 1 C01/25, FAN 2 C01/35, FAN 3 C01/40, IDM 0 C07/00, SPLITTER 0 C03/00']),
    ('Fuvo/1', 165, 3, 'M 42, S 66, P 57',
     'TRX 36, DX 3, EC 3, CDU 18, CX 6, PS 9, FC 3, CABINET_SUB 3, BF 3, SUBRACK 9, FAN 12, IDM 3, SPLITTER 3, BATTERY 6, BATTERY_BOX 6, PSU 21, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     ['TRX 0 C06/00, TRX 1 C06/00, TRX 2 C06/14, TRX 3 C06/14, TRX 4 C06/28, TRX 5 C06/28, TRX 6 C06/42, TRX 7 C06/42, TRX 8 C06/56, TRX 9 C06/56, TRX 10 C06/70, TRX 11 C06/70, DX 0 C08/76, EC 0 C08/76, CDU 0 C02/00, CDU 1 C02/28, CDU 2 C02/56, CDU 3 C02/14, CDU 4 C02/42, CDU 5 C02/70, CX 0 C05/00, CX 1 C05/06, PS 0 C08/00, PS 1 C08/12, PS 2 C08/24, FC 0 C08/76, CABINET_SUB 0 C09, SUBRACK 0 C02, SUBRACK 1 C06, SUBRACK 2 C08, FAN 0 C01/10, FAN 1 C01/25, FAN 2 C01/35, FAN 3 C01/40, IDM 0 C07/00, SPLITTER 0 C03/00']),
    ('Gavi', 129, 3, 'M 24, S 51, P 54',
     'TRX 18, DX 3, EC 3, CDU 9, PS 6, FC 3, CABINET_SUB 3, BF 3, SUBRACK 6, FAN 12, IDM 3, SPLITTER 3, BATTERY 6, BATTERY_BOX 6, PSU 24, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     ['TRX 0 C04/43, TRX 1 C04/43, TRX 2 C04/57, TRX 3 C04/57, TRX 4 C04/71, TRX 5 C04/71, DX 0 C04/24, EC 0 C04/24, CDU 0 C02/00, CDU 1 C02/28, CDU 2 C02/56, PS 0 C04/00, PS 1 C04/12, FC 0 C01/37, CABINET_SUB 0 C04, SUBRACK 0 C02, SUBRACK 1 C04, FAN 0 C01/02, FAN 1 C01/24, FAN 2 C01/61, FAN 3 C01/83, IDM 0 C03/00, SPLITTER 0 C02/00']),
    ('Gexo', 156, 3, 'M 42, S 36, P 78',
     'TRX 36, DX 3, EC 3, PSU_A 12, SUBRACK 9, FAN 12, HEATING_UNIT 3, SPLITTER 9, CABINET 3, PSU 30, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 6',
     []),
    ('Gexo/1', 150, 3, 'M 42, S 42, P 66',
     'TRX 36, DX 3, EC 3, PS 9, FC 3, CABINET_SUB 3, BF 3, SUBRACK 9, FAN 12, IDM 3, BATTERY 6, BATTERY_BOX 6, SPLITTER 9, CABINET 3, PSU 21, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     []),
    # Fazo/1 and Hupe/1 hold the climate controller (CC) that their climate system Clim_H/E/3 adds
    # and puts into the central unit's list, as Buxe does: without its rows a created IDB would lose
    # it. The other tables keep the counts they are given.
    ('Fazo/1', 186, 3, 'M 42, S 48, P 93, C 3',
     'TRX 36, DX 3, EC 3, PS 12, FC 3, CABINET_SUB 3, BF 3, CC 3, AC 3, SUBRACK 12, FAN 12, EACU 1, ACTIVE_COOLER 3, ACT_COOL_FAN 3, HEAT_EXCHANGER 3, H/E_INT_FAN 3, H/E_EXT_FAN 6, HEATING_UNIT 3, IDM 3, BATTERY 6, BATTERY_BOX 6, OVP 3, ACCU_CON_BOX 3, DC/DC_CONVERTER 2, ACCU 3, SPLITTER 9, CABINET 3, PSU 18, A/C_EXT_FAN 6, BATT_TEMP_SENSOR 6, BFU 3',
     ['FC 0 02']),
    ('Jabo', 153, 3, 'M 42, S 36, P 75',
     'TRX 36, DX 3, EC 3, PSU_A 9, SUBRACK 9, FAN 12, HEATING_UNIT 3, SPLITTER 9, CABINET 3, PSU 30, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 6',
     []),
    ('Hodu', 90, 3, 'M 9, S 36, P 45',
     'TRX 3, DX 3, EC 3, CABINET 3, PSU 30, H/E_EXT_FAN 6, A/C_EXT_FAN 6, FAN 12, BATTERY 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 6',
     []),
    ('Goba', 33, 3, 'M 9, S 15, P 9',
     'TRX 6, DX 3, CDU 3, TXU 6, RXU 6, CABINET 3, PSU_MICRO 3, BATTERY 3',
     []),
    ('Gupa', 42, 3, 'M 9, S 15, P 18',
     'TRX 6, DX 3, CDU 3, TXU 6, RXU 6, CABINET 3, PSU_MICRO 3, BATTERY 3, PSA 3, PBC 6',
     []),
    ('Hiva', 33, 3, 'M 9, S 15, P 9',
     'TRX 6, DX 3, CDU 3, TXU 6, RXU 6, CABINET 3, PSU_MICRO 3, BATTERY 3',
     []),
    ('Hami+Hami+Hami+Hami', 48, 4, 'M 32, P 16',
     'TRX 16, DX 4, EC 12, CABINET 4, TIM 4, FAN 4, BATTERY 4',
     []),
    ('Hami+Hami+Gupa+Gupa', 54, 5, 'M 22, S 10, P 22',
     'TRX 12, DX 4, EC 6, CABINET 5, TIM 2, FAN 2, BATTERY 5, CDU 2, TXU 4, RXU 4, PSU_MICRO 2, PSA 2, PBC 4',
     []),
    ('x+y+z', 44, 4, 'M 28, P 16',
     'TRX 16, DX 4, EC 8, CABINET 4, TIM 4, FAN 4, BATTERY 4',
     []),
    ('Heko+Heko+Gupa+Gupa', 52, 5, 'M 20, S 10, P 22',
     'TRX 12, DX 4, EC 4, CABINET 5, TIM 2, FAN 2, BATTERY 5, CDU 2, TXU 4, RXU 4, PSU_MICRO 2, PSA 2, PBC 4',
     []),
    ('Gilu/1+Gilu/7', 78, 2, 'M 14, S 27, P 37',
     'TRX 12, DX 1, EC 1, FC 1, CABINET_SUB 1, BF 1, SUBRACK 2, FAN 8, IDM 2, SPLITTER 1, HC 1, BATTERY 4, BATTERY_BOX 4, PSU 20, H/E_EXT_FAN 4, A/C_EXT_FAN 4, BATT_TEMP_SENSOR 4, BFU 3, CDU 1, CABINET 1, MCPA 2',
     ['TRX 0 C03/20, TRX 1 C03/20, TRX 2 C03/28, TRX 3 C03/28, TRX 4 C03/36, TRX 5 C03/36, TRX 6 C03/44, TRX 7 C03/44, TRX 8 C03/52, TRX 9 C03/52, TRX 10 C03/60, TRX 11 C03/60, DX 0 C03/00, EC 0 C03/00, FC 0 C01/37, CABINET_SUB 0 C09, SUBRACK 0 C03, FAN 0 C01/10, FAN 1 C01/25, FAN 2 C01/35, FAN 3 C01/40, IDM 0 C01/04, SPLITTER 0 C04/00, HC 0 C02/00', 'CDU 0 C09/00, CABINET 1 C10, IDM 1 C01/00, SUBRACK 1 C08, MCPA 0 C08/00, MCPA 1 C08/20']),
    ('Gilu/2+Gilu/8', 78, 2, 'M 14, S 27, P 37',
     'TRX 12, DX 1, EC 1, FC 1, CABINET_SUB 1, BF 1, SUBRACK 2, FAN 8, IDM 2, SPLITTER 1, HC 1, BATTERY 4, BATTERY_BOX 4, PSU 20, H/E_EXT_FAN 4, A/C_EXT_FAN 4, BATT_TEMP_SENSOR 4, BFU 3, CDU 1, CABINET 1, MCPA 2',
     ['TRX 0 C03/36, TRX 1 C03/36, TRX 2 C03/44, TRX 3 C03/44, TRX 4 C03/52, TRX 5 C03/52, TRX 6 C03/60, TRX 7 C03/60, TRX 8 C03/68, TRX 9 C03/68, TRX 10 C03/76, TRX 11 C03/76, DX 0 C03/10, EC 0 C03/10, FC 0 C01/37, CABINET_SUB 0 C09, SUBRACK 0 C03, FAN 0 C01/10, FAN 1 C01/25, FAN 2 C01/35, FAN 3 C01/40, IDM 0 C01/04, SPLITTER 0 C04/00, HC 0 C02/00', 'CDU 0 C10/00, CABINET 1 C10, IDM 1 C01/00, SUBRACK 1 C08, MCPA 0 C08/40, MCPA 1 C08/60']),
    ('Gilu/3+Gilu/9', 78, 2, 'M 14, S 27, P 37',
     'TRX 12, DX 1, EC 1, FC 1, CABINET_SUB 1, BF 1, SUBRACK 2, FAN 8, IDM 2, SPLITTER 1, HC 1, BATTERY 4, BATTERY_BOX 4, PSU 20, H/E_EXT_FAN 4, A/C_EXT_FAN 4, BATT_TEMP_SENSOR 4, BFU 3, CDU 1, CABINET 1, MCPA 2',
     ['TRX 0 C06/20, TRX 1 C06/20, TRX 2 C06/28, TRX 3 C06/28, TRX 4 C06/36, TRX 5 C06/36, TRX 6 C06/44, TRX 7 C06/44, TRX 8 C06/52, TRX 9 C06/52, TRX 10 C06/60, TRX 11 C06/60, DX 0 C06/00, EC 0 C06/00, FC 0 C01/37, CABINET_SUB 0 C09, SUBRACK 0 C06, FAN 0 C01/10, FAN 1 C01/25, FAN 2 C01/35, FAN 3 C01/40, IDM 0 C01/04, SPLITTER 0 C07/00, HC 0 C05/00', 'CDU 0 C06/00, CABINET 1 C10, IDM 1 C01/00, SUBRACK 1 C05, MCPA 0 C05/00, MCPA 1 C05/20']),
    ('Gilu/4+Gilu/10', 78, 2, 'M 14, S 27, P 37',
     'TRX 12, DX 1, EC 1, FC 1, CABINET_SUB 1, BF 1, SUBRACK 2, FAN 8, IDM 2, SPLITTER 1, HC 1, BATTERY 4, BATTERY_BOX 4, PSU 20, H/E_EXT_FAN 4, A/C_EXT_FAN 4, BATT_TEMP_SENSOR 4, BFU 3, CDU 1, CABINET 1, MCPA 2',
     ['TRX 0 C06/36, TRX 1 C06/36, TRX 2 C06/44, TRX 3 C06/44, TRX 4 C06/52, TRX 5 C06/52, TRX 6 C06/60, TRX 7 C06/60, TRX 8 C06/68, TRX 9 C06/68, TRX 10 C06/76, TRX 11 C06/76, DX 0 C06/10, EC 0 C06/10, FC 0 C01/37, CABINET_SUB 0 C09, SUBRACK 0 C06, FAN 0 C01/10, FAN 1 C01/25, FAN 2 C01/35, FAN 3 C01/40, IDM 0 C01/04, SPLITTER 0 C07/00, HC 0 C05/00', 'CDU 0 C07/00, CABINET 1 C10, IDM 1 C01/00, SUBRACK 1 C05, MCPA 0 C05/40, MCPA 1 C05/60']),
    ('Gilu/5+Gilu/11', 78, 2, 'M 14, S 27, P 37',
     'TRX 12, DX 1, EC 1, FC 1, CABINET_SUB 1, BF 1, SUBRACK 2, FAN 8, IDM 2, SPLITTER 1, HC 1, BATTERY 4, BATTERY_BOX 4, PSU 20, H/E_EXT_FAN 4, A/C_EXT_FAN 4, BATT_TEMP_SENSOR 4, BFU 3, CDU 1, CABINET 1, MCPA 2',
     ['TRX 0 C09/20, TRX 1 C09/20, TRX 2 C09/28, TRX 3 C09/28, TRX 4 C09/36, TRX 5 C09/36, TRX 6 C09/44, TRX 7 C09/44, TRX 8 C09/52, TRX 9 C09/52, TRX 10 C09/60, TRX 11 C09/60, DX 0 C09/00, EC 0 C09/00, FC 0 C01/37, CABINET_SUB 0 C09, SUBRACK 0 C09, FAN 0 C01/10, FAN 1 C01/25, FAN 2 C01/35, FAN 3 C01/40, IDM 0 C01/04, SPLITTER 0 C10/00, HC 0 C08/00', 'CDU 0 C03/00, CABINET 1 C10, IDM 1 C01/00, SUBRACK 1 C02, MCPA 0 C02/00, MCPA 1 C02/20']),
    ('Gilu/6+Gilu/12', 78, 2, 'M 14, S 27, P 37',
     'TRX 12, DX 1, EC 1, FC 1, CABINET_SUB 1, BF 1, SUBRACK 2, FAN 8, IDM 2, SPLITTER 1, HC 1, BATTERY 4, BATTERY_BOX 4, PSU 20, H/E_EXT_FAN 4, A/C_EXT_FAN 4, BATT_TEMP_SENSOR 4, BFU 3, CDU 1, CABINET 1, MCPA 2',
     ['TRX 0 C09/36, TRX 1 C09/36, TRX 2 C09/44, TRX 3 C09/44, TRX 4 C09/52, TRX 5 C09/52, TRX 6 C09/60, TRX 7 C09/60, TRX 8 C09/68, TRX 9 C09/68, TRX 10 C09/76, TRX 11 C09/76, DX 0 C09/10, EC 0 C09/10, FC 0 C01/37, CABINET_SUB 0 C09, SUBRACK 0 C09, FAN 0 C01/10, FAN 1 C01/25, FAN 2 C01/35, FAN 3 C01/40, IDM 0 C01/04, SPLITTER 0 C10/00, HC 0 C08/00', 'CDU 0 C04/00, CABINET 1 C10, IDM 1 C01/00, SUBRACK 1 C02, MCPA 0 C02/40, MCPA 1 C02/60']),
    ('Joka', 879, 3, 'M 81, S 747, P 51',
     'REC 3, TRX 36, RE 18, MCTR 18, DX 3, EC 3, PS 21, CABINET_SUB 3, BF 6, SC 3, SA 3, PD 18, REG 18, ECM 576, SU 90, FAN 12, SH 6, PF 3, BATTERY 6, PSU 9, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6',
     []),
    ('Joka/1', 822, 3, 'M 42, S 729, P 51',
     'TRX 36, DX 3, EC 3, PS 21, CABINET_SUB 3, BF 6, SC 3, SA 3, PD 18, ECM 576, SU 90, FAN 12, SH 6, PF 3, BATTERY 6, PSU 9, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6',
     []),
    ('Jufe', 1113, 3, 'M 81, S 963, P 69',
     'REC 3, TRX 36, RE 18, MCTR 18, DX 3, EC 3, PS 42, CABINET_SUB 3, BF 12, SC 3, SA 3, PD 24, REG 18, ECM 768, SU 90, FAN 24, SH 9, PF 3, SX 3, BATTERY 6, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6',
     []),
    ('Jufe/1', 1056, 3, 'M 42, S 945, P 69',
     'TRX 36, DX 3, EC 3, PS 42, CABINET_SUB 3, BF 12, SC 3, SA 3, PD 24, ECM 768, SU 90, FAN 24, SH 9, PF 3, SX 3, BATTERY 6, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6',
     []),
    ('Jiru', 579, 3, 'M 81, S 450, P 48',
     'REC 3, TRX 36, RE 18, MCTR 18, DX 3, EC 3, PS 15, CABINET_SUB 3, BF 3, SC 3, SA 3, PD 9, REG 18, ECM 288, SU 90, FAN 12, SH 3, PF 3, BATTERY 6, PSU 15, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 3',
     []),
    ('Jiru/1', 522, 3, 'M 42, S 432, P 48',
     'TRX 36, DX 3, EC 3, PS 15, CABINET_SUB 3, BF 3, SC 3, SA 3, PD 9, ECM 288, SU 90, FAN 12, SH 3, PF 3, BATTERY 6, PSU 15, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 3',
     []),
    ('Koru', 582, 3, 'M 81, S 453, P 48',
     'REC 3, TRX 36, RE 18, MCTR 18, DX 3, EC 3, PS 9, CABINET_SUB 3, BF 3, SC 3, SA 3, PD 12, REG 18, ECM 288, SU 90, FAN 12, SH 3, PF 3, BATTERY 6, PSU 21, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 3',
     []),
    ('Kusi', 1056, 3, 'M 81, S 924, P 51',
     'REC 3, TRX 36, RE 18, MCTR 18, DX 3, EC 3, CABINET_SUB 3, SC 3, SA 3, PD 3, REG 18, ECM 768, SU 90, FAN 12, SH 3, PF 3, SX 3, PSU 30, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 6',
     []),
    ('Lafe', 300, 3, 'M 81, S 171, P 48',
     'REC 3, TRX 36, RE 18, MCTR 18, DX 3, EC 3, SC 21, SA 3, CABINET_SUB 3, REG 18, SU 90, FAN 12, SH 3, PF 3, PSU 30, H/E_EXT_FAN 6, A/C_EXT_FAN 6, BATTERY 6, BATTERY_BOX 6, BATT_TEMP_SENSOR 6, BFU 6',
     []),]

# The sites made of the cabinets of two others: per cabinet, its kinds and rows.
HAMI = "TRX 4, DX 1, EC 3, CABINET 1, TIM 1, FAN 1, BATTERY 1"
HEKO = "TRX 4, DX 1, EC 2, CABINET 1, TIM 1, FAN 1, BATTERY 1"
GUPA = "TRX 2, DX 1, CDU 1, TXU 2, RXU 2, CABINET 1, PSU_MICRO 1, BATTERY 1, PSA 1, PBC 2"
REST = "CABINET 1, BATTERY 1"
COMPOSED = {
    "Hami+Hami+Gupa+Gupa": [HAMI, HAMI, GUPA, GUPA, REST],
    "Heko+Heko+Gupa+Gupa": [HEKO, HEKO, GUPA, GUPA, REST],
}


def kinds_of(text):
    result = []
    for part in text.split(","):
        kind, count = part.split()
        result.append((kind, int(count)))
    return result


def placed_of(text):
    rows = []
    for part in text.split(","):
        kind, instance, position = part.split()
        m = re.fullmatch(r"([A-Z]?)(\d\d)?(?:/(\d\d))?", position)
        if not m:
            sys.exit("bad position " + part)
        rows.append((kind, int(instance), m.group(1) or "", m.group(2) or "", m.group(3) or ""))
    return rows


def shares(total, cabinets, placed):
    share = [total // cabinets] * cabinets
    share[0] += total % cabinets
    for c in range(cabinets):
        while share[c] < placed[c]:
            for d in reversed(range(cabinets)):
                if d != c and share[d] > placed[d]:
                    share[d] -= 1
                    share[c] += 1
                    break
            else:
                sys.exit("no share left for placed rows")
    return share


def generate(name, cabinets, kinds, placed_lists, per_cabinet=None):
    order = [kind for kind, _ in kinds]
    placed = [[] for _ in range(cabinets)]
    repeat = len(placed_lists) == 1 and cabinets == 3
    for c, text in enumerate(placed_lists):
        placed[c] = placed_of(text)
    counts = {}
    for kind, total in kinds:
        if per_cabinet:
            counts[kind] = [dict(kinds_of(block)).get(kind, 0) for block in per_cabinet]
            continue
        mine = [sum(1 for r in placed[c] if r[0] == kind) for c in range(cabinets)]
        if repeat:
            mine = [mine[0], 0, 0]
        counts[kind] = shares(total, cabinets, mine)
    rows = []
    for c in range(cabinets):
        for kind in order:
            share = counts[kind][c]
            base = sum(counts[kind][:c])
            if per_cabinet and kind in ("TXU", "RXU"):
                base = sum(counts["TRX"][:c])
            if repeat and c > 0:
                mine = [(k, i + base, r, s, t) for k, i, r, s, t in placed[0] if k == kind][:share]
            else:
                mine = [r for r in placed[c] if r[0] == kind]
            used = {r[1] for r in mine}
            free = [n for n in range(base, base + share + len(mine)) if n not in used]
            for k, i, r, s, t in mine:
                rows.append((name, k, i, BANKS[k], c, r, s, t))
            for n in free[: share - len(mine)]:
                rows.append((name, kind, n, BANKS[kind], c, "-", "-", "-"))
    return rows


def bemi():
    block = []
    for line in BEMI_CABINET_0.splitlines():
        kind, instance, rack, shelf, slot = [f.strip('"') for f in line.split()]
        block.append((kind, int(instance), rack, shelf, slot))
    per = dict(kinds_of(BEMI_PER_CABINET))
    rows = []
    for c in range(3):
        for kind, instance, rack, shelf, slot in block:
            if c > 0 and kind not in per:
                continue
            rows.append(("Bemi", kind, instance + c * per.get(kind, 0), BANKS[kind], c, rack, shelf, slot))
    return rows


def check(name, rows, total, banks, kinds):
    if len(rows) != total:
        sys.exit("%s: %d rows, %d expected" % (name, len(rows), total))
    per_bank = {}
    for row in rows:
        letter = BANK_LETTER[row[3]]
        per_bank[letter] = per_bank.get(letter, 0) + 1
    expected = {b.split()[0]: int(b.split()[1]) for b in banks.split(",")}
    if per_bank != expected:
        sys.exit("%s: banks %s, %s expected" % (name, per_bank, expected))
    first = []
    count = {}
    for row in rows:
        if row[1] not in count:
            first.append(row[1])
        count[row[1]] = count.get(row[1], 0) + 1
    if [(k, count[k]) for k in first] != kinds:
        sys.exit("%s: kinds %s" % (name, [(k, count[k]) for k in first]))
    seen = set()
    for row in rows:
        if (row[1], row[2]) in seen:
            sys.exit("%s: %s %d twice" % (name, row[1], row[2]))
        seen.add((row[1], row[2]))


def main():
    out = sys.stdout
    out.write("# The cabinet hardware tables, one row a line, written by make_cabinet_hardware.py: edit\n")
    out.write("# that script, not this file. Table, unit, instance, bank, cabinet, rack, shelf, slot.\n")
    rows = bemi()
    check("Bemi", rows, BEMI_TOTALS[0], BEMI_TOTALS[2], kinds_of(BEMI_TOTALS[3]))
    all_rows = rows
    for name, total, cabinets, banks, kinds, placed in TABLES:
        rows = generate(name, cabinets, kinds_of(kinds), placed, COMPOSED.get(name))
        check(name, rows, total, banks, kinds_of(kinds))
        all_rows += rows
    for name, unit, instance, bank, cabinet, rack, shelf, slot in all_rows:
        out.write("\t".join([name, unit, str(instance), str(bank), str(cabinet), rack, shelf, slot]) + "\n")


main()
