#!/usr/bin/env python3
"""Writes the TRX configuration modules, the radio part of every configuration name that has one:

    python3 make_trx_modules.py modules > trx_modules.tsv
    python3 make_trx_modules.py blocks > trx_module_blocks.tsv

trx_modules.tsv holds the 3,399 modules, one registered name a line in registry order (the names with
builder "own" of table 22 in config_names.tsv): the name, the module name (the name with "." and "/"
written "_", which the builder passes to every add_ru and RU type definition, never the text the
engine hands it), the form and the program:
  entry            the builder, then one dependency-way function per transceiver: block numbers
  multi            a multi-instance entry: its letter code, the smaller configuration it repeats and how
                   often; each repeat runs that configuration's entry, then mark_multi_instance
  wrapped_multi    the same, reached through a name wrapper
  wrapped_builder  a name wrapper around a builder several names share (X and XY): the builder's block
trx_module_blocks.tsv holds the builders and way functions, each a line: its number and its steps.
Builders and way functions that differ only in their names are one block (the name is an argument).

A step is one engine call, the steps joined by ";", the words of a step by blanks; "-" is an empty
text. A step may start with "?" and a condition: it runs only when that holds.
  Z letter                  raise_first_allowed_revision (69 "E", 70 "F", 71 "G", 74 "J", 78 "N",
                            80 "P", 90 "Z")
  R name instance state kind  add_ru (state 1 "P", 3 "N"; kind = the RU name's bank, table below)
  T key                     the RU type definition of the RU the last R added (make_ru_types.py's keys)
  L name instance           select_list_ru
  l name instance           add_to_connection_list
  E                         select_list8_ru of "DXU" "0"
  e list [name instance]    add_to_connection_list8 to list 0, 1 or 2 (no name: the empty name)
  W name instance           select_way_instance: the transceiver whose way function this is
  w number                  start_dependency_way
  a name instance           add_way_instance (mark empty)
  p name instance code code add_way_instance2: two-digit port codes of port_names.tsv, or
                            "CONNECTION_FIELD"
Conditions (the argument tests): terms joined by "&", each "argument=values" or "argument!=values",
values joined by ","; the arguments: cab (cabinet_number, the values cabinet type names, which the
interpreter turns into model numbers), pos (position), mode (sector_mode), len (cable_length_code),
kind (as_kind), value (as_value), raw (as_raw_kind). A chain of T steps under conditions that
exclude each other gives an RU one definition per case, and none where no case holds.

The family table, as the checks below hold every module to it (FAMILY_TABLE): prefix, modules
(multi-instance among them), letters, way functions a module, way numbers, way unit, RUs a module,
the plain lists, CONNECTIONLIST_8 (PV: every module but the single-TRU ones).
  A | 12 (2) | E G N | 2 4 | 1-5 | TRU | 19-50 | TRU: CDU | no
  X | 4 | J | 0 | - | - | 3-6 | - | no
  XY | 1 | Z | 0 | - | - | 9 | - | no
  C | 26 | E | 1 4 6 | 1-5 | TRU | 20-56 | TRU: CDU | no
  PC | 20 | J | 2 | 1-5 | TRU | 18-36 | TRU: CDU | no
  D | 11 | G | 6 12 | 1-5 | TRU | 50-102 | TRU: CU DU FU | no
  PD | 10 | J | 6 | 1-5 | TRU | 49-97 | TRU: CU DU FU | no
  Cp | 30 | G N | 2 4 6 | 1-5 | TRU | 19-56 | TRU: CDU | no
  PCp | 20 | J N | 2 | 1-5 | TRU | 19-40 | TRU: CDU | no
  M | 30 (14) | J F P | 2 4 6 | 1-3 | TRU | 10-39 | TRU: CDU RXU TXU | no
  F | 68 | Z | 4 6 8 12 | 1-5 | TRX | 27-69 | TRX: CDU | yes
  G | 858 | Z | 1-12 | 1-5 | TRX | 12-98 | TRX: CDU | yes
  PV | 34 | Z J | 1 2 | 1-5 | TRX TRU | 1-14 | - | 30
  N | 38 (12) | Z | 2-12 | 1-3 | TRX | 5-48 | TRX: RXD | yes
  J | 204 | Z | 1-6 | 1-5 | TRX | 12-43 | TRX: CDU | yes
  T | 32 | Z | 1 2 | 1-3 | TRX | 4-12 | TRX: RXD | yes
  MB | 1 | Z | 1 | 1-5 | TRU | 6 | - | no
  MD | 2 | Z | 2 | 1-5 | TRX | 6 | - | no
  K | 248 | Z | 1-12 | 1-5 | TRX | 16-90 | TRX: CDU | yes
  L | 72 | Z | 4 8 12 | 1-5 | TRX | 37-67 | TRX: CDU | yes
  MA | 968 | Z | 1-12 | 1-3 | TRX | 7-52 | - | yes
  MC | 38 | Z | 2 4 6 | 1-5 | TRX | 8-28 | - | no
  MF | 512 | Z | 2-12 | 1-3 | TRX | 7-56 | - | yes
  MG | 160 | Z | 1-4 | 1-3 | MCTR | 12-44 | - | yes
The 28 multi-instance entries (MULTI): A18_8.4 (2 x A18_4.2, "E"), A9d_4.4 (2 x A9d_2.2, "N"); M9d,
M18d, M19d "_4.4" and "_6.6" with "/1" and (M19d) "/2" (2 or 3 x the "_2.2" of the same suffix; "J",
"P" for M9d_4.4/1 and M9d_6.6/1); N8dh, N9dh, N18dh, N19dh "_4.8" and "_6.12" (2 or 3 x "_2.4"); N8h
and N19h "_8.8" and "_12.12" (2 or 3 x "_4.4"); all N "Z". The 18 name wrappers: 13 around the
multi-instance entries of M but M9d_4.4 (which of the 28 no table tells; a wrapper changes nothing
but the name the entry ignores), and the 5 names of X and XY around their builders (X9_0.0/4,
X18_0.0/4 and X19_0.0/4 share one).

The argument tests:
  F, G, K   cab Buxe, Buxe/1, Buxe/2: the cabinet cables CAB_TXA_RXA, CAB_TXB_RXB (CAB_TXC of the TX
            bandpass antennas) with their definitions, their steps in the ways and their
            "CONNECTION_FIELD" port codes; in any other cabinet none of them.
  A, C, PC, D, PD, Cp, PCp  cab Bemi, Bira, Bolu or Feso: a cabinet cable's definition, one per
            cabinet type, none for another cabinet (cabinet_cable_defs): a definition that looks its
            product number up ("UNDEFINED") where the cable-definition table has rows of that cable,
            module and cabinet (or "*"), else one with a number of its own.
  D, Cp     the same, and in Bira and Feso by len 1 or 3 and not: two definitions a cabinet, for the
            cabinet cables (and CAB_CAB_HLIO in D).
  C         pos 1 and cab Bemi, Bira or Feso: CAB_HLIN and CAB_HLOUT (definitions by cabinet).
  Cp, PCp   mode 2 (the R-GSM sector) for the 900 modules: letter "N" instead of "G" or "J" and the
            CDU "CDUC+9DR" instead of "CDU_C+9D".
  M         cab Goba: letter "F", Gupa: "J", Hiva: none; the TRUs "TCB" for Goba and Hiva, "TRU" for
            Gupa.
  MG        kind 1, 2, 3, other: MCTR 0 and 1 in four variants (MCTR.01 to .04 and .05 to .08); REG 0
            and 1 only for 1, 2, 3, else an external radio unit and CDU (RU_EXTERNAL, CD_EXTERNAL);
            value 2 or 3: an RIU a radio unit, 4: an ATMA an antenna; raw 13, 15, 17: the antennas'
            "AAU 500W", "AAU 1250W", "CEU" definitions, else a plain antenna.

What a module holds, by family (the data of each module are the implementer's: these rules make
them from the name; n = TRXs, a = antennas, the numbers of the name):
- Order of a builder: the letter; the RUs kind by kind (transceivers, sub units, passive units,
  cables), each with its definition; the transceivers' plain lists; CONNECTIONLIST_8 where the family
  fills it (each list at least one call, the empty name where it takes nothing). Ways: each way
  function selects its transceiver, then per way the RUs from the transceiver to the antenna, then the
  port codes. Port codes: on a TX way the unit's input, then the port towards the antenna; on a
  receive way the port from the antenna side, then the output towards the transceiver; a cabinet
  cable ending in the connection field gets "CONNECTION_FIELD" right after its unit (the engine puts
  the connector there: only where antenna_connections.tsv has the unit's port: the duplex antenna
  ports of the A, C, Cp CDUs, FU TX/RX_ANT and DU RX_ANT_B in D and PD, TX/RX_ANT1 and 2 of the F, G, K
  CDUs in Buxe).
- Instances: the first-generation families (A, C, PC, D, PD, Cp, PCp, M, MB, X), N, T, MD, PV, MA,
  MC and MG label their units within the block ("0", "1"), so each module takes the next free rows;
  F, G, J, K and L name their CDUs by position ("A0" to "A5": left A0 and A3, centre A1 and A4, right
  A2 and A5 in cabinets of six CDUs; A0 to A2 for the suffixes 41-43 and 71-73 of Fipo, Dafo and Gavi,
  and for F), TMA_CM "A0" and CX "A0" and "A1"; MF its TRXs by the suffix's positions (MF_POSITIONS,
  "A0" to "A11"; the table of make_trx_records.py, which the MF records follow too).
- A: two TRUs a CDU, each on an antenna side of its own (A, B): duplex "TX/RX_ANT_A/B" with
  FEED_TXA_RXA/FEED_TXB_RXB and CAB_TXA_RXA/CAB_TXB_RXB; the 18 and 19 CDUs of two antennas TX and
  receive feeders on one antenna over an ALNA; of four antennas TX and receive antennas apart. Per
  TRU the cables CDU_TRU_TX, RXA, RXB, PFWD, PREF. Letter "E", "G" for A18_4.4 and A19_4.4.
- C: two TRUs combined per CDU on its antenna (duplex TX/RX_ANT1, else TX_ANT1 and RX_ANT1, with an
  ALNA where the CDUs have one antenna each); receive branch B from the next CDU's antenna over its
  HLout, an HLOUT_HLIN cable to this CDU's HLin (both ways in the expansions 2.1 and 4.1); DPX_RXIN for
  the first two CDUs of C9d; PFWD, PREF a CDU; CAB_HLIN, CAB_HLOUT under the position test.
- PC: two TRUs on one C CDU, its antenna, a second receive antenna on HLin, the HLOUT_HLIN to the
  other cabinet's CDU ("1" for the suffixes 1 and 3), DPX_RXIN in PC9d; letter "J".
- Cp, PCp: two TRUs combined per C+ CDU, CDU k on antenna k; an antenna more than CDUs goes to the
  first CDU's RXin_B; else branch B over the CDU bus (HLOUT_HLIN, HLin, HLoutA) from the next CDU, an
  HLOUT_HLIN into each CDU the bus reaches; power measurement cables a TRU (a CDU with three CDUs). The expansion 2.1/2 holds a
  second TRU in state 3. PCp: one CDU of two TRUs with an extra receive antenna.
- D: pairs of TRUs on a CU (CU_TX_TX, FU_CU_PFWD, FU_CU_PREFL a TRU, which look their numbers up), a
  group of three CUs on an FU (duplex FU: antenna TX/RX; receive branch A through the FU's duplexer
  DPX_RXIN into the DU) and a DU (branch B from the second antenna on RX_ANT_B, or in the two-group
  2.12 over HLOUT_HLIN from the other group's DU); non-duplex: TX antenna on the FU, receive antennas
  on the DU; ways 4 and 5 from the CU through the FU. PD: one group, one antenna, branch B over the
  hybrid link to the other cabinet; letter "J".
- M: two TRUs, a TXU and an RXU each, on one CDU; two duplex antennas, four without duplexer, one over
  a multicasting box (CN) for 1.2, active antennas for the suffixes 1 and 2 (a CEU with two feeders
  for 900, AAU 500W and 1250W); ways 1-3.
- MB: one TRU, its RXD, a duplex and a receive antenna; ways 4 and 5 left empty. MD: two TRXs, each on
  a duplex antenna of its own.
- N, T: remote radio units of two TRXs (T: one) with an RXD: duplex antennas with FEED_TXA_RXA, a
  second on FEED_TXB_RXB or FEED_RXB, branch B from the other unit's antenna through both RXDs;
  without duplexer ("h") a TX antenna a unit and a receive antenna over a bandpass filter (RXBP,
  RRU_RXBP_RXA) and one more straight. RXD port codes: RX3 (RX4 for suffix 2) from the filter, RX1
  (RX2) from a plain antenna, to RXI1 and RXI3 (RXI2 and RXI4 for suffix 2); T: TMA_CM and ALNAs for
  "t". Way 3 left empty without a second antenna.
- PV: one TRU with its five ways left empty (letter "J", PV4 "Z"), or one dTRU (two TRXs, its RXD,
  HCOMB for suffix 2 and "h") with the antennas of the name.
- X, XY: the gap: TRUs (TRXs), CDUs (XY: HCOMBs and an RXD too) in state 3 with the dummy
  definitions, which a later block takes over; no ways.
- F, G, J, K: dTRUs (two TRXs) on the CDUs of the kind (DTRU_CDUS, the minimum CDUs of the attribute
  records, with their exceptions), shared out in order; antennas on the CDUs' first, then second ports
  (TX/RX_ANT1, 2), then the G19 TX bandpass antennas (the second TRX of each dTRU of the suffixes 10,
  11, 22, 33 on FEED_TXC); a CDU without an antenna sends and receives over the CDU before it. HCOMB a
  dTRU for "h", first on its transmit way (HCin1, HCin2 to TX1_TX2), before the TX cable; HC and
  CDU_HCU_TX a CDU with HCU_TRU_TX for "H", AS with CDU_ASU_RXB and ASU_CDU_RXB on an antenna of its
  own for "a", TMA_CM "A0" and ALNAs for "t"; four-way ("4"): the odd dTRUs take their receive
  branches from the next CDU. Cables: TX a TRX (a dTRU in K and with a hybrid combiner), the
  receive cables a TRX in F and a dTRU elsewhere, PFWD and PREF a dTRU (in F and K a CDU a TRX sends
  through); F and K also CX "A0" and "A1" on the receive branches. Cabinet cables under the Buxe test
  (not in J).
- L: the TRXs of a Gilu pair on its hybrid combiner unit HC "A0" (HCU_TRU_TX a TRX), the two MCPAs
  "A0", "A1" of the extension cabinet (CDU_HCU_TX into the CDU, CDU_MCPA_TX out to the MCPA and
  MCPA_CDU_TX back), its CDU "A0" on two duplex antennas; received over SPLITTER "A0"
  (SPLITTER_TRU_RXA/RXB a dTRU, CDU_SPLITTER_RXA/RXB); PFWD, PREF from an MCPA over CDU_CDU_PFWD,
  CDU_CDU_PREF and the CDU to the TRX.
- MA, MF, MC: radio units of two TRXs without a CDU, each with its HCOMB (the real one for "h", else
  the dummy) and RXD; TX of a TRX on its own antenna where there are as many antennas as TRXs, else on
  its unit's; receive A and B on its unit's antennas; SPLITTER with SPLITTER_DRU_RXA and
  DRU_SPLITTER_RXA for "s", AS for "a", RUG_RUG_RXA (MA) or DRU_DRU_RXA (MF) for the four-way "4", HC
  and HCU_TRU_TX for "H", TMA_CM "A0" and ALNAs for "t" (MA: list 1, MF: list 0 of CONNECTIONLIST_8);
  MC: five ways, 4 and 5 through the combiner where it has one.
- MG: MCTRs (n), radio units RE, one, two (suffixes 21, 51, 52) or four (41) MCTRs each, an RXD each,
  TMA_CM "A0", per antenna a feeder, the receive cables RUS_RUS_RXA/RXB the ways run over; the
  argument tests above.
- Definitions (pick): where a name has several, the family's number in FAMILY_ORDER chooses one,
  the same for all its modules; CDUs by family and band (cdu_def); TRX by family: DTRU (F, G, J, K,
  PV), DRU (MF, by TRX count), RUG (MA; L; MD), BSU (MC), RRU (N: RU type 4, T: 5); RXD and HCOMB
  likewise; lookup cables (HLOUT_HLIN, DPX_RXIN, CU_TX_TX, FU_CU_PFWD, FU_CU_PREFL) a lookup definition.

Checked before anything is written: every family's modules, multi-instance entries and wrappers by
the family table; each module's letters, way functions, way numbers, way unit, RUs (distinct name and
instance, a multi-instance entry its repeats'), plain lists and CONNECTIONLIST_8 by its row; every
unit a list or way names added by the builder, every RU with its kind, every port code in the
port-name table, every definition key known; and the representative "N19h_2.2/1" as it stands.
"""
import os
import re
import sys

