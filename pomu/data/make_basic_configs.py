#!/usr/bin/env python3
"""Writes the 55 basic configuration lists in their compact form, which data/basic_config_lists.cpp
reads at start-up:

    python3 make_basic_configs.py lists > basic_config_lists.txt

A list is one template (set_basic_config_template) and its rows (add_basic_config_row), in the load
order of LIST_TABLE: list, cabinet type, extension cabinet type, rows, configurations, the template
(transmission codes; the value of [8]; power-system codes; climate-system codes), the revision letters
other than "0" its rows use, the TRX families its rows name (most frequent first) and the earlier list
whose rows it repeats. A list that repeats another's is written as "same <list>" and read from there.

The rows are not given one by one; the script makes them from the registry (config_names.tsv, table
22: the TRX configuration names that have a module and a code of their own, since a record keeps the
code), the attribute records (the cabinet types each name
is allowed in) and the cabinet hardware tables (how many TRXs a cabinet holds), by the rules below, and
checks every count the lists must have before it writes anything.

Row arguments and their ranges:
  1, 2    own cabinets 1 to 4 of the list's type; as few as the TRXs of the row need (never fewer), and
          in lists 2 to 5 and 16 to 26 as many as hold the rest of what the row's modules claim of the
          cabinet hardware table (fits(): their CDUs, CXs, combiners by number and by count)
  3, 4    extension cabinets 0 to 2 of the list's extension type (lists 8, 13: Gupa; 27 to 32: the Gilu
          MCPA type, one in every row, since it holds the CDU and the MCPAs of every L configuration)
  5       [7]: 0, or 1 in lists 8, 9, 13, 14 (list 8: every site twice, with 0 and with 1)
  6       [8]: 1 in lists 8, 9, 13, 14 and 27 to 32, else 0
  7       cable length code 0 to 3 (lists 1 to 5: 0, 1 or 3)
  8       sectors 1 to 3; in lists 33 to 40 also 4 and 6 (256 rows each)
  9       mode flag: 0 in every row
  10-21   the TRX configuration names: sector s in slot 4s (4 to 6 sectors: sectors 3 to 5 in slots 8,
          9, 10, 11), the second antenna system of sector s in slot 4s + 1 (MG lists only, in every
          sector or in all but the last); the sectors of one site take names of one family and band,
          `step` apart among them in registry order. The MG lists (their cabinets link TRX instances)
          name only the generic configuration of each pattern (band 8, with t), which a build makes
          the configuration of the slot's band, at most six radio units a row (the DUG's six) and in
          the layouts of MG_LAYOUTS. XY_0.0/4, a placeholder, stands only in the second sector's
          slot of a one-sector site (a sector of it alone does not count)
  22      the layout text of the names' TRX counts, at most 11 characters ("3x2", "4+2+2",
          "2+2+4|2+2+0"); 130 texts in all
  23      revision "0"; "H" in 42 three-sector rows of lists 2 and 5, "S" in two six-TRX two-sector D
          rows of list 5, "N" in the 24 rows of list 6 with more than two TRXs, "P" in the 4 rows of its
          two later names
  24      the first DBB type of the configuration (lists 47 to 55), else empty; its further DBB types
          follow as append rows (a row whose first name is the DBB type)

Where a list has more candidate sites than rows, take() keeps the requested number of them, chosen by
the smallest CRC-32 of each site's text and kept in candidate order, so that the choice is even and
stable. The telling rows: list 1 holds every two-TRX A, C and Cp name of Bemi in one cabinet (the first
"A9d_2.2" with cable code 0, "1x2") and every four-TRX one in two cabinets with codes 1 and 3; list 8
holds one to four Heko cabinets with none to two Gupa cabinets (no four Heko with Gupa: their fourth
cabinet and the first Gupa cabinet would share a cabinet number); lists 41 to 46 hold every MF name
but the 80 that no MF cabinet takes (three-antenna "da" and "dta", and the third and fourth 3.3 and 2.3
placements), each first alone, then in combinations of placements that do not overlap.

DBB_SEQUENCES: the 21 DBB sequences of the lists 47 to 55, each the number of configurations that have
it and its DBB types without their "DBB_" (the first one of "DBB_10_01", "DBB_10_02", "DBB_10_44",
"DBB_10_45"); 1 to 31 types each. The sequences are given to the 4,489 configurations spread evenly,
the rows of one configuration that differ only in their cable length code (1,329 groups of one to four
rows) sharing one sequence, since the DBB choice does not ask for the cable length but the row then
found must have it: give_dbb_sequences() says how.
"""
import collections
import zlib
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------------------------------------------
# The list table, as the lists stand in load order.
LIST_TABLE = """\
| 1 | Bemi | - | 29 | 29 | 0 1; 0; 1 3; 4 2 | - | Cp, C, A |  |
| 2 | Bira | - | 169 | 169 | 0 1; 0; 2 4; 5 | H | Cp, C, A, D |  |
| 3 | Goba | - | 6 | 6 | 0 1; 0; 6; 0 | - | M |  |
| 4 | Bolu | - | 26 | 26 | 0; 0; 5; 3 | - | C, Cp, A, D |  |
| 5 | Feso | - | 171 | 171 | 0 1; 0; 7 9 8; 1 | H, S | Cp, C, A, D |  |
| 6 | Gupa | - | 38 | 38 | 0 1; 0; 6 10 12 17; 0 | N, P | M |  |
| 7 | Hiva | - | 3 | 3 | 0 1; 0; 11; 0 | - | M |  |
| 8 | Heko | Gupa | 156 | 156 | 0 1; 1; 20 21 22 -3 6 10 12 17; 7 10 -3 0 | - | T, M |  |
| 9 | Diro | - | 544 | 544 | 0 1; 1; 20 21 22; 7 10 | - | T |  |
| 10 | Dezu | - | 3 | 3 | 0 1; 0; 2; 0 | - | MB |  |
| 11 | Doka | - | 48 | 48 | 0 1; 0; 19 15; 0 | - | MC |  |
| 12 | Doka/1 | - | 96 | 96 | 0 1; 0; 19 15; 0 | - | MC |  |
| 13 | Hami | Gupa | 164 | 164 | 0 1; 1; 20 21 22 -3 6 10 12 17; 7 10 -3 0 | - | N, M |  |
| 14 | Hami | - | 244 | 244 | 0 1 2; 1; 20 21 22; 7 10 | - | N |  |
| 15 | Hodu | - | 2 | 2 | 3; 0; 0; 0 | - | MD |  |
| 16 | Buxe | - | 7987 | 7987 | 0 1; 0; 19 18; 8 9 | - | K, G, F, XY |  |
| 17 | Buxe/1 | - | 7987 | 7987 | 0 1; 0; 19 18; 8 9 | - | K, G, F, XY | 16 |
| 18 | Buxe/2 | - | 6183 | 6183 | 0 1; 0; 19 18; 8 9 | - | K, G, F, XY |  |
| 19 | Fuvo | - | 6207 | 6207 | 0 1; 0; 14 15 8; 6 | - | K, G, F, XY |  |
| 20 | Fuvo/1 | - | 6207 | 6207 | 0 1; 0; 14 15 8; 6 | - | K, G, F, XY | 19 |
| 21 | Gavi | - | 10608 | 10608 | 0 1; 0; 24 23 8; 6 | - | J, G |  |
| 22 | Dafo | - | 10608 | 10608 | 0 1; 0; 26 25; 12 | - | J, G | 21 |
| 23 | Duvi | - | 8 | 8 | 0 1; 0; 14 8; 0 | - | G, J |  |
| 24 | Fipo | - | 648 | 648 | 0 1; 0; 14 15 8; 6 | - | G, J |  |
| 25 | Fipo/1 | - | 728 | 728 | 0 1; 0; 14 15 8; 6 | - | G, XY |  |
| 26 | Fipo/2 | - | 772 | 772 | 0 1; 0; 14 15 8; 6 | - | G, XY |  |
| 27 | Gilu/1 | Gilu/7 | 12 | 12 | 0 1; 0; 0 -3 0; 13 -3 0 | - | L |  |
| 28 | Gilu/2 | Gilu/8 | 12 | 12 | 0 1; 0; 0 -3 0; 13 -3 0 | - | L |  |
| 29 | Gilu/3 | Gilu/9 | 12 | 12 | 0 1; 0; 0 -3 0; 13 -3 0 | - | L |  |
| 30 | Gilu/4 | Gilu/10 | 12 | 12 | 0 1; 0; 0 -3 0; 13 -3 0 | - | L |  |
| 31 | Gilu/5 | Gilu/11 | 12 | 12 | 0 1; 0; 0 -3 0; 6 -3 0 | - | L |  |
| 32 | Gilu/6 | Gilu/12 | 12 | 12 | 0 1; 0; 0 -3 0; 13 -3 0 | - | L |  |
| 33 | Fazo | - | 7802 | 7802 | 0 1; 0; 28; 15 | - | MA |  |
| 34 | Gexo | - | 7802 | 7802 | 0 1; 0; 28 29 27; 14 | - | MA | 33 |
| 35 | Hupe | - | 7802 | 7802 | 0 1; 0; 28 29; 15 | - | MA | 33 |
| 36 | Jabo | - | 7802 | 7802 | 0 1; 0; 28 29 27; 14 | - | MA | 33 |
| 37 | Fazo/1 | - | 7802 | 7802 | 0 1; 0; 18 19 15; 9 | - | MA | 33 |
| 38 | Gexo/1 | - | 7802 | 7802 | 0 1; 0; 14 15 8; 6 | - | MA | 33 |
| 39 | Hupe/1 | - | 7802 | 7802 | 0 1; 0; 18 19 15; 9 | - | MA | 33 |
| 40 | Jabo/1 | - | 7802 | 7802 | 0 1; 0; 14 15 8; 6 | - | MA | 33 |
| 41 | Jiru/1 | - | 4828 | 4828 | 0 1; 0; 33 37; 21 | - | MF |  |
| 42 | Joka/1 | - | 4828 | 4828 | 0 1; 0; 33 37 38; 16 17 | - | MF | 41 |
| 43 | Jufe/1 | - | 4828 | 4828 | 0 1; 0; 40 41 42; 30 31 32 | - | MF | 41 |
| 44 | Kalu/1 | - | 4828 | 4828 | 0 1; 0; 40 43 41 42; 26 27 28 | - | MF | 41 |
| 45 | Kevo/1 | - | 4828 | 4828 | 0 1; 0; 35 33 36 37; 18 19 | - | MF | 41 |
| 46 | Kixa/1 | - | 4828 | 4828 | 0 1; 0; 39; 24 | - | MF | 41 |
| 47 | Jiru | - | 84,766 | 4489 | 0 1; 0; 33 37; 21 | - | MG |  |
| 48 | Joka | - | 84,766 | 4489 | 0 1; 0; 33 37 38; 16 17 | - | MG | 47 |
| 49 | Jufe | - | 84,766 | 4489 | 0 1; 0; 40 41 42; 30 31 32 | - | MG | 47 |
| 50 | Kalu | - | 84,766 | 4489 | 0 1; 0; 40 43 41 42; 26 27 28 | - | MG | 47 |
| 51 | Kevo/2 | - | 84,766 | 4489 | 0 1; 0; 35 33 36 37; 18 19 | - | MG | 47 |
| 52 | Kixa | - | 84,766 | 4489 | 0 1; 0; 39; 24 | - | MG | 47 |
| 53 | Koru | - | 84,766 | 4489 | 0 1; 0; 33 44; 25 | - | MG | 47 |
| 54 | Kusi | - | 84,766 | 4489 | 0 1; 0; 39; 34 35 | - | MG | 47 |
| 55 | Lafe | - | 84,766 | 4489 | 0 1; 0; 34 27 33; 20 | - | MG | 47 |
"""


