#!/usr/bin/env python3
"""Writes trx_records.tsv, the TRX attribute records of the families whose values follow from their
names (MC, L, MA, J, G, K, MF, MG), in the order the attribute table runs them:

    python3 make_trx_records.py > trx_records.tsv

They are the first eleven runs of the TRX part of the attribute table: MC, L, MA, J, G, J, G, K, G,
MF, MG (RUNS). The first-generation records that close the part are rows of their own, kept by hand
in trx_first_generation.tsv, with the late G and J records among them.

A row is one call: the operation (the engine setter's name), the configuration name, the text. A record
is the run of rows of one name, in this order:
  1. "set_entry_text": the description, in these families the name itself (lookup mode 1);
  2. "set_entry_tma" with "TMA", exactly when the flag letters (between the band digits and "_") hold
     a "t" (none in MC);
  3. "set_allowed_trx_text": the allowed numbers of TRXs;
  4. "set_min_cdu_text": the minimum number of CDUs;
  5. "set_entry_position_text": the RX-way map, only for the four-RX-way names (mark "4" before "_");
     MG records have their RBB groups here instead;
  6. "set_allowed_cabinet", one row per allowed cabinet type, in the order given (lookup mode 1).

The allowed-TRX text of a TRX count y (the number after "."): 0 and every even number up to y
("[0,2,4]" for 4) where y is even, "[0,y]" for 1, 2 and 3 ("[0,3]"); in MG always "[0]".

MC, 38 records: in the bands 18, 19, 8, 9, each band the kinds of MC_KINDS in their order, the three
marked kinds only in the bands 18 and 9; allowed TRX by the rule above, minimum CDUs "0", cabinet
"Doka".

L, 72 records: the TRX count 4, 8, 12 as the outer loop, then the band 19 before 8, the flags dhH
before dhtH, the position 1 to 6 ("L19dhtH_2.8/5"); allowed TRX by the rule, minimum CDUs "1",
cabinet "Gilu" (which the engine reads as "Gilu/1").

MA, 968 records in the 27 sub-groups of MA_SUBGROUPS: the names of a sub-group are every band (18,
19, 8, 9), flag combination and suffix of its row, in byte order of the names (so the bands run 18,
19, 8, 9, the combination without "t" comes before the one with it, and the suffixes in text order).
Minimum CDUs "0"; cabinets "Fazo", "Gexo", "Hupe", "Jabo". The RX-way map of the dht4 names, with
b = 4 x (suffix - 1): for 4.2 slot b "AB" and b + 1 "CD"; for 4.4 b "AD", b + 1 "CB", b + 2 "CB",
b + 3 "AD". No exception.

J, G and K, 1,284 records in the 41 sub-groups of JGK_SUBGROUPS (one per family and kind; the suffixes
per band as the row gives them), in byte order of the names within a sub-group, the sub-groups forming
the six runs J (1 to 5), G (6 to 10), J (11, 12), G (13, 14), K (15 to 24), G (25 to 41). Values:
  - allowed TRX by the rule, except a name with "_2.3" and the suffix /3 or /43: "[0,2,4]";
  - minimum CDUs by kind (JGK_MIN_CDUS), the same in every family and band; exceptions: dh _2.3 with
    /3 or /43 gives "1"; dh _2.4 with /71 or /72 gives "2";
  - cabinets by suffix: /41, /42, /43 "Fipo"; /71, /72, /73 "Dafo", "Gavi"; any other suffix or none
    "Buxe", "Fuvo"; exceptions, "Buxe" alone: G d _4.4 with /4, /5, /6; G d _6.6 with /1, /2; G d
    _12.12; G and K dh4 _4.4; G dh4 _5.6; "Fuvo" alone: G dhta _3.4 and G dhta4 _4.4;
  - RX-way map of the names with the mark "4", by kind and suffix (JGK_MAPS), the same in every band
    and with or without "t".
Four of these names are not registered (UNREGISTERED): their rows change nothing, as the table has them.

MF, 512 records in the 15 sub-groups of MF_SUBGROUPS, byte order within a sub-group; minimum CDUs "0";
cabinets "Jiru", "Joka", "Kalu", "Kevo", "Kixa". The RX-way map of the dht4 names holds the four TRX
positions of the suffix (MF_POSITIONS) in ascending order, with "AD", "CB", "CB", "AD". No exception.

MG, 160 records in the 11 sub-groups of MG_SUBGROUPS: for the bands 18, 19, 8, 9, first the names
without "t", then those with it (the "t" right after the "d"), each time the sub-group's patterns in
order. Allowed TRX "[0]", minimum CDUs "0", then the pattern's RBB groups (MG_GROUPS), then the eight
cabinets "Jiru", "Joka", "Kalu", "Kevo", "Kixa", "Koru", "Kusi", "Lafe". A group is a
"set_entry_rbb_text" row (empty or "Ulvo"), an "set_entry_rbb_name" row, its CE/CF rows
("set_entry_ce_text") and at most one flag row ("set_entry_yes_flag" or "set_entry_yes_flag2" with
"YES"). Its CE/CF rows are the full port-text set of order y (the TRX count) unless the group lists its
own: text i of the set (i from 0 to 2^y - 1) has one item per s from 0 to y - 1, "CE" when bit s of i
is 0 and "CF" when it is 1, a colon and s ("CF:0,CE:1" is text 1 of order 2).

Every name is checked against the registry (config_names.tsv): each generated name is registered with
its own module but the four of UNREGISTERED, and the generated names together with those of
trx_first_generation.tsv give every name registered with a module exactly one record. The counts of
records and rows per run, per sub-group and per operation are checked before anything is written.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

BANDS = ["18", "19", "8", "9"]


def fail(message):
    sys.exit("make_trx_records.py: " + message)


def trx_count(name):
    return int(name.split("_", 1)[1].split("/")[0].split(".")[1])


def suffix_of(name):
    return name.split("/", 1)[1] if "/" in name else ""


def flags_of(name):
    """The flag letters: what stands between the band digits and the underscore."""
    head = name.split("_", 1)[0]
    i = 0
    while head[i].isalpha():
        i += 1
    while head[i].isdigit():
        i += 1
    return head[i:]


def allowed_trx(y):
    if y <= 3:
        return "[0,%d]" % y
    return "[" + ",".join(str(n) for n in range(0, y + 1, 2)) + "]"


def record(name, trx, cdu, cabinets, rx_map=None, groups=()):
    rows = [("set_entry_text", name, name)]
    if "t" in flags_of(name):
        rows.append(("set_entry_tma", name, "TMA"))
    rows.append(("set_allowed_trx_text", name, trx))
    rows.append(("set_min_cdu_text", name, cdu))
    if rx_map:
        rows.append(("set_entry_position_text", name, rx_map))
    for group in groups:
        rows += [(operation, name, text) for operation, text in group]
    rows += [("set_allowed_cabinet", name, cabinet) for cabinet in cabinets]
    return rows


def byte_order(names):
    return sorted(names, key=lambda n: n.encode("ascii"))


def names_of(family, bands, combinations, kind, suffixes):
    return [family + band + flags + "_" + kind + ("/" + s if s else "")
            for band in bands for flags in combinations for s in suffixes]


# --- MC -------------------------------------------------------------------------------------------

# (flags, antennas.TRXs and suffix, only in the bands 18 and 9)
MC_KINDS = [
    ("d", "2.2", False), ("d", "4.4", False), ("d", "6.6", False), ("dH", "2.2/1", False),
    ("dH", "2.2/2", False), ("dh", "2.4", True), ("dH", "2.4", False), ("dh", "3.6", True),
    ("dH", "3.6", False), ("dha", "2.2", True), ("ds", "4.2", False),
]


def mc_records():
    records = []
    for band in BANDS:
        for flags, kind, only_18_9 in MC_KINDS:
            if only_18_9 and band not in ("18", "9"):
                continue
            name = "MC" + band + flags + "_" + kind
            records.append(record(name, allowed_trx(trx_count(name)), "0", ["Doka"]))
    return records


# --- L --------------------------------------------------------------------------------------------

def l_records():
    records = []
    for count in (4, 8, 12):
        for band in ("19", "8"):
            for flags in ("dhH", "dhtH"):
                for position in range(1, 7):
                    name = "L%s%s_2.%d/%d" % (band, flags, count, position)
                    records.append(record(name, allowed_trx(count), "1", ["Gilu"]))
    return records


# --- MA -------------------------------------------------------------------------------------------

# (sub-group, antennas.TRXs, flag combinations, suffixes, records, TMA rows, RX-way map rows)
MA_SUBGROUPS = [
    (1, "2.1", "d dt", "1 2 3 4 5 6", 48, 24, 0),
    (2, "2.2", "d dt", "1 10 11 2 21 22 23 24 25 26 27 28 29 3 30 31 4 5 6 7 8 9", 176, 88, 0),
    (3, "3.3", "d dt", "1 2 3 4", 32, 16, 0),
    (4, "3.3", "ds dts", "11 12 13 14", 32, 16, 0),
    (5, "4.4", "d dt", "1 102 2 305 4 5 506 6 609", 72, 36, 0),
    (6, "4.4", "ds dts", "11 12 13 14 15", 40, 20, 0),
    (7, "6.6", "d dt", "1 10203 2 50609", 32, 16, 0),
    (8, "6.6", "ds dts", "11 12", 16, 8, 0),
    (9, "8.8", "ds dts", "11 12", 16, 8, 0),
    (10, "10.10", "ds dts", "11 12", 16, 8, 0),
    (11, "2.2", "dh dht", "1 10 11 2 21 22 23 24 25 26 27 28 29 3 30 31 4 5 6 7 8 9", 176, 88, 0),
    (12, "2.2", "dha dhta", "31 32 33", 24, 12, 0),
    (13, "2.3", "dh dht", "1 2 3 4", 32, 16, 0),
    (14, "2.3", "dhs dhts", "11 12 13 14", 32, 16, 0),
    (15, "2.4", "dh dht", "1 2 3 4 5 6", 48, 24, 0),
    (16, "2.4", "dhs dhts", "11 12 13 14 15", 40, 20, 0),
    (17, "4.4", "dhtas", "21 22", 8, 8, 0),
    (18, "3.6", "dh dht", "1 2", 16, 8, 0),
    (19, "3.6", "dhs dhts", "11 12", 16, 8, 0),
    (20, "4.8", "dhs dhts", "11 12", 16, 8, 0),
    (21, "4.8", "dh dht", "102 205", 16, 8, 0),
    (22, "5.10", "dhs dhts", "11 12", 16, 8, 0),
    (23, "5.10", "dh dht", "103", 8, 4, 0),
    (24, "6.12", "dh dht", "10205", 8, 4, 0),
    (25, "6.12", "dhs dhts", "1104", 8, 4, 0),
    (26, "4.2", "dht4", "1 2 3", 12, 12, 12),
    (27, "4.4", "dht4", "1 2 3", 12, 12, 12),
]


def ma_map(name):
    if not flags_of(name).endswith("4"):
        return None
    b = 4 * (int(suffix_of(name)) - 1)
    letters = ["AB", "CD"] if trx_count(name) == 2 else ["AD", "CB", "CB", "AD"]
    return "".join("%d%s" % (b + i, couple) for i, couple in enumerate(letters))


def ma_records():
    records = []
    for number, kind, combinations, suffixes, count, tma, maps in MA_SUBGROUPS:
        names = byte_order(names_of("MA", BANDS, combinations.split(), kind, suffixes.split()))
        group = [record(n, allowed_trx(trx_count(n)), "0", ["Fazo", "Gexo", "Hupe", "Jabo"], ma_map(n))
                 for n in names]
        check_subgroup("MA", number, group, count, tma, maps)
        records += group
    return records


# --- J, G, K --------------------------------------------------------------------------------------

# Minimum CDUs by flags without "t" and antennas.TRXs.
JGK_MIN_CDUS = {
    ("d", "2.1"): "2", ("dh", "1.2"): "1", ("d", "2.2"): "1", ("dh", "2.2"): "1", ("dh", "2.3"): "2",
    ("d", "3.3"): "2", ("dhH", "1.4"): "1", ("dh", "2.4"): "1", ("dhH", "2.4"): "1", ("dhHa", "2.4"): "1",
    ("dhta", "3.4"): "1", ("d", "4.4"): "2", ("dh4", "4.4"): "2", ("dhta4", "4.4"): "1", ("dh", "3.6"): "2",
    ("dh4", "5.6"): "3", ("d", "6.6"): "3", ("dhH", "2.8"): "2", ("dh", "4.8"): "2", ("dh4", "4.8"): "2",
    ("dhH", "3.12"): "3", ("dh", "6.12"): "3", ("dh4", "6.12"): "3", ("d", "12.12"): "6",
}
JGK_MIN_CDU_EXCEPTIONS = {("dh", "2.3", "3"): "1", ("dh", "2.3", "43"): "1",
                          ("dh", "2.4", "71"): "2", ("dh", "2.4", "72"): "2"}

# RX-way maps by flags without "t", antennas.TRXs and suffix.
JGK_MAPS = {
    ("dh4", "4.4", "1"): "0AB1CD2AB3CD",
    ("dh4", "4.4", "2"): "4AB5CD6AB7CD",
    ("dh4", "4.4", "3"): "8AB9CD10AB11CD",
    ("dh4", "5.6", "1"): "0AB1CD2AB3CD4AB5CD",
    ("dh4", "5.6", "2"): "6AB7CD8AB9CD10AB11CD",
    ("dh4", "4.8", "1"): "0AB1CD2AB3CD4AB5CD6AB7CD",
    ("dh4", "4.8", "11"): "0AB1CD2AB3CD4AB5CD6AB7CD",
    ("dh4", "4.8", "2"): "4CD5AB6CD7AB8AB9CD10AB11CD",
    ("dh4", "4.8", "12"): "4CD5AB6CD7AB8AB9CD10AB11CD",
    ("dh4", "6.12", "1"): "0AB1CD2AB3CD4AB5CD6AB7CD8AB9CD10AB11CD",
    ("dhta4", "4.4", "81"): "0CB1AD2CB3AD",
    ("dhta4", "4.4", "91"): "0CB1AD2CB3AD",
    ("dhta4", "4.4", "82"): "8CB9AD10CB11AD",
    ("dhta4", "4.4", "92"): "8CB9AD10CB11AD",
}

# (sub-group, run, family, flag combinations, antennas.TRXs, suffixes by bands, records)
A4 = "18 19 8 9"
JGK_SUBGROUPS = [
    (1, 1, "J", "d dt", "2.1", {A4: "41 42 71 72"}, 32),
    (2, 1, "J", "d dt", "2.2", {A4: "41 42 43 71 72 73"}, 48),
    (3, 1, "J", "dh dht", "2.3", {A4: "41 42 43"}, 24),
    (4, 1, "J", "dh dht", "2.4", {A4: "41 42 43 71 72"}, 40),
    (5, 1, "J", "dh dht", "3.6", {A4: "41 42"}, 16),
    (6, 2, "G", "d dt", "2.1", {A4: "1 2 3 4 41 42 64 65 71 72", "4": "1 2 3 4"}, 88),
    (7, 2, "G", "d dt", "2.2", {A4: "1 2 3 41 42 43 64 65 66 71 72 73", "4": "1 2 3"}, 102),
    (8, 2, "G", "dh dht", "2.3", {A4: "1 2 3 4 5 41 42 43", "4": "1 2 3 4 5"}, 74),
    (9, 2, "G", "dh dht", "2.4", {A4: "1 2 3 11 12 13 41 42 43 71 72", "4": "1 2 3"}, 94),
    (10, 2, "G", "dh dht", "3.6", {A4: "1 2 41 42", "4": "1 2"}, 36),
    (11, 3, "J", "dh dht", "2.2", {A4: "71 72 73"}, 24),
    (12, 3, "J", "d dt", "4.4", {A4: "71 72"}, 16),
    (13, 4, "G", "dh dht", "2.2", {A4: "1 2 3 64 65 66 71 72 73", "4": "1 2 3"}, 78),
    (14, 4, "G", "d dt", "4.4", {A4: "1 2 4 5 6 71 72", "4": "1 2 4 5 6"}, 66),
    (15, 5, "K", "d dt", "2.1", {A4: "1 2 64 65"}, 32),
    (16, 5, "K", "d dt", "2.2", {A4: "1 2 3 64 65 66"}, 48),
    (17, 5, "K", "dh dht", "2.2", {A4: "1 2 3 64 65 66"}, 48),
    (18, 5, "K", "dh dht", "2.4", {A4: "1 2 3"}, 24),
    (19, 5, "K", "dh dht", "3.6", {A4: "1"}, 8),
    (20, 5, "K", "dh4 dht4", "4.4", {A4: "1 2 3"}, 24),
    (21, 5, "K", "dh4 dht4", "5.6", {A4: "1 2"}, 16),
    (22, 5, "K", "d dt", "4.4", {A4: "4 5 6"}, 24),
    (23, 5, "K", "d dt", "6.6", {A4: "1 2"}, 16),
    (24, 5, "K", "d dt", "12.12", {A4: "-"}, 8),
    (25, 6, "G", "d dt", "6.6", {A4 + " 4": "- 1 2"}, 30),
    (26, 6, "G", "d dt", "12.12", {A4 + " 4": "-"}, 10),
    (27, 6, "G", "dh4 dht4", "4.4", {A4: "1 2 3"}, 24),
    (28, 6, "G", "dh4 dht4", "5.6", {A4: "1 2"}, 16),
    (29, 6, "G", "d dt", "3.3", {A4 + " 4": "1 2"}, 20),
    (30, 6, "G", "dh dht", "1.2", {A4: "1 2 3"}, 24),
    (31, 6, "G", "dhta", "3.4", {"18 8 9": "1 3", "19": "1 3 11 13"}, 10),
    (32, 6, "G", "dh dht", "4.8", {"18 4 8 9": "1 2", "19": "1 2 11 12"}, 24),
    (33, 6, "G", "dh dht", "6.12", {A4 + " 4": "-"}, 10),
    (34, 6, "G", "dhta4", "4.4", {"18 8 9": "81 82", "19": "81 82 91 92"}, 10),
    (35, 6, "G", "dh4 dht4", "4.8", {"18 8 9": "1 2", "19": "1 2 11 12", "4": "1"}, 22),
    (36, 6, "G", "dh4 dht4", "6.12", {A4 + " 4": "1"}, 10),
    (37, 6, "G", "dhH dhtH", "1.4", {A4: "1 2 3"}, 24),
    (38, 6, "G", "dhH dhtH", "2.4", {A4: "1 2 3"}, 24),
    (39, 6, "G", "dhHa dhtHa", "2.4", {A4: "1 3"}, 16),
    (40, 6, "G", "dhH dhtH", "2.8", {A4: "1 2"}, 16),
    (41, 6, "G", "dhH dhtH", "3.12", {A4: "-"}, 8),
]

# Records of the table that name configurations the registry does not hold.
UNREGISTERED = ["G19dhta_3.4/1", "G19dhta_3.4/3", "G19dhta4_4.4/81", "G19dhta4_4.4/82"]


def jgk_values(family, flags, kind, suffix):
    """Allowed TRX, minimum CDUs, cabinets and RX-way map of a name of the kind (flags without "t")."""
    y = int(kind.split(".")[1])
    trx = "[0,2,4]" if kind == "2.3" and suffix in ("3", "43") else allowed_trx(y)
    cdu = JGK_MIN_CDU_EXCEPTIONS.get((flags, kind, suffix), JGK_MIN_CDUS[(flags, kind)])
    if suffix in ("41", "42", "43"):
        cabinets = ["Fipo"]
    elif suffix in ("71", "72", "73"):
        cabinets = ["Dafo", "Gavi"]
    elif family == "G" and ((flags, kind) in (("d", "12.12"), ("dh4", "5.6")) or
                            (flags, kind) == ("d", "4.4") and suffix in ("4", "5", "6") or
                            (flags, kind) == ("d", "6.6") and suffix in ("1", "2")):
        cabinets = ["Buxe"]
    elif (flags, kind) == ("dh4", "4.4"):
        cabinets = ["Buxe"]
    elif family == "G" and (flags, kind) in (("dhta", "3.4"), ("dhta4", "4.4")):
        cabinets = ["Fuvo"]
    else:
        cabinets = ["Buxe", "Fuvo"]
    return trx, cdu, cabinets, JGK_MAPS.get((flags, kind, suffix))


def jgk_runs():
    runs = {}
    for number, run, family, combinations, kind, by_bands, count in JGK_SUBGROUPS:
        combinations = combinations.split()
        plain = combinations[0]  # the flags without "t" (dhta and dhta4 have no such twin)
        names = []
        for bands, suffixes in by_bands.items():
            suffixes = ["" if s == "-" else s for s in suffixes.split()]
            names += names_of(family, bands.split(), combinations, kind, suffixes)
        group = []
        for name in byte_order(names):
            trx, cdu, cabinets, rx_map = jgk_values(family, plain, kind, suffix_of(name))
            if flags_of(name).endswith("4") != (rx_map is not None):
                fail("%s: the RX-way map does not follow the mark" % name)
            group.append(record(name, trx, cdu, cabinets, rx_map))
        check_subgroup(family, number, group, count)
        runs.setdefault(run, []).extend(group)
    return [runs[run] for run in sorted(runs)]


# --- MF -------------------------------------------------------------------------------------------

# (sub-group, antennas.TRXs, flag combinations, suffixes, records)
MF_SUBGROUPS = [
    (1, "2.2", "d dt", "1 10 2 3 4 5 6 7 8 9", 80),
    (2, "3.2", "da dta", "1 2 3 4 5 6", 48),
    (3, "3.3", "d dt", "1 2 3 4", 32),
    (4, "4.4", "d dt", "1 2 3 4 5 6", 48),
    (5, "6.6", "d dt", "1 2", 16),
    (6, "8.8", "d dt", "102 203", 16),
    (7, "12.12", "d dt", "1", 8),
    (8, "2.2", "dh dht", "1 10 2 3 4 5 6 7 8 9", 80),
    (9, "2.2", "dha dhta", "1 2 3 4 5 6", 48),
    (10, "2.3", "dh dht", "1 2 3 4", 32),
    (11, "2.4", "dh dht", "1 2 3 4 5 6", 48),
    (12, "3.6", "dh dht", "1 2", 16),
    (13, "4.8", "dh dht", "102 203", 16),
    (14, "6.12", "dh dht", "1", 8),
    (15, "4.4", "dht4", "1 2 3 4", 16),
]

# The first TRX position a suffix stands for, by TRX count (the positions run on from it).
MF_POSITIONS = {
    2: {"1": 0, "2": 2, "3": 4, "4": 6, "5": 8, "6": 10, "7": 4, "8": 10, "9": 6, "10": 6},
    3: {"1": 0, "2": 3, "3": 4, "4": 7},
    4: {"1": 0, "2": 4, "3": 8, "4": 6, "5": 6, "6": 2},
    6: {"1": 0, "2": 6},
    8: {"102": 0, "203": 4},
    12: {"1": 0},
}


def mf_map(name):
    if not flags_of(name).endswith("4"):
        return None
    first = MF_POSITIONS[trx_count(name)][suffix_of(name)]
    return "".join("%d%s" % (first + i, couple) for i, couple in enumerate(["AD", "CB", "CB", "AD"]))


# The five plain types first, as offered so far; then the "/1" (RUG) variants, whose lists and CDU-type
# filter hold the MF configurations, so that the expert method can offer them at all.
MF_CABINETS = ["Jiru", "Joka", "Kalu", "Kevo", "Kixa", "Kevo/1", "Jiru/1", "Joka/1", "Kixa/1", "Kalu/1", "Jufe/1"]


def mf_records():
    records = []
    for number, kind, combinations, suffixes, count in MF_SUBGROUPS:
        names = byte_order(names_of("MF", BANDS, combinations.split(), kind, suffixes.split()))
        for name in names:
            if suffix_of(name) not in MF_POSITIONS[trx_count(name)]:
                fail(name + ": a suffix without TRX positions")
        group = [record(n, allowed_trx(trx_count(n)), "0", MF_CABINETS, mf_map(n)) for n in names]
        check_subgroup("MF", number, group, count)
        records += group
    return records


# --- MG -------------------------------------------------------------------------------------------

# Patterns by their band-18 name without "t": flags and the rest of the name.
MG_SUBGROUPS = [
    ["d_2.1/1", "d_2.1/21", "d_2.1/51", "d_2.1/52"],
    ["da_2.1/1"],
    ["da_3.1/1"],
    ["d_2.2/1", "d_2.2/31"],
    ["d_3.3/1"],
    ["da_4.3/1"],
    ["d_4.4/1"],
    ["d_4.2/21", "d_4.2/31"],
    ["do_4.2/1", "do_4.2/21", "do_4.2/31"],
    ["d4_4.2/1", "d4_4.2/21"],
    ["do_4.1/21", "do_4.1/41"],
]

FULL = None  # the full port-text set of the name's order
# Pattern: its groups, each (RBB text, RBB name, CE/CF texts or FULL, flag row or None).
MG_GROUPS = {
    "d_2.1/1": [("", "RBB 12 1a", FULL, "set_entry_yes_flag"), ("", "RBB 12 2a", ["CE:0"], "set_entry_yes_flag2"),
                ("Ulvo", "RBB 12 1a", FULL, None)],
    "d_2.1/21": [("", "RBB 22 1b", FULL, "set_entry_yes_flag"),
                 ("", "RBB 22 2c", ["CE:0"], "set_entry_yes_flag2")],
    "d_2.1/51": [("", "RBB 22 1f", FULL, None)],
    "d_2.1/52": [("", "RBB 22 1g", FULL, None)],
    "da_2.1/1": [("", "RBB 11 1a", FULL, None), ("Ulvo", "RBB 11 1a", FULL, None)],
    "da_3.1/1": [("", "RBB 10 1a", FULL, None)],
    "d_2.2/1": [("", "RBB 22 2b", FULL, None), ("Ulvo", "RBB 22 2b", FULL, None)],
    "d_2.2/31": [("", "RBB 22 1a", ["CE:0,CF:0", "CF:1,CF:0"], "set_entry_yes_flag"),
                 ("", "RBB 22 2d", ["CE:0,CF:1"], "set_entry_yes_flag2"),
                 ("Ulvo", "RBB 22 1a", ["CE:0", "CF:1"], None)],
    "d_3.3/1": [("", "RBB 32 3a", FULL, None)],
    "da_4.3/1": [("", "RBB 32 3b", FULL, None)],
    "d_4.4/1": [("", "RBB 43 4a", FULL, None)],
    "d_4.2/21": [("", "RBB 42 2d", FULL, None)],
    "d_4.2/31": [("", "RBB 42 1b", ["CE:0,CF:0", "CF:1,CF:0"], "set_entry_yes_flag"),
                 ("", "RBB 42 2e", ["CE:0,CF:1"], "set_entry_yes_flag2")],
    "do_4.2/1": [("Ulvo", "RBB 24 2a", FULL, None)],
    "do_4.2/21": [("", "RBB 44 2c", FULL, None)],
    "do_4.2/31": [("", "RBB 24 1a", ["CE:0,CF:0", "CF:1,CF:0"], None), ("Ulvo", "RBB 24 1a", ["CE:0", "CF:1"], None)],
    "d4_4.2/1": [("", "RBB 24 2a", FULL, None)],
    "d4_4.2/21": [("", "RBB 44 2c", FULL, None)],
    "do_4.1/21": [("", "RBB 24 1c", ["CE:0", "CE:1"], None)],
    "do_4.1/41": [("", "RBB 44 1d", FULL, None), ("Ulvo", "RBB 44 1d", FULL, None)],
}

MG_CABINETS = ["Jiru", "Joka", "Kalu", "Kevo", "Kixa", "Koru", "Kusi", "Lafe"]


def full_port_texts(order):
    return [",".join(("CF" if i >> s & 1 else "CE") + ":%d" % s for s in range(order)) for i in range(2 ** order)]


def mg_groups(pattern, order):
    groups = []
    for rbb_text, rbb_name, ce_texts, flag in MG_GROUPS[pattern]:
        rows = [("set_entry_rbb_text", rbb_text), ("set_entry_rbb_name", rbb_name)]
        rows += [("set_entry_ce_text", t) for t in (full_port_texts(order) if ce_texts is FULL else ce_texts)]
        if flag:
            rows.append((flag, "YES"))
        groups.append(rows)
    return groups


def mg_records():
    records = []
    if sorted(p for s in MG_SUBGROUPS for p in s) != sorted(MG_GROUPS):
        fail("MG patterns without groups, or groups without a pattern")
    for patterns in MG_SUBGROUPS:
        for band in BANDS:
            for tma in ("", "t"):
                for pattern in patterns:
                    name = "MG" + band + pattern[0] + tma + pattern[1:]
                    records.append(record(name, "[0]", "0", MG_CABINETS,
                                          groups=mg_groups(pattern, trx_count(name))))
    return records


# --- checks and output ----------------------------------------------------------------------------

def count(records, operation, text=None):
    return sum(1 for r in records for row in r if row[0] == operation and (text is None or row[2] == text))


def check_subgroup(family, number, records, expected, tma=None, maps=None):
    if len(records) != expected:
        fail("%s sub-group %d: %d records, %d expected" % (family, number, len(records), expected))
    if tma is not None and count(records, "set_entry_tma") != tma:
        fail("%s sub-group %d: TMA rows" % (family, number))
    if maps is not None and count(records, "set_entry_position_text") != maps:
        fail("%s sub-group %d: RX-way map rows" % (family, number))


# (family, records, rows) of the runs written here, in table order.
RUNS = [("MC", 38, 152), ("L", 72, 324), ("MA", 968, 7300), ("J", 160, 776), ("G", 394, 2063), ("J", 40, 220),
        ("G", 144, 762), ("K", 248, 1380), ("G", 298, 1641), ("MF", 512, 7448), ("MG", 160, 3152)]

# Calls per operation of some runs, and the cabinets of J, G and K, as the tables count them.
OPERATION_COUNTS = {
    "MA": {"set_entry_text": 968, "set_entry_tma": 500, "set_allowed_trx_text": 968, "set_min_cdu_text": 968,
           "set_entry_position_text": 24, "set_allowed_cabinet": 3872},
    "JGK": {"set_entry_text": 1284, "set_entry_tma": 652, "set_allowed_trx_text": 1284,
            "set_min_cdu_text": 1284, "set_entry_position_text": 122, "set_allowed_cabinet": 2216},
    "MF": {"set_entry_text": 512, "set_entry_tma": 264, "set_allowed_trx_text": 512, "set_min_cdu_text": 512,
           "set_entry_position_text": 16, "set_allowed_cabinet": 5632},
    "MG": {"set_entry_text": 160, "set_entry_tma": 80, "set_allowed_trx_text": 160, "set_min_cdu_text": 160,
           "set_entry_rbb_text": 240, "set_entry_rbb_name": 240, "set_entry_ce_text": 768,
           "set_entry_yes_flag": 32, "set_entry_yes_flag2": 32, "set_allowed_cabinet": 1280},
}
JGK_CABINET_SETS = {("Buxe", "Fuvo"): 740, ("Fipo",): 208, ("Dafo", "Gavi"): 192, ("Buxe",): 124, ("Fuvo",): 20}


def registry():
    """The TRX configuration names of the registry with their builder word."""
    names = {}
    with open(os.path.join(HERE, "config_names.tsv")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "22":
                names[fields[2]] = fields[3]
    return names


def first_generation_names():
    names = []
    with open(os.path.join(HERE, "trx_first_generation.tsv")) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if not line.startswith("#") and line.strip() and fields[0] == "set_entry_text":
                names.append(fields[1])
    return names


def check(runs):
    for (family, records, rows), run in zip(RUNS, runs):
        if len(run) != records or sum(len(r) for r in run) != rows:
            fail("%s run: %d records, %d rows" % (family, len(run), sum(len(r) for r in run)))
    by_family = {"MA": runs[2], "JGK": [r for run in runs[3:9] for r in run], "MF": runs[9], "MG": runs[10]}
    for family, expected in OPERATION_COUNTS.items():
        for operation, n in expected.items():
            if count(by_family[family], operation) != n:
                fail("%s: %d calls of %s, %d expected" % (family, count(by_family[family], operation), operation, n))
    sets = {}
    for r in by_family["JGK"]:
        cabinets = tuple(row[2] for row in r if row[0] == "set_allowed_cabinet")
        sets[cabinets] = sets.get(cabinets, 0) + 1
    if sets != JGK_CABINET_SETS:
        fail("J, G, K cabinet sets %s" % sets)
    if count(runs[10], "set_entry_rbb_text", "Ulvo") != 56:
        fail("MG: Ulvo rows")

    registered = registry()
    generated = [r[0][1] for run in runs for r in run]
    for name in generated:
        if (registered.get(name) == "own") == (name in UNREGISTERED):
            fail(name + (" is registered" if name in UNREGISTERED else " has no registered module"))
    recorded = generated + first_generation_names()
    if len(set(recorded)) != len(recorded):
        fail("a name with two records")
    with_module = sorted(n for n, builder in registered.items() if builder == "own")
    if sorted(n for n in recorded if n in registered) != with_module:
        fail("records and registered modules differ: %s"
             % sorted(set(with_module) ^ set(n for n in recorded if n in registered)))


def main():
    if len(sys.argv) != 1:
        fail("usage: make_trx_records.py > trx_records.tsv")
    runs = [mc_records(), l_records(), ma_records()] + jgk_runs() + [mf_records(), mg_records()]
    check(runs)
    out = sys.stdout
    out.write("# The TRX attribute records of the families whose values follow from their names, one call a line.\n")
    out.write("# Written by make_trx_records.py: edit that script, not this file.\n")
    out.write("# Operation, configuration name, text.\n")
    for (family, records, rows), run in zip(RUNS, runs):
        out.write("# %s: %d records, %d rows\n" % (family, records, rows))
        for r in run:
            for row in r:
                for field in row:
                    if "\t" in field or "\\" in field or any(ord(c) < 0x20 or ord(c) > 0x7E for c in field):
                        fail("a byte to escape in " + repr(field))
                out.write("\t".join(row) + "\n")


if __name__ == "__main__":
    main()
