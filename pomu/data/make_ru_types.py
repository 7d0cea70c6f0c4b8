#!/usr/bin/env python3
"""Writes the RU type definitions, one engine call a row, and the radio-unit names they give the IDB:

    python3 make_ru_types.py definitions > ru_types.tsv
    python3 make_ru_types.py radio_units > ../../kolm/protocol/data/radio_unit_names.txt

A definition completes one RU instance right after the add_ru that made it; it serves one RU name and
is known by its key, the RU name, "." and its number among the definitions of that name ("CDU.07"),
which is what builders write. A row is the key, the operation and up to three arguments:
  set_ru_type_data       name text, RU-type text, FuncType text (each call gives one of them)
  add_passive_parameter  label, parameter id, hexadecimal data (one call's digits)
  add_passive_value      value, band ("" for every band)
  add_cable              product number
  ru_type_nop            -
The definitions stand by RU name in the order of FUNC_TYPES, and within a name in the order below.

Form of a definition, calls in this order, the parts it does not need left out: the FuncType; for
ANTENNA the "ANTENNA_SYSTEM_ID" parameter (data "41"; the engine puts 41 + position in its place); the
name text; the RU type; the TX delays (TRX and TRU band by band); the parameters in ascending id
order, all calls of one id together; for a cable "CABLE_LOSS" "RX0001", add_cable and ru_type_nop. The
one FEED_RXC definition sets its name text "CDU_SPL_LOSS" after its two parameters.

What the content fixes and this script writes as it stands: the FuncType of each RU name, the number of
definitions of each name (COUNTS, TWO_EACH), the name texts, RU types and TX delays of the units, the
parameter ids, labels, digits per call and calls per definition (VOCABULARY), the data that are the
same in every definition ("41", "00000000", "00", "3F800000", "41200000", the battery's twelve
values), and which cables look their product number up ("UNDEFINED"), give their own RU name or "HCU".
What the maker has not given is read from ru_type_standins.tsv (STAND-INS, written by
make_ru_type_standins.py): the cable losses, the 433 product numbers of the maker's form and the
parameter data of the feeders, antennas, tower-mounted amplifiers and other passive units, each as the
whole data of one parameter, which this script splits into its calls.

Choices the content leaves open, fixed here:
- The units of the main and sub banks among the units with one name text (BDM, CC, CX, ECM, FC, AC,
  PD, REC, RXU, SA, SU, TXU; not TMA_CM) also give RU type 0; the other units of that kind give a name
  text only (CABINET and DU as told).
- Lookups ("UNDEFINED"): every definition of CU_TX_TX, DPX_RXIN, FU_CU_PFWD, FU_CU_PREFL and
  HLOUT_HLIN, and the first five of each of CAB_TXA_RXA, CAB_TXB_RXB, CAB_TXA, CAB_TXB, CAB_RXA and
  CAB_RXB, the cable kinds of the cable-definition table: 54. The two definitions each of CDU_CDU_RXA and
  CDU_CDU_RXB give their RU name, the first of CDU_HCU_TX "HCU"; the other 433 give a number of the
  maker's form. (The content's figures, 438 of the maker's form beside 54, 4 and 1, add up to 497 for
  492 cables; the definitions per RU name confirm 492, so the maker's form counts 433.)
- Calls of the long runs: ALNA_GAIN by ALNA_RUNS, RXBP_LOSS 126, 176, 301, 376; EXPECTED_LOSS 60 in the
  first thirteen plain antennas, 1 in the last three; AAU_RX_GAIN and AAU_TX_GAIN_COMP by AAU_RUNS;
  HC_PATH_DESC 36 and 96 for the two HCU, 24 for the EHCU; SPLITTER_DC_TRANSPARENT_PORT by SPLITTER_RUNS;
  CC_PORT_CTRL 1, 3, 5, 7 twice over the eight MCTR; RX_OUT_LOSS_IDB five for the nine "DRU" TRX, one for
  every other TRX and TRU.

The radio units of an IDB are its units of FuncType 151 (RE); the names they carry there are the name
texts of the definitions of that FuncType, as the IDB writer writes them (in capitals). "radio_units"
writes them, once each, as the list of accepted radio-unit names that an IDB read checks.

Every census is checked before anything is written: 796 definitions of 145 RU names, the shapes, the
definitions per name, the FuncType of every name, the vocabulary and the product numbers.
"""
import os
import re
import sys