from make_trx_records import MF_POSITIONS  # the first TRX position a suffix stands for, by TRX count

HERE = os.path.dirname(os.path.abspath(__file__))


def fail(message):
    sys.exit("make_trx_modules.py: " + message)


# --- what the other tables of the content say ------------------------------------------------------

def data_lines(name):
    with open(os.path.join(HERE, name), encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield line.split("\t")


def registry_names():
    """The TRX configuration names of table 22 in registry order, with their builder word."""
    return [(fields[2], fields[3]) for fields in data_lines("config_names.tsv") if fields[0] == "22"]


def ru_type_keys():
    """Every RU type definition key, with its name text and product number."""
    keys = {}
    for key, operation, a, b, c in data_lines("ru_types.tsv"):
        entry = keys.setdefault(key, {"name": "", "product": ""})
        if operation == "set_ru_type_data" and a:
            entry["name"] = a
        elif operation == "add_cable":
            entry["product"] = a
    return keys


def port_codes():
    """Unit port name to its code: the first record of the name, as the engine looks it up."""
    codes = {}
    for kind, name, code, _ in data_lines("port_names.tsv"):
        if kind == "unit":
            codes.setdefault(name, code)
    return codes


def cable_lookups():
    """(cable kind, module name, cabinet) the cable-definition table answers for; cabinet "*" any."""
    found = set()
    for kind, instance, module, cabinet, *_ in data_lines("cable_definitions.tsv"):
        found.add((kind, module, cabinet))
    return found


KEYS = ru_type_keys()
PORTS = port_codes()
LOOKUPS = cable_lookups()


def port(name):
    if name not in PORTS:
        fail("no port named " + name)
    return PORTS[name]


def key(ru_name, number):
    text = "%s.%02d" % (ru_name, number)
    if text not in KEYS:
        fail("no RU type definition " + text)
    return text


# --- the RU names and their kinds ------------------------------------------------------------------

KINDS = {}
for _kind, _names in (
    (0, "MCTR RE TRU TRX"),
    (1, "CDU CU CX DU FU HCOMB REG RXD RXU TMA_CM TXU"),
    (2, "ALNA_A ALNA_B ANTENNA AS ASU_CDU_RXA ASU_CDU_RXB ATMA CD_EXTERNAL CN FEED_RXA FEED_RXB FEED_RXC "
        "FEED_TXA FEED_TXA_RXA FEED_TXB FEED_TXB_RXB FEED_TXC HC MCPA RIU RU_EXTERNAL RXBP SPLITTER"),
    (3, "ASU_CXU_RXA ASU_CXU_RXB CAB_CAB_HLIO CAB_HLIN CAB_HLOUT CAB_RXA CAB_RXB CAB_TXA CAB_TXA_RXA CAB_TXB "
        "CAB_TXB_RXB CAB_TXC CDU_ASU_RXA CDU_ASU_RXB CDU_CDU_PFWD CDU_CDU_PREF CDU_CDU_RXA CDU_CDU_RXB "
        "CDU_CXU_RXA CDU_CXU_RXB CDU_HCU_TX CDU_MCPA_TX CDU_RXBP_RXB CDU_SPLITTER_RXA CDU_SPLITTER_RXB "
        "CDU_TRU_PFWD CDU_TRU_PREF CDU_TRU_RXA CDU_TRU_RXB CDU_TRU_TX CDU_TX_TX CU_TX_TX CXU_TRU_RXA "
        "CXU_TRU_RXB DPX_RXIN DRU_DRU_RXA DRU_DRU_RXB DRU_SPLITTER_RXA DRU_SPLITTER_RXB FU_CU_PFWD FU_CU_PREFL "
        "HCU_TRU_TX HLOUT_HLIN MCPA_CDU_TX RRU_RXBP_RXA RRU_RXBP_RXB RUG_RUG_RXA RUG_RUG_RXB RUS_RUS_CPRI "
        "RUS_RUS_RXA RUS_RUS_RXB RXBP_DRU_RXA RXBP_DRU_RXB SPLITTER_CXU_RXA SPLITTER_CXU_RXB SPLITTER_DRU_RXA "
        "SPLITTER_DRU_RXB SPLITTER_TRU_RXA SPLITTER_TRU_RXB TRU_TRU_TX1 TRU_TRU_TX2"),
):
    for _name in _names.split():
        KINDS[_name] = _kind


# --- conditions: the argument tests a step may carry -----------------------------------------------

CONDITION_ARGUMENTS = ("cab", "pos", "mode", "len", "kind", "value", "raw")


def condition_holds(condition, arguments):
    """Whether a condition text holds for the arguments (cab is a cabinet type name)."""
    if not condition:
        return True
    for term in condition.split("&"):
        m = re.fullmatch(r"([a-z]+)(!?=)(.+)", term)
        if not m or m.group(1) not in CONDITION_ARGUMENTS:
            fail("bad condition " + condition)
        given = arguments[m.group(1)]
        values = m.group(3).split(",")
        if m.group(1) != "cab":
            values = [int(v) for v in values]
        inside = given in values
        if inside != (m.group(2) == "="):
            return False
    return True


def both(first, second):
    return "&".join(c for c in (first, second) if c)


# --- blocks of steps --------------------------------------------------------------------------------

class Block:
    """A sequence of steps, each one engine call, maybe under a condition."""

    def __init__(self):
        self.steps = []  # (condition, words)

    def step(self, words, cond=None):
        for word in words:
            if not word or " " in word or ";" in word or word.startswith("?"):
                fail("a word a step cannot carry: %r" % word)
        self.steps.append((cond or "", list(words)))

    def text(self):
        return ";".join(("?" + c + " " if c else "") + " ".join(w) for c, w in self.steps)


class Builder(Block):
    def letter(self, code, cond=None):
        self.step(["Z", str(code)], cond)

    def ru(self, name, inst, defs=None, state=1, cond=None):
        """An RU and its RU type definition: a key, or (condition, key) pairs that exclude each other."""
        if name not in KINDS:
            fail("no kind for " + name)
        self.step(["R", name, str(inst), str(state), str(KINDS[name])], cond)
        if defs is None:
            return
        if isinstance(defs, str):
            defs = [("", defs)]
        for test, k in defs:
            if k is not None:
                self.step(["T", k], both(cond, test))

    def connections(self, owner, members):
        self.step(["L", owner[0], str(owner[1])])
        for name, inst in members:
            self.step(["l", name, str(inst)])

    def list8(self, entries=()):
        """The DXU's CONNECTIONLIST_8: (list, RU name, instance) entries; a list without one gets an
        empty name."""
        self.step(["E"])
        for number in range(3):
            mine = [(n, i) for l, n, i in entries if l == number]
            if not mine:
                self.step(["e", str(number)])
            for name, inst in mine:
                self.step(["e", str(number), name, str(inst)])


class Way(Block):
    def __init__(self, unit, inst):
        super().__init__()
        self.unit = unit
        self.inst = str(inst)
        self.step(["W", unit, self.inst])

    def start(self, number):
        self.step(["w", str(number)])

    def through(self, name, inst, cond=None):
        self.step(["a", name, str(inst)], cond)

    def to_antenna(self, entry, inst):
        """The units from a group's cabinet cable out to its antenna: cable, feeder, TMA, antenna."""
        a, feeder, cable, tma = entry
        self.through(cable, inst)
        self.through(feeder, inst)
        if tma:
            self.through(tma, inst)
        self.through("ANTENNA", a)

    def ports(self, name, inst, first, second="", cond=None):
        """The ports of a unit on the way: codes of port names, or "CONNECTION_FIELD"."""
        codes = [c if c == "CONNECTION_FIELD" else port(c) for c in (first, second) if c]
        self.step(["p", name, str(inst)] + codes + ["-"] * (2 - len(codes)), cond)


# --- configuration names ----------------------------------------------------------------------------

FAMILY_PREFIXES = ["PCp", "Cp", "PC", "PD", "PV", "XY", "MA", "MB", "MC", "MD", "MF", "MG",
                   "A", "C", "D", "F", "G", "J", "K", "L", "M", "N", "T", "X"]


class Name:
    """The parts of a configuration name: family, band digits, flag letters, antennas, TRXs, suffix."""

    def __init__(self, text):
        self.text = text
        head, rest = text.split("_", 1)
        self.family = next((p for p in FAMILY_PREFIXES if head.startswith(p) and
                            (len(head) == len(p) or head[len(p)].isdigit())), None)
        if self.family is None:
            fail("no family for " + text)
        tail = head[len(self.family):]
        m = re.fullmatch(r"(\d*)([A-Za-z]*\d?)", tail)
        self.band, self.flags = m.group(1), m.group(2)
        kind, _, self.suffix = rest.partition("/")
        self.antennas, self.trx = (int(x) for x in kind.split("."))
        self.kind = kind
        self.module = text.replace(".", "_").replace("/", "_")

    def has(self, letters):
        return all(c in self.flags for c in letters)

    @property
    def plain_flags(self):
        """The flags without "t": the kind of configuration the TMA variant shares."""
        return self.flags.replace("t", "")


class Module:
    """One registered name's module: an entry (builder and ways), a multi-instance entry, or a name
    wrapper around either."""

    def __init__(self, name):
        self.name = Name(name)
        self.form = "entry"
        self.builder = Builder()
        self.ways = []
        self.base = None    # multi-instance: the base configuration, its repeats and the letter
        self.repeats = 0
        self.letter = 0

    def way(self, unit, inst):
        w = Way(unit, inst)
        self.ways.append(w)
        return w


# Letters of raise_first_allowed_revision by their character.
LETTER = {c: ord(c) for c in "EFGJNPZ"}


# --- which RU type definition a unit gets ----------------------------------------------------------

FAMILY_ORDER = ["A", "X", "XY", "C", "PC", "D", "PD", "Cp", "PCp", "M", "F", "G", "PV", "N", "J", "T", "MB",
                "MD", "K", "L", "MA", "MC", "MF", "MG"]


def definitions(ru_name, lookup=None):
    """The keys of an RU name in their order; lookup True: only the cables that look their product
    number up ("UNDEFINED"), False: only the others."""
    found = sorted(k for k in KEYS if k.rsplit(".", 1)[0] == ru_name)
    if lookup is not None:
        found = [k for k in found if (KEYS[k]["product"] == "UNDEFINED") == lookup]
    if not found:
        fail("no definition of %s (lookup %s)" % (ru_name, lookup))
    return found


def pick(ru_name, salt, lookup=None):
    """One definition of the name, chosen by a number of the family (the same for every module of it)."""
    found = definitions(ru_name, lookup)
    return found[salt % len(found)]


def salt_of(name):
    return FAMILY_ORDER.index(name.family)


# The old cabinets the A, C, PC, D, PD, Cp and PCp modules are built in, and the test that tells them.
OLD_CABINETS = ["Bemi", "Bira", "Bolu", "Feso"]


def cabinet_cable_defs(ru_name, name, split_by_length=False):
    """A cabinet cable's definition by the cabinet it is built for: one per cabinet type (Bira and
    Feso also by cable length code 1 or 3 where split_by_length), none for any other cabinet. A
    cabinet for which the cable-definition table has rows of the cable and module gets a definition
    that looks its product number up; the others one with a number of their own."""
    chain = []
    salt = salt_of(name)
    for i, cabinet in enumerate(OLD_CABINETS):
        looks_up = (ru_name, name.module, cabinet) in LOOKUPS or (ru_name, name.module, "*") in LOOKUPS
        if split_by_length and cabinet in ("Bira", "Feso"):
            for j, test in enumerate(("len=1,3", "len!=1,3")):
                if looks_up:
                    k = pick(ru_name, 2 * i + j, lookup=True)
                else:
                    k = pick(ru_name, 8 * salt + 2 * i + j, lookup=False if ru_name in LOOKUP_CABLE_NAMES else None)
                chain.append(("cab=%s&%s" % (cabinet, test), k))
            continue
        if looks_up:
            k = pick(ru_name, i, lookup=True)
        else:
            k = pick(ru_name, 8 * salt + 2 * i, lookup=False if ru_name in LOOKUP_CABLE_NAMES else None)
        chain.append(("cab=" + cabinet, k))
    return chain


LOOKUP_CABLE_NAMES = sorted({k.rsplit(".", 1)[0] for k, v in KEYS.items() if v["product"] == "UNDEFINED"})


def lookup_cable(ru_name, name):
    """A cable of the cable-definition table's kinds that always looks its number up."""
    return pick(ru_name, salt_of(name), lookup=True)


def cdu_def(name, mode2=False):
    """The CDU definition by family, band and duplexer (Cp and PCp in sector mode 2: the R-GSM one)."""
    band, d = name.band, name.has("d")
    family = {"PC": "C", "PCp": "Cp"}.get(name.family, name.family)
    texts = {
        "A": {"9": "CDU_A9D", "18": "CDU_A18", "19": "CDU_A19"},
        "C": {"9": "CDU_C9D", "18": "CDU_C18", "19": "CDU_C19"},
        "Cp": {"9": "CDU_C+9D", "18": "CDUC+18D", "19": "CDUC+19D"},
        "M": {"9": "CDU_M9D" if d else "CDU_M9", "18": "CDU_M18D" if d else "CDU_M18",
              "19": "CDU_M19D" if d else "CDU_M19"},
        "G": {"4": "CDU_G4", "8": "CDU_G8", "9": "CDU_G9", "18": "CDU_G18", "19": "CDU_G19"},
        "J": {"8": "CDU_J8", "9": "CDU_J9", "18": "CDU_J18", "19": "CDU_J19"},
        "K": {"8": "CDU_K8", "9": "CDU_K9", "18": "CDU_K18", "19": "CDU_K19"},
        "F": {"9": "CDU_F9", "18": "CDU_F18", "19": "CDU_F19"},
        "L": {"8": "CDU_L8", "19": "CDU_L19"},
    }[family]
    text = "CDUC+9DR" if mode2 else texts[band]
    for k in definitions("CDU"):
        if KEYS[k]["name"] == text:
            return k
    fail("no CDU definition " + text)


def named(ru_name, text, nth=0):
    """The nth definition of the name whose name text is the text."""
    found = [k for k in definitions(ru_name) if KEYS[k]["name"] == text]
    if len(found) <= nth:
        fail("no definition %s %s" % (ru_name, text))
    return found[nth]


# --- units of a module, added kind by kind ---------------------------------------------------------

class Units:
    """The RUs a builder adds, collected first and then added by kind (transceivers, sub units,
    passive units, cables), each kind in the order collected."""

    def __init__(self):
        self.items = []

    def add(self, name, inst, defs=None, state=1, cond=None):
        if not any(i[0] == name and i[1] == str(inst) and i[4] == (cond or "") for i in self.items):
            self.items.append((name, str(inst), defs, state, cond or ""))
        return str(inst)

    def emit(self, builder):
        for kind in range(4):
            for name, inst, defs, state, cond in self.items:
                if KINDS[name] == kind:
                    builder.ru(name, inst, defs, state, cond or None)


def side_feeders(side, duplex):
    """Feeder and cabinet cable names of antenna side "A" or "B" (duplex: one feeder for TX and RX)."""
    if duplex:
        return {"tx": ("FEED_TX%s_RX%s" % (side, side), "CAB_TX%s_RX%s" % (side, side)),
                "rx": ("FEED_TX%s_RX%s" % (side, side), "CAB_TX%s_RX%s" % (side, side))}
    return {"tx": ("FEED_TX" + side, "CAB_TX" + side), "rx": ("FEED_RX" + side, "CAB_RX" + side)}


# --- A: two TRUs per CDU, each on an antenna side of its own ----------------------------------------

def build_a(m):
    n = m.name
    duplex = n.has("d")
    salt = salt_of(n)
    u = Units()
    cdus = n.trx // 2
    alna = not duplex and n.antennas == 2 * cdus  # the 18 and 19 CDUs of two antennas carry ALNAs
    for t in range(n.trx):
        u.add("TRU", t, key("TRU", 2))
    for k in range(cdus):
        u.add("CDU", k, cdu_def(n))
    paths = {}  # (cdu, side, "tx"/"rx") -> (feeder, cable, antenna, alna)
    for k in range(cdus):
        for si, side in enumerate("AB"):
            names = side_feeders(side, duplex)
            for direction in ("tx", "rx"):
                feeder, cable = names[direction]
                if duplex or alna:
                    antenna = 2 * k + si
                else:
                    antenna = 4 * k + si + (2 if direction == "rx" else 0)
                paths[(k, side, direction)] = (feeder, cable, antenna, "ALNA_" + side if alna else None)
    for (k, side, direction), (feeder, cable, antenna, tma) in paths.items():
        u.add("ANTENNA", antenna, pick("ANTENNA", salt))
        u.add(feeder, k, pick(feeder, salt))
        if tma:
            u.add(tma, k, pick(tma, salt + k))
    for (k, side, direction), (feeder, cable, antenna, tma) in paths.items():
        u.add(cable, k, cabinet_cable_defs(cable, n))
    for cable in ("CDU_TRU_TX", "CDU_TRU_RXA", "CDU_TRU_RXB", "CDU_TRU_PFWD", "CDU_TRU_PREF"):
        for t in range(n.trx):
            u.add(cable, t, pick(cable, salt))
    u.emit(m.builder)
    for t in range(n.trx):
        m.builder.connections(("TRU", t), [("CDU", t // 2)])
    for t in range(n.trx):
        k, x, side = t // 2, t % 2 + 1, "AB"[t % 2]
        w = m.way("TRU", t)

        def out(w, direction, side, first_cable, port_in, port_out):
            feeder, cable, antenna, tma = paths[(k, side, direction)]
            w.through(first_cable, t)
            w.through("CDU", k)
            w.through(cable, k)
            w.through(feeder, k)
            if tma:
                w.through(tma, k)
            w.through("ANTENNA", antenna)
            w.ports("CDU", k, port_in, port_out)
            if duplex:
                w.ports(cable, k, "CONNECTION_FIELD")

        ant = "TX/RX_ANT_" if duplex else None
        w.start(1)
        out(w, "tx", side, "CDU_TRU_TX", "TXin%d" % x, (ant or "TX_ANT_") + side)
        w.start(2)
        out(w, "rx", "A", "CDU_TRU_RXA", (ant or "RX_ANT_") + "A", "RXAout%d" % x)
        w.start(3)
        out(w, "rx", "B", "CDU_TRU_RXB", (ant or "RX_ANT_") + "B", "RXBout%d" % x)
        for number, cable, p in ((4, "CDU_TRU_PFWD", "Pfwd%d"), (5, "CDU_TRU_PREF", "Prefl%d")):
            w.start(number)
            w.through(cable, t)
            w.through("CDU", k)
            w.ports("CDU", k, p % x)


# --- C, PC: two TRUs combined per CDU onto its antenna, the second receive branch over the hybrid
# link from a partner CDU -----------------------------------------------------------------------------

def c_layout(n):
    """Per CDU: its TX antenna and RX antenna (None: none of its own), and the TRUs on it."""
    cdus = {"3.6": 3, "5.6": 3, "2.4": 2, "4.4": 2, "2.1": 2, "4.1": 2}[n.kind]
    duplex = n.has("d")
    per_cdu = n.antennas // cdus
    layout = []
    antenna = 0
    for k in range(cdus):
        if duplex or per_cdu == 1 and n.antennas == cdus:
            tx = rx = antenna
            antenna += 1
        elif antenna + 1 < n.antennas:
            tx, rx = antenna, antenna + 1
            antenna += 2
        else:
            tx, rx = antenna, None
            antenna += 1
        layout.append((tx, rx))
    trus = [(t, t // 2) for t in range(n.trx)]
    return layout, trus


def build_c(m):
    n = m.name
    duplex = n.has("d")
    salt = salt_of(n)
    alna = not duplex and n.antennas == len(c_layout(n)[0])
    layout, trus = c_layout(n)
    cdus = len(layout)
    u = Units()
    for t, k in trus:
        u.add("TRU", t, key("TRU", 2))
    for k in range(cdus):
        u.add("CDU", k, cdu_def(n))
    feeds = {}
    for k, (tx, rx) in enumerate(layout):
        if duplex or alna:
            feeds[(k, "tx")] = feeds[(k, "rx")] = ("FEED_TXA_RXA" if duplex else None, k)
        if not duplex:
            feeds[(k, "tx")] = ("FEED_TXA", k)
            if rx is not None or alna:
                feeds[(k, "rx")] = ("FEED_RXA", k)
    for k, (tx, rx) in enumerate(layout):
        u.add("ANTENNA", tx, pick("ANTENNA", salt))
        if rx is not None:
            u.add("ANTENNA", rx, pick("ANTENNA", salt))
        for direction in ("tx", "rx"):
            if (k, direction) in feeds:
                u.add(feeds[(k, direction)][0], k, pick(feeds[(k, direction)][0], salt))
        if alna:
            u.add("ALNA_A", k, pick("ALNA_A", salt + k))
    cables = {}
    for k in range(cdus):
        if duplex:
            cables[(k, "tx")] = cables[(k, "rx")] = "CAB_TXA_RXA"
        else:
            cables[(k, "tx")] = "CAB_TXA"
            if (k, "rx") in feeds:
                cables[(k, "rx")] = "CAB_RXA"
    for (k, direction), cable in cables.items():
        u.add(cable, k, cabinet_cable_defs(cable, n))
    # Receive branch B: from the partner CDU's antenna over the partner's HLout to this CDU's HLin.
    used = sorted({k for _, k in trus})
    links = []
    for k in used:
        partner = (k + 1) % cdus
        if (partner, "rx") in feeds:
            links.append((partner, k))
    if n.kind == "2.1" or n.kind == "4.1":
        links = [(1, 0), (0, 1)]  # the expansion's second CDU gets its TRUs later
    for h, _ in enumerate(links):
        u.add("HLOUT_HLIN", h, lookup_cable("HLOUT_HLIN", n))
    if duplex and n.band == "9":
        for k in range(min(cdus, 2)):
            u.add("DPX_RXIN", k, lookup_cable("DPX_RXIN", n))
    for t, k in trus:
        for cable in ("CDU_TRU_TX", "CDU_TRU_RXA", "CDU_TRU_RXB"):
            u.add(cable, t, pick(cable, salt))
    for k in range(cdus):
        for cable in ("CDU_TRU_PFWD", "CDU_TRU_PREF"):
            u.add(cable, k, pick(cable, salt))
    hl_cond = "pos=1&cab=Bemi,Bira,Feso"
    hl_defs = [(c, d) for c, d in cabinet_cable_defs("CAB_HLIN", n) if c != "cab=Bolu"]
    u.add("CAB_HLIN", 0, hl_defs, cond=hl_cond)
    u.add("CAB_HLOUT", 0, [(c, d) for c, d in cabinet_cable_defs("CAB_HLOUT", n) if c != "cab=Bolu"],
          cond=hl_cond)
    u.emit(m.builder)
    for t, k in trus:
        partners = [src for src, dst in links if dst == k]
        m.builder.connections(("TRU", t), [("CDU", k)] + [("CDU", p) for p in partners])
    ant_port = {"tx": "TX/RX_ANT1" if duplex else "TX_ANT1", "rx": "TX/RX_ANT1" if duplex else "RX_ANT1"}
    if alna:
        ant_port["rx"] = "RX_ANT1"
    for t, k in trus:
        x = t % 2 + 1
        w = m.way("TRU", t)

        def to_antenna(w, cdu, direction):
            tx, rx = layout[cdu]
            cable = cables[(cdu, direction)]
            w.through(cable, cdu)
            w.through(feeds[(cdu, direction)][0], cdu)
            if alna:
                w.through("ALNA_A", cdu)
            w.through("ANTENNA", tx if direction == "tx" or rx is None else rx)

        w.start(1)
        w.through("CDU_TRU_TX", t)
        w.through("CDU", k)
        to_antenna(w, k, "tx")
        w.ports("CDU", k, "TXin%d" % x, ant_port["tx"])
        if duplex:
            w.ports(cables[(k, "tx")], k, "CONNECTION_FIELD")
        w.start(2)
        w.through("CDU_TRU_RXA", t)
        if duplex and n.band == "9" and k < 2:
            w.through("DPX_RXIN", k)
        w.through("CDU", k)
        if (k, "rx") in feeds:
            to_antenna(w, k, "rx")
            w.ports("CDU", k, ant_port["rx"], "RXout%d" % x)
            if duplex:
                w.ports(cables[(k, "rx")], k, "CONNECTION_FIELD")
        else:
            w.ports("CDU", k, "RXout%d" % x)
        w.start(3)
        src = next(((h, s) for h, (s, d) in enumerate(links) if d == k), None)
        if src is not None:
            h, p = src
            w.through("CDU_TRU_RXB", t)
            w.through("CDU", k)
            w.through("HLOUT_HLIN", h)
            w.through("CDU", p)
            to_antenna(w, p, "rx")
            w.ports("CDU", k, "HLin", "RXout%d" % (x + 2))
            w.ports("CDU", p, ant_port["rx"], "HLout")
            if duplex:
                w.ports(cables[(p, "rx")], p, "CONNECTION_FIELD")
        for number, cable, p in ((4, "CDU_TRU_PFWD", "Pfwd1"), (5, "CDU_TRU_PREF", "Prefl1")):
            w.start(number)
            w.through(cable, k)
            w.through("CDU", k)
            w.ports("CDU", k, p)


def build_pc(m):
    """Production block of C: two TRUs on one C CDU, its antenna, and a second receive antenna on the
    CDU's hybrid link input; the HLOUT_HLIN cable goes to the CDU of the other cabinet."""
    n = m.name
    duplex = n.has("d")
    salt = salt_of(n)
    alna = not duplex and n.kind == "2.4"
    u = Units()
    for t in range(2):
        u.add("TRU", t, key("TRU", 2))
    u.add("CDU", 0, cdu_def(n))
    tx_feed, tx_cab = ("FEED_TXA_RXA", "CAB_TXA_RXA") if duplex else ("FEED_TXA", "CAB_TXA")
    rx_feed, rx_cab = ("FEED_TXA_RXA", "CAB_TXA_RXA") if duplex else ("FEED_RXA", "CAB_RXA")
    u.add("ANTENNA", 0, pick("ANTENNA", salt))
    u.add("ANTENNA", 1, pick("ANTENNA", salt))
    for f in (tx_feed, rx_feed, "FEED_RXB"):
        u.add(f, 0, pick(f, salt))
    if alna:
        u.add("ALNA_A", 0, pick("ALNA_A", salt))
        u.add("ALNA_B", 0, pick("ALNA_B", salt))
    for c in (tx_cab, rx_cab, "CAB_RXB"):
        u.add(c, 0, cabinet_cable_defs(c, n))
    hl = "1" if n.suffix in ("1", "3") else "0"
    u.add("HLOUT_HLIN", hl, lookup_cable("HLOUT_HLIN", n))
    if duplex and n.band == "9":
        u.add("DPX_RXIN", hl, lookup_cable("DPX_RXIN", n))
    for t in range(2):
        for cable in ("CDU_TRU_TX", "CDU_TRU_RXA", "CDU_TRU_RXB"):
            u.add(cable, t, pick(cable, salt))
    for cable in ("CDU_TRU_PFWD", "CDU_TRU_PREF"):
        u.add(cable, 0, pick(cable, salt))
    u.emit(m.builder)
    for t in range(2):
        m.builder.connections(("TRU", t), [("CDU", 0)])
    for t in range(2):
        x = t + 1
        w = m.way("TRU", t)
        w.start(1)
        for unit in ("CDU_TRU_TX", t), ("CDU", 0), (tx_cab, 0), (tx_feed, 0):
            w.through(*unit)
        if alna:
            w.through("ALNA_A", 0)
        w.through("ANTENNA", 0)
        w.ports("CDU", 0, "TXin%d" % x, "TX/RX_ANT1" if duplex else "TX_ANT1")
        if duplex:
            w.ports(tx_cab, 0, "CONNECTION_FIELD")
        w.start(2)
        w.through("CDU_TRU_RXA", t)
        if duplex and n.band == "9":
            w.through("DPX_RXIN", hl)
        for unit in ("CDU", 0), (rx_cab, 0), (rx_feed, 0):
            w.through(*unit)
        if alna:
            w.through("ALNA_A", 0)
        w.through("ANTENNA", 0)
        w.ports("CDU", 0, "TX/RX_ANT1" if duplex else "RX_ANT1", "RXout%d" % x)
        if duplex:
            w.ports(rx_cab, 0, "CONNECTION_FIELD")
        w.start(3)
        for unit in ("CDU_TRU_RXB", t), ("CDU", 0), ("CAB_RXB", 0), ("FEED_RXB", 0):
            w.through(*unit)
        if alna:
            w.through("ALNA_B", 0)
        w.through("ANTENNA", 1)
        w.ports("CDU", 0, "HLin", "RXout%d" % (x + 2))
        for number, cable, p in ((4, "CDU_TRU_PFWD", "Pfwd1"), (5, "CDU_TRU_PREF", "Prefl1")):
            w.start(number)
            w.through(cable, 0)
            w.through("CDU", 0)
            w.ports("CDU", 0, p)


# --- Cp, PCp: two TRUs combined per C+ CDU, its own antenna and a second receive antenna on RXin_B;
# the CDUs joined by the CDU bus (HLOUT_HLIN) and the cabinets by CAB_CAB_HLIO -----------------------

def build_cp(m):
    n = m.name
    duplex = n.has("d")
    salt = salt_of(n)
    r_gsm = n.band == "9"  # sector mode 2 is the R-GSM sector: its CDU and letter differ
    production = n.family == "PCp"
    if production:
        cdus, trus = 1, 2
    else:
        cdus = {"2.2": 1, "2.4": 2, "3.6": 3, "2.1": 1 if n.band in ("18", "19") and duplex else 2}[n.kind]
        trus = max(n.trx, 2)  # the expansion block (2.1) holds a second TRU for the expansion, in state 3
    u = Units()
    for t in range(trus):
        u.add("TRU", t, key("TRU", 2), state=3 if t >= n.trx else 1)
    for k in range(cdus):
        if r_gsm:
            u.add("CDU", k, [("mode=2", cdu_def(n, mode2=True)), ("mode!=2", cdu_def(n))])
        else:
            u.add("CDU", k, cdu_def(n))
    # CDU k drives antenna k (TX and receive branch A); one more antenna on the first CDU's RXin_B
    # where the configuration has more antennas than CDUs.
    extra_rx = n.antennas > cdus
    tx_feed, tx_cab = ("FEED_TXA_RXA", "CAB_TXA_RXA") if duplex else ("FEED_TXA", "CAB_TXA")
    rx_feed, rx_cab = ("FEED_TXA_RXA", "CAB_TXA_RXA") if duplex else ("FEED_RXA", "CAB_RXA")
    for k in range(cdus):
        u.add("ANTENNA", k, pick("ANTENNA", salt))
        u.add(tx_feed, k, pick(tx_feed, salt))
        u.add(rx_feed, k, pick(rx_feed, salt))
        if not duplex:
            u.add("ALNA_A", k, pick("ALNA_A", salt + k))
    if extra_rx:
        u.add("ANTENNA", cdus, pick("ANTENNA", salt))
        u.add("FEED_RXB", 0, pick("FEED_RXB", salt))
        if not duplex:
            u.add("ALNA_B", 0, pick("ALNA_B", salt))
    length_test = n.family == "Cp"
    for k in range(cdus):
        u.add(tx_cab, k, cabinet_cable_defs(tx_cab, n, length_test))
        u.add(rx_cab, k, cabinet_cable_defs(rx_cab, n, length_test))
    if extra_rx:
        u.add("CAB_RXB", 0, cabinet_cable_defs("CAB_RXB", n, length_test))
    owner = [min(t // 2, cdus - 1) for t in range(trus)]
    # The CDU bus: an HLOUT_HLIN cable into each CDU that a TRU's branch B reaches.
    bus = sorted({(k + 1) % cdus for k in owner if cdus > 1 and not (extra_rx and k == 0)})
    for k in bus:
        u.add("HLOUT_HLIN", k, lookup_cable("HLOUT_HLIN", n))
    # The power measurement cables: one a TRU, in the configurations of three CDUs one a CDU.
    meas = [owner[t] if cdus == 3 else t for t in range(trus)]
    for t in range(trus):
        for cable in ("CDU_TRU_TX", "CDU_TRU_RXA", "CDU_TRU_RXB"):
            u.add(cable, t, pick(cable, salt), state=3 if t >= n.trx else 1)
    for t in range(trus):
        for cable in ("CDU_TRU_PFWD", "CDU_TRU_PREF"):
            u.add(cable, meas[t], pick(cable, salt), state=3 if t >= n.trx else 1)
    u.emit(m.builder)
    for t in range(trus):
        m.builder.connections(("TRU", t), [("CDU", owner[t])])
    for t in range(trus):
        k, x = owner[t], t % 2 + 1
        w = m.way("TRU", t)
        tx_port = "TX/RX_ANT1" if duplex else "TX_ANT1"
        rx_port = "TX/RX_ANT1" if duplex else "RX_ANT1"
        w.start(1)
        for unit in ("CDU_TRU_TX", t), ("CDU", k), (tx_cab, k), (tx_feed, k):
            w.through(*unit)
        if not duplex:
            w.through("ALNA_A", k)
        w.through("ANTENNA", k)
        w.ports("CDU", k, "TXin%d" % x, tx_port)
        if duplex:
            w.ports(tx_cab, k, "CONNECTION_FIELD")
        w.start(2)
        for unit in ("CDU_TRU_RXA", t), ("CDU", k), (rx_cab, k), (rx_feed, k):
            w.through(*unit)
        if not duplex:
            w.through("ALNA_A", k)
        w.through("ANTENNA", k)
        w.ports("CDU", k, rx_port, "RXout%d" % x)
        if duplex:
            w.ports(rx_cab, k, "CONNECTION_FIELD")
        # Receive branch B: the extra antenna on the first CDU, else the next CDU's antenna over the bus.
        w.start(3)
        w.through("CDU_TRU_RXB", t)
        w.through("CDU", k)
        if extra_rx and k == 0:
            for unit in ("CAB_RXB", 0), ("FEED_RXB", 0):
                w.through(*unit)
            if not duplex:
                w.through("ALNA_B", 0)
            w.through("ANTENNA", cdus)
            w.ports("CDU", 0, "RXin_B", "RXout%d" % (x + 2))
        elif cdus > 1:
            p = (k + 1) % cdus
            for unit in ("HLOUT_HLIN", p), ("CDU", p), (rx_cab, p), (rx_feed, p):
                w.through(*unit)
            if not duplex:
                w.through("ALNA_A", p)
            w.through("ANTENNA", p)
            w.ports("CDU", k, "HLin", "RXout%d" % (x + 2))
            w.ports("CDU", p, rx_port, "HLoutA")
            if duplex:
                w.ports(rx_cab, p, "CONNECTION_FIELD")
        else:
            w.ports("CDU", k, "RXout%d" % (x + 2))
        for number, cable, p in ((4, "CDU_TRU_PFWD", "Pfwd%d"), (5, "CDU_TRU_PREF", "Prefl%d")):
            w.start(number)
            w.through(cable, meas[t])
            w.through("CDU", k)
            w.ports("CDU", k, p % x)


# --- D, PD: TRUs in pairs on combining units (CU), a filter unit (FU) to the antenna and a
# distribution unit (DU) for the receive branches; twelve-TRU configurations are two such groups ----

def build_d(m):
    n = m.name
    duplex = n.has("d")
    salt = salt_of(n)
    production = n.family == "PD"
    groups = 2 if n.trx == 12 and not production else 1
    trus = 6 * groups
    alna = not duplex and n.antennas == 2 and not production or (production and not duplex)
    u = Units()
    for t in range(trus):
        u.add("TRU", t, key("TRU", 2))
    band = n.band
    cu = {"9": 1, "18": 2, "19": 3}[band]
    du = {"9": 1, "18": 2, "19": 3}[band]
    fu = {("9", True): 1, ("18", False): 2, ("18", True): 3, ("19", False): 4, ("19", True): 5, ("9", False): 1}[
        (band, duplex)]
    for c in range(3 * groups):
        u.add("CU", c, key("CU", cu))
    for g in range(groups):
        u.add("FU", g, key("FU", fu))
        u.add("DU", g, key("DU", du))
    # Antennas: duplex, one TX/RX antenna per group (the FU's duplexer gives the DU receive branch A)
    # and, for one group, a receive antenna B on the DU; not duplex, a TX antenna on the FU and
    # receive antennas A and B on the DU (with an ALNA where TX and receive A share the antenna).
    ant = {}
    if duplex:
        for g in range(groups):
            ant[(g, "tx")] = ant[(g, "rxa")] = (g, "FEED_TXA_RXA", "CAB_TXA_RXA", None)
        if groups == 1 and not production:
            ant[(0, "rxb")] = (1, "FEED_RXB", "CAB_RXB", None)
    elif alna:
        for g in range(groups):
            ant[(g, "tx")] = (g, "FEED_TXA", "CAB_TXA", "ALNA_A")
            ant[(g, "rxa")] = (g, "FEED_RXA", "CAB_RXA", "ALNA_A")
        if groups == 1 and not production:
            ant[(0, "rxb")] = (1, "FEED_RXB", "CAB_RXB", "ALNA_B")
    else:
        ant[(0, "tx")] = (0, "FEED_TXA", "CAB_TXA", None)
        ant[(0, "rxa")] = (1, "FEED_RXA", "CAB_RXA", None)
        ant[(0, "rxb")] = (2, "FEED_RXB", "CAB_RXB", None)
    for (g, path), (a, feeder, cable, tma) in ant.items():
        u.add("ANTENNA", a, pick("ANTENNA", salt))
        u.add(feeder, g, pick(feeder, salt))
        if tma:
            u.add(tma, g, pick(tma, salt))
    length_test = n.family == "D"
    for (g, path), (a, feeder, cable, tma) in ant.items():
        u.add(cable, g, cabinet_cable_defs(cable, n, length_test))
    for t in range(trus):
        u.add("CU_TX_TX", t, lookup_cable("CU_TX_TX", n))
    for t in range(trus):
        u.add("FU_CU_PFWD", t, lookup_cable("FU_CU_PFWD", n))
        u.add("FU_CU_PREFL", t, lookup_cable("FU_CU_PREFL", n))
    for t in range(trus):
        u.add("CDU_TRU_RXA", t, pick("CDU_TRU_RXA", salt))
        u.add("CDU_TRU_RXB", t, pick("CDU_TRU_RXB", salt))
    if duplex:
        for g in range(2 if production else groups):
            u.add("DPX_RXIN", g, lookup_cable("DPX_RXIN", n))
    links = 2
    for h in range(links):
        u.add("HLOUT_HLIN", h, lookup_cable("HLOUT_HLIN", n))
    if groups == 2 or production:
        u.add("CAB_CAB_HLIO", 0, cabinet_cable_defs("CAB_CAB_HLIO", n, length_test))
    u.emit(m.builder)
    for t in range(trus):
        c, g = t // 2, t // 6
        m.builder.connections(("TRU", t), [("CU", c), ("DU", g), ("FU", g)])
    for t in range(trus):
        c, g, x = t // 2, t // 6, t % 2 + 1
        w = m.way("TRU", t)
        a, feeder, cable, tma = ant[(g, "tx")]
        w.start(1)
        for unit in ("CU_TX_TX", t), ("CU", c), ("FU", g), (cable, g), (feeder, g):
            w.through(*unit)
        if tma:
            w.through(tma, g)
        w.through("ANTENNA", a)
        w.ports("CU", c, "TXin%d" % x, "TX1_TX2")
        w.ports("FU", g, "TXin", "TX/RX_ANT" if duplex else "TX_ANT")
        if duplex:
            w.ports(cable, g, "CONNECTION_FIELD")
        w.start(2)
        cable = ant[(g, "rxa")][2]
        w.through("CDU_TRU_RXA", t)
        w.through("DU", g)
        if duplex:
            w.through("DPX_RXIN", g)
            w.through("FU", g)
        w.to_antenna(ant[(g, "rxa")], g)
        if duplex:
            w.ports("DU", g, "DPX_RXA", "RXAout%d" % (t % 6 + 1))
            w.ports("FU", g, "TX/RX_ANT", "DPXrx")
            w.ports(cable, g, "CONNECTION_FIELD")
        else:
            w.ports("DU", g, "RX_ANT_A", "RXAout%d" % (t % 6 + 1))
        w.start(3)
        w.through("CDU_TRU_RXB", t)
        w.through("DU", g)
        if (g, "rxb") in ant:
            cable = ant[(g, "rxb")][2]
            w.to_antenna(ant[(g, "rxb")], g)
            w.ports("DU", g, "RX_ANT_B", "RXBout%d" % (t % 6 + 1))
            w.ports(cable, g, "CONNECTION_FIELD")
        elif groups == 2:
            o = 1 - g
            cable = ant[(o, "rxa")][2]
            w.through("HLOUT_HLIN", g)
            w.through("DU", o)
            if duplex:
                w.through("DPX_RXIN", o)
                w.through("FU", o)
            w.to_antenna(ant[(o, "rxa")], o)
            w.ports("DU", g, "HLin_B", "RXBout%d" % (t % 6 + 1))
            if duplex:
                w.ports("DU", o, "DPX_RXB", "HLoutB2")
                w.ports("FU", o, "TX/RX_ANT", "DPXrx")
                w.ports(cable, o, "CONNECTION_FIELD")
            else:
                w.ports("DU", o, "RX_ANT_A", "HLoutB2")
        else:
            # The production block's branch B comes from the other cabinet over the hybrid link.
            w.through("HLOUT_HLIN", 0)
            w.through("CAB_CAB_HLIO", 0)
            w.ports("DU", g, "HLin_B", "RXBout%d" % (t % 6 + 1))
        for number, cable, p_cu, p_fu in ((4, "FU_CU_PFWD", "Pfin", "Pfwd1"), (5, "FU_CU_PREFL", "Prin", "Prefl1")):
            w.start(number)
            w.through("CU", c)
            w.through(cable, t)
            w.through("FU", g)
            w.ports("CU", c, p_cu)
            w.ports("FU", g, p_fu)


# --- M: two TRUs, each with its TX and RX units, on the micro cabinet's CDU --------------------------

M_CABINETS = ["Goba", "Gupa", "Hiva"]


def build_m(m):
    n = m.name
    duplex = n.has("d")
    salt = salt_of(n)
    m.builder.letter(LETTER["F"], "cab=Goba")
    m.builder.letter(LETTER["J"], "cab=Gupa")
    u = Units()
    tru_defs = [("cab=Goba", key("TRU", 1)), ("cab=Gupa", key("TRU", 2)), ("cab=Hiva", key("TRU", 1))]
    for t in range(2):
        u.add("TRU", t, tru_defs)
    for t in range(2):
        u.add("TXU", t, key("TXU", 1))
    for t in range(2):
        u.add("RXU", t, key("RXU", 1))
    u.add("CDU", 0, cdu_def(n))
    # The antennas: two, four (no duplexer: TX and RX apart), one over a multicasting box, or active
    # antennas (500 W, 1250 W, a CEU) for the variants.
    active = None
    if n.suffix in ("1", "2") and n.kind == "2.2":
        active = "CEU" if n.band == "9" else ("AAU 500W" if n.suffix == "1" else "AAU 1250W")
    ant_def = named("ANTENNA", active) if active else pick("ANTENNA", salt)
    paths = {}  # side: (tx feeder, tx antenna, rx feeder, rx antenna)
    if n.kind == "1.2":
        paths["A"] = ("FEED_TXA_RXA", 0, "FEED_TXA_RXA", 0)
        u.add("CN", 0, pick("CN", salt))
    elif active == "CEU":
        paths["A"] = ("FEED_TXA_RXA", 0, "FEED_TXA_RXA", 0)
        paths["B"] = (None, None, "FEED_RXB", 0)
    elif duplex:
        paths["A"] = ("FEED_TXA_RXA", 0, "FEED_TXA_RXA", 0)
        paths["B"] = ("FEED_TXB_RXB", 1, "FEED_TXB_RXB", 1)
    else:
        paths["A"] = ("FEED_TXA", 0, "FEED_RXA", 2)
        paths["B"] = ("FEED_TXB", 1, "FEED_RXB", 3)
    for side, (txf, txa, rxf, rxa) in paths.items():
        for feeder, antenna in ((txf, txa), (rxf, rxa)):
            if feeder:
                u.add("ANTENNA", antenna, ant_def)
                u.add(feeder, 0, pick(feeder, salt))
    u.emit(m.builder)
    for t in range(2):
        m.builder.connections(("TRU", t), [("CDU", 0), ("RXU", t), ("TXU", t)])
    for t in range(2):
        side = "AB"[t] if "B" in paths and paths["B"][0] else "A"
        w = m.way("TRU", t)
        txf, txa, _, _ = paths[side]
        w.start(1)
        w.through("TXU", t)
        w.through("CDU", 0)
        if n.kind == "1.2":
            w.through("CN", 0)
        w.through(txf, 0)
        w.through("ANTENNA", txa)
        w.ports("CDU", 0, "TXin%d" % (t + 1), ("TX/RX_ANT_" if duplex else "TX_ANT_") + side)
        for number, s in ((2, "A"), (3, "B")):
            w.start(number)
            if s not in paths:
                continue
            _, _, rxf, rxa = paths[s]
            w.through("RXU", t)
            w.through("CDU", 0)
            if n.kind == "1.2":
                w.through("CN", 0)
            w.through(rxf, 0)
            w.through("ANTENNA", rxa)
            w.ports("CDU", 0, ("TX/RX_ANT_" if duplex else "RX_ANT_") + s, "RX%sout%d" % (s, t + 1))


# --- MB: one TRU with its RX diversity unit and two antennas -----------------------------------------

def build_mb(m):
    n = m.name
    salt = salt_of(n)
    u = Units()
    u.add("TRU", 0, key("TRU", 1))
    u.add("RXD", 0, key("RXD", 1))
    u.add("ANTENNA", 0, pick("ANTENNA", salt))
    u.add("ANTENNA", 1, pick("ANTENNA", salt))
    u.add("FEED_TXA_RXA", 0, pick("FEED_TXA_RXA", salt))
    u.add("FEED_RXB", 0, pick("FEED_RXB", salt))
    u.emit(m.builder)
    w = m.way("TRU", 0)
    w.start(1)
    w.through("FEED_TXA_RXA", 0)
    w.through("ANTENNA", 0)
    for number, feeder, antenna, rx in ((2, "FEED_TXA_RXA", 0, "RX1"), (3, "FEED_RXB", 1, "RX2")):
        w.start(number)
        w.through("RXD", 0)
        w.through(feeder, 0)
        w.through("ANTENNA", antenna)
        w.ports("RXD", 0, rx, "RXI%d" % (number - 1))
    w.start(4)
    w.start(5)


# --- N, T: remote radio units of two TRXs (one for T) with their RX diversity unit -----------------

def build_rru(m):
    """The RRU families. N (RU type 4) and T (RU type 5) differ in the definitions and in T's TMAs."""
    n = m.name
    salt = salt_of(n)
    family_t = n.family == "T"
    trx_def, rxd_def = (key("TRX", 17), key("RXD", 4)) if family_t else (key("TRX", 16), key("RXD", 3))
    duplex = n.has("d")
    tma = n.has("t")
    u = Units()
    rrus = max(1, (n.trx + 1) // 2)
    for t in range(n.trx):
        u.add("TRX", t, trx_def)
    for r in range(rrus):
        u.add("RXD", r, rxd_def)
    if tma:
        u.add("TMA_CM", "A0", key("TMA_CM", 1))
    # Per RRU r: its TX antenna and the receive antennas A and B (None: the branch is not built).
    routes = []
    ant = 0
    feeders = {}

    def feeder(name):
        feeders[name] = feeders.get(name, -1) + 1
        return (name, feeders[name])

    if not duplex:
        # TX antenna per RRU; the receive antennas after them, A over a bandpass filter.
        for r in range(rrus):
            routes.append({"tx": (feeder("FEED_TX" + "AB"[r % 2]), r)})
        rx_a = rrus
        for r in range(rrus):
            routes[r]["rxa"] = (("FEED_RXA", 0), rx_a, True)
        if n.antennas > rrus + 1:
            for r in range(rrus):
                routes[r]["rxb"] = (("FEED_RXB", 0), rx_a + 1, False)
        ants = n.antennas
    else:
        for r in range(rrus):
            a = (feeder("FEED_TXA_RXA"), ant)
            ant += 1
            routes.append({"tx": a, "rxa": (a[0], a[1], False)})
        while ant < n.antennas:
            r = ant % rrus
            b = (feeder("FEED_TXB_RXB" if r == 0 else "FEED_RXB"), ant)
            routes[r]["rxb"] = (b[0], b[1], False)
            if r == 0 and rrus == 1:
                routes[r]["tx_b"] = b
            ant += 1
        if n.antennas >= 2 and rrus >= 2:
            for r in range(rrus):
                if "rxb" not in routes[r]:
                    o = routes[(r + 1) % rrus]["rxa"]
                    routes[r]["rxb"] = (o[0], o[1], False, (r + 1) % rrus)
        ants = n.antennas
    for a in range(ants):
        u.add("ANTENNA", a, pick("ANTENNA", salt))
    for name, count in feeders.items():
        for i in range(count + 1):
            u.add(name, i, pick(name, salt))
    if not duplex:
        u.add("FEED_RXA", 0, pick("FEED_RXA", salt))
        if "rxb" in routes[0]:
            u.add("FEED_RXB", 0, pick("FEED_RXB", salt))
        u.add("RXBP", 0, pick("RXBP", salt))
    if tma:
        u.add("ALNA_A", 0, pick("ALNA_A", salt))
        if ants > 1:
            u.add("ALNA_B", 0, pick("ALNA_B", salt))
    if not duplex:
        u.add("RRU_RXBP_RXA", 0, key("RRU_RXBP_RXA", 1))
    u.emit(m.builder)
    for t in range(n.trx):
        m.builder.connections(("TRX", t), [("RXD", t // 2)])
    m.builder.list8()
    second = n.suffix == "2"
    for t in range(n.trx):
        r = t // 2
        w = m.way("TRX", t)
        tx = routes[r].get("tx_b") if t % 2 and "tx_b" in routes[r] else routes[r]["tx"]
        w.start(1)
        (fname, finst), a = tx
        w.through(fname, finst)
        if tma and a == 0:
            w.through("ALNA_A", 0)
        w.through("ANTENNA", a)
        for number, branch in ((2, "rxa"), (3, "rxb")):
            w.start(number)
            if branch not in routes[r]:
                continue
            route = routes[r][branch]
            (fname, finst), a, filtered = route[0], route[1], route[2]
            w.through("RXD", r)
            if len(route) > 3:
                w.through("RXD", route[3])
            if filtered:
                w.through("RRU_RXBP_RXA", 0)
                w.through("RXBP", 0)
            w.through(fname, finst)
            if tma and a < 2 and (a == 0 or ants > 1):
                w.through("ALNA_" + "AB"[a], 0)
            w.through("ANTENNA", a)
            rx_in = ("RX3" if filtered else "RX1") if branch == "rxa" else ("RX4" if filtered else "RX2")
            if second:
                rx_in = {"RX3": "RX4", "RX1": "RX2", "RX2": "RX1", "RX4": "RX3"}[rx_in]
            out = "RXI%d" % (2 * (t % 2) + (2 if second else 1) + (0 if branch == "rxa" else 4))
            if len(route) > 3:
                w.ports("RXD", r, rx_in, out)
                w.ports("RXD", route[3], "RX1", "RXI%d" % (5 + t % 2))
            else:
                w.ports("RXD", r, rx_in, out)


def build_md(m):
    """MD: two TRXs, each on a duplex antenna of its own."""
    n = m.name
    salt = salt_of(n)
    u = Units()
    for t in range(2):
        u.add("TRX", t, key("TRX", 12))
    for a in range(2):
        u.add("ANTENNA", a, pick("ANTENNA", salt))
    u.add("FEED_TXA_RXA", 0, pick("FEED_TXA_RXA", salt))
    u.add("FEED_TXB_RXB", 0, pick("FEED_TXB_RXB", salt))
    u.emit(m.builder)
    for t in range(2):
        w = m.way("TRX", t)
        for number, (feeder, antenna) in ((1, (("FEED_TXA_RXA", "FEED_TXB_RXB")[t], t)), (2, ("FEED_TXA_RXA", 0)),
                                          (3, ("FEED_TXB_RXB", 1))):
            w.start(number)
            w.through(feeder, 0)
            w.through("ANTENNA", antenna)
        w.start(4)
        w.start(5)


# --- PV: verification blocks: one TRU, or one dTRU (two TRXs) with its RX diversity unit -----------

def build_pv(m):
    n = m.name
    salt = salt_of(n)
    u = Units()
    if n.kind == "0.1":
        m.builder.letter(LETTER["J"] if n.band != "4" else LETTER["Z"])
        u.add("TRU", 0, key("TRU", 2))
        u.emit(m.builder)
        w = m.way("TRU", 0)
        for number in range(1, 6):
            w.start(number)
        return
    m.builder.letter(LETTER["Z"])
    hcomb = n.suffix == "2" or "h" in n.flags
    four = n.flags.endswith("4")
    for t in range(2):
        u.add("TRX", t, key("TRX", 15))
    if hcomb:
        u.add("HCOMB", 0, key("HCOMB", 3))
    u.add("RXD", 0, key("RXD", 6))
    antennas = n.antennas
    for a in range(antennas):
        u.add("ANTENNA", a, pick("ANTENNA", salt))
    feeders = ["FEED_TXA_RXA", "FEED_TXB_RXB", "FEED_RXA", "FEED_RXB"][:antennas]
    for f in feeders:
        u.add(f, 0, pick(f, salt))
    u.emit(m.builder)
    m.builder.list8()
    for t in range(2):
        w = m.way("TRX", t)
        w.start(1)
        if hcomb:
            w.through("HCOMB", 0)
        if antennas:
            a = 0 if hcomb else t
            w.through(feeders[a], 0)
            w.through("ANTENNA", a)
        if hcomb:
            w.ports("HCOMB", 0, "HCin%d" % (t + 1), "TX1_TX2")
        for number in (2, 3):
            w.start(number)
            w.through("RXD", 0)
            a = number - 2 + (2 if four and t == 1 else 0)
            if a < antennas:
                w.through(feeders[a], 0)
                w.through("ANTENNA", a)
            w.ports("RXD", 0, "RX%d" % (number - 1), "RXI%d" % (2 * t + number - 1))
        w.start(4)
        w.start(5)


# --- X, XY: blocks that only hold places: their units in state 3, for a later block to take over ---

def build_gap(m):
    n = m.name
    u = Units()
    if n.family == "XY":
        for t in range(4):
            u.add("TRX", t, None, state=3)
        for h in range(2):
            u.add("HCOMB", h, key("HCOMB", 1), state=3)
        for k in range(2):
            u.add("CDU", k, key("CDU", 1), state=3)
        u.add("RXD", 0, key("RXD", 1), state=3)
    else:
        size = int(n.suffix)
        for t in range(size):
            u.add("TRU", t, None, state=3)
        for k in range(size // 2):
            u.add("CDU", k, key("CDU", 1), state=3)
    u.emit(m.builder)


# --- F, G, J, K: dTRUs (two TRXs each) on CDUs at the cabinet positions the suffix names ------------

BUXE = "cab=Buxe,Buxe/1,Buxe/2"

# Minimum CDUs of a kind (flags without "t", antennas.TRXs): the CDUs the module builds.
DTRU_CDUS = {
    ("d", "2.1"): 2, ("dh", "1.2"): 1, ("d", "2.2"): 1, ("dh", "2.2"): 1, ("dh", "2.3"): 2, ("d", "3.3"): 2,
    ("dhH", "1.4"): 1, ("dh", "2.4"): 1, ("dhH", "2.4"): 1, ("dhHa", "2.4"): 1, ("dha", "3.4"): 1,
    ("d", "4.4"): 2, ("dh4", "4.4"): 2, ("dha4", "4.4"): 1, ("dh", "3.6"): 2, ("dh4", "5.6"): 3, ("d", "6.6"): 3,
    ("dhH", "2.8"): 2, ("dh", "4.8"): 2, ("dh4", "4.8"): 2, ("dhH", "3.12"): 3, ("dh", "6.12"): 3,
    ("dh4", "6.12"): 3, ("d", "12.12"): 6,
    # F
    ("d", "2.4"): 1, ("d", "2.6"): 2, ("d", "2.8"): 2, ("d", "2.12"): 3, ("da", "2.4"): 1,
}
DTRU_CDU_EXCEPTIONS = {("dh", "2.3", "3"): 1, ("dh", "2.3", "43"): 1, ("dh", "2.4", "71"): 2,
                       ("dh", "2.4", "72"): 2, ("da", "2.4", "1"): 2, ("da", "2.4", "3"): 2}


def cdu_positions(n, count):
    """The CDU instances of a module: the cabinet position the suffix names, its two CDUs first (in
    cabinets of six CDUs: left A0 and A3, centre A1 and A4, right A2 and A5), then the next positions;
    suffixes 41-43 and 71-73 name the three CDUs of the Fipo, Dafo and Gavi cabinets."""
    s = n.suffix
    if n.family == "F":
        start = {"1": 0, "2": 1, "3": 2, "11": 0, "33": 2}.get(s, 0)
        order = [start, (start + 1) % 3 if start < 2 else 1, (start + 2) % 3]
        if s == "2" and n.kind == "2.8":
            order = [1, 2, 0]
        return order[:count]
    if s in ("41", "42", "43", "71", "72", "73", "711"):
        start = int(s[1]) - 1
        return [(start + i) % 3 for i in range(count)]
    second_first = False
    if s in ("1", "2", "3", "22", "33", "81", "82", "91", "92", "10", "102", "203", ""):
        start = {"1": 0, "2": 1, "3": 2, "22": 1, "33": 2, "82": 2, "92": 2}.get(s, 0)
    elif s in ("4", "5", "6"):
        start, second_first = int(s) - 4, True
    elif s in ("11", "12", "13"):
        if n.family == "G" and n.band == "19" and n.kind in ("4.4", "6.6", "8.8", "12.12") or n.plain_flags == "dhH" \
                or n.plain_flags == "dhHa":
            start = 0
        else:
            start, second_first = int(s) - 11, True
    elif s in ("64", "65", "66"):
        start, second_first = int(s) - 64, True
    else:
        fail("no CDU position for " + n.text)
    order = []
    for i in range(3):
        p = (start + i) % 3
        order += [p + 3, p] if second_first and i == 0 else [p, p + 3]
    return order[:count]


def txbp(n):
    """G19 configurations whose second TRX of each dTRU sends over a TX bandpass filter on an antenna
    of its own."""
    return n.family == "G" and n.band == "19" and n.plain_flags == "d" and n.suffix in ("10", "11", "22", "33") \
        and n.kind in ("4.4", "6.6", "8.8", "12.12")


def build_dtru(m):
    n = m.name
    f = n.family
    salt = salt_of(n)
    flags = n.plain_flags
    tma = "t" in n.flags
    h, hcu, share, four = "h" in flags, "H" in flags, "a" in flags, flags.endswith("4")
    by_txbp = txbp(n)
    if by_txbp:
        cdus = max(1, (n.trx + 2) // 4)
    else:
        cdus = DTRU_CDU_EXCEPTIONS.get((flags, n.kind, n.suffix), DTRU_CDUS.get((flags, n.kind)))
    if cdus is None:
        fail("no CDU count for " + n.text)
    positions = cdu_positions(n, cdus)
    cab = BUXE if f in ("F", "G", "K") else None
    trx_def = key("TRX", 15)
    u = Units()
    for t in range(n.trx):
        u.add("TRX", t, trx_def)
    dtrus = (n.trx + 1) // 2
    if h:
        for d in range(dtrus):
            u.add("HCOMB", d, key("HCOMB", 3))
    for k in positions:
        u.add("CDU", "A%d" % k, cdu_def(n))
    with_cx = f in ("F", "K")  # their receive branches pass the RX splitters CX A0 and A1
    if with_cx:
        u.add("CX", "A0", key("CX", 1))
        u.add("CX", "A1", key("CX", 1))
    if tma:
        u.add("TMA_CM", "A0", key("TMA_CM", 1))
    if share:
        u.add("AS", 0, key("AS", 1))
    # The TRXs on the CDU side (all, or the first of each dTRU with a TX bandpass filter) and the CDU of
    # each: as many TRXs a CDU as the CDUs share out, in order.
    cdu_trx = [t for t in range(n.trx) if not by_txbp or t % 2 == 0]
    per = -(-len(cdu_trx) // cdus)
    owner = {t: positions[min(i // per, cdus - 1)] for i, t in enumerate(cdu_trx)}
    for t in range(n.trx):
        if t not in owner:
            owner[t] = owner[t - 1]
    # Antennas: the CDUs' first and second antenna ports in turn (TX/RX_ANT1, TX/RX_ANT2), then the TX
    # bandpass antennas; a CDU left without one sends and receives over the CDU before it.
    cdu_ants = {}
    a = 0
    plain = n.antennas - (n.trx // 2 if by_txbp else 0) - (1 if share else 0)
    for side in (1, 2):
        for k in positions:
            if a < plain:
                cdu_ants[(k, side)] = a
                a += 1
    bp_ants = {}
    if by_txbp:
        for t in range(1, n.trx, 2):
            bp_ants[t] = a
            a += 1
    shared_ant = a if share else None
    if share:
        a += 1
    for x in range(a):
        u.add("ANTENNA", x, pick("ANTENNA", salt))
    feeders = {}
    for (k, side), x in cdu_ants.items():
        name = "FEED_TX%s_RX%s" % ("AB"[side - 1], "AB"[side - 1])
        feeders[(k, side)] = (name, sum(1 for q in feeders.values() if q[0] == name))
        u.add(name, feeders[(k, side)][1], pick(name, salt))
    for t, x in bp_ants.items():
        u.add("FEED_TXC", t // 2, key("FEED_TXC", 1))
    if share:
        u.add("ASU_CDU_RXB", 0, key("ASU_CDU_RXB", 1))
    if tma:
        u.add("ALNA_A", 0, pick("ALNA_A", salt))
        u.add("ALNA_B", 0, pick("ALNA_B", salt))
    if hcu:
        for i, k in enumerate(positions):
            u.add("HC", i, key("HC", 1))
    # Cabinet cables, built only in the cabinets with a connection field (Buxe and its variants).
    if cab:
        for (k, side), (name, inst) in feeders.items():
            cable = "CAB_TX%s_RX%s" % ("AB"[side - 1], "AB"[side - 1])
            u.add(cable, inst, pick(cable, salt, lookup=False), cond=cab)
        for t in bp_ants:
            u.add("CAB_TXC", t // 2, pick("CAB_TXC", salt), cond=cab)
    # The cables between TRXs and CDUs: a TX cable a TRX (a dTRU on one input in K and through a
    # hybrid combiner), receive cables a TRX in F and a dTRU elsewhere, and the power measurement
    # cables a dTRU (in F and K a CDU that TRXs send through: they measure on the TRXs' own ways, so
    # a CDU that only receives, the second of a single TRX, has none).
    tx_per_dtru = f == "K" or h
    tx_cable = "HCU_TRU_TX" if hcu else "CDU_TRU_TX"
    for t in range(n.trx):
        if not (tx_per_dtru and t % 2):
            u.add(tx_cable, t // 2 if tx_per_dtru else t, pick(tx_cable, salt))
    if hcu:
        for i, k in enumerate(positions):
            u.add("CDU_HCU_TX", i, pick("CDU_HCU_TX", salt, lookup=None))
    rx_per_trx = f == "F"
    for cable in ("CDU_TRU_RXA", "CDU_TRU_RXB"):
        for t in range(n.trx):
            if rx_per_trx or t % 2 == 0:
                u.add(cable, t if rx_per_trx else t // 2, pick(cable, salt))
    meas_per_cdu = f in ("F", "K")
    sending_cdus = len(set(owner.values()))  # the first CDUs of the positions, in order
    for cable in ("CDU_TRU_PFWD", "CDU_TRU_PREF"):
        for i in range(sending_cdus if meas_per_cdu else dtrus):
            u.add(cable, i, pick(cable, salt))
    if share:
        u.add("CDU_ASU_RXB", 0, pick("CDU_ASU_RXB", salt))
    u.emit(m.builder)
    for t in range(n.trx):
        m.builder.connections(("TRX", t), [("CDU", "A%d" % owner[t])])
    entries = []
    for k in positions:
        entries.append((k % 3, "CDU", "A%d" % k))
    if with_cx:
        entries += [(0, "CX", "A0"), (2, "CX", "A1")]
    if tma:
        entries.append((1, "TMA_CM", "A0"))
    m.builder.list8(entries)

    def antenna_path(w, k, side, direction_tx):
        """From the CDU's port to the antenna: cabinet cable, feeder, TMA, antenna; None when the CDU
        has no antenna on that side."""
        if (k, side) not in cdu_ants:
            return False
        name, inst = feeders[(k, side)]
        if cab:
            w.through("CAB_TX%s_RX%s" % ("AB"[side - 1], "AB"[side - 1]), inst, cab)
        w.through(name, inst)
        if tma and cdu_ants[(k, side)] < 2:
            w.through("ALNA_" + "AB"[cdu_ants[(k, side)]], 0)
        w.through("ANTENNA", cdu_ants[(k, side)])
        return True

    def field(w, k, side):
        if cab:
            name, inst = feeders[(k, side)]
            w.ports("CAB_TX%s_RX%s" % ("AB"[side - 1], "AB"[side - 1]), inst, "CONNECTION_FIELD", cond=cab)

    for t in range(n.trx):
        k = owner[t]
        d = t // 2
        on_cdu = [q for q in cdu_trx if owner[q] == k]
        x = on_cdu.index(t) + 1 if t in on_cdu else on_cdu.index(t - 1) + 1
        w = m.way("TRX", t)
        cdu = "A%d" % k
        # 1: transmit
        w.start(1)
        if t in bp_ants:
            if cab:
                w.through("CAB_TXC", d, cab)
            w.through("FEED_TXC", d)
            w.through("ANTENNA", bp_ants[t])
        else:
            tx_side = 1 if (k, 2) not in cdu_ants or (d if h else t) % 2 == 0 else 2
            if (k, tx_side) not in cdu_ants:
                tx_side = 1
            # A dTRU's hybrid combiner comes first, on the transceiver side of its TX cable.
            if h:
                w.through("HCOMB", d)
            w.through(tx_cable, d if tx_per_dtru else t)
            if hcu:
                w.through("HC", positions.index(k))
                w.through("CDU_HCU_TX", positions.index(k))
            w.through("CDU", cdu)
            src = k
            if (k, tx_side) not in cdu_ants:
                src = next(q for q in positions if (q, 1) in cdu_ants)
                w.through("CDU", "A%d" % src)
            antenna_path(w, src, tx_side, True)
            if h:
                w.ports("HCOMB", d, "HCin%d" % (t % 2 + 1), "TX1_TX2")
            if hcu:
                w.ports("HC", positions.index(k), "HCin%d" % (x if x <= 2 else 2), "TX1_TX2")
            w.ports("CDU", cdu, "TXin%d" % x, "TX/RX_ANT%d" % tx_side)
            if src == k:
                field(w, k, tx_side)
        # 2 and 3: the receive branches, from the CDU's two antennas (four-way: odd dTRUs from the
        # partner CDU's), else from the next CDU's antenna or the shared antenna.
        rx_cdu = k
        if four and d % 2 == 1 and len(positions) > 1:
            rx_cdu = positions[(positions.index(k) + 1) % len(positions)]
        for number, side in ((2, 1), (3, 2)):
            w.start(number)
            cable = ("CDU_TRU_RXA", "CDU_TRU_RXB")[side - 1]
            w.through(cable, t if rx_per_trx else d)
            if with_cx:
                w.through("CX", "A%d" % (side - 1))
            rx_out = "RXout%d" % (2 * (on_cdu.index(t) if t in on_cdu else on_cdu.index(t - 1)) + side)
            src, src_side = rx_cdu, side
            if (src, side) not in cdu_ants:
                src_side = 1
                src = next((q for q in positions if q != rx_cdu and (q, 1) in cdu_ants), None)
            if share and side == 2:
                w.through("CDU", "A%d" % rx_cdu)
                w.through("CDU_ASU_RXB", 0)
                w.through("AS", 0)
                w.through("ASU_CDU_RXB", 0)
                w.through("ANTENNA", shared_ant)
                if with_cx:
                    w.ports("CX", "A1", "RXin%d" % side, "RXout%d" % (x if x <= 6 else 6))
                w.ports("CDU", "A%d" % rx_cdu, "RXin_B", rx_out)
                w.ports("AS", 0, "RXin1", "RXout1")
                continue
            if src is None:
                w.through("CDU", "A%d" % rx_cdu)
                w.ports("CDU", "A%d" % rx_cdu, rx_out)
                continue
            if with_cx:
                w.ports("CX", "A%d" % (side - 1), "RXin%d" % side, "RXout%d" % (x if x <= 6 else 6))
            if src != rx_cdu:
                w.through("CDU", "A%d" % rx_cdu)
            w.through("CDU", "A%d" % src)
            antenna_path(w, src, src_side, False)
            if src != rx_cdu:
                w.ports("CDU", "A%d" % rx_cdu, "RXin", rx_out)
                w.ports("CDU", "A%d" % src, "TX/RX_ANT%d" % src_side, "HLout")
            else:
                w.ports("CDU", "A%d" % src, "TX/RX_ANT%d" % src_side, rx_out)
            field(w, src, src_side)
        # 4 and 5: the power measurement paths from the CDU.
        for number, cable, p in ((4, "CDU_TRU_PFWD", "Pfwd%d"), (5, "CDU_TRU_PREF", "Prefl%d")):
            w.start(number)
            if t in bp_ants:
                continue
            w.through("CDU", cdu)
            w.through(cable, positions.index(k) if meas_per_cdu else d)
            w.ports("CDU", cdu, p % min(x, 6))


# --- L: the TRXs of a Gilu cabinet pair combined in its hybrid combiner unit, amplified by the two
# MCPAs of the extension cabinet and sent through its CDU; received over the splitter ---------------

def build_l(m):
    n = m.name
    salt = salt_of(n)
    tma = "t" in n.flags
    u = Units()
    for t in range(n.trx):
        u.add("TRX", t, key("TRX", 11))
    u.add("CDU", "A0", cdu_def(n))
    if tma:
        u.add("TMA_CM", "A0", key("TMA_CM", 1))
    u.add("HC", "A0", key("HC", 2))
    u.add("SPLITTER", "A0", key("SPLITTER", 4))
    for i in range(2):
        u.add("MCPA", "A%d" % i, key("MCPA", 1))
    for a in range(2):
        u.add("ANTENNA", a, pick("ANTENNA", salt))
    u.add("FEED_TXA_RXA", 0, pick("FEED_TXA_RXA", salt))
    u.add("FEED_TXB_RXB", 0, pick("FEED_TXB_RXB", salt))
    if tma:
        u.add("ALNA_A", 0, pick("ALNA_A", salt))
        u.add("ALNA_B", 0, pick("ALNA_B", salt))
    for t in range(n.trx):
        u.add("HCU_TRU_TX", t, pick("HCU_TRU_TX", salt))
    for d in range(n.trx // 2):
        for cable in ("SPLITTER_TRU_RXA", "SPLITTER_TRU_RXB"):
            u.add(cable, d, pick(cable, salt))
    for i in range(2):
        for cable in ("CDU_HCU_TX", "MCPA_CDU_TX", "CDU_MCPA_TX", "CDU_SPLITTER_RXA", "CDU_SPLITTER_RXB",
                      "CDU_TRU_PFWD", "CDU_TRU_PREF"):
            u.add(cable, i, pick(cable, salt + i, lookup=None))
    u.add("CDU_CDU_PFWD", 0, pick("CDU_CDU_PFWD", salt))
    u.add("CDU_CDU_PREF", 0, pick("CDU_CDU_PREF", salt))
    u.emit(m.builder)
    for t in range(n.trx):
        m.builder.connections(("TRX", t), [("CDU", "A0")])
    m.builder.list8([(0, "CDU", "A0")] + ([(1, "TMA_CM", "A0")] if tma else []))
    for t in range(n.trx):
        i = t % 2  # the MCPA and antenna side of the TRX
        w = m.way("TRX", t)
        # Out of the combiner into the CDU, over to the MCPA and back into the CDU to the antenna.
        w.start(1)
        for unit in (("HCU_TRU_TX", t), ("HC", "A0"), ("CDU_HCU_TX", i), ("CDU", "A0"), ("CDU_MCPA_TX", i),
                     ("MCPA", "A%d" % i), ("MCPA_CDU_TX", i), ("CDU", "A0"),
                     (("FEED_TXA_RXA", "FEED_TXB_RXB")[i], 0)):
            w.through(*unit)
        if tma:
            w.through("ALNA_" + "AB"[i], 0)
        w.through("ANTENNA", i)
        w.ports("HC", "A0", "TXin%d" % (t + 1), "TXio%d" % (i + 1))
        w.ports("CDU", "A0", "HCin%d" % (i + 1), "TXio%d" % (i + 3))
        w.ports("CDU", "A0", "TXin%d" % (i + 1), "TX/RX_ANT%d" % (i + 1))
        for number, side in ((2, 0), (3, 1)):
            w.start(number)
            for unit in ((("SPLITTER_TRU_RXA", "SPLITTER_TRU_RXB")[side], t // 2), ("SPLITTER", "A0"),
                         (("CDU_SPLITTER_RXA", "CDU_SPLITTER_RXB")[side], i), ("CDU", "A0"),
                         (("FEED_TXA_RXA", "FEED_TXB_RXB")[side], 0)):
                w.through(*unit)
            if tma:
                w.through("ALNA_" + "AB"[side], 0)
            w.through("ANTENNA", side)
            w.ports("SPLITTER", "A0", "RXin%d" % (side + 1), "RXout%d" % (t + 1))
            w.ports("CDU", "A0", "TX/RX_ANT%d" % (side + 1), "RXout%d" % (2 * i + side + 1))
        # The measurement ways from the MCPA over the CDU to the TRX.
        for number, between, cable, p in ((4, "CDU_CDU_PFWD", "CDU_TRU_PFWD", "Pfwd%d"),
                                          (5, "CDU_CDU_PREF", "CDU_TRU_PREF", "Prefl%d")):
            w.start(number)
            w.through("MCPA", "A%d" % i)
            w.through(between, 0)
            w.through("CDU", "A0")
            w.through(cable, i)
            w.ports("CDU", "A0", p % (i + 1))


# --- MA, MF, MC: radio units of two TRXs without a CDU, each with its hybrid combiner and RX
# diversity unit, on the antennas of the configuration ---------------------------------------------



def build_radio_units(m):
    n = m.name
    f = n.family
    salt = salt_of(n)
    flags = n.plain_flags
    tma = "t" in n.flags
    h, split, share, four, hcu = "h" in flags, "s" in flags, "a" in flags, flags.endswith("4"), "H" in flags
    if f == "MF":
        first = MF_POSITIONS[n.trx][n.suffix]
        trx = ["A%d" % (first + i) for i in range(n.trx)]
        trx_def, hcomb_def, rxd_def = key("TRX", 1 + (n.trx // 2) % 9), key("HCOMB", 2), key("RXD", 9)
    elif f == "MA":
        trx = [str(i) for i in range(n.trx)]
        trx_def, hcomb_def, rxd_def = key("TRX", 10), key("HCOMB", 4), key("RXD", 2)
    else:
        trx = [str(i) for i in range(n.trx)]
        trx_def, hcomb_def, rxd_def = key("TRX", 13), key("HCOMB", 4), key("RXD", 1)
    units = (n.trx + 1) // 2
    u = Units()
    for t in trx:
        u.add("TRX", t, trx_def)
    for d in range(units):
        u.add("HCOMB", d, hcomb_def if h else key("HCOMB", 1))
        u.add("RXD", d, rxd_def)
    if tma:
        u.add("TMA_CM", "A0", key("TMA_CM", 1))
    ants = n.antennas - (1 if share else 0)
    # A radio unit's antennas: uncombined (as many antennas as TRXs), each TRX its own; else one
    # antenna a unit for TX and receive branch A, branch B from the next unit's antenna.
    for a in range(n.antennas):
        u.add("ANTENNA", a, pick("ANTENNA", salt))
    feeders = []
    for a in range(ants):
        name = ("FEED_TXA_RXA", "FEED_TXB_RXB")[a % 2]
        feeders.append((name, a // 2))
        u.add(name, a // 2, pick(name, salt))
    if tma:
        u.add("ALNA_A", 0, pick("ALNA_A", salt))
        if ants > 1:
            u.add("ALNA_B", 0, pick("ALNA_B", salt))
    if share:
        u.add("AS", 0, key("AS", 1))
        u.add("ASU_CDU_RXB", 0, key("ASU_CDU_RXB", 1))
    if split:
        u.add("SPLITTER", 0, key("SPLITTER", 1))
    if hcu:
        u.add("HC", 0, key("HC", 3))
    if split:
        for d in range(units):
            u.add("SPLITTER_DRU_RXA", d, pick("SPLITTER_DRU_RXA", salt))
        u.add("DRU_SPLITTER_RXA", 0, pick("DRU_SPLITTER_RXA", salt))
    if four:
        for d in range(units):
            u.add(("RUG_RUG_RXA" if f == "MA" else "DRU_DRU_RXA"), d, pick("RUG_RUG_RXA" if f == "MA" else "DRU_DRU_RXA", salt))
    if hcu:
        for d in range(units):
            u.add("HCU_TRU_TX", d, pick("HCU_TRU_TX", salt))
    uncombined = ants >= n.trx
    u.emit(m.builder)
    if f == "MA":
        m.builder.list8([(1, "TMA_CM", "A0")] if tma else [])
    elif f == "MF":
        m.builder.list8([(0, "TMA_CM", "A0")] if tma else [])

    def feed(w, a):
        name, inst = feeders[a]
        w.through(name, inst)
        if tma and a < 2:
            w.through("ALNA_" + "AB"[a], 0)
        w.through("ANTENNA", a)

    ways = (1, 2, 3, 4, 5) if f == "MC" else (1, 2, 3)
    for i, t in enumerate(trx):
        d = i // 2
        w = m.way("TRX", t)
        tx_ant = (i if uncombined else d) % ants
        rx_a = (2 * d) % ants if uncombined else d % ants
        rx_b = (2 * d + 1) % ants if uncombined else (d + 1) % ants
        w.start(1)
        if hcu:
            w.through("HCU_TRU_TX", d)
            w.through("HC", 0)
        w.through("HCOMB", d)
        feed(w, tx_ant)
        if hcu:
            w.ports("HC", 0, "HCin%d" % (i % 2 + 1), "TXio%d" % (d % 2 + 1))
        w.ports("HCOMB", d, "HCin%d" % (i % 2 + 1), "TX1_TX2")
        w.start(2)
        w.through("RXD", d)
        if split:
            w.through("SPLITTER_DRU_RXA", d)
            w.through("SPLITTER", 0)
            w.through("DRU_SPLITTER_RXA", 0)
        if four:
            w.through("RUG_RUG_RXA" if f == "MA" else "DRU_DRU_RXA", d)
        feed(w, rx_a)
        if split:
            w.ports("SPLITTER", 0, "RXin1", "RXout%d" % (d % 6 + 1))
        w.ports("RXD", d, "RX1", "RXI%d" % (i % 8 + 1))
        w.start(3)
        w.through("RXD", d)
        if share:
            w.through("AS", 0)
            w.through("ASU_CDU_RXB", 0)
            w.through("ANTENNA", n.antennas - 1)
            w.ports("AS", 0, "RXin1", "RXout1")
        elif ants > 1:
            feed(w, rx_b)
        w.ports("RXD", d, "RX2", "RXI%d" % ((i + 4) % 8 + 1))
        if f == "MC":
            for number in (4, 5):
                w.start(number)
                if h or hcu:
                    w.through("HCOMB", d)
                    w.ports("HCOMB", d, ("Pfin", "Prin")[number - 4])


# --- MG: multi-carrier transceivers (MCTR) in radio units (RE) of the special cabinets ------------

def build_mg(m):
    """The radio units come from the sector's radio-equipment record (the engine maps RE n, and its RX
    diversity unit RXD n, to its value n); a unit carries one MCTR, two (suffixes 21, 51, 52) or four
    (41). The antenna system's kind chooses the MCTRs' variant and whether the units have their REGs
    (else an external radio unit and CDU), its value the RIUs or ATMAs, its raw kind the antennas'
    definition."""
    n = m.name
    salt = salt_of(n)
    tma = "t" in n.flags
    mctrs = n.trx
    per = 4 if n.suffix == "41" else 2 if n.suffix in ("21", "51", "52") else 1
    res = max(1, -(-mctrs // per))
    u = Units()
    variants = [("kind=1", 1), ("kind=2", 2), ("kind=3", 3), ("kind!=1,2,3", 4)]
    for j in range(mctrs):
        if j < 2:
            for test, v in variants:
                u.add("MCTR", j, key("MCTR", v + 4 * j), cond=test)
        else:
            u.add("MCTR", j, key("MCTR", 1 + (j % 3)))
    for r in range(res):
        u.add("RE", r, key("RE", 1 + (per // 2)))
    for r in range(res):
        u.add("RXD", r, key("RXD", 8))
    for i in range(2):
        u.add("REG", i, key("REG", 1 + i), cond="kind=1,2,3")
    u.add("TMA_CM", "A0", key("TMA_CM", 1))
    for r in range(res):
        u.add("RIU", r, key("RIU", 1), cond="value=2,3")
    u.add("RU_EXTERNAL", 0, key("RU_EXTERNAL", 4), cond="kind!=1,2,3")
    u.add("CD_EXTERNAL", 0, key("CD_EXTERNAL", 4), cond="kind!=1,2,3")
    ant_defs = [("raw=13", key("ANTENNA", 17)), ("raw=15", key("ANTENNA", 19)), ("raw=17", key("ANTENNA", 20)),
                ("raw!=13,15,17", pick("ANTENNA", salt))]
    for a in range(n.antennas):
        u.add("ANTENNA", a, ant_defs)
    for a in range(n.antennas):
        name = ("FEED_TXA_RXA", "FEED_TXB_RXB")[a % 2]
        u.add(name, a // 2, pick(name, salt))
    for a in range(n.antennas):
        u.add("ATMA", a, key("ATMA", 1), cond="value=4")
    if tma:
        u.add("ALNA_A", 0, pick("ALNA_A", salt))
        u.add("ALNA_B", 0, pick("ALNA_B", salt))
    # The receive cables the radio units' ways run over: branch A of radio unit r on antenna 2r, branch
    # B on the antenna after it, each cable numbered by its antenna.
    receive = sorted({(number, (2 * r + number - 2) % n.antennas) for r in range(res) for number in (2, 3)})
    for number, a in receive:
        name = ("RUS_RUS_RXA", "RUS_RUS_RXB")[number - 2]
        u.add(name, a, pick(name, salt))
    u.emit(m.builder)
    m.builder.list8()

    def antenna(w, a):
        w.through(("FEED_TXA_RXA", "FEED_TXB_RXB")[a % 2], a // 2)
        w.through("ATMA", a, "value=4")
        if tma and a < 2:
            w.through("ALNA_" + "AB"[a], 0)
        w.through("ANTENNA", a)

    for j in range(mctrs):
        r = j // per
        w = m.way("MCTR", j)
        tx = (2 * r) % n.antennas
        w.start(1)
        w.through("RE", r)
        w.through("RIU", r, "value=2,3")
        antenna(w, tx)
        w.ports("RE", r, "A", "RXA_I/O")
        for number, port_in in ((2, "CA1"), (3, "CB1")):
            w.start(number)
            a = (2 * r + number - 2) % n.antennas
            w.through("RE", r)
            w.through("RXD", r)
            w.through(("RUS_RUS_RXA", "RUS_RUS_RXB")[number - 2], a)
            antenna(w, a)
            w.ports("RE", r, port_in, ("CA2", "CB2")[number - 2])


# --- the registry's modules --------------------------------------------------------------------------

# Multi-instance entries: the configuration, the smaller one it repeats, how often, its letter.
MULTI = {"A18_8.4": ("A18_4.2", 2, "E"), "A9d_4.4": ("A9d_2.2", 2, "N")}
for _band in ("9", "18", "19"):
    for _suffix in ("", "/1") + (("/2",) if _band == "19" else ()):
        for _kind, _times in (("4.4", 2), ("6.6", 3)):
            MULTI["M%sd_%s%s" % (_band, _kind, _suffix)] = (
                "M%sd_2.2%s" % (_band, _suffix), _times, "P" if _band == "9" and _suffix == "/1" else "J")
for _band in ("8", "9", "18", "19"):
    MULTI["N%sdh_4.8" % _band] = ("N%sdh_2.4" % _band, 2, "Z")
    MULTI["N%sdh_6.12" % _band] = ("N%sdh_2.4" % _band, 3, "Z")
for _band in ("8", "19"):
    MULTI["N%sh_8.8" % _band] = ("N%sh_4.4" % _band, 2, "Z")
    MULTI["N%sh_12.12" % _band] = ("N%sh_4.4" % _band, 3, "Z")

# The multi-instance entries reached through a name wrapper: those of M but M9d_4.4. The other five
# wrappers are the names of X and XY, around a builder they share.
WRAPPED = {name for name in MULTI if name.startswith("M") and name != "M9d_4.4"}

BUILDERS = {"A": build_a, "C": build_c, "PC": build_pc, "Cp": build_cp, "PCp": build_cp, "D": build_d,
            "PD": build_d, "M": build_m, "MB": build_mb, "N": build_rru, "T": build_rru, "MD": build_md,
            "PV": build_pv, "X": build_gap, "XY": build_gap, "F": build_dtru, "G": build_dtru, "J": build_dtru,
            "K": build_dtru, "L": build_l, "MA": build_radio_units, "MF": build_radio_units,
            "MC": build_radio_units, "MG": build_mg}

# The letter each family asks for first, where the builder does not choose it itself.
FAMILY_LETTER = {"A": "E", "C": "E", "PC": "J", "D": "G", "PD": "J", "Cp": "G", "PCp": "J", "X": "J", "XY": "Z"}
# Letters of single modules (A: two of its builders ask for "G").
MODULE_LETTER = {"A18_4.4": "G", "A19_4.4": "G"}


def make_module(name):
    m = Module(name)
    n = m.name
    if name in MULTI:
        m.form = "wrapped_multi" if name in WRAPPED else "multi"
        m.base, m.repeats, letter = MULTI[name]
        m.letter = LETTER[letter]
        return m
    if n.family in ("X", "XY"):
        m.form = "wrapped_builder"
    letter = MODULE_LETTER.get(name, FAMILY_LETTER.get(n.family, "Z"))
    if n.family in ("Cp", "PCp") and n.band == "9":
        m.builder.letter(LETTER["N"], "mode=2")
        m.builder.letter(LETTER[letter], "mode!=2")
    elif n.family not in ("M", "PV"):
        m.builder.letter(LETTER[letter])
    BUILDERS[n.family](m)
    return m


def modules():
    return [make_module(name) for name, builder in registry_names() if builder == "own"]


def blocks_and_rows(mods):
    """The distinct blocks (a builder or way function shared by every module whose one differs only in
    its name) and the module rows that name them."""
    ids = {}
    blocks = []

    def block_id(text):
        if text not in ids:
            ids[text] = len(blocks)
            blocks.append(text)
        return ids[text]

    rows = []
    for m in mods:
        if m.form in ("multi", "wrapped_multi"):
            program = "%d %s %d" % (m.letter, m.base, m.repeats)
        else:
            program = " ".join(str(block_id(b.text())) for b in [m.builder] + m.ways)
        rows.append((m.name.text, m.name.module, m.form, program))
    return blocks, rows


# --- checks ------------------------------------------------------------------------------------------

# The family table, as the docstring states it.
FAMILY_TABLE = "\n".join(line.strip() for line in __doc__.splitlines() if re.match(r"  [A-Za-z]+ \| ", line))


def numbers(text):
    out = set()
    for part in text.split():
        if "-" in part:
            a, b = part.split("-")
            out |= set(range(int(a), int(b) + 1))
        else:
            out.add(int(part))
    return out


def family_table():
    table = {}
    for line in FAMILY_TABLE.strip().splitlines():
        prefix, count, letters, ways, way_numbers, unit, rus, lists, list8 = [f.strip() for f in line.split("|")]
        m = re.fullmatch(r"(\d+)(?: \((\d+)\))?", count)
        owner, _, members = lists.partition(":")
        table[prefix] = {
            "modules": int(m.group(1)), "multi": int(m.group(2) or 0), "letters": set(letters.split()),
            "ways": numbers(ways), "way_numbers": numbers(way_numbers) if way_numbers != "-" else set(),
            "unit": set(unit.split()) - {"-"}, "rus": numbers(rus), "owner": owner.strip() if members else None,
            "members": set(members.split()), "list8": list8}
    return table


def ru_count(m, by_name):
    if m.base:
        return m.repeats * ru_count(by_name[m.base], by_name)
    return len({(w[1], w[2]) for c, w in m.builder.steps if w[0] == "R"})


def letters_of(m, by_name):
    if m.base:
        return {chr(m.letter)} | letters_of(by_name[m.base], by_name)
    return {chr(int(w[1])) for c, w in m.builder.steps if w[0] == "Z"}


# The representative, as its module must stand.
N19H_2_2_1 = [
    "Z 90;R TRX 0 1 0;T TRX.16;R TRX 1 1 0;T TRX.16;R RXD 0 1 1;T RXD.03;R ANTENNA 0 1 2;T ANTENNA.%s;"
    "R ANTENNA 1 1 2;T ANTENNA.%s;R FEED_TXA 0 1 2;T FEED_TXA.%s;R FEED_RXA 0 1 2;T FEED_RXA.%s;R RXBP 0 1 2;"
    "T RXBP.%s;R RRU_RXBP_RXA 0 1 3;T RRU_RXBP_RXA.01;L TRX 0;l RXD 0;L TRX 1;l RXD 0;E;e 0;e 1;e 2",
    "W TRX 0;w 1;a FEED_TXA 0;a ANTENNA 0;w 2;a RXD 0;a RRU_RXBP_RXA 0;a RXBP 0;a FEED_RXA 0;a ANTENNA 1;"
    "p RXD 0 97 56;w 3",
    "W TRX 1;w 1;a FEED_TXA 0;a ANTENNA 0;w 2;a RXD 0;a RRU_RXBP_RXA 0;a RXBP 0;a FEED_RXA 0;a ANTENNA 1;"
    "p RXD 0 97 58;w 3",
]


def check(mods):
    table = family_table()
    by_name = {m.name.text: m for m in mods}
    seen = {}
    for m in mods:
        f = m.name.family
        row = table[f]
        seen.setdefault(f, []).append(m)
        letters = letters_of(m, by_name)
        if not letters <= row["letters"] or not letters and f not in ("M",):
            fail("%s: letters %s, family %s" % (m.name.text, sorted(letters), sorted(row["letters"])))
        count = ru_count(m, by_name)
        if count not in row["rus"]:
            fail("%s: %d RUs, family %s" % (m.name.text, count, FAMILY_TABLE.split(f + " |")[1].split("|")[5]))
        if m.base:
            continue
        if len(m.ways) not in row["ways"] and not (f in ("X", "XY") and not m.ways):
            fail("%s: %d way functions" % (m.name.text, len(m.ways)))
        declared = {(w[1], w[2]) for c, w in m.builder.steps if w[0] == "R"}
        for w in m.ways:
            if w.unit not in row["unit"]:
                fail("%s: ways of %s" % (m.name.text, w.unit))
            for cond, words in w.steps:
                if words[0] == "w" and int(words[1]) not in row["way_numbers"]:
                    fail("%s: way %s" % (m.name.text, words[1]))
                if words[0] in "Wagp" and (words[1], words[2]) not in declared:
                    fail("%s: %s %s of a way is not added" % (m.name.text, words[1], words[2]))
        owners = set()
        for cond, words in m.builder.steps:
            if words[0] in "Ll" or words[0] == "e" and len(words) > 2:
                if (words[-2], words[-1]) not in declared:
                    fail("%s: %s %s of a list is not added" % (m.name.text, words[-2], words[-1]))
            if words[0] == "L":
                owners.add(words[1])
            if words[0] == "l" and words[1] not in row["members"]:
                fail("%s: %s in a list" % (m.name.text, words[1]))
        if owners and owners != {row["owner"]} or not owners and row["owner"] and f not in ("PV",):
            fail("%s: lists of %s" % (m.name.text, owners))
        has8 = any(w[0] == "E" for c, w in m.builder.steps)
        if has8 != (row["list8"] == "yes" or row["list8"] == "30" and m.name.kind != "0.1"):
            fail("%s: CONNECTIONLIST_8 %s" % (m.name.text, has8))
        for c, w in m.builder.steps:
            if w[0] == "R" and KINDS[w[1]] != int(w[4]):
                fail("%s: %s with kind %s" % (m.name.text, w[1], w[4]))
    for f, row in table.items():
        got = seen.get(f, [])
        if len(got) != row["modules"] or sum(1 for m in got if m.base) != row["multi"]:
            fail("family %s: %d modules, %d multi-instance" % (f, len(got), sum(1 for m in got if m.base)))
    for name, (base, _, _) in MULTI.items():
        if name not in by_name or base not in by_name or by_name[base].base:
            fail("multi-instance %s of %s" % (name, base))
    if len(MULTI) != 28 or sum(1 for m in mods if m.form.startswith("wrapped")) != 18:
        fail("28 multi-instance entries and 18 name wrappers")
    rep = by_name["N19h_2.2/1"]
    keys = [w[1].split(".")[1] for c, w in rep.builder.steps if w[0] == "T"]
    expected = [N19H_2_2_1[0] % tuple(keys[3:8])] + N19H_2_2_1[1:]
    if [rep.builder.text()] + [w.text() for w in rep.ways] != expected:
        fail("N19h_2.2/1 is not the representative")
    for m in mods:
        for b in [m.builder] + m.ways:
            for cond, words in b.steps:
                if cond:
                    condition_holds(cond, {"cab": "Buxe", "pos": 0, "mode": 0, "len": 0, "kind": 1, "value": 0,
                                           "raw": 0})


def main():
    what = sys.argv[1] if len(sys.argv) == 2 else ""
    if what not in ("modules", "blocks"):
        fail("usage: make_trx_modules.py modules|blocks")
    mods = modules()
    check(mods)
    blocks, rows = blocks_and_rows(mods)
    out = sys.stdout
    if what == "modules":
        out.write("# The TRX configuration modules, one registered name a line, in registry order. Written by\n")
        out.write("# make_trx_modules.py: edit that script, not this file. Name, module name, form, program.\n")
        for row in rows:
            out.write("\t".join(row) + "\n")
    else:
        out.write("# The builders and dependency-way functions of the TRX configuration modules, one a line.\n")
        out.write("# Written by make_trx_modules.py: edit that script, not this file. Block, steps.\n")
        for i, text in enumerate(blocks):
            out.write("%d\t%s\n" % (i, text))


if __name__ == "__main__":
    main()
