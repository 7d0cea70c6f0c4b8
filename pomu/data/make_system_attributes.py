#!/usr/bin/env python3
"""Writes the description, allowed-cabinet and climate-set rows of the cabinet types, power systems and
climate systems, in the order the attribute table runs them:

    python3 make_system_attributes.py cabinets > cabinet_descriptions.tsv
    python3 make_system_attributes.py systems > system_attributes.tsv

Each row is one call with the entry lookup over every registry table (mode 0): the operation, the
entry's name and the text ("set_entry_text": the description; "set_allowed_cabinet": the cabinet type
name; "add_climate_set": the set kind after the climate system's name, as the operation takes them the
other way round; "add_climate_param": parameter id and value).

Cabinet types, 88 rows. First a short model text for each of the 27 names of the registry's first
cabinet run, then the description of each of the 61 names of its second run; a later text replaces an
earlier one, so of the first pass only "Kevo" keeps its text ("Kolm Kevo"), which the second pass does
not name, and "Undefined" gets "(null)" in both. The short texts of the first pass list the models a
cabinet type stands for; the only list known is that of "Fuvo" ("Kolm Fuvo or Kolm Fuvo V2 or Kolm Doka
or Kolm Doka V2"). The other 24 are not known: they carry the stand-in "Kolm " and the name, which the
second pass replaces before anything reads it. The second-pass texts are a head and a tail joined by
" - ", as CABINET_TEXTS gives them; for the Joka group the head is "Kolm ", then the model word without
slash and number.

Power systems, 53 descriptions in POWER_ORDER ("Undefined" gets none). The text follows from the name
without its trailing slash and number (POWER_TEXTS), except for the AC100_To_250V_Opt_Bat variants,
which have texts of their own. From "AC120_To_250V" on, each description is followed by the
allowed-cabinet rows of its entry, in the order of POWER_CABINETS.

Climate systems, 32 descriptions in CLIMATE_ORDER; "Clim_Fan/6" is followed by its four allowed-cabinet
rows, and the three climate systems of CLIMATE_SETS by their set: one "add_climate_set" row and ten
"add_climate_param" rows, ids "ED3001" to "ED3010".

Texts are written byte for byte, blanks included (" 100 to 250 VAC ...", "optional  Battery").
"""
import os
import sys

FIRST_RUN = ("Undefined Bemi Bira Bolu Feso Goba Gupa Hiva Fuvo Buxe Hami Gavi Dafo Heko Diro Fipo Gexo Hodu "
             "Joka Kevo Lafe Jiru Kixa Koru Kalu Jufe Kusi").split()
FIRST_TEXTS = {"Undefined": "(null)", "Kevo": "Kolm Kevo",
               "Fuvo": "Kolm Fuvo or Kolm Fuvo V2 or Kolm Doka or Kolm Doka V2"}

SECOND_RUN = ("Undefined Bemi Bira Bolu Feso Goba Gupa Hiva Fuvo Buxe Hami Gavi Dafo Heko Diro Duvi Fipo "
              "Buxe/1 " + " ".join("Gilu/%d" % n for n in range(1, 13)) +
              " Fazo Gexo Dezu Doka Fuvo/1 Fipo/1 Jabo Buxe/2 Fipo/2 Hodu Hupe Fazo/1 Gexo/1 Hupe/1 Jabo/1 "
              "Doka/1 Joka Kevo/1 Lafe Jiru Kevo/2 Jiru/1 Joka/1 Kixa Koru Kixa/1 Kalu Kalu/1 Jufe Jufe/1 "
              "Kusi").split()

GILU_GROUPS = ["First Transceiver Group (top left DXU)", "Second Transceiver Group (top right DXU)",
               "Third Transceiver Group (middle left DXU)", "Fourth Transceiver Group (middle right DXU)",
               "Fifth Transceiver Group (bottom left DXU)", "Sixth Transceiver Group (bottom right DXU)"]