# RU name and FuncType, by FuncType.
FUNC_TYPES = """DX 0, TRU 1, TRX 1, EC 2, CDU 4, PS 5, PSU 5, BF 6, CABINET 7, HEATING_UNIT 8, ACTIVE_COOLER 9,
ACCU 10, SUBRACK 11, FAN 12, BATTERY 13, INT_TEMP_SENSOR 14, HUM_SENSOR 15, FEED_RXA 18, FEED_RXB 19,
ALNA_A 20, ALNA_B 21, CDU_TRU_RXA 22, CDU_TRU_RXB 23, CDU_TRU_TX 24, CDU_TRU_PFWD 25, CDU_TRU_PREF 26,
CAB_RXA 27, CAB_RXB 28, BATTERY_BOX 29, HEAT_EXCHANGER 30, DC/DC_CONVERTER 31, IDM 32, EACU 33,
H/E_EXT_FAN 34, H/E_INT_FAN 35, PBC 36, A/C_EXT_FAN 37, FEED_TXA_RXA 38, FEED_TXB_RXB 39, FEED_TXA 40,
FEED_TXB 41, CAB_TXA_RXA 42, CAB_TXB_RXB 43, CAB_TXA 44, CAB_TXB 45, BDM 46, ANTENNA 47, FEED_TXC 49,
CAB_TXC 50, DPX_RXIN 55, PSU_MICRO 56, HLOUT_HLIN 57, TXU 59, RXU 60, CU_TX_TX 61, FU_CU_PFWD 62,
FU_CU_PREFL 63, DU 64, FU 65, CU 66, CAB_HLIN 67, CAB_HLOUT 68, CAB_CAB_HLIO 69, FEED_RXC 71,
EXT_TEMP_SENSOR 75, A/C_INT_FAN 76, PSA 77, CX 79, FC 80, CC 82, ACCU_CON_BOX 83, ACT_COOL_FAN 85,
CXU_TRU_RXA 88, CXU_TRU_RXB 89, CDU_CDU_PFWD 90, CDU_CDU_PREF 91, TRU_TRU_TX1 92, TRU_TRU_TX2 93,
CDU_CXU_RXA 94, CDU_CXU_RXB 95, CDU_TX_TX 96, AC 97, RXD 98, TMA_CM 99, HCOMB 100, CN 101,
CABINET_SUB 102, TIM 103, RXBP 104, RRU_RXBP_RXA 105, RRU_RXBP_RXB 106, HC 107, AS 108, CD_EXTERNAL 109,
CDU_HCU_TX 110, HCU_TRU_TX 111, CDU_ASU_RXA 112, CDU_ASU_RXB 113, ASU_CDU_RXB 114, ASU_CXU_RXA 115,
ASU_CXU_RXB 116, ASU_CDU_RXA 117, SPLITTER 118, SPLITTER_TRU_RXA 119, SPLITTER_TRU_RXB 120,
CDU_SPLITTER_RXA 121, CDU_SPLITTER_RXB 122, MCPA 123, MCPA_CDU_TX 124, CDU_MCPA_TX 125, CDU_CDU_RXA 126,
CDU_CDU_RXB 127, SPLITTER_CXU_RXA 128, SPLITTER_CXU_RXB 129, DRU_DRU_RXA 130, DRU_DRU_RXB 131,
DRU_SPLITTER_RXA 132, DRU_SPLITTER_RXB 133, SPLITTER_DRU_RXA 134, SPLITTER_DRU_RXB 135, PSU_A 136,
RU_EXTERNAL 137, RXBP_DRU_RXA 138, RXBP_DRU_RXB 139, CDU_RXBP_RXB 141, SC 142, SA 143, PD 144, SH 145,
PF 146, RIU 147, ATMA 148, RUG_RUG_RXA 149, RUG_RUG_RXB 150, RE 151, REC 152, MCTR 153, RUS_RUS_RXA 154,
RUS_RUS_RXB 155, DUG_RUS 156, RUS_RUS_CPRI 157, REG 158, SX 159, ECM 161, SU 162"""

# Definitions per RU name; TWO_EACH have two, every other name one.
COUNTS = """CAB_RXB 42, CAB_RXA 37, CDU 35, CAB_TXA 31, CAB_TXA_RXA 29, CABINET_SUB 27, CDU_TRU_TX 25,
CAB_TXB 24, CAB_TXB_RXB 24, CDU_TRU_RXA 21, CDU_TRU_RXB 21, ANTENNA 20, TRX 17, CABINET 16, CAB_CAB_HLIO 15,
ALNA_A 12, ALNA_B 12, CAB_HLIN 11, CAB_HLOUT 11, CXU_TRU_RXA 11, CDU_SPLITTER_RXA 10, CDU_SPLITTER_RXB 10,
CDU_CXU_RXB 9, CXU_TRU_RXB 9, EC 9, RXD 9, CAB_TXC 8, CDU_HCU_TX 8, MCTR 8, SPLITTER_TRU_RXA 8, DX 7,
MCPA_CDU_TX 7, SPLITTER 7, CDU_CDU_PREF 6, DPX_RXIN 6, FU_CU_PFWD 6, FU_CU_PREFL 6, HCU_TRU_TX 6,
SPLITTER_TRU_RXB 6, CDU_CXU_RXA 5, CDU_MCPA_TX 5, FEED_RXA 5, FEED_RXB 5, FU 5, RU_EXTERNAL 5,
CDU_CDU_PFWD 4, CD_EXTERNAL 4, FEED_TXA_RXA 4, FEED_TXB_RXB 4, HCOMB 4, HLOUT_HLIN 4, PS 4, RXBP 4,
SPLITTER_CXU_RXA 4, SPLITTER_CXU_RXB 4, TRU_TRU_TX1 4, TRU_TRU_TX2 4, CDU_TRU_PFWD 3, CDU_TRU_PREF 3, CU 3,
DU 3, HC 3, RE 3"""
TWO_EACH = """BATTERY, BF, CDU_ASU_RXA, CDU_ASU_RXB, CDU_CDU_RXA, CDU_CDU_RXB, CDU_RXBP_RXB, CDU_TX_TX, CN,
CU_TX_TX, DRU_DRU_RXA, DRU_DRU_RXB, DRU_SPLITTER_RXA, DRU_SPLITTER_RXB, DUG_RUS, FAN, FEED_TXA, FEED_TXB,
INT_TEMP_SENSOR, MCPA, PSU, REG, RUG_RUG_RXA, RUG_RUG_RXB, RUS_RUS_RXA, RUS_RUS_RXB, RXBP_DRU_RXA,
RXBP_DRU_RXB, SC, SPLITTER_DRU_RXA, SPLITTER_DRU_RXB, TRU"""

