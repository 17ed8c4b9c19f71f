#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes large scores for measuring the memory of `tonfeld-cli score` (bench/README.md).

    bench/make_large_scores.py FOLDER

big.mid: a Standard MIDI File of 999,000 notes, chords of three random pitches an eighth note
apart (8.3 MB). big.musicxml: partwise MusicXML, four parts of 28,000 measures of four random
quarter notes (57 MB). bomb.mxl: compressed MusicXML of 65 KB whose score is 16.7 million empty
elements (64 MB unpacked). random.seed(3).
"""
import os
import random
import struct
import sys
import zipfile


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def write_midi(path, notes):
    events = bytearray()
    for _ in range(notes // 3):
        pitches = [random.randint(40, 80) for _ in range(3)]
        for p in pitches:
            events += vlq(0) + bytes([0x90, p, 64])
        for k, p in enumerate(pitches):
            events += vlq(240 if k == 0 else 0) + bytes([0x80, p, 0])
    events += vlq(0) + b"\xff\x2f\x00"
    with open(path, "wb") as out:
        out.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480))
        out.write(b"MTrk" + struct.pack(">I", len(events)) + events)


def write_musicxml(path, measures, parts=4):
    with open(path, "w") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n<score-partwise version="4.0">\n')
        out.write("<part-list>")
        for p in range(parts):
            out.write(f'<score-part id="P{p}"><part-name>Part {p}</part-name></score-part>')
        out.write("</part-list>\n")
        for p in range(parts):
            out.write(f'<part id="P{p}">\n')
            for m in range(measures):
                out.write(f'<measure number="{m + 1}">')
                if m == 0:
                    out.write("<attributes><divisions>2</divisions></attributes>")
                for _ in range(4):
                    step = random.choice("CDEFGAB")
                    octave = random.randint(3, 5)
                    out.write(f"<note><pitch><step>{step}</step><octave>{octave}</octave>"
                              "</pitch><duration>2</duration><voice>1</voice>"
                              "<type>quarter</type></note>\n")
                out.write("</measure>\n")
            out.write("</part>\n")
        out.write("</score-partwise>\n")


def write_bomb(path, elements):
    score = ('<?xml version="1.0" encoding="UTF-8"?>\n<score-partwise version="4.0"><part-list/>'
             + "<a/>" * elements + "</score-partwise>\n")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("META-INF/container.xml",
                         '<?xml version="1.0"?><container><rootfiles><rootfile '
                         'full-path="score.xml" '
                         'media-type="application/vnd.recordare.musicxml+xml"/></rootfiles>'
                         "</container>")
        archive.writestr("score.xml", score)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    random.seed(3)
    write_midi(os.path.join(folder, "big.mid"), 999000)
    write_musicxml(os.path.join(folder, "big.musicxml"), 28000)
    write_bomb(os.path.join(folder, "bomb.mxl"), 16700000)


if __name__ == "__main__":
    main()
