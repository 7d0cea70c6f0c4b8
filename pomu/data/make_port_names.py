#!/usr/bin/env python3
"""Writes port_names.tsv, the unit ports and the cabinet antenna connectors:

    python3 make_port_names.py > port_names.tsv

A row is "unit" or "connector", the port name, its two-digit upper-case hexadecimal code and its
hardware text. The loader runs the unit ports once where the attribute table names them first, and
later the unit ports, the connectors, the unit ports and the connectors again: every copy is the same
rows.

The 183 unit ports, in UNIT_PORTS order, take their codes by their place: the first "01", each next
one the next number up to "72" ("RXI8"); from "TXin5" on the codes go on at "93" and end at "D5" ("D");
the last two are "TMA_CM_0" with "00" and "TMA_CM_1" with "01" (the one code two unit ports share).
A unit port's hardware text is its own name, or the one label of ONE_LABEL, or the list of labels of
LABEL_LISTS (labels joined by " - ", one position per reader; a position without a label holds its own
number or "X"), whose codes are checked against those the order gives. Texts are kept byte for byte
("HC1  - 4": two blanks).

The 51 connectors have the codes of CONNECTORS ("01" to "33" again) and an empty hardware text.
"""
import sys

UNIT_PORTS = """TXin1 TXin2 Pfwd1 Pfwd2 Pfwd3 Pfwd4 Pfwd5 Pfwd6 Prefl1 Prefl2 Prefl3 Prefl4 Prefl5 Prefl6 PfHLin
PrHLin PfHLout PrHLout RXout1 RXout2 RXout3 RXout4 RXout5 RXout6 RXAout1 RXAout2 RXAout3 RXAout4 RXAout5
RXAout6 RXBout1 RXBout2 RXBout3 RXBout4 RXBout5 RXBout6 HLout HLoutA HLoutB TX_ANT1 TX_ANT2 TX_ANT_A TX_ANT_B
TX/RX_ANT1 TX/RX_ANT2 TX/RX_ANT_A TX/RX_ANT_B RX_ANT1 RX_ANT2 RX_ANT_A RX_ANT_B DPXrx DPX_RXA DPX_RXB RXin
RXin_A RXin_B HLin HLin_A HLin_B TXio1 TXio2 Pfin Prin HLoutA1 HLoutA2 HLoutB1 HLoutB2 TX_ANT TX/RX_ANT TXin
HLoutA3 HLoutB3 HLout1 HLout2 TXio3 TXio4 TXin3 TXin4 Pfin1 Pfin2 Prin1 Prin2 RX1 RX2 RXI1 RXI2 RXI3 RXI4 TMA1
TMA2 TMA3 TMA4 TMA5 TMA6 HCin1 HCin2 TX1_TX2 RXin1 RXin2 RXin3 RXin4 RXin5 RXin6 RXout7 RXout8 RXout9 RXout10
RXout11 RXout12 RXI5 RXI6 RXI7 RXI8 TXin5 TXin6 FCin FCout RX3 RX4 RXout13 RXout14 RXout15 RXout16 RXout17
RXout18 RXout1a RXout1b RXout2a RXout2b RXout3a RXout3b RXout4a RXout4b RXout5a RXout5b RXout6a RXout6b
RXout1c RXout1d RXout1e RXout1f RXout2c RXout2d LLoutA LLoutB RXout2e RXout2f RXout3c RXout3d RXout3e
RXout3f RXout4c RXout4d RXout4e RXout4f TXin7 TXin8 TXin9 TXin10 TXin11 TXin12 TXin13 TXin14 TXin15 TXin16
RXA_I/O A B CA1 CA2 CB1 CB2 RIA RIB RIC RID RIE RIF C D TMA_CM_0 TMA_CM_1""".split()

ONE_LABEL = {
    "LLoutA": "RXout1L", "LLoutB": "RXout2L",
    "TXin7": "In2c", "TXin8": "In2d", "TXin9": "In3a", "TXin10": "In3b", "TXin11": "In3c", "TXin12": "In3d",
    "TXin13": "In4a", "TXin14": "In4b", "TXin15": "In4c", "TXin16": "In4d",
    "RXA_I/O": "RXA I/O", "A": "RF A", "B": "RF B", "CA1": "RXA I/O", "CA2": "RXA Out", "CB1": "RXB I/O",
    "CB2": "RXB Out", "RIA": "RI A", "RIB": "RI B", "RIC": "RI C", "RID": "RI D", "RIE": "RI E", "RIF": "RI F",
    "C": "RF C", "D": "RF D", "TMA_CM_0": "TMA_CM 0", "TMA_CM_1": "TMA_CM 1",
}