FEEDERS = ["ASU_CDU_RXA", "ASU_CDU_RXB", "FEED_RXA", "FEED_RXB", "FEED_RXC", "FEED_TXA", "FEED_TXA_RXA",
           "FEED_TXB", "FEED_TXB_RXB", "FEED_TXC"]

# Shapes and their number of definitions.
SHAPES = {"cable": 492, "unit: name, RU type": 75, "unit: name, RU type, TX delay": 42, "unit: name": 37,
          "FuncType only": 8, "unit: name, TX delay": 3, "feeder": 26, "antenna": 20,
          "tower-mounted amplifier": 24, "TRX and TRU": 19, "unit with passive parameters": 50}

# Per RU name: label, id, hexadecimal digits per call, the calls a definition may make.
VOCABULARY = {
    "cable": [("CABLE_LOSS", "RX0001", 4, {1})],
    "feeder": [("FEEDER_DELAY", "RX0001", 4, {1}), ("FEEDER_LOSS", "RX0002", 4, {1})],
    "ANTENNA": [("ANTENNA_SYSTEM_ID", "RX0001", 2, {1}), ("ALNA_SUPPORT", "RX0002", 2, {1}),
                ("VSWR_SUPERVISION", "RX0003", 2, {1}), ("VSWR_CLASS1", "RX0004", 8, {1}),
                ("VSWR_CLASS2", "RX0005", 8, {1}), ("MEASURED_VSWR_VALUE", "RX0006", 8, {1}),
                ("TX_POWER_REDUCED", "RX0007", 2, {1}), ("EXPECTED_LOSS", "RX0008", 4, {1, 60}),
                ("GAIN_ESTIMATION_CRITERIA", "RX0009", 2, {1}), ("AAU_DELAY", "RX0010", 4, {2}),
                ("AAU_RX_GAIN", "RX0011", 2, {64, 152, 189}), ("AAU_ARFCN_INFO", "RX0012", 4, {2}),
                ("AAU_TX_GAIN_COMP", "RX0013", 4, {15, 32, 40}), ("AAU_TX_COMPRESSION_P0", "RX0014", 4, {1}),
                ("AAU_LNA_SUPPORT", "RX0015", 2, {1})],
    "ALNA": [("ALNA_DELAY", "RX0001", 4, {1}), ("ALNA_TYP_CURRENT", "RX0002", 4, {1}),
             ("ALNA_GAIN", "RX0003", 2, {126, 176, 301, 376, 1026}), ("ALNA_ARFCN_INFO", "RX0004", 4, {2}),
             ("ALNA_SUP_LIMITS", "RX0005", 4, {4}), ("ALNA_TX_DELAY", "RX0006", 4, {1}),
             ("ALNA_TYPE", "RX0007", 2, {1})],
    "RXBP": [("RXBP_DELAY", "RX0001", 4, {1}), ("RXBP_LOSS", "RX0002", 2, {126, 176, 301, 376}),
             ("RXBP_ARFCN_INFO", "RX0003", 4, {2})],
    "AS": [("AS_PATH_DESC", "RX0001", 2, {108}), ("AS_LOSS_1", "RX0002", 4, {1}), ("AS_LOSS_2", "RX0003", 4, {1}),
           ("AS_LOSS_3", "RX0004", 4, {1}), ("AS_DELAY_1", "RX0005", 4, {1}), ("AS_DELAY_2", "RX0006", 4, {1})],
    "HC": [("HC_PATH_DESC", "RX0001", 2, {24, 36, 96}), ("HC_LOSS", "RX0002", 4, {1}),
           ("HC_DELAY", "RX0003", 4, {1})],
    "CN": [("CN_PATH_DESCR", "RX0001", 2, {18}), ("CN_LOSS", "RX0002", 4, {1}), ("CN_DELAY", "RX0003", 4, {1})],
    "SPLITTER": [("SPLITTER_DELAY", "RX0001", 4, {1}), ("SPLITTER_LOSS", "RX0002", 4, {1}),
                 ("SPLITTER_DC_TRANSPARENT_PORT", "RX0003", 2, {5, 9, 13, 17})],
    "MCPA": [("MCPA_DELAY", "RX0001", 4, {1}), ("MCPA_LOSS", "RX0002", 4, {1}),
             ("MCPA_TX_REDUNDANCY_SWITCH", "RX0003", 4, {1})],
    "ATMA": [("ATMA_DELAY", "RX0001", 4, {1}), ("ATMA_LOSS", "RX0002", 4, {1})],
    "RIU": [("RIU_DELAY", "RX0001", 4, {1}), ("RIU_LOSS", "RX0002", 4, {1})],
    "RU_EXTERNAL": [("RU_EXTERNAL_DELAY", "RX0001", 4, {1}), ("RU_EXTERNAL_LOSS", "RX0002", 4, {1})],
    "CD_EXTERNAL": [("CD_EXTERNAL_DELAY", "RX0001", 4, {1}), ("CD_EXTERNAL_LOSS", "RX0002", 4, {1})],
    "MCTR": [("CC_PORT_CTRL", "RX0001", 2, {1, 3, 5, 7})],
    "TRX": [("RX_OUT_LOSS_IDB", "RX0001", 2, {1, 5})],
    "TRU": [("RX_OUT_LOSS_IDB", "RX0001", 2, {1})],
    "DX": [("IP_PSTU_E1", "PX0001", 2, {1})],
    "BATTERY": [(label, "EX%04d" % (i + 1), digits, {1}) for i, (label, digits) in enumerate([
        ("DISCONNECT_VOLTAGE_PRIO", 4), ("DISCONNECT_VOLTAGE_MAIN", 4), ("RECONNECT_VOLTAGE", 4),
        ("TEMP_ALARM_RAISE_LIMIT", 4), ("TEMP_ALARM_CEASE_LIMIT", 4), ("CHARGING_CONTROL_MODE", 2),
        ("BATTERY_TYPE", 2), ("EXPECTED_BACKUP_TIME", 4), ("DAYS_BETWEEN_BOOST_CHARGING", 4),
        ("CHARGE_TIME_EVENT", 2), ("CHARGE_TIME_TIME", 2), ("PERFORM_FIRST_BOOST_CHARGING", 6)])],
    "TEMP": [("TEMP_DATA", "EX0001", 8, {1})],
    "HUM_SENSOR": [("HUM_DATA", "EX0001", 8, {1})],
}
BATTERY_DATA = ["00D0", "00D2", "00FF", "0037", "0005", "05", "00", "0100", "00AF", "06", "06", "000000"]
# The data every definition of these parameters carries; the others are stand-ins.
FIXED_DATA = {"ANTENNA_SYSTEM_ID": "41", "MEASURED_VSWR_VALUE": "00000000", "IP_PSTU_E1": "00",
              "TEMP_DATA": "3F800000", "HUM_DATA": "41200000"}