def fail(message):
    sys.exit("make_basic_configs.py: " + message)


class List:
    pass


def read_list_table():
    lists = []
    for line in LIST_TABLE.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        item = List()
        item.number = int(cells[0])
        item.cabinet = cells[1]
        item.extension = None if cells[2] == "-" else cells[2]
        item.rows = int(cells[3].replace(",", ""))
        item.configurations = int(cells[4].replace(",", ""))
        groups = [p.split() for p in cells[5].split(";")]
        item.transmission = [int(v) for v in groups[0]]
        item.value8 = int(groups[1][0])
        item.power = [int(v) for v in groups[2]]
        item.climate = [int(v) for v in groups[3]]
        item.letters = [] if cells[6] == "-" else [c.strip() for c in cells[6].split(",")]
        item.families = [c.strip() for c in cells[7].split(",")]
        item.same_as = int(cells[8]) if cells[8] else None
        lists.append(item)
    return lists


# ---------------------------------------------------------------------------------------------------
# The registry and the attribute records the rows are chosen by.
def read_rows(name):
    with open(os.path.join(HERE, name)) as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield line.split("\t")


class Name:
    pass


def family_of(name):
    m = re.match(r"[A-Z][A-Za-z]*?(?=\d|_)", name)
    return m.group(0)


