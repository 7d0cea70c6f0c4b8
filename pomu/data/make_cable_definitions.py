#!/usr/bin/env python3
"""Writes cable_definitions.tsv, the 669 cable definitions that give a cable its product number where
its RU type definition passes "UNDEFINED":

    python3 make_cable_definitions.py > cable_definitions.tsv

A row is cable kind, instance, TRX configuration module (the configuration name with "." and "/"
written "_"), cabinet, position, length and the label of its product number (1 to 21 for #1 to #21,
whose values stand in cable_product_numbers.tsv). "*" matches anything. The cabinet is a cabinet
type name; the loader hands the engine its cabinet model number. The rows come by cable kind, in this
order, and within a rule by module, instance, cabinet, then position and length as listed (no two
rows match one cable, so the order within a kind decides nothing):

HLOUT_HLIN (266), length "*" and #1 unless said otherwise:
- C9d_2_4, C18_2_4, C18_4_4, C19_2_4, C19_4_4: instances 0 and 1, cabinets Bira and Feso: Pos0 #1,
  Pos1 with 3m #2, Pos1 with 10m #3, Pos2 #1; C9d_2_4 also cabinet Bolu with Pos0 and Pos2 only;
- C9d_2_4_1, C18_2_4_1, C18_4_4_1, C19_2_4_1, C19_4_4_1: instances 0 and 1, Bemi, position "*": 3m #2
  and 10m #3;
- C9d_3_6, C9d_3_6_1, C18_3_6, C18_5_6, C19_3_6, C19_5_6: instances 0 and 1, Bira and Feso, position "*";
- C9d_2_1 (Bira, Bolu, Feso), C18_2_1, C18_4_1, C19_2_1, C19_4_1 (Bira, Feso): instance 0, Pos0 and
  Pos2; their variants with "_1": the same for instances 0 and 1;
- instance 0, position "*": PC9d_2_4 (Bira, Bolu, Feso), PC18_2_4, PC18_4_4, PC19_2_4, PC19_4_4 (Bira,
  Feso), their "_2" variants (Bemi); instance 1 likewise for the "_1" and "_3" variants;
- instances 0 and 1, everything else "*": Cp9d_2_4, Cp9d_3_6, Cp18d_2_4, Cp18_2_4, Cp18d_3_6, Cp18_3_6,
  Cp19d_2_4, Cp19_2_4, Cp19d_3_6, Cp19_3_6;
- #4: instances 0 and 1 of D9d_2_6, D9_3_6, D9d_2_12, D18_2_6, D18d_2_6, D18_2_12, PD18_2_12, D18d_2_12;
  instance 0 of PD9d_2_12 and PD18d_2_12; instance 1 of PD9d_2_12_1 and PD18d_2_12_1.
CU_TX_TX (78): the 13 D modules (D_MODULES), instances 0, 3, 1, 2, 4, 5; the D9 modules #5 for
instances 0 and 3 and #7 for the others, the D18 modules #6 and #8.
FU_CU_PFWD, then FU_CU_PREFL (78 each): the same modules, instances 0, 3, 1, 4, 2, 5: 0 and 3 #9, 1 and
4 #10, 2 and 5 #11.
DPX_RXIN (38), instances 0 and 1 each: #12 for C9d_3_6 (Bira, Feso), C9d_3_6_1 (Bolu), C9d_2_4_1
(Bemi), and with cabinet "*" C9d_2_4, PC9d_2_4, PC9d_2_4_1, PC9d_2_4_2, PC9d_2_4_3, C9d_2_1, C9d_2_1_1;
#13 for D9d_2_6, D9d_2_12, PD9d_2_12, PD9d_2_12_1; #14 for D18d_2_6, D18d_2_12, PD18d_2_12,
PD18d_2_12_1.
The cabinet cables (131), instance and length "*", as CABINET_CABLES gives them.
Every count is checked before anything is written.
"""
import sys

HL_C = ["C9d_2_4", "C18_2_4", "C18_4_4", "C19_2_4", "C19_4_4"]
C21 = ["C9d_2_1", "C18_2_1", "C18_4_1", "C19_2_1", "C19_4_1"]
PC = ["PC9d_2_4", "PC18_2_4", "PC18_4_4", "PC19_2_4", "PC19_4_4"]
D_MODULES = ["D9d_2_6", "D9_3_6", "D9d_2_12", "PD9d_2_12", "PD9d_2_12_1", "D18_2_6", "D18d_2_6", "D18_2_12",
             "PD18_2_12", "PD18_2_12_1", "D18d_2_12", "PD18d_2_12", "PD18d_2_12_1"]