ALNA_RUNS = [126, 176, 301, 376, 1026, 126, 176, 301, 376, 126, 176, 301]
AAU_RUNS = [(64, 15), (152, 32), (189, 40), (152, 32)]
SPLITTER_RUNS = [5, 9, 13, 17, 5, 9, 13]

LOOKUP_CABLES = {"CU_TX_TX": 2, "DPX_RXIN": 6, "FU_CU_PFWD": 6, "FU_CU_PREFL": 6, "HLOUT_HLIN": 4,
                 "CAB_TXA_RXA": 5, "CAB_TXB_RXB": 5, "CAB_TXA": 5, "CAB_TXB": 5, "CAB_RXA": 5, "CAB_RXB": 5}
OWN_NAME_CABLES = ["CDU_CDU_RXA", "CDU_CDU_RXB"]
PRODUCT_FORM = re.compile(r"^[A-Z]{3} [0-9]{3} [0-9]{2,4}(/[0-9]{1,5})?$")

RADIO_UNIT_FUNC_TYPE = 151

STANDINS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ru_type_standins.tsv")


def pairs(text):
    out = []
    for item in text.replace("\n", " ").split(","):
        name, number = item.strip().rsplit(" ", 1)
        out.append((name, int(number)))
    return out


FUNC = dict(pairs(FUNC_TYPES))
ORDER = [name for name, _ in pairs(FUNC_TYPES)]


def counts():
    table = dict(pairs(COUNTS))
    for name in TWO_EACH.replace("\n", " ").split(","):
        table[name.strip()] = 2
    for name in ORDER:
        table.setdefault(name, 1)
    return table


class Definition:
    """One definition: its calls, with the data of stand-in parameters still to be filled."""

    def __init__(self, ru_name, shape):
        self.ru_name = ru_name
        self.shape = shape
        self.key = None
        self.name_text = ""
        self.ru_type = ""
        self.calls = [("set_ru_type_data", "", "", str(FUNC[ru_name]))]
        self.standins = []  # (label, digits per call, calls)
        self.product = None

    def name(self, text):
        self.name_text = text
        self.calls.append(("set_ru_type_data", text, "", ""))
        return self

    def type(self, ru_type):
        self.ru_type = str(ru_type)
        self.calls.append(("set_ru_type_data", "", str(ru_type), ""))
        return self

    def delay(self, value, band=""):
        self.calls.append(("add_passive_value", str(value), str(band), ""))
        return self

    def parameter(self, label, pid, digits, calls, data=None):
        """A parameter of `calls` calls; data None: a stand-in, filled from the stand-in file."""
        self.calls.append(("parameter", label, pid, (digits, calls, data)))
        if data is None:
            self.standins.append((label, digits, calls))
        return self

    def cable(self, product):
        """product None: a stand-in product number of the maker's form."""
        self.product = product
        self.parameter("CABLE_LOSS", "RX0001", 4, 1)
        self.calls.append(("add_cable", product, "", ""))
        self.calls.append(("ru_type_nop", "", "", ""))
        if product is None:
            self.standins.append(("PRODUCT_NUMBER", 0, 0))
        return self