def read_names():
    names = []
    by_name = {}
    codes = set()
    for f in read_rows("config_names.tsv"):
        if f[0] != "22":
            continue
        n = Name()
        n.name = f[2]
        n.code = int(f[1])
        # A record keeps a name as its registry code, and a code names its first name: a later name
        # of the same code would come back as the earlier one, so no row names it.
        n.module = f[3] != "-" and n.code not in codes
        codes.add(n.code)
        n.family = family_of(n.name)
        m = re.match(r"[A-Z][A-Za-z]*?(\d*)([a-zA-Z]*)(\d?)_(\d+)\.(\d+)(?:/(\d+))?$", n.name)
        if not m:
            fail("name %s" % n.name)
        n.band = m.group(1)
        n.flags = m.group(2) + m.group(3)
        n.antennas = int(m.group(4))
        n.trx = int(m.group(5))
        n.suffix = m.group(6)
        n.allowed = []
        names.append(n)
        by_name.setdefault(n.name, n)
    for n in names:
        n.radio_units = 0
    for table in ("trx_records.tsv", "trx_first_generation.tsv"):
        for f in read_rows(table):
            if f[0] == "set_allowed_cabinet" and f[1] in by_name:
                by_name[f[1]].allowed.append(f[2])
            elif f[0] == "set_entry_ce_text" and f[1] in by_name:
                # The last CE text of a record stays: one radio unit the DUG connects per item.
                by_name[f[1]].radio_units = len(f[2].split(",")) if len(f) > 2 and f[2] else 0
    return names, by_name


def read_hardware():
    tables = collections.defaultdict(list)
    for f in read_rows("cabinet_hardware.tsv"):
        tables[f[0]].append((f[1], int(f[2]), int(f[3]), int(f[4])))
    return tables


def read_claims():
    """What each module claims of the cabinet hardware: per unit, the number of its plain instances
    (each takes a free row of the unit) and the set of its "A" instances (the row of that number,
    shared by the modules that name it). A multi-instance entry claims its base's plain instances once
    per repeat. TRX and TRU rows are counted by capacity() instead."""
    forms = {}
    for f in read_rows("trx_modules.tsv"):
        forms[f[0]] = (f[2], f[3].split())
    blocks = {int(f[0]): f[1] for f in read_rows("trx_module_blocks.tsv")}
    claims = {}

    def of(name):
        if name in claims:
            return claims[name]
        form, program = forms[name]
        plain, absolute = collections.Counter(), collections.defaultdict(set)
        if form in ("multi", "wrapped_multi"):
            base_plain, base_absolute = of(program[1])
            for unit, count in base_plain.items():
                plain[unit] += count * int(program[2])
            for unit, numbers in base_absolute.items():
                absolute[unit] |= numbers
        else:
            for step in blocks[int(program[0])].split(";"):
                parts = step.split()
                if parts[0] != "R" or parts[1] in ("TRX", "TRU"):
                    continue
                if parts[2].startswith("A"):
                    absolute[parts[1]].add(int(parts[2][1:]))
                elif parts[2].isdigit():
                    plain[parts[1]] += 1
        claims[name] = (plain, absolute)
        return claims[name]

    for name in forms:
        of(name)
    return claims


NAMES, BY_NAME = read_names()
HARDWARE = read_hardware()
CLAIMS = read_claims()
# The units of the cabinet tables that the common kind table, whose 24 rows of a unit fit every
# cabinet, does not hold as well.
TABLE_UNITS = ({unit for rows in HARDWARE.values() for unit, i, bank, c in rows} -
               {f[0] for f in read_rows("common_hardware_kinds.tsv")})


def fits(slots, table, cabinets):
    """Whether the cabinet hardware of `cabinets` cabinets of the table holds what the modules of the
    slots claim: every "A" instance a row of its own, and the plain instances as many further rows."""
    plain, absolute = collections.Counter(), collections.defaultdict(set)
    for name in slots.values():
        name_plain, name_absolute = CLAIMS.get(name.name, ({}, {}))
        plain.update(name_plain)
        for unit, numbers in name_absolute.items():
            absolute[unit] |= numbers
    for unit in set(plain) | set(absolute):
        if unit not in TABLE_UNITS:
            continue
        have = {i for u, i, bank, c in HARDWARE[table] if u == unit and c < cabinets}
        if not absolute[unit] <= have or plain[unit] > len(have - absolute[unit]):
            return False
    return True


def trx_per_cabinet(table):
    counts = collections.Counter(c for unit, i, bank, c in HARDWARE[table] if unit == "TRX")
    return [counts[c] for c in sorted(counts)]



# ---------------------------------------------------------------------------------------------------
# Rows.
class Row:
    __slots__ = ("own", "ext", "f7", "f8", "cable", "sectors", "letter", "slots", "dbb")

    def __init__(self, own, ext, f7, f8, cable, sectors, letter, slots, dbb=None):
        self.own, self.ext, self.f7, self.f8, self.cable = own, ext, f7, f8, cable
        self.sectors, self.letter, self.slots, self.dbb = sectors, letter, slots, dbb

    def key(self):
        names = ",".join("%d=%s" % (s, n.name) for s, n in sorted(self.slots.items()))
        return "%d %d %d %d %d %d %s %s" % (self.own, self.ext, self.f7, self.f8, self.cable, self.sectors,
                                            self.letter, names)


def first_slots(sectors):
    """The slots of the first antenna system of each sector: sectors 3 to 5 of a site of more than
    three sectors take the slots of antenna systems 1 to 3 of sector 2."""
    return [0, 4, 8, 9, 10, 11][:sectors]


def layout_of(row):
    def joined(counts):
        if all(c == counts[0] for c in counts):
            return "%dx%d" % (len(counts), counts[0])
        return "+".join(str(c) for c in counts)

    first = [row.slots[s].trx for s in first_slots(row.sectors)]
    text = joined(first)
    if row.sectors <= 3 and any(4 * s + 1 in row.slots for s in range(row.sectors)):
        second = [row.slots[4 * s + 1].trx if 4 * s + 1 in row.slots else 0 for s in range(row.sectors)]
        text += "|" + joined(second)
    return text


def total_trx(slots):
    return sum(n.trx for n in slots.values())


def pool(cabinet, families, accept=None):
    """The names of the families, in registry order, that have a module and whose attribute records
    allow the cabinet type."""
    found = [n for n in NAMES if n.family in families and n.module and cabinet in n.allowed]
    return [n for n in found if accept is None or accept(n)]