# Port, code, hardware text.
LABEL_LISTS = [
    ("TXin1", "01", "TXin1 - TX1 - TX1 - 4 - 5 - TRU1 - 7 - In1a - 9 - TX1 - AO/RF_INPUT - 12 - 13 - TX1-2 RXA"),
    ("TXin2", "02", "TXin2 - TX2 - TX2 - 4 - 5 - TRU2 - 7 - In1b - 9 - TX2 - A1/RF_INPUT - 12 - 13 - TX3-4"),
    ("Pfwd1", "03", "Pfwd1 - Pf1out - Pf1out"),
    ("Pfwd2", "04", "Pfwd2 - Pf2out - Pf2out"),
    ("Prefl1", "09", "Prefl1 - Pr1out - Pr1out"),
    ("Prefl2", "0A", "Prefl2 - Pr2out - Pr2out"),
    ("RXout1", "13",
     "RXout1 - RXout1 - RXout1 - RX1/TRU1 - 5 - 6 - CXU_RX1 - 8 - Out1a - 10 - 11 - RX out 1 - 13 - 14 - 15 - 16 - RXA out"),
    ("RXout2", "14",
     "RXout2 - RXout2 - RXout2 - RX2/TRU1 - 5 - 6 - Ant.S1 - 8 - Out1b - 10 - 11 - RX out 2 - 13 - 14 - 15 - 16 - RXB out"),
    ("RXout3", "15", "RXout3 - RXout3 - RXout3 - RX1/TRU2 - 5 - 6 - CXU_RX2 - 8 - Out1c"),
    ("RXout4", "16", "RXout4 - RXout4 - RXout4 - RX2/TRU2 - 5 - 6 - Ant.S2 - 8 - Out1d"),
    ("RXout5", "17", "RXout5 - RXout5 - RXout5 - RX1/TRU3 - 5 - 6 - CXU_RX1 - 8 - Out2a"),
    ("RXout6", "18", "RXout6 - RXout6 - RXout6 - RX2/TRU3 - 5 - 6 - Ant.S3 - 8 - Out2b"),
    ("HLoutA", "26", "HLoutA - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - RXout1H"),
    ("HLoutB", "27", "HLoutB - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - RXout2H"),
    ("TX/RX_ANT1", "2C",
     "TX/RX_ANT1 - TX/RX1 - TX/RX1 - 4 - 5 - 6 - 7 - 8 - 9 - TX/RX1 - 11 - TX/RX1 - 13 - 14 - 15 - 16 - RF A"),
    ("TX/RX_ANT2", "2D",
     "TX/RX_ANT2 - TX/RX2 - TX/RX2 - 4 - 5 - 6 - 7 - 8 - 9 - TX/RX2 - 11 - TX/RX2 - 13 - 14 - 15 - 16 - RF B"),
    ("RX_ANT1", "30", "RX_ANT1 - RX - RX"),
    ("HLin_A", "3B", "HLin_A - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - RXin1"),
    ("HLin_B", "3C", "HLin_B - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - RXin2"),
    ("TXio1", "3D", "TXio1 - TX1+TX2 - TX1+TX2 - 4 - 5 - CDU1_TX1 - 7 - Out1 - 9 - TX1 - A0/RF_OUTPUT - 12 - 13 - ANT A"),
    ("TXio2", "3E", "TXio2 - 2 - 3 - 4 - 5 - CDU2_TX1 - 7 - Out2 - 9 - TX2 - A1/RF_OUTPUT - 12 - 13 - ANT B"),
    ("HLout1", "4A", "HLout1 - RX1 - RX1 - RX1/CDU - 5 - 6 - 7 - 8 - 9 - RX1"),
    ("HLout2", "4B", "HLout2 - RX2 - RX2 - RX2/CDU - 5 - 6 - 7 - 8 - 9 - RX2"),
    ("TXio3", "4C", "TXio3 - 2 - 3 - 4 - 5 - CDU3_TX1 - 7 - Out3 - 9 - 10 - B0/RF_OUTPUT"),
    ("TXio4", "4D", "TXio4 - TX3+TX4 - TX3+TX4 - 4 - 5 - 6 - 7 - Out4 - 9 - 10 - B1/RF_OUTPUT"),
    ("TXin3", "4E", "TXin3 - TX3 - TX3 - 4 - 5 - TRU3 - 7 - In1c - 9 - TXin1a - B0/RF_INPUT - 12 - 13 - TX5-6 RXB"),
    ("TXin4", "4F", "TXin4 - TX4 - TX4 - 4 - 5 - TRU4 - 7 - In1d - 9 - TXin1b - B1/RF_INPUT - 12 - 13 - TX7-8"),
    ("RX1", "54", "RX1 - RX1 - RX1 - RX1 - TX(/RX) 1 - RX1 - RX1 - RX1 - RX1 - RX1 - RX1"),
    ("RX2", "55", "RX2 - RX2 - RX2 - RX2 - TX(/RX) 2 - RX2 - RX2 - RX2 - RX2 - RX2 - RX2"),
    ("HCin1", "60", "HCin1 - HC1 - HC1  - 4 - 5 - 6 - 7 - 8 - 9 - NOT_USED"),
    ("HCin2", "61", "HCin2 - HC2 - HC2  - 4 - 5 - 6 - 7 - 8 - 9 - NOT_USED"),
    ("TX1_TX2", "62", "TX1_TX2 - TX1+TX2 - TX1+TX2 - 4 - 5 - 6 - 7 - 8 - 9 - TX"),
    ("RXin1", "63",
     "RXin1 - RXin1 - RXin1 - RX1/CDU1 - 5 - 6 - CDU1_RX1 - 8 - In1 - 10 - 11 - RX in 1 - RX in A - 14 - In - IN 1 - RXB in"),
    ("RXin2", "64",
     "RXin2 - RXin2 - RXin2 - RX2/CDU1 - 5 - 6 - CDU1_RX2 - 8 - In2 - 10 - 11 - RX in 2 - RX in B - 14 - 15 - IN 2 - RXA in"),
    ("RXin3", "65", "RXin3 - RXin3 - RXin3 - RX1/CDU2 - 5 - 6 - CDU2_RX1 - 8 - In3 - 10 - 11 - 12 - 13 - 14 - 15 - IN 3"),
    ("RXin4", "66", "RXin4 - RXin4 - RXin4 - RX2/CDU2 - 5 - 6 - CDU2_RX2 - 8 - In4 - 10 - 11 - 12 - 13 - 14 - 15 - IN 4"),
    ("RXin5", "67", "RXin5 - RXin5 - RXin5 - RX1/CDU3 - X - X - CDU3_RX1 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - IN 5"),
    ("RXin6", "68", "RXin6 - RXin6 - RXin6 - RX2/CDU3 - X - X - CDU3_RX2 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - IN 6"),
    ("RXout7", "69", "RXout7 - RXout7 - RXout7 - RX1/TRU4 - 5 - 6 - CXU_RX2 - 8 - Out2c"),
    ("RXout8", "6A", "RXout8 - RXout8 - RXout8 - RX2/TRU4 - 5 - 6 - Ant.S4 - 8 - Out2d"),
    ("RXout9", "6B", "RXout9 - RXout9 - RXout9 - RX1/TRU5 - 5 - 6 - CXU_RX1 - 8 - Out3a"),
    ("RXout10", "6C", "RXout10 - RXout10 - RXout10 - RX2/TRU5 - 5 - 6 - Ant.S5 - 8 - Out3b"),
    ("RXout11", "6D", "RXout11 - RXout11 - RXout11 - RX1/TRU6 - 5 - 6 - CXU_RX2 - 8 - Out3c"),
    ("RXout12", "6E", "RXout12 - RXout12 - RXout12 - RX2/TRU6 - 5 - 6 - Ant.S6 - 8 - Out3d"),
    ("TXin5", "93", "TXin5 - TX1+TX2 - TX1+TX2 - 4 - 5 - TRU5 - 7 - In2a - 9 - TXin2a"),
    ("TXin6", "94", "TXin6 - TX3+TX4 - TX3+TX4 - X - X - TRU6 - 7 - In2b - 9 - TXin2b"),
    ("FCin", "95", "FCin - FC - FC"),
    ("FCout", "96", "FCout - FC - FC"),
    ("RX3", "97", "RX3 - RX3 - RX3 - RX3 - RXBP1"),
    ("RX4", "98", "RX4 - RX4 - RX4 - RX4 - RXBP2"),
    ("RXout13", "99", "1 - 2 - 3 - 4 - 5 - 6 - Ant.S1 - 8 - Out4a"),
    ("RXout14", "9A", "1 - 2 - 3 - 4 - 5 - 6 - Ant.S2 - 8 - Out4b"),
    ("RXout15", "9B", "1 - 2 - 3 - 4 - 5 - 6 - Ant.S3 - 8 - Out4c"),
    ("RXout16", "9C", "1 - 2 - 3 - 4 - 5 - 6 - Ant.S4 - 8 - Out4d"),
    ("RXout17", "9D", "X - X - X - X - X - X - Ant.S5"),
    ("RXout18", "9E", "X - X - X - X - X - X - Ant.S6"),
    ("RXout1a", "9F", "RXout1a - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - RX out A.1 - 14 - Out1 - OUT 1a"),
    ("RXout1b", "A0", "RXout1b - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - RX out A.2 - 14 - Out2 - OUT 1b"),
    ("RXout2a", "A1", "RXout2a - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - RX out B.1 - 14 - 15 - OUT 2a"),
    ("RXout2b", "A2", "RXout2b - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - RX out B.2 - 14 - 15 - OUT 2b"),
    ("RXout3a", "A3", "RXout3a - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - OUT 3a"),
    ("RXout3b", "A4", "RXout3b - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - OUT 3b"),
    ("RXout4a", "A5", "RXout4a - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - OUT 4a"),
    ("RXout4b", "A6", "RXout4b - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - OUT 4b"),
    ("RXout5a", "A7", "RXout5a - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - OUT 5a"),
    ("RXout5b", "A8", "RXout5b - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - OUT 5b"),
    ("RXout6a", "A9", "RXout6a - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - OUT 6a"),
    ("RXout6b", "AA", "RXout6b - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - 13 - 14 - 15 - OUT 6b"),
    ("RXout1c", "AB", "RXout1c - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - RX out A.3"),
    ("RXout1d", "AC", "RXout1d - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - RX out A.4"),
    ("RXout2c", "AF", "RXout2c - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - RX out B.3"),
    ("RXout2d", "B0", "RXout2d - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10 - 11 - 12 - RX out B.4"),
]

