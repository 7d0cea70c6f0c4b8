#!/usr/bin/env python3
"""Writes antenna_connections.tsv, the 310 antenna connections: for a cabinet type, a CDU kind, a unit
kind, its instance within the cabinet and one of its ports, the cabinet connector the port is cabled to.

    python3 make_antenna_connections.py > antenna_connections.tsv

A row is cabinet, CDU kind (the CDU's type letters; "D" for DU and FU; "-" for other units), unit,
instance, unit port and connector. The groups come in the order of GROUPS, each group instance by
instance and each instance's pairs as listed; a group is written "instance: port > connector, ...;
instance: ...". These groups follow rules:
- "Bira" A CDU: instance n with the letter A, B, C: TX/RX_ANT_A > letter3, TX/RX_ANT_B > letter4,
  TX_ANT_A > letter1, TX_ANT_B > letter2, RX_ANT_A > letter3, RX_ANT_B > letter4;
- "Bemi" C CDU: instances 0 and 1 alike; "Bemi" Cp CDU: instance 1 is instance 0 without RXin_B;
- "Goba", "Gupa", "Hiva", M CDU, instance 0: TX/RX_ANT_A > X2, TX/RX_ANT_B > X3;
- "Buxe", "Buxe/1", "Buxe/2", cabinet by cabinet: F CDU with n = 0 .. 2, then G and K CDU with
  n = 0 .. 5: TX/RX_ANT1 > A(2n+1), TX/RX_ANT2 > A(2n+2);
- "Gilu/1" .. "Gilu/6", "-", instance 0, HC then SPLITTER: Gilu/1 HC TXio1 > T1, TXio2 > T2, SPLITTER
  RXin1 > T1, RXin2 > T2; Gilu/2 HC TXio3 > T3, TXio4 > T4, SPLITTER RXin3 > T3, RXin4 > T4; Gilu/3 and
  Gilu/4 as Gilu/1 and Gilu/2 with M1 .. M4, Gilu/5 and Gilu/6 with B1 .. B4;
- "Fuvo", "Fuvo/1", "Fuvo/2", "-", instance 1, SPLITTER then CX: SPLITTER RXout6b > A1, RXout5b > A2,
  RXout1b > A5, RXout2b > A6; CX RXin1 > A3, RXin2 > A4, RXin5 > A3, RXin6 > A4. No cabinet type is
  named "Fuvo/2"; its rows stand as the table has them and never match.
"""
import sys