# kind, modules, then (cabinet, position, product) rows for each module.
CABINET_CABLES = [
    ("CAB_TXA_RXA", ["C9d_2_4", "C9d_2_1"], [("Bolu", "Pos0", 15), ("Bolu", "Pos2", 16), ("Feso", "*", 17)]),
    ("CAB_TXA_RXA", ["PC9d_2_4"], [("Bolu", "*", 15), ("Feso", "*", 17)]),
    ("CAB_TXA_RXA", ["Cp9d_2_4"], [("Bolu", "Pos0", 15), ("Bolu", "Pos2", 16)]),
    ("CAB_TXA_RXA", ["Cp9d_2_2", "Cp18d_2_2"], [("Bolu", "Pos0", 15), ("Bolu", "Pos1", 16), ("Bolu", "Pos2", 15)]),
    ("CAB_TXB_RXB", ["C9d_2_4", "PC9d_2_4_1", "C9d_2_1"],
     [("Bolu", "Pos0", 16), ("Bolu", "Pos2", 15), ("Feso", "*", 17)]),
    ("CAB_TXB_RXB", ["Cp9d_2_4"], [("Bolu", "Pos0", 16), ("Bolu", "Pos2", 15)]),
    ("CAB_TXA", ["A18_2_2", "Cp18_2_2"], [("Bolu", "Pos0", 15), ("Bolu", "Pos2", 15)]),
    ("CAB_TXA", ["A18_4_4", "A19_4_4", "C18_2_4", "PC18_2_4", "C18_4_4", "PC18_4_4", "C18_2_1", "C18_4_1",
                 "C19_2_4", "PC19_2_4", "C19_4_4", "PC19_4_4", "C19_2_1", "C19_4_1"], [("Feso", "*", 17)]),
    ("CAB_TXB", ["A18_2_2"], [("Bolu", "Pos0", 15), ("Bolu", "Pos2", 15)]),
    ("CAB_TXB", ["A18_4_4", "A19_4_4", "C18_2_4", "PC18_2_4_1", "C18_4_4", "PC18_4_4_1", "C19_2_4", "PC19_2_4_1",
                 "C19_4_4", "PC19_4_4_1"], [("Feso", "*", 17)]),
    ("CAB_RXA", ["A18_2_2"], [("Bolu", "Pos0", 15), ("Bolu", "Pos2", 15)]),
    ("CAB_RXA", ["A18_4_4", "A19_4_4"], [("Feso", "*", 18)]),
    ("CAB_RXA", ["C18_2_4", "C18_4_4", "C18_2_1", "C18_4_1", "C19_2_4", "C19_4_4", "C19_2_1", "C19_4_1"],
     [("Feso", "Pos0", 18), ("Feso", "Pos1", 18), ("Feso", "Pos2", 18)]),
    ("CAB_RXA", ["PC18_2_4", "PC18_4_4", "PC19_2_4"], [("Feso", "*", 19)]),
    ("CAB_RXA", ["PC19_4_4"], [("Feso", "*", 20)]),
    ("CAB_RXA", ["Cp18_2_2"], [("Bolu", "Pos0", 21), ("Bolu", "Pos2", 21)]),
    ("CAB_RXB", ["A18_2_2"], [("Bolu", "Pos0", 21), ("Bolu", "Pos2", 21)]),
    ("CAB_RXB", ["A18_4_4", "A19_4_4", "PC18_2_4_1", "PC18_4_4_1", "PC19_2_4_1", "PC19_4_4_1"], [("Feso", "*", 18)]),
    ("CAB_RXB", ["C18_2_4", "C18_4_4", "C18_2_1", "C18_4_1", "C19_2_4", "C19_4_4", "C19_2_1", "C19_4_1"],
     [("Feso", "Pos0", 18), ("Feso", "Pos1", 18), ("Feso", "Pos2", 18)]),
    ("CAB_RXB", ["Cp9d_2_2", "Cp18d_2_2"], [("Bolu", "Pos0", 15), ("Bolu", "Pos1", 16), ("Bolu", "Pos2", 15)]),
    ("CAB_RXB", ["Cp18_2_2"], [("Bolu", "Pos0", 15), ("Bolu", "Pos2", 15)]),
]

KIND_ROWS = {"HLOUT_HLIN": 266, "CU_TX_TX": 78, "FU_CU_PFWD": 78, "FU_CU_PREFL": 78, "CAB_RXB": 40,
             "DPX_RXIN": 38, "CAB_RXA": 34, "CAB_TXA": 18, "CAB_TXA_RXA": 16, "CAB_TXB": 12, "CAB_TXB_RXB": 11}
LABEL_ROWS = {1: 186, 2: 30, 3: 30, 4: 20, 5: 10, 6: 16, 7: 20, 8: 32, 9: 52, 10: 52, 11: 52, 12: 22, 13: 8,
              14: 8, 15: 26, 16: 11, 17: 30, 18: 56, 19: 3, 20: 1, 21: 4}


