#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times tonfeld-cli's batch mode against cat copying the same output bytes.

    bench/batch_ratio.py build/cli/tonfeld-cli [ENTRIES]

Makes ENTRIES random entries (200,000 unless given; 1 to 12 characters of the notation, repeats
allowed, random.seed(7)), then for each of analyse and profile, as text and as JSON: runs the
batch once into a file for its size, then takes the best of three runs of the batch to
/dev/null and the best of three runs of `cat FILE > /dev/null`, and prints their ratio.
"""
import os
import random
import subprocess
import sys
import tempfile
import time

COMMANDS = [["analyse"], ["--format=json", "analyse"], ["profile"], ["--format=json", "profile"]]


def best_of_three(command, stdin_path=None):
    best = float("inf")
    for _ in range(3):
        with open(stdin_path or os.devnull) as stdin:
            start = time.perf_counter()
            subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=False)
            best = min(best, time.perf_counter() - start)
    return best


def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200000
    random.seed(7)
    with tempfile.TemporaryDirectory() as folder:
        entries = os.path.join(folder, "entries.txt")
        with open(entries, "w") as out:
            for _ in range(count):
                out.write("".join(random.choice("0123456789ab")
                                  for _ in range(random.randint(1, 12))) + "\n")
        print(f"{count} entries")
        print("| command | tonfeld-cli | cat | output | ratio |")
        print("|---|---|---|---|---|")
        for args in COMMANDS:
            output = os.path.join(folder, "output")
            with open(entries) as stdin, open(output, "w") as stdout:
                subprocess.run([cli] + args + ["-"], stdin=stdin, stdout=stdout,
                               stderr=subprocess.DEVNULL, check=False)
            batch = best_of_three([cli] + args + ["-"], entries)
            copy = best_of_three(["cat", output])
            size = os.path.getsize(output) / 1e6
            print(f"| `{' '.join(args)} -` | {batch:.3f} s | {copy:.4f} s | {size:.1f} MB "
                  f"| {batch / copy:.1f} |")
            os.remove(output)


if __name__ == "__main__":
    main()