CONNECTORS = """A1 01, A2 02, A3 03, A4 04, A5 22, A6 23, A7 26, A8 27, A9 28, A10 29, A11 2A, A12 2B, B1 05,
B2 06, B3 07, B4 08, B5 24, B6 25, C1 09, C2 0A, C3 0B, C4 0C, D1 0D, D2 0E, D3 0F, H1 10, H2 11, H3 12, J1 13,
J2 14, J3 15, 1A 16, 1B 17, 2A 18, 2B 19, 3A 1A, 3B 1B, X2 1C, X3 1D, Rx1 1E, Rx2 1F, Tx1 20, Tx2 21, T1 2C,
T2 2D, T3 2E, T4 2F, M1 30, M2 31, M3 32, M4 33"""


def fail(message):
    sys.exit("make_port_names.py: " + message)


def unit_rows():
    if len(UNIT_PORTS) != 183 or len(set(UNIT_PORTS)) != 183:
        fail("%d unit ports" % len(UNIT_PORTS))
    codes = {}
    code = 0x01
    for name in UNIT_PORTS[:-2]:
        if name == "TXin5":
            if code != 0x73:
                fail("TXin5 after %02X" % (code - 1))
            code = 0x93
        codes[name] = "%02X" % code
        code += 1
    if code != 0xD6:
        fail("the codes end at %02X" % (code - 1))
    codes["TMA_CM_0"] = "00"
    codes["TMA_CM_1"] = "01"
    texts = dict(ONE_LABEL)
    if len(LABEL_LISTS) != 72:
        fail("%d label lists" % len(LABEL_LISTS))
    for name, listed, text in LABEL_LISTS:
        if codes[name] != listed or name in texts:
            fail("%s has code %s, the list says %s" % (name, codes[name], listed))
        texts[name] = text
    return [("unit", name, codes[name], texts.get(name, name)) for name in UNIT_PORTS]


def connector_rows():
    rows = [("connector",) + tuple(item.split()) + ("",) for item in CONNECTORS.split(",")]
    if len(rows) != 51:
        fail("%d connectors" % len(rows))
    return rows


def main():
    out = sys.stdout
    out.write("# The unit ports and the cabinet antenna connectors, one a line. Written by make_port_names.py:\n")
    out.write("# edit that script, not this file. Unit or connector, port name, port code, hardware text.\n")
    for row in unit_rows() + connector_rows():
        out.write("\t".join(row) + "\n")


main()