def unit(ru_name, name_text, ru_type=None, delay=None):
    shape = "unit: name"
    d = Definition(ru_name, shape).name(name_text)
    if ru_type is not None:
        d.type(ru_type)
    if delay is not None:
        d.delay(delay)
    d.shape = {(False, False): "unit: name", (True, False): "unit: name, RU type",
               (True, True): "unit: name, RU type, TX delay", (False, True): "unit: name, TX delay"}[
        (ru_type is not None, delay is not None)]
    return d


def with_vocabulary(d, vocabulary, runs=None):
    """The parameters of a vocabulary in id order; runs gives the calls of the parameters with a choice."""
    runs = runs or {}
    for label, pid, digits, allowed in vocabulary:
        calls = runs.get(label, min(allowed))
        if label in FIXED_DATA:
            d.parameter(label, pid, digits, calls, FIXED_DATA[label] * calls)
        else:
            d.parameter(label, pid, digits, calls)
    return d


def passive_unit(ru_name, vocabulary, name_text=None, ru_type=None, runs=None):
    d = Definition(ru_name, "unit with passive parameters")
    if name_text is not None:
        d.name(name_text)
    if ru_type is not None:
        d.type(ru_type)
    return with_vocabulary(d, VOCABULARY[vocabulary], runs)


def definitions_of(ru_name, count):
    out = []
    if ru_name in FEEDERS:
        for _ in range(count):
            d = with_vocabulary(Definition(ru_name, "feeder"), VOCABULARY["feeder"])
            if ru_name == "FEED_RXC":
                d.name("CDU_SPL_LOSS")
            out.append(d)
        return out
    table = UNITS.get(ru_name)
    if table is not None:
        out = table()
        return out
    # Every other name is a cable.
    lookups = LOOKUP_CABLES.get(ru_name, 0)
    for i in range(count):
        if i < lookups:
            product = "UNDEFINED"
        elif ru_name in OWN_NAME_CABLES:
            product = ru_name
        elif ru_name == "CDU_HCU_TX" and i == 0:
            product = "HCU"
        else:
            product = None
        out.append(Definition(ru_name, "cable").cable(product))
    return out


def cdu_units():
    groups = [(["CDU-Dummy"], 0, 0), (["CDUC+18D", "CDUC+19D", "CDU_C+9D", "CDUC+9DR"], 4, 138),
              (["CDU_A9D", "CDU_A18", "CDU_A19"], 1, 105),
              (["CDU_M9D", "CDU_M9", "CDU_M18D", "CDU_M18", "CDU_M19D", "CDU_M19"], 7, 105),
              (["CDU_G9", "CDU_G18", "CDU_G19", "CDU_G8", "CDU_J9", "CDU_J18", "CDU_J19", "CDU_J8", "CDU_K9",
                "CDU_K18", "CDU_K19", "CDU_K8"], 8, 105), (["CDU_G4"], 8, 380), (["CDU_F9"], 9, 960),
              (["CDU_F18", "CDU_F19"], 9, 914), (["CDU_C9D", "CDU_C18", "CDU_C19"], 2, 105),
              (["CDU_L8", "CDU_L19"], 10, 105)]
    return [unit("CDU", name, ru_type, delay) for names, ru_type, delay in groups for name in names]


def trx_units():
    plain = [("8", 17784), ("9", 17784), ("18", 17784), ("19", 17784)]
    dtru = [("4", 17784), ("8", 17784), ("9", 17798), ("18", 17784), ("19", 17784)]
    rows = [("DRU", 6, plain, 5)] * 9 + [("RUG", 6, plain, 1)] * 3 + [
        ("BSU", 7, plain, 1), ("DUG", 8, plain, 1), ("DTRU", 3, dtru, 1), ("RRU", 4, plain, 1), ("RRU", 5, plain, 1)]
    return [transceiver("TRX", *row) for row in rows]


def tru_units():
    bands = [("9", 17798), ("18", 17784), ("19", 17784)]
    return [transceiver("TRU", "TCB", 1, bands, 1), transceiver("TRU", "TRU", 0, bands, 1)]


def transceiver(ru_name, name_text, ru_type, bands, losses):
    d = Definition(ru_name, "TRX and TRU").name(name_text).type(ru_type)
    for band, value in bands:
        d.delay(value, band)
    return with_vocabulary(d, VOCABULARY[ru_name], {"RX_OUT_LOSS_IDB": losses})


def antennas():
    out = []
    for i in range(16):
        out.append(antenna("ANTENNA", 0, {"EXPECTED_LOSS": 60 if i < 13 else 1}, active=False))
    for name_text, (rx_gain, tx_gain) in zip(["AAU 500W", "AAU 500W", "AAU 1250W", "CEU"], AAU_RUNS):
        out.append(antenna(name_text, 1, {"AAU_RX_GAIN": rx_gain, "AAU_TX_GAIN_COMP": tx_gain}, active=True))
    return out


def antenna(name_text, ru_type, runs, active):
    vocabulary = VOCABULARY["ANTENNA"]
    d = Definition("ANTENNA", "antenna")
    label, pid, digits, _ = vocabulary[0]
    d.parameter(label, pid, digits, 1, FIXED_DATA[label])
    d.name(name_text).type(ru_type)
    return with_vocabulary(d, vocabulary[1:15 if active else 9], runs)


def tmas(ru_name, name_text):
    return [with_vocabulary(Definition(ru_name, "tower-mounted amplifier").name(name_text), VOCABULARY["ALNA"],
                            {"ALNA_GAIN": run}) for run in ALNA_RUNS]