def rows():
    out = []

    def add(kind, instance, module, cabinet, position, length, label):
        out.append((kind, instance, module, cabinet, position, length, str(label)))

    hl = "HLOUT_HLIN"
    for module in HL_C:
        for instance in "01":
            for cabinet in ["Bira", "Bolu", "Feso"] if module == "C9d_2_4" else ["Bira", "Feso"]:
                add(hl, instance, module, cabinet, "Pos0", "*", 1)
                if cabinet != "Bolu":
                    add(hl, instance, module, cabinet, "Pos1", "3m", 2)
                    add(hl, instance, module, cabinet, "Pos1", "10m", 3)
                add(hl, instance, module, cabinet, "Pos2", "*", 1)
    for module in [m + "_1" for m in HL_C]:
        for instance in "01":
            add(hl, instance, module, "Bemi", "*", "3m", 2)
            add(hl, instance, module, "Bemi", "*", "10m", 3)
    for module in ["C9d_3_6", "C9d_3_6_1", "C18_3_6", "C18_5_6", "C19_3_6", "C19_5_6"]:
        for instance in "01":
            for cabinet in ["Bira", "Feso"]:
                add(hl, instance, module, cabinet, "*", "*", 1)
    for variant, instances in (("", "0"), ("_1", "01")):
        for module in C21:
            for instance in instances:
                for cabinet in ["Bira", "Bolu", "Feso"] if module == "C9d_2_1" else ["Bira", "Feso"]:
                    add(hl, instance, module + variant, cabinet, "Pos0", "*", 1)
                    add(hl, instance, module + variant, cabinet, "Pos2", "*", 1)
    for instance, variants in (("0", ("", "_2")), ("1", ("_1", "_3"))):
        for variant in variants:
            for module in PC:
                if variant in ("_2", "_3"):
                    cabinets = ["Bemi"]
                else:
                    cabinets = ["Bira", "Bolu", "Feso"] if module == "PC9d_2_4" else ["Bira", "Feso"]
                for cabinet in cabinets:
                    add(hl, instance, module + variant, cabinet, "*", "*", 1)
    for module in ["Cp9d_2_4", "Cp9d_3_6", "Cp18d_2_4", "Cp18_2_4", "Cp18d_3_6", "Cp18_3_6", "Cp19d_2_4",
                   "Cp19_2_4", "Cp19d_3_6", "Cp19_3_6"]:
        for instance in "01":
            add(hl, instance, module, "*", "*", "*", 1)
    for module in ["D9d_2_6", "D9_3_6", "D9d_2_12", "D18_2_6", "D18d_2_6", "D18_2_12", "PD18_2_12", "D18d_2_12"]:
        for instance in "01":
            add(hl, instance, module, "*", "*", "*", 4)
    for module, instance in (("PD9d_2_12", "0"), ("PD18d_2_12", "0"), ("PD9d_2_12_1", "1"),
                             ("PD18d_2_12_1", "1")):
        add(hl, instance, module, "*", "*", "*", 4)

    for module in D_MODULES:
        d9 = "D9" in module
        for instance in "031245":
            add("CU_TX_TX", instance, module, "*", "*", "*",
                (5 if d9 else 6) if instance in "03" else (7 if d9 else 8))
    for kind in ("FU_CU_PFWD", "FU_CU_PREFL"):
        for module in D_MODULES:
            for instance in "031425":
                add(kind, instance, module, "*", "*", "*", {"0": 9, "3": 9, "1": 10, "4": 10, "2": 11, "5": 11}[instance])

    dpx = [("C9d_3_6", "Bira", 12), ("C9d_3_6", "Feso", 12), ("C9d_3_6_1", "Bolu", 12), ("C9d_2_4_1", "Bemi", 12)]
    dpx += [(m, "*", 12) for m in ["C9d_2_4", "PC9d_2_4", "PC9d_2_4_1", "PC9d_2_4_2", "PC9d_2_4_3", "C9d_2_1",
                                   "C9d_2_1_1"]]
    dpx += [(m, "*", 13) for m in ["D9d_2_6", "D9d_2_12", "PD9d_2_12", "PD9d_2_12_1"]]
    dpx += [(m, "*", 14) for m in ["D18d_2_6", "D18d_2_12", "PD18d_2_12", "PD18d_2_12_1"]]
    for module, cabinet, label in dpx:
        for instance in "01":
            add("DPX_RXIN", instance, module, cabinet, "*", "*", label)

    for kind, modules, cables in CABINET_CABLES:
        for module in modules:
            for cabinet, position, label in cables:
                add(kind, "*", module, cabinet, position, "*", label)
    return out


def main():
    table = rows()
    kinds, labels = {}, {}
    for row in table:
        kinds[row[0]] = kinds.get(row[0], 0) + 1
        labels[int(row[6])] = labels.get(int(row[6]), 0) + 1
    if len(table) != 669 or kinds != KIND_ROWS or labels != LABEL_ROWS:
        sys.exit("make_cable_definitions.py: %d rows, kinds %s, labels %s" % (len(table), kinds, labels))
    if len(set(table)) != len(table):
        sys.exit("make_cable_definitions.py: a row twice")
    out = sys.stdout
    out.write("# The cable definitions, one a line. Written by make_cable_definitions.py: edit that script,\n")
    out.write("# not this file. Cable kind, instance, module, cabinet, position, length, product label.\n")
    for row in table:
        out.write("\t".join(row) + "\n")


main()