def neighbours(names, name):
    """The names of the same family and band, in registry order, starting with the name itself."""
    group = [n for n in names if n.family == name.family and n.band == name.band]
    at = group.index(name)
    return group[at:] + group[:at]


def take(candidates, count, what):
    """`count` of the candidates, chosen by the smallest CRC-32 of their text (an even spread without a
    stride that could fall in step with the loops), kept in candidate order."""
    unique = []
    seen = set()
    for c in candidates:
        k = c.key()
        if k not in seen:
            seen.add(k)
            unique.append(c)
    if len(unique) < count:
        fail("%s: %d candidates for %d rows" % (what, len(unique), count))
    ranked = sorted(range(len(unique)), key=lambda i: (zlib.crc32(unique[i].key().encode()), i))
    return [unique[i] for i in sorted(ranked[:count])]


def sites(names, *, sectors=(1,), steps=(0,), second=(), cables=(0, 1, 2, 3), cabinets=(1,), per_cabinet,
          minimal=False, f7=(0,), f8=0, letter="0", ext=0, table=None):
    """Every site of the names: each name in sector 0, the other sectors with the names `step` apart
    among its neighbours; `second` adds the sectors' second antenna systems (the neighbour `offset`
    past the sector's first), in every sector ("all") or in all but the last ("last off"). A site stands
    in as many of the `cabinets` as hold its TRXs and, with `table`, the rest of what its modules claim
    (fits()); `minimal` keeps only the fewest such cabinets."""
    out = []
    for name in names:
        group = neighbours(names, name)
        for step in steps:
            for count in sectors:
                slots = {}
                for k, slot in enumerate(first_slots(count)):
                    slots[slot] = group[(k * step) % len(group)]
                patterns = [None] + list(second)
                for pattern in patterns:
                    full = dict(slots)
                    if pattern:
                        where, offset = pattern
                        lit = range(count) if where == "all" else range(count - 1)
                        if count > 3 or not len(lit):
                            continue
                        for s in lit:
                            full[4 * s + 1] = group[(s * step + offset) % len(group)]
                    need = total_trx(full)
                    placed = False
                    for own in cabinets:
                        if need > per_cabinet * own:
                            continue
                        # The table's other hardware (CDUs, combiners) must hold the modules too.
                        if table and not fits(full, table, own + ext):
                            continue
                        if minimal and placed:
                            continue
                        placed = True
                        for cable in cables:
                            for v7 in f7:
                                out.append(Row(own, ext, v7, f8, cable, count, letter, full))
    return out


def capacity(table):
    counts = trx_per_cabinet(table)
    if len(set(counts)) != 1:
        fail("table %s has cabinets of different sizes" % table)
    return counts[0]


# ---------------------------------------------------------------------------------------------------
# The recipes of the lists that own their rows.
BEMI_CABLES = (0, 1, 3)


def list_1():
    two = pool("Bemi", ("A", "C", "Cp"), lambda n: n.trx == 2)
    four = pool("Bemi", ("A", "C", "Cp"), lambda n: n.trx == 4)
    rows = [Row(1, 0, 0, 0, 0, 1, "0", {0: n}) for n in two]
    rows += [Row(2, 0, 0, 0, cable, 1, "0", {0: n}) for n in four for cable in (1, 3)]
    return rows


def bemi_family(cabinet, quotas, three_letter, extra=()):
    per = capacity(cabinet)
    rows = []
    for family, plain, three in quotas:
        names = pool(cabinet, (family,))
        rows += take(sites(names, sectors=(1, 2), cables=BEMI_CABLES, cabinets=(1, 2), per_cabinet=per,
                           minimal=True, table=cabinet), plain, "%s %s" % (cabinet, family))
        if three:
            rows += take(sites(names, sectors=(3,), cables=BEMI_CABLES, cabinets=(1, 2), per_cabinet=per,
                               minimal=True, letter=three_letter, table=cabinet), three,
                         "%s %s three" % (cabinet, family))
    for family, count, letter, accept, sectors in extra:
        names = pool(cabinet, (family,), accept)
        rows += take(sites(names, sectors=sectors, cables=BEMI_CABLES, cabinets=(1, 2), per_cabinet=per,
                           minimal=True, letter=letter, table=cabinet), count,
                     "%s %s %s" % (cabinet, family, letter))
    return rows


def list_2():
    return bemi_family("Bira", [("Cp", 50, 16), ("C", 41, 14), ("A", 24, 12), ("D", 12, 0)], "H")


def list_3():
    return [Row(1, 0, 0, 0, 0, 1, "0", {0: n}) for n in pool("Goba", ("M",), lambda n: "d" in n.flags)]


def list_4():
    per = capacity("Bolu")
    rows = []
    for family, count in (("C", 10), ("Cp", 9), ("A", 4), ("D", 3)):
        rows += take(sites(pool("Bolu", (family,)), sectors=(1, 2), cables=BEMI_CABLES, cabinets=(1, 2),
                           per_cabinet=per, minimal=True, table="Bolu"), count, "Bolu " + family)
    return rows


def list_5():
    return bemi_family("Feso", [("Cp", 50, 16), ("C", 41, 14), ("A", 24, 12), ("D", 12, 0)], "H",
                       extra=[("D", 2, "S", lambda n: n.trx == 6, (2,))])