def each(ru_name, rows):
    return lambda: [unit(ru_name, *row) for row in rows]


def only_func_type(ru_name):
    return lambda: [Definition(ru_name, "FuncType only")]


UNITS = {
    "CU": lambda: [unit("CU", "CU_9E", delay=645), unit("CU", "CU_18", delay=500), unit("CU", "CU_19", delay=500)],
    "DU": each("DU", [("DU_9E",), ("DU_18",), ("DU_19",)]),
    "FU": each("FU", [("FU_9DE", 2, 130), ("FU_18", 1, 45), ("FU_18D", 2, 60), ("FU_19", 1, 45), ("FU_19D", 2, 60)]),
    "CDU": cdu_units,
    "TRX": trx_units,
    "TRU": tru_units,
    "EC": each("EC", [("DXU", 1), ("IXU", 2), ("RRU", 3), ("RRU", 4), ("MU", 1), ("BSU", 5), ("DUG", 1), ("DUG", 6),
                      ("ECU", 0)]),
    "DX": lambda: [passive_unit("DX", "DX", name, ru_type) for name, ru_type in
                   [("DXU", 0), ("DXB", 1), ("IXU", 2), ("MU", 0), ("BSU", 3), ("DUG", 0), ("DUG", 4)]],
    "RXD": lambda: [unit("RXD", "RXD-Dummy", 0, 0)] + [unit("RXD", name, ru_type) for name, ru_type in
                                                         [("RUG", 3), ("RRU", 4), ("RRU", 5), ("RRU", 6), ("DTRU", 0),
                                                          ("RRU", 0), ("RRU", 2), ("DRU", 3)]],
    "HCOMB": lambda: [unit("HCOMB", "HCOMB-Dummy", 0, 0)] + [unit("HCOMB", name, ru_type) for name, ru_type in
                                                             [("DRU", 1), ("DTRU", 0), ("RUG", 1)]],
    "RE": each("RE", [("RRU", 0), ("RRU", 1), ("RRU", 2)]),
    "MCTR": lambda: [passive_unit("MCTR", "MCTR", "RRU", ru_type, {"CC_PORT_CTRL": calls}) for ru_type, calls in
                     [(0, 1), (1, 3), (2, 5), (0, 7), (1, 1), (2, 3), (0, 5), (1, 7)]],
    "PS": each("PS", [("PSU", 9), ("PSU", 10), ("PSU", 11), ("PSU", 0)]),
    "PSU": each("PSU", [("PSU_230", 7), ("PSU_48", 8)]),
    "ANTENNA": antennas,
    "ALNA_A": lambda: tmas("ALNA_A", "TMA_A"),
    "ALNA_B": lambda: tmas("ALNA_B", "TMA_B"),
    "CABINET": each("CABINET", [(name,) for name in [
        "Kolm_Diro", "Kolm_GiluMCPA", "Kolm_Dezu", "Kolm_Hodu", "Kolm_Jemi", "Kolm_Gexo", "Kolm_Jabo", "Kolm_Bemi",
        "Kolm_Bira", "Kolm_Goba", "Kolm_Bolu", "Kolm_Feso", "Kolm_Gupa", "Kolm_Hiva", "Kolm_Hami", "Kolm_Heko"]]),
    "CABINET_SUB": each("CABINET_SUB", [
        ("Kolm_Fuvo_V2", 0), ("Kolm_Fipo_V2", 0), ("Kolm_Buxe_V3", 1), ("Kolm_Fipo_V3", 0), ("Kolm_Fazo_V2", 1),
        ("Kolm_Gexo_V2", 0), ("Kolm_Hupe_V2", 1), ("Kolm_Jabo_V2", 0), ("Kolm_Doka_V2", 0), ("Kolm Joka", 6),
        ("Kolm_Fuvo", 0), ("Kolm Kevo", 6), ("Kolm Lafe", 7), ("Kolm Jiru", 6), ("Kolm Kixa", 6), ("Kolm Koru", 6),
        ("Kolm Kalu", 6), ("Kolm Jufe", 6), ("Kolm Kusi", 6), ("Kolm_Buxe", 1), ("Kolm_Gavi", 2), ("Kolm_Dafo", 3),
        ("Kolm_Duvi", 2), ("Kolm_Fipo", 4), ("Kolm_BuxeI", 1), ("Kolm_GiluTRX", 5), ("Kolm_Doka", 0)]),
    "SPLITTER": lambda: [passive_unit("SPLITTER", "SPLITTER", name, 0, {"SPLITTER_DC_TRANSPARENT_PORT": run})
                         for name, run in zip(["SPLITTER", "SPLITTER", "SPLITTER", "SPLITTER_03", "SPLITTER_03",
                                               "EXT_SPLITTER", "EHCU"], SPLITTER_RUNS)],
    "HC": lambda: [passive_unit("HC", "HC", name, 0, {"HC_PATH_DESC": run})
                   for name, run in [("HCU", 36), ("HCU", 96), ("EHCU", 24)]],
    "RU_EXTERNAL": lambda: [passive_unit("RU_EXTERNAL", "RU_EXTERNAL", name, ru_type) for name, ru_type in
                            [("EXTERNAL_DRU", 0), ("EXTERNAL_RUG", 0), ("EXTERNAL_RUG", 0), ("EXTERNAL_RU", 1),
                             ("EXTERNAL_RU", 1)]],
    "CD_EXTERNAL": lambda: [passive_unit("CD_EXTERNAL", "CD_EXTERNAL", name, 0) for name in
                            ["EXTERNAL_CDU", "EXTERNAL_CDU", "EXTERNAL_CDU", "EXTERNAL_RRU"]],
    "BF": each("BF", [("BFU", 1), ("BFU", 0)]),
    "AS": lambda: [passive_unit("AS", "AS", "ASU")],
    "ATMA": lambda: [passive_unit("ATMA", "ATMA", "ATMA")],
    "BATTERY": lambda: [battery(), unit("BATTERY", "BATTERY", 1)],
    "BATTERY_BOX": each("BATTERY_BOX", [("BATTERY BOX",)]),
    "BDM": each("BDM", [("BDM", 0)]),
    "CC": each("CC", [("CCU_01", 0)]),
    "CN": lambda: [passive_unit("CN", "CN", "CNU"), passive_unit("CN", "CN", "CNU")],
    "CX": each("CX", [("CXU", 0)]),
    "DC/DC_CONVERTER": each("DC/DC_CONVERTER", [("DC/DC CONV",)]),
    "ECM": each("ECM", [("ECM", 0)]),
    "FC": each("FC", [("FCU", 0)]),
    "FAN": lambda: [Definition("FAN", "FuncType only"), unit("FAN", "FAN GROUP")],
    "HEAT_EXCHANGER": each("HEAT_EXCHANGER", [("HEAT EXCHG",)]),
    "HEATING_UNIT": each("HEATING_UNIT", [("HEATING UNIT",)]),
    "HUM_SENSOR": lambda: [passive_unit("HUM_SENSOR", "HUM_SENSOR", "HUM SENSOR")],
    "H/E_EXT_FAN": each("H/E_EXT_FAN", [("H/E EXT FAN",)]),
    "H/E_INT_FAN": each("H/E_INT_FAN", [("H/E INT FAN",)]),
    "A/C_EXT_FAN": each("A/C_EXT_FAN", [("A/C EXT FAN",)]),
    "A/C_INT_FAN": each("A/C_INT_FAN", [("A/C INT FAN",)]),
    "AC": each("AC", [("ACCU_02_DU", 0)]),
    "ACCU_CON_BOX": each("ACCU_CON_BOX", [("ACCU_02_CU",)]),
    "ACTIVE_COOLER": each("ACTIVE_COOLER", [("ACTIVECOOLER",)]),
    "ACT_COOL_FAN": each("ACT_COOL_FAN", [("ACT_COOL_FAN",)]),
    "INT_TEMP_SENSOR": lambda: [passive_unit("INT_TEMP_SENSOR", "TEMP", "TEMP INLET", 0),
                                passive_unit("INT_TEMP_SENSOR", "TEMP", "TEMP OUTLET", 1)],
    "EXT_TEMP_SENSOR": lambda: [passive_unit("EXT_TEMP_SENSOR", "TEMP", "TEMP OUTSIDE")],
    "MCPA": lambda: [passive_unit("MCPA", "MCPA", "MCPA"), passive_unit("MCPA", "MCPA", "SCPA", 0)],
    "PD": each("PD", [("PDU", 0)]),
    "PF": each("PF", [("PFU",)]),
    "PSU_A": each("PSU_A", [("PSU",)]),
    "PSU_MICRO": each("PSU_MICRO", [("PSU MICRO",)]),
    "REC": each("REC", [("DUG", 0)]),
    "REG": each("REG", [("ULVO", 0), ("ULVO32", 1)]),
    "RIU": lambda: [passive_unit("RIU", "RIU", "RIU")],
    "RXBP": lambda: [passive_unit("RXBP", "RXBP", "RXBP", runs={"RXBP_LOSS": run}) for run in [126, 176, 301, 376]],
    "RXU": each("RXU", [("RXU", 0)]),
    "SA": each("SA", [("SAU", 0)]),
    "SC": each("SC", [("SCU", 0), ("SUP", 1)]),
    "SH": each("SH", [("SHU",)]),
    "SU": each("SU", [("SU", 0)]),
    "SX": each("SX", [("SXU",)]),
    "TMA_CM": each("TMA_CM", [("TMA_CM",)]),
    "TXU": each("TXU", [("TXU", 0)]),
}
for _name in ["ACCU", "EACU", "IDM", "PBC", "PSA", "SUBRACK", "TIM"]:
    UNITS[_name] = only_func_type(_name)


