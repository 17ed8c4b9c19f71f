#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""CPU time of short tonfeld-cli runs against /bin/true, and what the dynamic loader does.

    bench/startup.py build/cli/tonfeld-cli [RUNS] [COMMAND...]

Runs each command RUNS times (200 unless given), output to /dev/null, and takes the CPU time
(user + system) of the children from the kernel's accounting, per run; the best of three such
rounds is printed, beside /bin/true's, with the ratio. Then the shared libraries the program
maps (`ldd`) and the loader's relocation count (`LD_DEBUG=statistics`). Without commands it
times `--version`, `analyse 047` and `mosaic trichordal 048 048 048 048`.
"""
import os
import resource
import subprocess
import sys

DEFAULT_COMMANDS = [["--version"], ["analyse", "047"], ["mosaic", "trichordal", "048 048 048 048"]]


def cpu_per_run(command, runs):
    best = float("inf")
    for _ in range(3):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        for _ in range(runs):
            subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           check=False)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        used = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        best = min(best, used / runs)
    return best


def loader_statistics(cli):
    env = dict(os.environ, LD_DEBUG="statistics")
    err = subprocess.run([cli, "--version"], env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True, check=False).stderr
    for line in err.splitlines():
        if "final number of relocations:" in line:
            return line.split(":")[-1].strip()
    return "?"


def main():
    cli = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    commands = [sys.argv[3:]] if len(sys.argv) > 3 else DEFAULT_COMMANDS
    floor = cpu_per_run(["/bin/true"], runs)
    print(f"/bin/true: {floor * 1000:.2f} ms of CPU per run ({runs} runs, best of 3 rounds)")
    print("| command | CPU per run | against /bin/true |")
    print("|---|---|---|")
    for args in commands:
        used = cpu_per_run([cli] + args, runs)
        print(f"| `{' '.join(args)}` | {used * 1000:.2f} ms | {used / floor:.1f}x |")
    libraries = subprocess.run(["ldd", cli], stdout=subprocess.PIPE, text=True,
                               check=False).stdout.splitlines()
    print(f"shared objects mapped (ldd, vdso and loader included): {len(libraries)}")
    print(f"relocations (LD_DEBUG=statistics, --version): {loader_statistics(cli)}")


if __name__ == "__main__":
    main()
