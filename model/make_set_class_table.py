#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes model/set_class_table.cpp from model/data/forte-set-classes.tsv.

The table is committed as C++ so that the library needs no data file at run time. Run this again
after changing the TSV; the unit test set_class_catalogue_test compares the two.
"""
import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "data", "forte-set-classes.tsv")
TARGET = os.path.join(HERE, "set_class_table.cpp")


def main():
    with open(SOURCE, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    lines = [
        "// Written by model/make_set_class_table.py from model/data/forte-set-classes.tsv: edit",
        "// the table and run the script again rather than changing this file.",
        '#include "model/set_class_table.h"',
        "",
        "// clang-format off",
        "const SetClassRow kSetClassRows[kSetClassCount] = {",
    ]
    for row in rows:
        vector = ", ".join(v.strip() for v in row["interval_vector"].split(","))
        lines.append('    {{"{}", {}, "{}", {{{}}}}},'.format(
            row["name"], row["cardinality"], row["prime_form"], vector))
    lines += ["};", "// clang-format on", ""]
    if len(rows) != 223:
        raise SystemExit("expected 223 set classes, found %d" % len(rows))
    with open(TARGET, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