# (names, heads, tail); one head for all names when only one is given.
CABINET_TEXTS = [
    (["Undefined"], None, "(null)"),
    (["Bemi"], ["Kolm Bemi"], "A Two Transceiver Outdoor/Indoor Base Station for GSM 900/1800/1900"),
    (["Bira"], ["Kolm Bira"], "A Six Transceiver Outdoor Base Station for GSM 900/1800/1900"),
    (["Bolu"], ["Kolm Bolu"], "A Six Transceiver Outdoor Base Station for GSM 900"),
    (["Feso"], ["Kolm Feso"], "A Six Transceiver Indoor Base Station for GSM 900/1800/1900"),
    (["Goba"], ["Kolm Goba"],
     "A Two Transceiver Outdoor/Indoor Micro Base Station for GSM 900/1800/1900 with four external alarm inlets"),
    (["Gupa"], ["Kolm Gupa"],
     "A Two Transceiver Outdoor/Indoor Micro Base Station for GSM 900/1800/1900 with eight external alarm inlets"),
    (["Hiva"], ["Kolm Hiva"],
     "A Two Transceiver Small Indoor Radio Base Station for GSM 900/1800/1900 with no external alarm inlets defined"),
    (["Fuvo", "Fuvo/1"], ["Kolm Fuvo", "Kolm Fuvo V2"],
     "A Twelve Transceiver Indoor Radio Base Station for GSM 800/900/1800/1900"),
    (["Buxe", "Buxe/1"], ["Kolm Buxe", "Kolm BuxeI"],
     "A Twelve Transceiver Outdoor Radio Base Station for GSM 800/900/1800/1900"),
    (["Hami"], ["Kolm Hami"], "A Four Transceiver Outdoor/Indoor Radio Base Station"),
    (["Gavi"], ["Kolm Gavi"], "A Six Transceiver Indoor Radio Base Station"),
    (["Dafo", "Doka", "Doka/1"], ["Kolm Dafo", "Kolm Doka", "Kolm Doka V2"],
     "A Six Transceiver Outdoor Radio Base Station"),
    (["Heko", "Diro"], ["Kolm Heko", "Kolm Diro"], "A Two Transceiver Outdoor/Indoor Radio Base Station"),
    (["Duvi"], ["Kolm Duvi"], "A Two Transceiver outdoor Radio Base Station"),
    (["Fipo", "Gexo", "Fipo/1", "Jabo", "Fipo/2", "Gexo/1", "Jabo/1"],
     ["Kolm Fipo", "Kolm Gexo", "Kolm Fipo V2", "Kolm Jabo", "Kolm Fipo V3", "Kolm Gexo V2", "Kolm Jabo V2"],
     "A Twelve Transceiver Indoor Radio Base Station"),
    (["Fazo", "Buxe/2", "Hupe", "Fazo/1", "Hupe/1"],
     ["Kolm Fazo", "Kolm Buxe V3", "Kolm Hupe", "Kolm Fazo V2", "Kolm Hupe V2"],
     "A Twelve Transceiver Outdoor Radio Base Station"),
    (["Dezu"], ["Kolm Dezu"], "A Three Transceiver Outdoor Radio Base Station"),
    (["Hodu"], ["Kolm Hodu"], "A One Transceiver Indoor Radio Base Station"),
] + [
    (["Gilu/%d" % n, "Gilu/%d" % (n + 6)], ["Kolm Gilu"], GILU_GROUPS[n - 1] + " supporting up to twelve transceivers")
    for n in range(1, 7)
] + [
    (["Joka", "Joka/1", "Jiru", "Jiru/1", "Koru", "Kalu", "Kalu/1", "Jufe", "Jufe/1"], "model",
     "A more than Twelve Transceiver Outdoor Radio Base Station"),
    (["Kevo/1", "Kevo/2", "Kixa", "Kixa/1"], ["Kolm Kevo", "Kolm Kevo", "Kolm Kixa", "Kolm Kixa"],
     "A more than Twelve Transceiver Indoor Radio Base Station"),
    (["Lafe"], ["Kolm Lafe"], "A more than Twelve Transceiver Indoor Main-Remote Radio Base Station"),
    (["Kusi"], ["Kolm Kusi"], "A more than Twelve Transceiver Outdoor Main-Remote Radio Base Station"),
]

POWER_ORDER = """AC230V_None/1 AC230V_None/2 AC230V_Out_Bat/1 AC230V_Out_Bat/2 AC230V_Out_Bat/5
AC230/115V_Int_Bat AC230/115V_Ext_Bat AC230V_In_Bat/1 DC48V/1 DC24V/1 AC230/115V_None/3 AC230/115V_2_Ext_Bat
AC120_To_250V_In_Bat DC39_To_72V AC200_To_250V_Out_Bat AC200_To_250V_Out_None DC24V/3 AC230/115V_None/4
AC230/115V_Ext_Bat/2 DC48V/2 DC39_To_72V/2 AC120_To_250V_In_Bat/2 AC200_To_250V_Out_Bat/2
AC200_To_250V_Out_None/2 AC120_To_250V DC24V/4 AC200_To_250V_Out_Bat/3 AC200_To_250V_Out_None/3
AC120_To_250V_In_None DC24V/5 DC48V/3 AC120_To_250V/2 AC120_To_250V/3 AC120_To_250V_In_Bat/3 DC39_To_72V/3
DC48V/4 DC39_To_72V/4 DC39_To_72V/5 DC48V/5 AC120_To_250V_In_Bat/4 DC24V/6 DC48V/6 DC48V/7 DC24V/7 DC48_60V
AC100_To_250V_Opt_Bat AC100_To_250V_Opt_Bat/1 DC48V/8 DC48V/9 AC100_To_250V_Opt_Bat/2 AC100_To_250V_Opt_Bat/3
AC100_To_250V_Opt_Bat/4 AC100_To_250V_Opt_Bat/5""".split()

