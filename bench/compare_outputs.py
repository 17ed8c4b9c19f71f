#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the output bytes of two tonfeld-cli builds over many entries of every command.

    bench/compare_outputs.py OLD_CLI NEW_CLI [ENTRIES] [SCORES_FOLDER]

For each command that takes an entry, makes ENTRIES random entries of its kind (20,000 unless
given; a tenth of that for the searches, which take milliseconds each; random.seed(7)), runs
both programs in batch mode (`COMMAND -`) as text and as JSON, and compares standard output,
standard error and the exit status. With SCORES_FOLDER, does the same for `score FILE` (both
cuts, text and JSON) on every score file below it, and for `corpus` on the whole folder. Prints
one line per batch and exits 1 if any differs.
"""
import os
import hashlib
import random
import subprocess
import sys

NOTATION = "0123456789ab"


def free_set(low, high):
    return "".join(random.choice(NOTATION) for _ in range(random.randint(low, high)))


def distinct(size):
    return "".join(random.sample(NOTATION, size))


def groups(sizes):
    return " ".join(distinct(size) for size in sizes)


def row():
    return distinct(12)


# Each command's words and how to make one entry; the last column divides the count.
BATCHES = [
    (["analyse"], lambda: free_set(1, 12), 1),
    (["profile"], lambda: free_set(1, 12), 1),
    (["z-related", "trichords"], lambda: free_set(1, 4), 1),
    (["z-related", "tetrachords"], lambda: free_set(2, 5), 1),
    (["z-related", "hexachords"], lambda: free_set(4, 7), 1),
    (["common-tones"], lambda: groups([random.randint(1, 8) for _ in range(random.randint(1, 4))]), 1),
    (["compare"], lambda: groups([random.randint(1, 12), random.randint(1, 12)]), 1),
    (["triangular"], row, 1),
    (["matrix"], row, 1),
    (["combinatoriality"], row, 1),
    (["segments"], row, 1),
    (["row-forms"], lambda: row() + " " + row(), 1),
    (["generated-hexachords"], lambda: groups([3, 3]), 10),
    (["trichordal-generators"], lambda: distinct(6), 10),
    (["mosaic", "hexachordal"], lambda: groups([6, 6]), 10),
    (["mosaic", "tetrachordal"], lambda: groups([4, 4, 4]), 10),
    (["mosaic", "trichordal"], lambda: groups([3, 3, 3, 3]), 10),
    (["permutations"], row, 10),
    (["list", "set-classes"], lambda: str(random.randint(0, 13)), 1),
    (["play"], lambda: free_set(1, 12), 1),
]

SCORE_KINDS = (".musicxml", ".xml", ".mxl", ".mid", ".midi")


def run(cli, args, text, batch=True):
    done = subprocess.run([cli] + args + (["-"] if batch else []), input=text.encode(),
                          stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, check=False)
    return done.returncode, hashlib.sha256(done.stdout).hexdigest(), done.stderr, len(done.stdout)


def main():
    old, new = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 20000
    random.seed(7)
    differ = False
    for words, make, share in BATCHES:
        entries = "".join(make() + "\n" for _ in range(max(1, count // share)))
        for form in ([], ["--format=json"]):
            args = form + words
            a = run(old, args, entries)
            b = run(new, args, entries)
            same = a[:3] == b[:3]
            differ = differ or not same
            print(f"{'same' if same else 'DIFFERENT'}  {' '.join(args)} -  "
                  f"({entries.count(chr(10))} entries, {b[3]:,} bytes, exit {b[0]})")
    if len(sys.argv) > 4:
        differ = compare_scores(old, new, sys.argv[4]) or differ
    sys.exit(1 if differ else 0)


def compare_scores(old, new, folder):
    files = sorted(os.path.join(top, name) for top, _, names in os.walk(folder)
                   for name in names if name.lower().endswith(SCORE_KINDS))
    differ = 0
    for path in files:
        for form in ([], ["--format=json"]):
            for cut in ("onsets", "measures"):
                args = form + ["score", path, "--by", cut]
                differ += run(old, args, "", False)[:3] != run(new, args, "", False)[:3]
    print(f"{'same' if not differ else f'{differ} DIFFERENT'}  score FILE on {len(files)} files")
    for form in ([], ["--format=json"], ["--format=csv"]):
        args = form + ["corpus", folder, "--jobs", "2"]
        same = run(old, args, "", False)[:3] == run(new, args, "", False)[:3]
        differ += not same
        print(f"{'same' if same else 'DIFFERENT'}  {' '.join(args)}")
    return differ > 0


if __name__ == "__main__":
    main()
