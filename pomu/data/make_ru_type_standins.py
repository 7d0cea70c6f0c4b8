#!/usr/bin/env python3
"""Writes ru_type_standins.tsv, the values of the RU type definitions that the maker has not given:

    python3 make_ru_type_standins.py > ru_type_standins.tsv

They are STAND-INS: made-up values in the content's forms, counts and lengths, so that a created IDB
carries data of the right shape until the maker's values are known. Replace the file with the maker's
values then (and drop this script). A row is the definition's key, the parameter label (or
PRODUCT_NUMBER) and the whole data of that parameter in one text; make_ru_types.py splits it into the
definition's calls and checks each length.

The rules the stand-ins follow, by the definition's place among the definitions with that parameter
(n counted from 0):
- CABLE_LOSS: CABLE_LOSSES in turn, mostly "0011", "0000" and "0010", up to "001A" and above; the
  first CU_TX_TX definition "0009", the one value the content gives.
- PRODUCT_NUMBER (the 433 cables with a number of the maker's form): "XXX" (no maker's letters), a
  group of three digits and one of four, three or two digits with a revision of five digits (192, 138
  and 76 of them), then 20 with a four-digit group and a one-digit revision and 7 without revision;
  numbered so that no two are equal.
- Losses of the passive units: two's complement, LOSSES in turn ("FD56", "FC00", "F755").
- Delays: "0005" and on; "EXPECTED_LOSS" EXPECTED_LOSSES in turn (mostly "FB00", "FD00", "01AA").
- Long runs (gains, path descriptions, ports) and the other values: the per-label patterns of
  PATTERNS, each call the pattern's next value, started at n; the RXBP data of the last RXBP
  definition in lower case, as some of the maker's are.
- CC_PORT_CTRL of the three-call MCTR definition: "01", "C8", "CA", the values the content tells.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_ru_types  # noqa: E402

CABLE_LOSSES = ["0011", "0000", "0010", "0011", "0008", "0011", "0000", "0010", "000C", "0011", "001A", "0014",
                "0011", "0000", "0023"]
LOSSES = ["FD56", "FC00", "F755"]
EXPECTED_LOSSES = ["FB00", "FD00", "01AA", "FB00", "FD00"]
# Values by digits per call for the labels without a rule of their own.
PATTERNS = {
    "ALNA_GAIN": ["18", "19", "1A", "1B", "1A", "19"],
    "RXBP_LOSS": ["0C", "0D", "0E", "0D"],
    "AAU_RX_GAIN": ["20", "21", "22", "21"],
    "AAU_TX_GAIN_COMP": ["0010", "0011", "0012", "0011"],
    "AS_PATH_DESC": ["01", "02", "03", "04", "00", "10"],
    "HC_PATH_DESC": ["01", "02", "11", "12"],
    "CN_PATH_DESCR": ["01", "02", "00"],
    "SPLITTER_DC_TRANSPARENT_PORT": ["01", "00"],
    "ALNA_ARFCN_INFO": ["0001", "007C"],
    "AAU_ARFCN_INFO": ["0001", "007C"],
    "RXBP_ARFCN_INFO": ["0200", "02FF"],
    "ALNA_SUP_LIMITS": ["0032", "00C8", "0014", "012C"],
    "CC_PORT_CTRL": ["01", "C8", "CA", "CB", "CC", "CD", "CE"],
    "RX_OUT_LOSS_IDB": ["0A", "0B", "0C", "0D", "0E"],
    "VSWR_CLASS1": ["0000000F"],
    "VSWR_CLASS2": ["00000014"],
    "ALNA_TYPE": ["01", "02"],
    "ALNA_SUPPORT": ["01", "00"],
    "VSWR_SUPERVISION": ["01"],
    "TX_POWER_REDUCED": ["00"],
    "GAIN_ESTIMATION_CRITERIA": ["01", "00"],
    "AAU_LNA_SUPPORT": ["01"],
    "AAU_TX_COMPRESSION_P0": ["0003"],
    "ALNA_TYP_CURRENT": ["0096", "00C8"],
    "MCPA_TX_REDUNDANCY_SWITCH": ["0000", "0001"],
}


def value(label, digits, n, call):
    if label in PATTERNS:
        pattern = PATTERNS[label]
        return pattern[(n + call) % len(pattern)]
    if label == "EXPECTED_LOSS":
        return EXPECTED_LOSSES[(n + call) % len(EXPECTED_LOSSES)]
    if label.endswith("_LOSS") or label.startswith("AS_LOSS"):
        return LOSSES[(n + call) % len(LOSSES)]
    if "DELAY" in label:
        return "%04X" % (5 + (n + call) % 11)
    sys.exit("make_ru_type_standins.py: no rule for %s" % label)


def product_number(n):
    if n < 192:
        return "XXX 101 %04d/%05d" % (n + 1, n % 7 + 1)
    if n < 330:
        return "XXX 102 %03d/%05d" % (n - 191, n % 5 + 1)
    if n < 406:
        return "XXX 103 %02d/%05d" % (n - 329, n % 3 + 1)
    if n < 426:
        return "XXX 104 %04d/%d" % (n - 405, n % 9 + 1)
    return "XXX 105 %04d" % (n - 425)


def main():
    defs = make_ru_types.definitions()
    make_ru_types.check_structure(defs)
    out = sys.stdout
    out.write("# STAND-INS: the values of the RU type definitions that the maker has not given (cable losses,\n")
    out.write("# product numbers of the maker's form, parameter data of the passive units), made up in the\n")
    out.write("# content's forms, counts and lengths. Replace them with the maker's values when they are known.\n")
    out.write("# Written by make_ru_type_standins.py: edit that script, not this file.\n")
    out.write("# Definition key, parameter label (or PRODUCT_NUMBER), the parameter's whole data.\n")
    seen = {}
    losses = 0
    products = 0
    last_rxbp = max(d.key for d in defs if d.ru_name == "RXBP")
    for d in defs:
        for label, digits, calls in d.standins:
            if label == "PRODUCT_NUMBER":
                text = product_number(products)
                products += 1
            elif label == "CABLE_LOSS":
                text = "0009" if d.key == "CU_TX_TX.01" else CABLE_LOSSES[losses % len(CABLE_LOSSES)]
                losses += 1
            elif label == "CC_PORT_CTRL" and calls == 3:
                text = "01C8CA"
            else:
                n = seen.get(label, 0)
                seen[label] = n + 1
                text = "".join(value(label, digits, n, call) for call in range(calls))
                if d.key == last_rxbp:
                    text = text.lower()
            out.write("%s\t%s\t%s\n" % (d.key, label, text))
    if products != 433:
        sys.exit("make_ru_type_standins.py: %d product numbers" % products)


main()