# By the name without its trailing slash and number.
POWER_TEXTS = {
    "AC230V_None": "230 VAC Power System, no Battery backup",
    "AC230V_Out_Bat": "230 VAC Power System, with Battery backup",
    "AC230V_In_Bat": "230 VAC Power System, with optional Battery backup",
    "AC230/115V_Int_Bat": "230 VAC or 115 VAC Power System, with internal Battery backup",
    "AC230/115V_Ext_Bat": "230 VAC or 115 VAC Power System, with external Battery backup",
    "AC230/115V_None": "230 VAC or 115 VAC Power System, no Battery backup",
    "AC230/115V_2_Ext_Bat": "230 VAC or 115 VAC Power System, with 2 external Batteries for backup",
    "AC120_To_250V_In_Bat": "120 to 250 VAC Power System, with optional Battery backup",
    "AC120_To_250V_In_None": "120 to 250 VAC Power System, with optional Battery backup",
    "AC120_To_250V": "120 to 250 VAC Power System",
    "AC200_To_250V_Out_Bat": "200 to 250 VAC Power System, with Battery backup",
    "AC200_To_250V_Out_None": "200 to 250 VAC Power System, no Battery backup",
    "DC48V": "-48 VDC Power System",
    "DC39_To_72V": "-48 VDC Power System",
    "DC24V": "+24 VDC Power System",
    "DC48_60V": "-48/-60 VDC Power System",
}
# Whole names with texts of their own.
POWER_OWN_TEXTS = {
    "AC100_To_250V_Opt_Bat":
        "100 to 250 VAC Power System, with optional  Battery backup. 1-3 PDUs, 1-5 PSUs, 0-1 BFU, 1 SHU",
    "AC100_To_250V_Opt_Bat/1":
        " 100 to 250 VAC Power System, with optional  Battery backup. 1-6 PDUs, 1-7 PSUs, 0-2 BFUs, 2 SHUs",
    "AC100_To_250V_Opt_Bat/2":
        "100 to 250 VAC Power System, with optional Battery backup.  1-8 PDUs, 1-7 PSUs, 0-2 BFUs, 2 SHUs",
    "AC100_To_250V_Opt_Bat/3":
        "100 to 250 VAC Power System, with optional Battery backup.  1-8 PDUs, 1-14 PSUs, 0-4 BFUs, 3 SHUs",
    "AC100_To_250V_Opt_Bat/4":
        "100 to 250 VAC Power System, with optional Battery backup.  1-4 PDUs, 1-5 PSUs, 0-1 BFU, 1 SHU",
    "AC100_To_250V_Opt_Bat/5":
        "100 to 250 VAC Power System, with optional Battery backup.  1-4 PDUs, 1-3 PSUs, 0-1 BFU, 1 SHU",
}

POWER_CABINETS = {
    "AC120_To_250V/2": ["Dezu"],
    "DC24V/4": ["Duvi"],
    "AC120_To_250V_In_Bat/3": ["Fuvo/1", "Fipo/2", "Gexo/1", "Jabo/1"],
    "AC120_To_250V": ["Duvi"],
    "DC39_To_72V/3": ["Fuvo/1", "Fipo/2", "Gexo/1", "Jabo/1"],
    "DC39_To_72V/4": ["Doka", "Doka/1"],
    "DC39_To_72V/5": ["Fazo/1", "Hupe/1"],
    "AC200_To_250V_Out_Bat/3": ["Buxe/1", "Fazo/1", "Hupe/1"],
    "AC200_To_250V_Out_None/3": ["Buxe/1", "Fazo/1", "Hupe/1"],
    "AC120_To_250V/3": ["Doka", "Doka/1"],
    "DC48V/4": ["Doka"],
    "DC24V/5": ["Gexo", "Jabo", "Lafe"],
    "DC48V/5": ["Joka", "Kevo"],
    "AC120_To_250V_In_Bat/4": ["Joka", "Kevo"],
    "DC24V/6": ["Joka", "Kevo"],
    "DC48V/6": ["Kevo/1", "Jiru", "Jiru/1", "Joka", "Kevo", "Kevo/2", "Koru", "Lafe"],
    "DC48V/7": ["Lafe"],
    "DC24V/7": ["Kevo", "Kevo/1", "Kevo/2"],
    "DC48_60V": ["Kevo", "Kevo/1", "Kevo/2"],
    "AC100_To_250V_Opt_Bat": ["Kevo/1", "Jiru", "Jiru/1", "Joka", "Kevo", "Kevo/2"],
    "AC100_To_250V_Opt_Bat/1": ["Joka", "Joka/1"],
    "DC48V/8": ["Kixa", "Kixa/1", "Kusi"],
    "DC48V/9": ["Kalu", "Kalu/1"],
    "AC100_To_250V_Opt_Bat/2": ["Kalu", "Kalu/1", "Jufe", "Jufe/1"],
    "AC100_To_250V_Opt_Bat/3": ["Kalu", "Kalu/1", "Jufe", "Jufe/1"],
    "AC100_To_250V_Opt_Bat/4": ["Kalu", "Kalu/1"],
    "AC100_To_250V_Opt_Bat/5": ["Koru"],
}

