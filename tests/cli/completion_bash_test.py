#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Completes tonfeld-cli command lines in a real interactive bash, on a terminal of its own.

The line is typed and Tab pressed, so readline cuts the words as it does for a user (at "=" too,
which is where a completion that reads COMP_WORDS alone goes wrong). A wrapper around the
completion function writes what it offered to a file, which is compared with what is wanted.

Usage: completion_bash_test.py COMPLETION_SCRIPT
"""
import os
import pty
import select
import shutil
import sys
import tempfile
import time

BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"

# (typed line, the offers wanted)
CASES = [
    ("tonfeld-cli an", {"analyse"}),
    ("tonfeld-cli --format=json an", {"analyse"}),
    ("tonfeld-cli --format json an", {"analyse"}),
    ("tonfeld-cli --format=j", {"--format=json"}),
    ("tonfeld-cli --form", {"--format=text", "--format=json", "--format=csv"}),
    ("tonfeld-cli --format ", {"text", "json", "csv"}),
    ("tonfeld-cli --format=json list ", {"trichords", "tetrachords", "hexachords", "set-classes"}),
    ("tonfeld-cli --format=json mosaic t", {"tetrachordal", "trichordal"}),
    ("tonfeld-cli --format=json mosaic trichordal ", set()),
    ("tonfeld-cli --format json z-related h", {"hexachords"}),
    ("tonfeld-cli --format=json score --by ", {"onsets", "measures"}),
    ("tonfeld-cli --format=json score ", {"chorale.mxl", "Song.MID", "scores/"}),
    ("tonfeld-cli --format=json score --",
     {"--annotate", "--by", "--chart", "--grace", "--help", "--label"}),
    ("tonfeld-cli spell gr", {"groups.txt"}),
    ("tonfeld-cli clock 047 --svg gr", {"groups.txt"}),
    ("tonfeld-cli --format=json clock 047 --n", {"--note-names"}),
    ("tonfeld-cli --format=json analyse --h", {"--help"}),
]

PROBE = r"""
source {bash_completion}
source {script}
_probe() {{
    COMPREPLY=()
    _tonfeld_cli "$@"
    printf '%s\n' "${{COMPREPLY[@]}}" > "$PROBE_OUT.part"
    mv "$PROBE_OUT.part" "$PROBE_OUT"
}}
complete -F _probe tonfeld-cli
"""


class Bash:
    def __init__(self, folder):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            env = {
                "HOME": folder,
                "PATH": "/usr/bin:/bin",
                "TERM": "dumb",
                "PS1": "$ ",
                "INPUTRC": "/dev/null",
                "PROBE_OUT": os.path.join(folder, "offers"),
            }
            os.execve("/bin/bash", ["bash", "--norc", "--noprofile", "-i"], env)

    def drain(self, seconds):
        """Reads what bash writes for `seconds`, so that it never blocks on a full terminal."""
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    os.read(self.fd, 65536)
                except OSError:
                    return

    def type(self, text):
        os.write(self.fd, text.encode())

    def close(self):
        self.type("\x15exit\n")
        self.drain(0.5)
        os.waitpid(self.pid, 0)


def offers(bash, folder, line):
    out = os.path.join(folder, "offers")
    if os.path.exists(out):
        os.remove(out)
    # Tab once, then Ctrl-U clears the line for the next case whatever Tab put in it.
    bash.type(line + "\t")
    deadline = time.monotonic() + 10
    while not os.path.exists(out):
        if time.monotonic() > deadline:
            return None
        bash.drain(0.05)
    bash.type("\x15")
    bash.drain(0.05)
    with open(out) as f:
        return {word for word in f.read().split("\n") if word}


def main():
    script = os.path.abspath(sys.argv[1])
    if not os.path.exists(BASH_COMPLETION):
        print("bash-completion is not installed (scripts/setup installs it)")
        return 1
    folder = tempfile.mkdtemp(prefix="tonfeld-completion.")
    try:
        for name in ["chorale.mxl", "Song.MID", "notes.txt", "groups.txt"]:
            open(os.path.join(folder, name), "w").close()
        os.mkdir(os.path.join(folder, "scores"))
        bash = Bash(folder)
        bash.drain(0.5)
        bash.type(PROBE.format(bash_completion=BASH_COMPLETION,
                               script=script))
        bash.drain(1.0)
        failures = 0
        for line, want in CASES:
            got = offers(bash, folder, line)
            # A folder is offered by name; the terminal adds its slash.
            if got is not None:
                got = {w + "/" if os.path.isdir(os.path.join(folder, w)) else w for w in got}
            if got != want:
                failures += 1
                print(f"FAIL {line!r}: offered {sorted(got) if got is not None else 'nothing'}, "
                      f"want {sorted(want)}")
            else:
                print(f"ok   {line!r}")
        bash.close()
        return 1 if failures else 0
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    sys.exit(main())