def list_6():
    names = pool("Gupa", ("M",))
    later = ("M9d_4.4/1", "M9d_6.6/1")
    rows = [Row(1, 0, 0, 0, 0, 1, "0", {0: n}) for n in names if n.trx == 2]
    rows += [Row(n.trx // 2, 0, 0, 0, cable, 1, "N", {0: n}) for n in names
             if n.trx > 2 and n.name not in later for cable in (0, 1)]
    rows += [Row(n.trx // 2, 0, 0, 0, cable, 1, "P", {0: n}) for n in names
             if n.name in later for cable in (0, 1)]
    return rows


def list_7():
    return [Row(1, 0, 0, 0, 0, 1, "0", {0: n}) for n in pool("Hiva", ("M",))]


def with_gupa(cabinet, family, own_range, gupa_range, own_table):
    """Sites of `own` cabinets of the type and `gupa` Gupa cabinets: the sectors of the own cabinets
    name one configuration of the family, each Gupa cabinet one sector of a two-TRX M configuration of
    the same band (the first of them, then the next)."""
    names = pool(cabinet, (family,))
    gupa_names = pool("Gupa", ("M",), lambda n: n.trx == 2)
    own_per = capacity(own_table)
    out = []
    for name in names:
        partners = [g for g in gupa_names if g.band == name.band]
        for own in own_range:
            for gupa in gupa_range:
                if gupa and not partners:
                    continue
                for own_sectors in (1, 2, 3):
                    if own_sectors + gupa > 3:
                        continue
                    slots = {4 * s: name for s in range(own_sectors)}
                    for k in range(gupa):
                        slots[4 * (own_sectors + k)] = partners[k % len(partners)]
                    # Behind Gupa cabinets the own TRXs have the instances 0 to 7 of the joint table.
                    limit = own_per * own if not gupa else min(own_per * own, 8)
                    if name.trx * own_sectors > limit:
                        continue
                    for cable in (0, 1, 2, 3):
                        out.append(Row(own, gupa, 0, 1, cable, own_sectors + gupa, "0", slots))
    return out


def with_master(row, value):
    return Row(row.own, row.ext, value, row.f8, row.cable, row.sectors, row.letter, row.slots)


def list_8():
    # Behind Gupa cabinets the joint table has the central units of two Heko cabinets; and no site of
    # four Heko with Gupa, whose fourth cabinet and first Gupa cabinet would have one cabinet number.
    candidates = [r for r in with_gupa("Heko", "T", (1, 2, 3, 4), (0, 1, 2), "x+y+z") if not r.ext or r.own <= 2]
    rows = []
    for site in take(candidates, 78, "Heko"):
        rows += [with_master(site, 0), with_master(site, 1)]
    return rows


def list_9():
    names = pool("Diro", ("T",))
    return take(sites(names, sectors=(1, 2, 3), cabinets=(1, 2, 3, 4), per_cabinet=capacity("x+y+z"),
                      f7=(0, 1), f8=1), 544, "Diro")


def list_10():
    name = pool("Dezu", ("MB",))[0]
    return [Row(1, 0, 0, 0, 0, s, "0", {slot: name for slot in first_slots(s)}) for s in (1, 2, 3)]


def list_11():
    return take(sites(pool("Doka", ("MC",)), sectors=(1, 2, 3), per_cabinet=capacity("Doka")), 48, "Doka")


def list_12():
    return take(sites(pool("Doka", ("MC",)), sectors=(1, 2, 3), steps=(0, 1), per_cabinet=capacity("Doka/1")),
                96, "Doka/1")


def list_13():
    # The joint table holds the central units of two Hami cabinets beside the Gupa cabinets: a third
    # Hami cabinet stands there only as the master ([7] = 1).
    candidates = []
    for site in with_gupa("Hami", "N", (1, 2, 3), (0, 1, 2), "Hami+Hami+Hami+Hami"):
        candidates += [with_master(site, v) for v in (0, 1) if not site.ext or site.own - v <= 2]
    return take(candidates, 164, "Hami with Gupa")


def list_14():
    names = pool("Hami", ("N",))
    return take(sites(names, sectors=(1, 2, 3), cabinets=(1, 2, 3, 4), per_cabinet=capacity("Hami+Hami+Hami+Hami"),
                      f7=(0, 1), f8=1), 244, "Hami")


def list_15():
    return [Row(2, 0, 0, 0, 0, 1, "0", {0: n}) for n in pool("Hodu", ("MD",))]


XY = None


def xy_rows(cabinet, table):
    """XY_0.0/4 is a placeholder, no configuration of its own: a record of it alone is no station, and
    a sector that holds only it does not count. It stands in the second sector's slot of a one-sector
    site of the cabinet's first G name that one cabinet holds together with it."""
    name = BY_NAME["XY_0.0/4"]
    first = next(n for n in pool(cabinet, ("G",)) if fits({0: n, 4: name}, table, 1))
    return [Row(1, 0, 0, 0, cable, 1, "0", {0: first, 4: name}) for cable in (0, 1, 2, 3)]


def twelve_trx_list(cabinet, table, quotas, steps):
    per = capacity(table)
    rows = []
    for family, count in quotas:
        if family == "XY":
            rows += xy_rows(cabinet, table)[:count]
            continue
        rows += take(sites(pool(cabinet, (family,)), sectors=(1, 2, 3), steps=steps, per_cabinet=per,
                           table=table), count, "%s %s" % (table, family))
    return rows


def list_16():
    return twelve_trx_list("Buxe", "Buxe", [("K", 4150), ("G", 3250), ("F", 583), ("XY", 4)], (0, 1, 2, 3))


def list_18():
    return twelve_trx_list("Buxe", "Buxe/2", [("K", 3200), ("G", 2540), ("F", 439), ("XY", 4)], (0, 1, 2, 3))


def list_19():
    return twelve_trx_list("Fuvo", "Fuvo", [("K", 3300), ("G", 2380), ("F", 523), ("XY", 4)], (0, 1, 2, 3))


def list_21():
    return twelve_trx_list("Gavi", "Gavi", [("J", 5500), ("G", 5108)], tuple(range(12)))


def list_23():
    names = pool("Gavi", ("G", "J"), lambda n: n.trx <= 2)
    per = capacity("Duvi")
    g = take(sites([n for n in names if n.family == "G"], per_cabinet=per, table="Duvi"), 5, "Duvi G")
    j = take(sites([n for n in names if n.family == "J"], per_cabinet=per, table="Duvi"), 3, "Duvi J")
    return g + j


def list_24():
    return twelve_trx_list("Fipo", "Fipo", [("G", 330), ("J", 318)], (0, 1, 2))


def list_25():
    return twelve_trx_list("Fipo", "Fipo/1", [("G", 724), ("XY", 4)], (0, 1, 2, 3))


def list_26():
    return twelve_trx_list("Fipo", "Fuvo", [("G", 768), ("XY", 4)], (0, 1, 2, 3, 4))


def gilu_list(number):
    rows = []
    table = "Gilu/%d+Gilu/%d" % (number, number + 6)
    for name in pool("Gilu", ("L",), lambda n: n.suffix == str(number)):
        # The CDU and the MCPAs of every L configuration stand in the extension cabinet.
        if not fits({0: name}, table, 2):
            fail("%s does not fit %s" % (name.name, table))
        rows.append(Row(1, 1, 0, 1, 0, 1, "0", {0: name}))
    return rows


def list_33():
    names = pool("Fazo", ("MA",))
    per = capacity("Gexo")
    rows = take(sites(names, sectors=(1, 2, 3), steps=(0, 1), per_cabinet=per), 7290, "MA")
    rows += take(sites(names, sectors=(4,), per_cabinet=per), 256, "MA four")
    rows += take(sites(names, sectors=(6,), per_cabinet=per), 256, "MA six")
    return rows


MF_POSITIONS = {
    2: {1: (0, 1), 2: (2, 3), 3: (4, 5), 4: (6, 7), 5: (8, 9), 6: (10, 11), 7: (4, 5), 8: (10, 11), 9: (6, 7),
        10: (6, 7)},
    3: {1: (0, 2), 2: (3, 5), 3: (4, 6), 4: (7, 9)},
    4: {1: (0, 3), 2: (4, 7), 3: (8, 11), 4: (6, 9), 5: (6, 9), 6: (2, 5)},
    6: {1: (0, 5), 2: (6, 11)},
    8: {102: (0, 7), 203: (4, 11)},
    12: {1: (0, 11)},
}


def mf_in_lists(n):
    if n.flags in ("da", "dta") and n.antennas == 3:
        return False
    if n.antennas * 10 + n.trx in (33, 23) and n.suffix in ("3", "4"):
        return False
    return True


def list_41():
    names = [n for n in NAMES if n.family == "MF" and mf_in_lists(n)]
    kinds = collections.OrderedDict()
    for n in names:
        kinds.setdefault((n.band, n.flags, n.antennas, n.trx), []).append(n)
    cands = []
    for kind, members in kinds.items():
        def span(n):
            first, last = MF_POSITIONS[n.trx][int(n.suffix)]
            return set(range(first, last + 1))

        combos = [[m] for m in members]
        for a in members:
            for b in members:
                if min(span(a)) < min(span(b)) and not span(a) & span(b):
                    combos.append([a, b])
                    for c in members:
                        if min(span(b)) < min(span(c)) and not (span(a) | span(b)) & span(c):
                            combos.append([a, b, c])
        for combo in combos:
            for cable in (0, 1, 2, 3):
                cands.append(Row(1, 0, 0, 0, cable, len(combo), "0", {4 * s: n for s, n in enumerate(combo)}))
    # Every name first in one row of its own, then the rest chosen.
    first = [Row(1, 0, 0, 0, 0, 1, "0", {0: n}) for n in names]
    keys = {r.key() for r in first}
    rest = take([c for c in cands if c.key() not in keys], 4828 - len(first), "MF")
    return first + rest


# The layouts the rows of the MG lists keep to: 56 texts of one to three sectors of one to four TRXs,
# with and without second antenna systems.
MG_LAYOUTS = """\
1+1+2 1+1+2|1+1+0 1+1+2|1+1+2 1+2 1+2+1 1+2+1|1+2+0 1+2+1|1+2+1 1+2+2 1+2+2|1+2+0 1+2+2|1+2+2 1+2+3
1+2+4 1+2|1+0 1+2|1+2 1+3+1 1+3|1+0 1+4+2 1+4|1+0 1x1 1x1|1x1 1x2 1x2|1x2 1x3 1x3|1x3 1x4 2+1 2+1+1
2+1+1|2+1+0 2+1+1|2+1+1 2+1+2 2+1+2|2+1+0 2+1+3 2+1|2+0 2+1|2+1 2+2+1 2+2+1|2+2+0 2+2+1|2+2+1 2+2+3
2+3 2+3+1 2+3|2+0 2x1 2x1|1+0 2x1|2x1 2x2 2x2|2+0 2x2|2x2 2x3 3x1 3x1|1+1+0 3x1|3x1 3x2 3x2|2+2+0
3x2|3x2 4+2 4+2+1
"""


def list_47():
    # The cabinets of the MG lists link their TRX instances: a row names the generic configuration of
    # its pattern (band 8, with t), which the build makes the configuration of the slot's band; a
    # request finds the row by that generic name, so a row of another name would never be built.
    names = pool("Jiru", ("MG",), lambda n: n.band == "8" and "t" in n.flags)
    per = capacity("Jiru")
    steps = tuple(range(len(names)))
    layouts = set(MG_LAYOUTS.split())
    if len(layouts) != 56:
        fail("MG layouts")
    # The DUG connects six radio units (DUG_RUS 0 to 5), and an IDB lists at most six connected units.
    def fits(r):
        return layout_of(r) in layouts and sum(n.radio_units for n in r.slots.values()) <= 6

    one = [r for r in sites(names, sectors=(1, 2, 3), steps=steps, per_cabinet=per) if fits(r)]
    two = [r for r in sites(names, sectors=(1, 2, 3), steps=steps, second=(("all", 0), ("last off", 0)),
                            per_cabinet=per) if 1 in r.slots and fits(r)]
    # Each layout first in a row of its own, then the rest chosen.
    first = {}
    for r in one + two:
        first.setdefault(layout_of(r), r)
    keys = {r.key() for r in first.values()}
    first_one = [r for r in first.values() if 1 not in r.slots]
    first_two = [r for r in first.values() if 1 in r.slots]
    return first_one + take([r for r in one if r.key() not in keys], 2289 - len(first_one), "MG") + \
        first_two + take([r for r in two if r.key() not in keys], 2200 - len(first_two), "MG two antenna systems")


RECIPES = {1: list_1, 2: list_2, 3: list_3, 4: list_4, 5: list_5, 6: list_6, 7: list_7, 8: list_8, 9: list_9,
           10: list_10, 11: list_11, 12: list_12, 13: list_13, 14: list_14, 15: list_15, 16: list_16,
           18: list_18, 19: list_19, 21: list_21, 23: list_23, 24: list_24, 25: list_25, 26: list_26,
           33: list_33, 41: list_41, 47: list_47}
for _n in range(27, 33):
    RECIPES[_n] = (lambda n: lambda: gilu_list(n - 26))(_n)


# ---------------------------------------------------------------------------------------------------
# The DBB sequences of the lists 47 to 55: how many configurations have each, and its DBB types (the
# names without their "DBB_"), the first one of the four that begin a configuration.
DBB_SEQUENCES = """\
145: 10_01
282: 10_02 20_99 10_21 10_22 10_23 10_24 10_50 10_51 10_52 11_01 11_02 11_03 11_04 11_21 11_22 11_23 11_24 11_25 11_26 12_01 12_02 12_03 12_04 12_05 12_21 12_22 12_23 12_24 12_25 12_26 10_99
214: 10_44 10_23 10_24 10_50 10_51 10_52 11_01 11_02 11_03 11_04 11_21 11_22 11_23 11_24 11_25 11_26
214: 10_45 10_51 10_52 11_01 11_02 11_03 11_04 11_21 11_22 11_23 11_24 11_25 11_26 12_01 12_02 12_03 12_04 12_05 12_21 12_22 12_23 12_24 12_25 12_26
214: 10_01 11_02 11_03 11_04 11_21 11_22 11_23 11_24
214: 10_02 11_21 11_22 11_23 11_24 11_25 11_26 12_01 12_02 12_03 12_04 12_05 12_21 12_22 12_23 12_24 12_25 12_26 10_99 20_01 20_06 20_99 10_21 10_22 10_23 10_24 10_50 10_51
214: 10_44 11_24 11_25 11_26 12_01 12_02 12_03 12_04 12_05 12_21 12_22 12_23
214: 10_45 12_01 12_02 12_03 12_04 12_05 12_21 12_22 12_23 12_24 12_25 12_26 10_99 20_01 20_06 20_99 10_21 10_22 10_23 10_24
214: 10_01 12_04 12_05 12_21
214: 10_02 12_22 12_23 12_24 12_25 12_26 10_99 20_01 20_06 20_99 10_21 10_22 10_23 10_24 10_50 10_51 10_52 11_01 11_02 11_03 11_04 11_21 11_22 11_23 11_24 11_25 11_26 12_01 12_02 12_03
214: 10_44 12_25 12_26 10_99 20_01 20_06 20_99 10_21 10_22 10_23 10_24 10_50 10_51 10_52 11_01 11_02 11_03 11_04
215: 10_45 20_01 20_06 20_99 10_21 10_22 10_23 10_24 10_50 10_51 10_52 11_01 11_02 11_03 11_04 11_21 11_22 11_23 11_24 11_25 11_26 12_01 12_02 12_03 12_04 12_05
214: 10_01 10_21 10_22 10_23 10_24 10_50 10_51 10_52 11_01 11_02
214: 10_02 10_24 10_50 10_51 10_52 11_01 11_02 11_03 11_04 11_21 11_22 11_23 11_24 11_25 11_26 12_01 12_02 12_03 12_04 12_05 12_21 12_22
214: 10_44 10_52 11_01 11_02 11_03 11_04 11_21 11_22 11_23 11_24 11_25 11_26 12_01 12_02
214: 10_45 11_03 11_04 11_21 11_22 11_23
213: 10_01 11_22 11_23 11_24 11_25 11_26 12_01 12_02 12_03 12_04 12_05 12_21 12_22 12_23 12_24 12_25 12_26 10_99 20_01 20_06 20_99 10_21 10_22 10_23 10_24 10_50 10_51 10_52 11_01
213: 10_02 11_25 11_26 12_01 12_02 12_03 12_04 12_05 12_21 12_22 12_23 12_24 12_25 12_26 10_99 20_01 20_06 20_99 10_21
213: 10_44 12_02 12_03 12_04 12_05 12_21 12_22 12_23 12_24 12_25 12_26 10_99 20_01 20_06 20_99 10_21 10_22 10_23 10_24 10_50 10_51 10_52 11_01 11_02 11_03
213: 10_45 12_05 12_21 12_22 12_23 12_24 12_25 12_26 10_99 20_01 20_06 20_99 10_21 10_22 10_23 10_24 10_50 10_51 10_52 11_01 11_02
213: 10_01 12_23 12_24 12_25 12_26 10_99 20_01 20_06 20_99 10_21 10_22 10_23 10_24 10_50 10_51 10_52 11_01 11_02 11_03 11_04 11_21 11_22 11_23
"""
FIRST_DBB = ("DBB_10_01", "DBB_10_02", "DBB_10_44", "DBB_10_45")


def read_dbb_sequences():
    known = [f[2] for f in read_rows("config_names.tsv") if f[0] == "23" and f[2] != "Undefined"]
    sequences = []
    for line in DBB_SEQUENCES.splitlines():
        count, _, codes = line.partition(":")
        names = ["DBB_" + c for c in codes.split()]
        if names[0] not in FIRST_DBB or len(set(names)) != len(names) or not set(names) <= set(known):
            fail("DBB sequence " + line)
        sequences.append((int(count), names))
    return sequences


def cable_groups(rows):
    """The configurations' rows that differ only in their cable length code, in list order."""
    groups = {}
    for r in rows:
        names = ",".join("%d=%s" % (s, n.name) for s, n in sorted(r.slots.items()))
        groups.setdefault((r.own, r.ext, r.f7, r.f8, r.sectors, r.letter, names), []).append(r)
    return list(groups.values())


def spread(counts):
    """Indexes into counts, counts[j] of each, spread evenly: the order of the keys (2i + 1) / 2c_j,
    i < c_j (ties by index)."""
    from fractions import Fraction
    return [j for _, j in sorted((Fraction(2 * i + 1, 2 * c), j) for j, c in enumerate(counts)
                                 for i in range(c))]


def give_dbb_sequences(rows, sequences):
    """Sequence j to c_j of the configurations, the rows of one configuration that differ only in
    their cable length sharing one sequence. Each sequence takes its share of the groups of every
    size (largest remainder), the few groups of one and two rows going first, then as many groups of
    four as keep the rest a whole number of groups of three; the groups of one size then take their
    sequences spread evenly through the list."""
    groups = cable_groups(rows)
    by_size = collections.defaultdict(list)
    for g in groups:
        by_size[len(g)].append(g)
    if sum(c for c, _ in sequences) != len(rows) or set(by_size) - {1, 2, 3, 4}:
        fail("DBB sequences for %d configurations in groups of %s" % (len(rows), sorted(by_size)))
    left = [c for c, _ in sequences]

    def shares(total, weights, step=1, base=None):
        # total parts of `step` over the weights by largest remainder, on top of base.
        base = base or [0] * len(weights)
        whole = sum(weights)
        exact = [total * w / whole for w in weights]
        got = [int(e) for e in exact]
        order = sorted(range(len(weights)), key=lambda j: (-(exact[j] - got[j]), j))
        for j in order[:total - sum(got)]:
            got[j] += 1
        return [b + step * g for b, g in zip(base, got)]

    counts = {}
    for size in (1, 2):
        counts[size] = shares(len(by_size[size]), left)
        left = [c - size * n for c, n in zip(left, counts[size])]
    # 3a + 4b = left: b is left modulo 3 plus threes; the threes of four-groups spread by share.
    low = [c % 3 for c in left]
    extra = len(by_size[4]) - sum(low)
    if extra < 0 or extra % 3:
        fail("DBB sequences: %d groups of four" % len(by_size[4]))
    counts[4] = shares(extra // 3, left, 3, low)
    counts[3] = [(c - 4 * b) // 3 for c, b in zip(left, counts[4])]
    if min(counts[3]) < 0 or sum(counts[3]) != len(by_size[3]):
        fail("DBB sequences: groups of three")
    for size, found in by_size.items():
        for g, j in zip(found, spread(counts[size])):
            for r in g:
                r.dbb = j


# ---------------------------------------------------------------------------------------------------
# Checks of the whole content before anything is written.
def check(lists, rows_of, sequences):
    layouts = set()
    mf_named = set()
    for item in lists:
        rows = rows_of[item.same_as or item.number]
        where = "list %d" % item.number
        appends = sum(len(sequences[r.dbb][1]) - 1 for r in rows if r.dbb is not None)
        if len(rows) != item.configurations or len(rows) + appends != item.rows:
            fail("%s: %d configurations and %d rows" % (where, len(rows), len(rows) + appends))
        letters = collections.Counter(r.letter for r in rows if r.letter != "0")
        wanted = {2: {"H": 42}, 5: {"H": 42, "S": 2}, 6: {"N": 24, "P": 4}}.get(item.number, {})
        if dict(letters) != wanted or sorted(letters) != sorted(item.letters):
            fail("%s: letters %s" % (where, dict(letters)))
        masters = sum(r.f7 for r in rows)
        if masters and item.number not in (8, 9, 13, 14) or item.number == 8 and 2 * masters != len(rows):
            fail("%s: %d rows with [7] = 1" % (where, masters))
        per_cabinet = 1 if item.number in (8, 9, 13, 14) or 27 <= item.number <= 32 else 0
        if any(r.f8 != per_cabinet for r in rows):
            fail("%s: [8]" % where)
        sectors = collections.Counter(r.sectors for r in rows)
        if 33 <= item.number <= 40:
            if sorted(sectors) != [1, 2, 3, 4, 6] or sectors[4] != 256 or sectors[6] != 256:
                fail("%s: sectors %s" % (where, dict(sectors)))
        elif max(sectors) > 3:
            fail("%s: sectors %s" % (where, dict(sectors)))
        families = collections.Counter()
        for r in rows:
            for family in set(n.family for n in r.slots.values()):
                families[family] += 1
            if any(not n.module for n in r.slots.values()):
                fail("%s: a name without a module" % where)
            text = layout_of(r)
            if len(text) > 11:
                fail("%s: layout %s" % (where, text))
            layouts.add(text)
            if r.ext and not item.extension or r.own < 1:
                fail("%s: cabinets" % where)
            if 41 <= item.number <= 46:
                mf_named |= set(n.name for n in r.slots.values())
        order = sorted(families, key=lambda f: -families[f])
        if order != item.families or len(set(families.values())) != len(families):
            fail("%s: families %s" % (where, families.most_common()))
        if (item.number >= 47) != all(r.dbb is not None for r in rows):
            fail("%s: DBB types" % where)
    if len(layouts) != 130:
        fail("%d layout texts" % len(layouts))
    mf = [n for n in NAMES if n.family == "MF"]
    if len(mf_named) != 432 or any(n.name in mf_named for n in mf if not mf_in_lists(n)):
        fail("%d MF names in the lists" % len(mf_named))
    heko = collections.Counter((r.own, r.ext) for r in rows_of[8])
    if sorted(set(o for o, e in heko)) != [1, 2, 3, 4] or sorted(set(e for o, e in heko)) != [0, 1, 2] or \
            any(o == 4 and e for o, e in heko):
        fail("list 8 cabinets %s" % dict(heko))
    first = rows_of[1][0]
    if (first.own, first.cable, first.slots[0].name, layout_of(first)) != (1, 0, "A9d_2.2", "1x2"):
        fail("the first row of list 1")
    if any(len(set(r.dbb for r in g)) != 1 for g in cable_groups(rows_of[47])):
        fail("a configuration's rows with more than one DBB sequence")
    given = collections.Counter(r.dbb for r in rows_of[47])
    if [given[j] for j in range(len(sequences))] != [c for c, _ in sequences]:
        fail("DBB sequences given %s" % dict(given))
    counts = collections.Counter(len(sequences[r.dbb][1]) for r in rows_of[47])
    if min(counts) != 1 or max(counts) != 31 or len(sequences) != 21:
        fail("DBB sequences")


# ---------------------------------------------------------------------------------------------------
# The compact form.
def write_lists(out, lists, rows_of, sequences):
    names = []
    index = {}
    layouts = []
    layout_index = {}
    for item in lists:
        for r in rows_of.get(item.number, []):
            for slot, n in sorted(r.slots.items()):
                if n.name not in index:
                    index[n.name] = len(names)
                    names.append(n.name)
            text = layout_of(r)
            if text not in layout_index:
                layout_index[text] = len(layouts)
                layouts.append(text)
    out.write("# The basic configuration lists in load order. Written by make_basic_configs.py: edit that\n")
    out.write("# script, not this file. Read by data/basic_config_lists.cpp, which says what each line holds.\n")
    out.write("names %d\n" % len(names))
    for n in names:
        out.write(n + "\n")
    out.write("layouts %d\n" % len(layouts))
    for text in layouts:
        out.write(text + "\n")
    out.write("dbb %d\n" % len(sequences))
    for _, seq in sequences:
        out.write(" ".join(seq) + "\n")
    for item in lists:
        template = [len(item.transmission)] + item.transmission + [item.value8, len(item.power)] + item.power + \
            [len(item.climate)] + item.climate
        out.write("list %d %s %s %s\n" % (item.number, item.cabinet, item.extension or "-",
                                         " ".join(str(v) for v in template)))
        if item.same_as:
            out.write("same %d\n" % item.same_as)
            continue
        rows = rows_of[item.number]
        out.write("rows %d\n" % len(rows))
        for r in rows:
            slots = " ".join("%d:%d" % (slot, index[n.name]) for slot, n in sorted(r.slots.items()))
            out.write("%d %d %d %d %d %d 0 %s %d %s %s\n" % (
                r.own, r.ext, r.f7, r.f8, r.cable, r.sectors, r.letter, layout_index[layout_of(r)],
                "-" if r.dbb is None else r.dbb, slots))
    out.write("end\n")


def main():
    lists = read_list_table()
    rows_of = {}
    for item in lists:
        if item.same_as is None:
            rows_of[item.number] = RECIPES[item.number]()
    sequences = read_dbb_sequences()
    give_dbb_sequences(rows_of[47], sequences)
    check(lists, rows_of, sequences)
    if sys.argv[1:] == ["lists"]:
        write_lists(sys.stdout, lists, rows_of, sequences)
    else:
        fail("usage: make_basic_configs.py lists")


if __name__ == "__main__":
    main()