CLIMATE_TEXTS = {
    "Clim_Fan/1": "Climate System with Subrack Fans",
    "Clim_H/E/1": "Climate System with Heat Exchanger",
    "Clim_H/E/2": "Climate System with Heat Exchanger",
    "Clim_A/C/1": "Climate System with Vav Conditioner",
    "Clim_A/C_H/E/1": "Climate System with Vav Conditioner and Heat Exchanger",
    "Clim_Fan/2": "Climate System with Common Fans",
    "Clim_Fan/6": "Climate System with Common Fans",
    "Cooling_By_Convection": "Climate System with convection cooling",
    "Clim_A/C_H/E/2": "Climate System with Active Cooler and Heat Exchanger",
    "Clim_H/E/3": "Climate System with Heat Exchanger",
    "Clim_Fan/3": "Climate System with Fan",
    "Clim_A/C_H/E/3": "Dummy climate system for Kolm Dafo",
    "Clim_H/E/4": "Climate System with Heat Exchanger",
    "Clim_Fan/4": "Climate System with Common Fans",
    "Clim_Fan/5": "Climate System for Indoor fan",
    "Clim_H/1": "Climate System for Outdoor enclosure",
    "Clim_H/E/5": "Climate System with Heat Exchanger - standard profile with 2 Fan Groups",
    "Clim_H/E/6": "Climate System with Heat Exchanger - extended profile with 4 Fan Groups",
    "Clim_Fan/7": "Climate System with Fan and filter - standard profile with 3 Fan Groups",
    "Clim_Fan/8": "Climate System with Fan and filter - extended profile with 4 Fan Groups",
    "Clim_Fan/9": " Climate System with Fan and filter - standard profile with 1 Fan Group",
    "Clim_H/E/7": "Climate System with Heat Exchanger - standard profile with 2 Fan Groups",
    "Clim_Fan/12": "Climate System with Fan and filter - standard profile with 2 Fan Groups",
    "Clim_H/E/8": "Climate System with Heat Exchanger - standard profile with 4 Fan Groups",
    "Clim_Fan/13": "Climate System with Fan and filter - standard profile with 2 Fan Groups",
    "Clim_Fan/14": "Climate System with Fan and filter - extended profile with 4 Fan Groups",
    "Clim_H/E/10": "Climate System with Heat Exchanger and TS - extended profile with 8 Fan Groups",
    "Clim_Fan/15": "Climate System with Fan and filter - standard profile with 2 Fan Groups",
    "Clim_Fan/16": "Climate System with Fan and filter - extended profile with 4 Fan Groups",
    "Clim_H/E/12": "Climate System with Heat Exchanger and TS - extended profile with 8 Fan Groups",
    "Clim_Fan/17": "Climate System with Fan and filter - standard profile with 2 Fan Groups",
    "Clim_H/E/13": "Climate System with Heat Exchanger - standard profile with 4 Fan Groups",
}
CLIMATE_ORDER = ("Clim_A/C_H/E/1 Clim_A/C/1 Clim_H/E/1 Clim_H/E/2 Clim_Fan/1 Clim_Fan/2 Cooling_By_Convection "
                 "Clim_A/C_H/E/2 Clim_H/E/3 Clim_Fan/3 Clim_H/E/4 Clim_A/C_H/E/3 Clim_Fan/4 Clim_H/1 Clim_Fan/5 "
                 "Clim_Fan/6 Clim_H/E/5 Clim_H/E/6 Clim_Fan/7 Clim_Fan/8 Clim_Fan/9 Clim_H/E/7 Clim_Fan/12 "
                 "Clim_H/E/8 Clim_Fan/13 Clim_Fan/14 Clim_H/E/10 Clim_Fan/15 Clim_Fan/16 Clim_H/E/12 "
                 "Clim_Fan/17 Clim_H/E/13").split()