def battery():
    d = Definition("BATTERY", "unit with passive parameters").name("BATTERY").type(0)
    for (label, pid, digits, _), data in zip(VOCABULARY["BATTERY"], BATTERY_DATA):
        d.parameter(label, pid, digits, 1, data)
    return d


def definitions():
    """Every definition in order, keyed, stand-ins not yet filled."""
    table = counts()
    out = []
    for ru_name in ORDER:
        made = definitions_of(ru_name, table[ru_name])
        for i, d in enumerate(made):
            d.key = "%s.%02d" % (ru_name, i + 1)
        out.extend(made)
    return out


def fail(message):
    sys.exit("make_ru_types.py: " + message)


def read_standins():
    values = {}
    with open(STANDINS, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 3:
                fail("%s:%d: key, label and data" % (STANDINS, number))
            if (parts[0], parts[1]) in values:
                fail("%s:%d: %s %s twice" % (STANDINS, number, parts[0], parts[1]))
            values[(parts[0], parts[1])] = parts[2]
    return values


def check_structure(defs):
    if len(defs) != 796:
        fail("%d definitions" % len(defs))
    names = counts()
    if len(names) != 145 or set(names) != set(FUNC):
        fail("%d RU names" % len(names))
    by_name = {}
    for d in defs:
        by_name[d.ru_name] = by_name.get(d.ru_name, 0) + 1
    if by_name != names:
        fail("definitions per name %s" % {n: by_name.get(n) for n in names if by_name.get(n) != names[n]})
    shapes = {}
    for d in defs:
        shapes[d.shape] = shapes.get(d.shape, 0) + 1
    if shapes != SHAPES:
        fail("shapes %s" % shapes)
    if len({d.ru_name for d in defs if d.shape == "cable"}) != 62:
        fail("cable names")
    products = [d.product for d in defs if d.shape == "cable"]
    if (products.count("UNDEFINED"), sum(p in OWN_NAME_CABLES for p in products), products.count("HCU"),
            products.count(None)) != (54, 4, 1, 433):
        fail("product numbers")


def expand(defs, values):
    """The rows of every definition, stand-ins filled and parameter data split into calls."""
    used = set()
    rows = []
    for d in defs:
        for op, a, b, c in d.calls:
            if op == "parameter":
                digits, calls, data = c
                if data is None:
                    data = values.get((d.key, a))
                    if data is None:
                        fail("no stand-in %s %s" % (d.key, a))
                    used.add((d.key, a))
                if len(data) != digits * calls or not re.fullmatch(r"[0-9A-Fa-f]*", data):
                    fail("%s %s: %d calls of %d digits, not %r" % (d.key, a, calls, digits, data))
                for i in range(calls):
                    rows.append((d.key, "add_passive_parameter", a, b, data[i * digits:(i + 1) * digits]))
            elif op == "add_cable":
                product = a
                if product is None:
                    product = values.get((d.key, "PRODUCT_NUMBER"))
                    if product is None or not PRODUCT_FORM.match(product) or len(product) > 22:
                        fail("product number of %s: %r" % (d.key, product))
                    used.add((d.key, "PRODUCT_NUMBER"))
                rows.append((d.key, op, product, "", ""))
            else:
                rows.append((d.key, op, a, b, c))
    if used != set(values):
        fail("stand-ins no definition takes: %s" % sorted(set(values) - used)[:5])
    check_rows(rows)
    return rows


def check_rows(rows):
    forms = {}
    for key, op, a, b, c in rows:
        if op == "add_cable" and PRODUCT_FORM.match(a):
            groups = a.split(" ")[2].split("/")
            form = "%d-%d" % (len(groups[0]), len(groups[1]) if len(groups) > 1 else 0)
            forms[form] = forms.get(form, 0) + 1
    long_forms = (forms.get("4-5", 0), forms.get("3-5", 0), forms.get("2-5", 0))
    if long_forms != (192, 138, 76) or sum(forms.values()) != 433:
        fail("product number forms %s" % forms)


def radio_unit_names(defs):
    names = []
    for d in defs:
        if FUNC[d.ru_name] == RADIO_UNIT_FUNC_TYPE and d.name_text and d.name_text.upper() not in names:
            names.append(d.name_text.upper())
    return names


def main():
    what = sys.argv[1] if len(sys.argv) == 2 else ""
    defs = definitions()
    check_structure(defs)
    rows = expand(defs, read_standins())
    out = sys.stdout
    if what == "definitions":
        out.write("# The RU type definitions, one engine call a row. Written by make_ru_types.py: edit that\n")
        out.write("# script (or the stand-ins in ru_type_standins.tsv), not this file.\n")
        out.write("# Definition key, operation, then its arguments (see make_ru_types.py).\n")
        for row in rows:
            out.write("\t".join(row) + "\n")
    elif what == "radio_units":
        names = radio_unit_names(defs)
        out.write("# The radio-unit type names that an IDB read from a station may hold, one name a line, exactly as\n")
        out.write("# the IDB gives them (blanks at both ends are ignored). Besides these the read accepts the names\n")
        out.write("# the terminal itself gives radio units (those of the RE types) and the radio families' bare\n")
        out.write("# words. An IDB with a radio unit of any other name is refused, and the refusal is written to the\n")
        out.write("# general log with the name found; with no name listed the read does not check the names and\n")
        out.write("# says so in that log.\n")
        out.write("#\n")
        out.write("# Written by pomu/data/make_ru_types.py from the RU type definitions of the configuration\n")
        out.write("# database: the names its radio units (FuncType %d) carry in the IDBs it creates, %d of them.\n"
                  % (RADIO_UNIT_FUNC_TYPE, len(names)))
        out.write("# The names of the other radio units a station may report are not known yet. The terminal\n")
        out.write("# reads this file beside its program, or where the setting \"Radio Unit Names File\" under\n")
        out.write("# \"SOFTWARE\\Halvex AB\\Velk Windows\\Kolm\" points.\n")
        for name in names:
            out.write(name + "\n")
    else:
        fail("definitions or radio_units")


if __name__ == "__main__":
    main()