GROUPS = [
    ("Feso", "A", "CDU", "0: TX/RX_ANT_A > H1, TX/RX_ANT_B > H2, TX_ANT_A > H1, TX_ANT_B > H2, RX_ANT_A > A1, "
     "RX_ANT_B > A2; 1: TX/RX_ANT_A > H3, TX/RX_ANT_B > J3, TX_ANT_A > H3, TX_ANT_B > J3, RX_ANT_A > A3, "
     "RX_ANT_B > D3; 2: TX/RX_ANT_A > J2, TX/RX_ANT_B > J1, TX_ANT_A > J2, TX_ANT_B > J1, RX_ANT_A > D2, "
     "RX_ANT_B > D1"),
    ("Bolu", "A", "CDU", "0: TX/RX_ANT_A > 1A, TX/RX_ANT_B > 1B; 1: TX/RX_ANT_A > 2A, TX/RX_ANT_B > 2B; "
     "2: TX/RX_ANT_A > 3A, TX/RX_ANT_B > 3B"),
    ("Bira", "A", "CDU", "; ".join(
        "%d: TX/RX_ANT_A > %s3, TX/RX_ANT_B > %s4, TX_ANT_A > %s1, TX_ANT_B > %s2, RX_ANT_A > %s3, RX_ANT_B > %s4"
        % ((n,) + (letter,) * 6) for n, letter in enumerate("ABC"))),
    ("Bemi", "A", "CDU", "0: TX/RX_ANT_A > Tx1, TX/RX_ANT_B > Tx2, TX_ANT_A > Tx1, TX_ANT_B > Tx2, RX_ANT_A > Rx1, "
     "RX_ANT_B > Rx2"),
    ("Feso", "C", "CDU", "0: TX/RX_ANT1 > H1, TX_ANT1 > H1, RX_ANT1 > H2, HLin > A1, HLout > A2; "
     "1: TX/RX_ANT1 > H3, TX_ANT1 > H3, RX_ANT1 > J3; "
     "2: TX/RX_ANT1 > J2, TX_ANT1 > J2, RX_ANT1 > J1, HLin > D2, HLout > D1"),
    ("Bolu", "C", "CDU", "0: TX/RX_ANT1 > 1A, HLin > 2B, HLout > 3B; 1: TX/RX_ANT1 > 2A; "
     "2: TX/RX_ANT1 > 3A, HLin > 2B, HLout > 3B"),
    ("Bira", "C", "CDU", "0: TX/RX_ANT1 > A1, TX_ANT1 > A1, RX_ANT1 > A2, HLin > A3, HLout > A4; "
     "1: TX/RX_ANT1 > B1, TX_ANT1 > B1, RX_ANT1 > B2; "
     "2: TX/RX_ANT1 > C1, TX_ANT1 > C1, RX_ANT1 > C2, HLin > C3, HLout > C4"),
    ("Bemi", "C", "CDU", "; ".join(
        "%d: TX/RX_ANT1 > Rx2, TX_ANT1 > Rx2, RX_ANT1 > Tx2, HLin > Rx1, HLout > Tx1" % n for n in (0, 1))),
    ("Feso", "Cp", "CDU", "0: TX/RX_ANT1 > H1, TX_ANT1 > H1, RX_ANT1 > H2, RXin_B > A2, HLin > A1, HLoutA > A2; "
     "1: TX/RX_ANT1 > H3, TX_ANT1 > H3, RX_ANT1 > J3, RXin_B > D3; "
     "2: TX/RX_ANT1 > J2, TX_ANT1 > J2, RX_ANT1 > J1, RXin_B > D2, HLin > D2, HLoutA > D1"),
    ("Bolu", "Cp", "CDU", "0: TX/RX_ANT1 > 1A, RXin_B > 1B, HLin > 2B, HLoutA > 3B; 1: TX/RX_ANT1 > 2A, RXin_B > 2B; "
     "2: TX/RX_ANT1 > 3A, RXin_B > 3B, HLin > 2B, HLoutA > 3B"),
    ("Bira", "Cp", "CDU", "0: TX/RX_ANT1 > A1, TX_ANT1 > A1, RX_ANT1 > A2, RXin_B > A3, HLin > A3, HLoutA > A4; "
     "1: TX/RX_ANT1 > B1, TX_ANT1 > B1, RX_ANT1 > B2, RXin_B > B3; "
     "2: TX/RX_ANT1 > C1, TX_ANT1 > C1, RX_ANT1 > C2, RXin_B > C3, HLin > C3, HLoutA > C4"),
    ("Bemi", "Cp", "CDU", "0: TX/RX_ANT1 > Rx2, TX_ANT1 > Rx2, RX_ANT1 > Tx2, RXin_B > Rx1, HLin > Rx1, HLoutA > Tx1; "
     "1: TX/RX_ANT1 > Rx2, TX_ANT1 > Rx2, RX_ANT1 > Tx2, HLin > Rx1, HLoutA > Tx1"),
    ("Feso", "D", "DU", "0: RX_ANT_A > A1, RX_ANT_B > D1, HLoutA2 > A2, HLoutB2 > D3, HLin_A > A2, HLin_B > D3"),
    ("Feso", "D", "FU", "0: TX_ANT > A3, TX/RX_ANT > A3"),
    ("Bolu", "D", "DU", "0: RX_ANT_B > 3B, HLoutA2 > 3B, HLoutB2 > 3B, HLin_A > 2B, HLin_B > 2B"),
    ("Bolu", "D", "FU", "0: TX/RX_ANT > 1A"),
    ("Bira", "D", "DU", "0: RX_ANT_A > A1, RX_ANT_B > C2, HLoutA2 > A3, HLoutB2 > C3, HLin_A > A3, HLin_B > C3"),
    ("Bira", "D", "FU", "0: TX_ANT > A2, TX/RX_ANT > A2"),
] + [
    (cabinet, "M", "CDU", "0: TX/RX_ANT_A > X2, TX/RX_ANT_B > X3") for cabinet in ("Goba", "Gupa", "Hiva")
] + [
    (cabinet, kind, "CDU", "; ".join("%d: TX/RX_ANT1 > A%d, TX/RX_ANT2 > A%d" % (n, 2 * n + 1, 2 * n + 2)
                                     for n in range(3 if kind == "F" else 6)))
    for cabinet in ("Buxe", "Buxe/1", "Buxe/2") for kind in ("F", "G", "K")
] + [
    group
    for n, letter in ((1, "T"), (3, "M"), (5, "B"))
    for cabinet, first in (("Gilu/%d" % n, 1), ("Gilu/%d" % (n + 1), 3))
    for group in (
        (cabinet, "-", "HC", "0: TXio%d > %s%d, TXio%d > %s%d" % (first, letter, first, first + 1, letter, first + 1)),
        (cabinet, "-", "SPLITTER",
         "0: RXin%d > %s%d, RXin%d > %s%d" % (first, letter, first, first + 1, letter, first + 1)),
    )
] + [
    group
    for cabinet in ("Fuvo", "Fuvo/1", "Fuvo/2")
    for group in (
        (cabinet, "-", "SPLITTER", "1: RXout6b > A1, RXout5b > A2, RXout1b > A5, RXout2b > A6"),
        (cabinet, "-", "CX", "1: RXin1 > A3, RXin2 > A4, RXin5 > A3, RXin6 > A4"),
    )
]


def rows():
    out = []
    for cabinet, kind, unit, pairs in GROUPS:
        for instance_pairs in pairs.split("; "):
            instance, listed = instance_pairs.split(": ")
            for pair in listed.split(", "):
                port, connector = pair.split(" > ")
                out.append((cabinet, kind, unit, instance, port, connector))
    return out


def main():
    table = rows()
    if len(table) != 310 or len(set(row[:5] for row in table)) != 310:
        sys.exit("make_antenna_connections.py: %d rows" % len(table))
    out = sys.stdout
    out.write("# The antenna connections, one a line. Written by make_antenna_connections.py: edit that script,\n")
    out.write("# not this file. Cabinet, CDU kind, unit, instance, unit port, connector.\n")
    for row in table:
        out.write("\t".join(row) + "\n")


main()
