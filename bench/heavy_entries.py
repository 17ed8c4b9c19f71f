#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""CPU time of every command's default entry and heaviest known entries, beyond start-up.

    bench/heavy_entries.py build/cli/tonfeld-cli [RUNS]

Runs each entry below RUNS times (50 unless given), as text and as JSON, output to /dev/null,
and prints the CPU time per run (user + system, best of three rounds, as bench/startup.py
takes it) less that of `tonfeld-cli --version`, which is the start-up every command pays.
Target: every line under 10 ms.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup import cpu_per_run  # noqa: E402

# The prompt's default entry of each command first, then the entries that make it work most:
# the most transforms that differ (a set of no symmetry) or the most results.
ENTRIES = [
    ["analyse", "012345"], ["analyse", "0123456789ab"],
    ["list", "trichords"], ["list", "tetrachords"], ["list", "hexachords"],
    ["z-related", "trichords", "012"], ["z-related", "tetrachords", "0123"],
    ["z-related", "hexachords", "012345"], ["z-related", "hexachords", "012346"],
    ["common-tones", "012 0245"], ["common-tones", "0123456789ab 0123456789ab"],
    ["generated-hexachords", "012 012"], ["generated-hexachords", "013 014"],
    ["trichordal-generators", "012345"], ["trichordal-generators", "013679"],
    ["trichordal-generators", "014589"],
    ["mosaic", "trichordal", "012 012 012 012"], ["mosaic", "trichordal", "048 048 048 048"],
    ["mosaic", "trichordal", "014 014 014 014"], ["mosaic", "trichordal", "013 013 013 013"],
    ["mosaic", "tetrachordal", "0123 0123 0123"], ["mosaic", "tetrachordal", "0369 0369 0369"],
    ["mosaic", "tetrachordal", "0167 0167 0167"],
    ["mosaic", "hexachordal", "012345 012345"], ["mosaic", "hexachordal", "02468a 02468a"],
    ["triangular", "0123456789ab"],
    ["permutations", "0123456789ab"], ["permutations", "02468a13579b"],
    ["profile", "01378"], ["profile", "0123456789ab"],
    ["compare", "0146 0137"], ["compare", "0123456789ab 0123456789ab"],
    ["list", "set-classes", "6"],
    ["matrix", "5409728136ab"], ["row-forms", "5409728136ab 0123456789ab"],
    ["combinatoriality", "5409728136ab"], ["combinatoriality", "0123456789ab"],
    ["segments", "5409728136ab"],
]


def main():
    cli = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    start = cpu_per_run([cli, "--version"], runs)
    print(f"start-up (`--version`): {start * 1000:.2f} ms of CPU per run")
    print("| entry | text | JSON |")
    print("|---|---|---|")
    for args in ENTRIES:
        text = cpu_per_run([cli] + args, runs) - start
        json = cpu_per_run([cli, "--format=json"] + args, runs) - start
        print(f"| `{' '.join(args)}` | {text * 1000:.1f} ms | {json * 1000:.1f} ms |")


if __name__ == "__main__":
    main()
