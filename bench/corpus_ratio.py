#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times one tonfeld-cli corpus run over a folder of scores against one process per file.

    bench/corpus_ratio.py build/cli/tonfeld-cli FOLDER [LARGE_SCORE...]

For the score files below FOLDER (the corpus command's own choice, by extension), takes the best
of three runs of each of:
  - `tonfeld-cli corpus FOLDER` with its default threads (one per core), then with --jobs 1,
    in text and CSV form;
  - `tonfeld-cli score FILE` started once per file, one after another, as a shell loop does;
  - music21 parsing each file and cutting it into its onsets (chordify), when music21 can be
    imported; that column is left out otherwise.
Wall time, CPU time (user + system of the child) and the largest resident set of one process.
Each LARGE_SCORE is then timed alone with `corpus` and `score`, best of three. All output goes to
/dev/null; run it under `nice -n 10` on a shared machine.
"""
import os
import subprocess
import sys
import time

SCORE_ENDS = (".musicxml", ".xml", ".mxl", ".mid", ".midi")


def score_files(folder):
    found = []
    for root, folders, files in os.walk(folder):
        folders[:] = sorted(f for f in folders if not f.startswith("."))
        found += [os.path.join(root, f) for f in files
                  if not f.startswith(".") and f.lower().endswith(SCORE_ENDS)]
    return sorted(found)


def run_once(command):
    """Wall seconds, CPU seconds and peak resident set (KiB) of one run of `command`."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"failed: {' '.join(command)}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def best_of_three(commands):
    """The best wall time of three runs of the commands one after another, with the CPU time of
    that run and the largest resident set of any process."""
    best = None
    for _ in range(3):
        wall = cpu = rss = 0
        for command in commands:
            w, c, r = run_once(command)
            wall, cpu, rss = wall + w, cpu + c, max(rss, r)
        if best is None or wall < best[0]:
            best = (wall, cpu, rss)
    return best


def music21_time(files):
    try:
        import music21  # noqa: F401  (only to know whether it is there)
    except ImportError:
        return None
    script = ("import sys, music21\n"
              "for f in sys.argv[1:]:\n"
              "    music21.converter.parse(f).chordify()\n")
    return run_once([sys.executable, "-c", script] + files)


def row(name, figures, files):
    wall, cpu, rss = figures
    return (f"| {name} | {wall:.2f} s | {cpu:.2f} s | {1000 * wall / files:.1f} ms "
            f"| {rss / 1024:.1f} MiB |")


def main():
    cli, folder, large = sys.argv[1], sys.argv[2], sys.argv[3:]
    files = score_files(folder)
    count = len(files)
    print(f"{count} score files below {folder}, {os.cpu_count()} cores, "
          f"load average {os.getloadavg()[0]:.1f} at the start")
    print()
    print("| run | wall | CPU | wall per file | largest process |")
    print("|---|---|---|---|---|")
    print(row("`corpus FOLDER`", best_of_three([[cli, "corpus", folder]]), count))
    print(row("`corpus --jobs 1 FOLDER`", best_of_three([[cli, "corpus", "--jobs", "1", folder]]),
              count))
    print(row("`--format=csv corpus FOLDER`",
              best_of_three([[cli, "--format=csv", "corpus", folder]]), count))
    print(row("`score FILE`, one process per file",
              best_of_three([[cli, "score", f] for f in files]), count))
    figures = music21_time(files)
    if figures:
        print(row("music21, `parse` and `chordify` per file", figures, count))
    for score in large:
        print(row(f"`corpus {os.path.basename(score)}`", best_of_three([[cli, "corpus", score]]), 1))
        print(row(f"`score {os.path.basename(score)}`", best_of_three([[cli, "score", score]]), 1))
    print()
    print(f"load average {os.getloadavg()[0]:.1f} at the end")


if __name__ == "__main__":
    main()