CLIMATE_CABINETS = {"Clim_Fan/6": ["Fuvo/1", "Fipo/2", "Gexo/1", "Jabo/1"]}
CLIMATE_SETS = {
    "Clim_A/C_H/E/2": "0028 0032 001E 002D 000F 0013 0032 002B 000A 0001",
    "Clim_H/E/3": "0028 0032 001E 002D 000F 0013 0032 002B 000A 0001",
    "Clim_H/E/4": "0023 002F 001E 0032 000F 0013 0032 002B 000A 0001",
}


def registry_run(table):
    """The names of one registry table in registration order, from the registry's own data file."""
    names = []
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "config_names.tsv")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if int(fields[0]) == table:
                names.append(fields[2])
    return names


def fail(message):
    sys.exit("make_system_attributes.py: " + message)


def cabinet_rows():
    cabinets = registry_run(3)
    second_start = cabinets.index("Undefined", 1)
    if cabinets[:second_start] != FIRST_RUN or cabinets[second_start:] != SECOND_RUN:
        fail("the cabinet runs differ from the registry's")
    texts = {}
    for names, heads, tail in CABINET_TEXTS:
        for i, name in enumerate(names):
            if heads is None:
                texts[name] = tail
            elif heads == "model":
                texts[name] = "Kolm " + name.split("/")[0] + " - " + tail
            else:
                texts[name] = (heads[i] if len(heads) > 1 else heads[0]) + " - " + tail
    if sorted(texts) != sorted(SECOND_RUN):
        fail("second-pass texts for %s" % sorted(set(texts) ^ set(SECOND_RUN)))
    rows = [("set_entry_text", n, FIRST_TEXTS.get(n, "Kolm " + n)) for n in FIRST_RUN]
    rows += [("set_entry_text", n, texts[n]) for n in SECOND_RUN]
    return rows


def system_rows():
    power = registry_run(5)
    if sorted(POWER_ORDER) != sorted(n for n in power if n != "Undefined") or len(POWER_ORDER) != 53:
        fail("the power systems differ from the registry's")
    rows = []
    allowed_from = POWER_ORDER.index("AC120_To_250V")
    for i, name in enumerate(POWER_ORDER):
        stem = name.rsplit("/", 1)[0] if name.rsplit("/", 1)[-1].isdigit() else name
        rows.append(("set_entry_text", name, POWER_OWN_TEXTS.get(name) or POWER_TEXTS[stem]))
        if name in POWER_CABINETS and i < allowed_from:
            fail("allowed cabinets before AC120_To_250V: " + name)
        rows += [("set_allowed_cabinet", name, cabinet) for cabinet in POWER_CABINETS.get(name, [])]

    climate = registry_run(6)
    if sorted(CLIMATE_ORDER) != sorted(n for n in climate if n != "Undefined") or len(CLIMATE_ORDER) != 32:
        fail("the climate systems differ from the registry's")
    for name in CLIMATE_ORDER:
        rows.append(("set_entry_text", name, CLIMATE_TEXTS[name]))
        rows += [("set_allowed_cabinet", name, cabinet) for cabinet in CLIMATE_CABINETS.get(name, [])]
        if name in CLIMATE_SETS:
            rows.append(("add_climate_set", name, "CLIM_NORM"))
            for k, value in enumerate(CLIMATE_SETS[name].split()):
                rows.append(("add_climate_param", "ED%04d" % (3001 + k), value))
    return rows


HEADERS = {
    "cabinets": "The descriptions of the cabinet types, first and second pass",
    "systems": "The power and climate systems: descriptions, allowed cabinets, climate sets",
}


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in HEADERS:
        fail("usage: make_system_attributes.py cabinets|systems")
    rows = cabinet_rows() if sys.argv[1] == "cabinets" else system_rows()
    out = sys.stdout
    out.write("# %s, one call a line.\n" % HEADERS[sys.argv[1]])
    out.write("# Written by make_system_attributes.py: edit that script, not this file.\n")
    out.write("# Operation, entry name, text.\n")
    for row in rows:
        for field in row:
            if "\t" in field or "\\" in field or any(ord(c) < 0x20 or ord(c) > 0x7E for c in field):
                fail("a byte to escape in " + repr(field))
        out.write("\t".join(row) + "\n")


main()
