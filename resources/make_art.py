#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Tonfeld's pictures with ImageMagick and writes them to resources/art/.

Every picture is drawn at eight times its size in its own small coordinate space and then
reduced, which gives smooth edges without hand-tuning pixels. One palette serves all of them so
that toolbar, menus, icon and About logo read as one family:

    ink    deep indigo, outlines and glyph bodies
    paper  warm off-white, page and label areas
    teal, amber, coral, plum  the four "voice" colours (pitch-class groups)

Run it again after changing a drawing; the PNGs it writes are committed and embedded in the
program at build time.
"""
import math
import os
import subprocess
import sys

INK = "#2b3452"
PAPER = "#fbf7ee"
TEAL = "#2a9d8f"
AMBER = "#e9b949"
CORAL = "#e76f51"
PLUM = "#7b4b94"
MIST = "#c9d3e6"

SCALE = 8
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "art")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def fmt(v):
    return f"{v * SCALE:.2f}"


def unit(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


class Canvas:
    """A list of ImageMagick draw primitives in the picture's own units, and the same shapes as
    SVG elements for the pictures that also go out scalable."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.ops = []
        self.svg = []
        self.paint = ""

    def style(self, fill="none", stroke="none", width=0.0):
        self.ops += ["-fill", fill, "-stroke", stroke, "-strokewidth", fmt(width)]
        self.paint = f'fill="{fill}" stroke="{stroke}"'
        if stroke != "none":
            self.paint += f' stroke-width="{unit(width)}" stroke-linejoin="round"'
        return self

    def shape(self, element, **attributes):
        spelled = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attributes.items())
        self.svg.append(f"  <{element} {spelled} {self.paint}/>")

    def rect(self, x0, y0, x1, y1, radius=0.0):
        corners = f"{fmt(x0)},{fmt(y0)} {fmt(x1)},{fmt(y1)}"
        if radius > 0:
            r = fmt(radius)
            self.ops += ["-draw", f"roundrectangle {corners} {r},{r}"]
        else:
            self.ops += ["-draw", f"rectangle {corners}"]
        self.shape("rect", x=unit(x0), y=unit(y0), width=unit(x1 - x0), height=unit(y1 - y0),
                   rx=unit(radius))
        return self

    def circle(self, cx, cy, r):
        self.ops += ["-draw", f"circle {fmt(cx)},{fmt(cy)} {fmt(cx + r)},{fmt(cy)}"]
        self.shape("circle", cx=unit(cx), cy=unit(cy), r=unit(r))
        return self

    def line(self, x0, y0, x1, y1):
        self.ops += ["-draw", f"line {fmt(x0)},{fmt(y0)} {fmt(x1)},{fmt(y1)}"]
        self.shape("line", x1=unit(x0), y1=unit(y0), x2=unit(x1), y2=unit(y1))
        return self

    def polygon(self, points):
        pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        self.ops += ["-draw", f"polygon {pts}"]
        self.shape("polygon", points=" ".join(f"{unit(x)},{unit(y)}" for x, y in points))
        return self

    def polyline(self, points):
        pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        self.ops += ["-draw", f"polyline {pts}"]
        self.shape("polyline", points=" ".join(f"{unit(x)},{unit(y)}" for x, y in points))
        return self

    def text(self, x, y, size, words, colour):
        self.ops += ["-font", FONT, "-pointsize", fmt(size), "-fill", colour, "-stroke", "none",
                     "-gravity", "North", "-annotate", f"+{fmt(x)}+{fmt(y)}", words,
                     "-gravity", "NorthWest"]
        return self

    def write(self, name, out_w=None, out_h=None):
        out_w = out_w or self.width
        out_h = out_h or self.height
        big = f"{self.width * SCALE}x{self.height * SCALE}"
        path = os.path.join(OUT, name)
        cmd = ["convert", "-size", big, "xc:none", "-gravity", "NorthWest"] + self.ops + [
            "-filter", "Triangle", "-resize", f"{out_w}x{out_h}!",
            "-define", "png:exclude-chunks=date,time", "-strip", f"PNG32:{path}"]
        subprocess.run(cmd, check=True)
        print("wrote", path)

    def write_svg(self, name):
        """The shapes drawn so far as a scalable picture (no text: the icon has none)."""
        path = os.path.join(OUT, name)
        with open(path, "w", encoding="utf-8") as out:
            out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                      f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                      f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">\n')
            out.write("\n".join(self.svg) + "\n</svg>\n")
        print("wrote", path)


def clock_points(cx, cy, r):
    """The twelve pitch classes on a circle, 0 (C) at the top, clockwise."""
    return [(cx + r * math.sin(2 * math.pi * k / 12), cy - r * math.cos(2 * math.pi * k / 12))
            for k in range(12)]


def page(c, x0, y0, x1, y1, fold=2.0, fill=PAPER):
    c.style(fill=fill, stroke=INK, width=1.0).polygon(
        [(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])


# --- 16 by 15 pictures: save, preview, print, copy, help ---------------------------------

def save():
    c = Canvas(16, 15)
    c.style(fill=TEAL, stroke=INK, width=1.0).polygon(
        [(1.5, 1.5), (12.5, 1.5), (14.5, 3.5), (14.5, 13.5), (1.5, 13.5)])
    c.style(fill=PAPER, stroke=INK, width=0.8).rect(4, 1.5, 11.5, 6)
    c.style(fill=INK).rect(9, 2.5, 10.5, 5)
    c.style(fill=PAPER, stroke=INK, width=0.8).rect(3.5, 8.5, 12.5, 13.5)
    c.style(stroke=MIST, width=0.8).line(5, 10.5, 11, 10.5)
    c.write("save.png")


def preview():
    c = Canvas(16, 15)
    page(c, 1.5, 0.5, 11.5, 13.5)
    c.style(stroke=MIST, width=0.9)
    for y in (4, 6.5, 9):
        c.line(3.5, y, 8, y)
    c.style(fill="#ffffffb0", stroke=INK, width=1.4).circle(9.5, 8.5, 3.2)
    c.style(stroke=CORAL, width=2.2).line(11.8, 10.9, 14.6, 13.8)
    c.write("preview.png")


def print_():
    c = Canvas(16, 15)
    c.style(fill=PAPER, stroke=INK, width=0.9).rect(4, 0.8, 12, 6)
    c.style(fill=INK, stroke=INK, width=1.0).rect(1, 5, 15, 11.5, 1.5)
    c.style(fill=AMBER).circle(12.7, 7.2, 0.8)
    c.style(fill=PAPER, stroke=INK, width=0.9).rect(4, 9, 12, 14.3)
    c.style(stroke=MIST, width=0.8).line(5.5, 11, 10.5, 11).line(5.5, 12.7, 9, 12.7)
    c.write("print.png")


def copy():
    c = Canvas(16, 15)
    page(c, 1, 0.5, 10, 10.5, fill=MIST)
    page(c, 5.5, 4, 14.5, 14.3)
    c.style(stroke=TEAL, width=0.9)
    for y in (7.5, 9.5, 11.5):
        c.line(7.5, y, 12.5, y)
    c.write("copy.png")


def help_():
    c = Canvas(16, 15)
    c.style(fill=TEAL, stroke=INK, width=1.0).circle(8, 7.5, 6.6)
    c.style(stroke=PAPER, width=1.9).polyline(
        [(5.7, 5.6), (6.2, 4.1), (8, 3.4), (9.9, 4.1), (10.3, 5.6), (9.4, 7), (8, 7.9), (8, 9.3)])
    c.style(fill=PAPER).circle(8, 11.6, 1.1)
    c.write("help.png")


# --- 16 by 16 pictures: analysis and the two mosaics ---------------------------------------

def analysis():
    # At 16 pixels twelve dots blur into the ring: only the set's own three are marked.
    c = Canvas(16, 16)
    pts = clock_points(8, 8, 6.2)
    c.style(fill=PAPER, stroke=INK, width=1.3).circle(8, 8, 6.2)
    c.style(fill=AMBER, stroke=INK, width=0.9).polygon([pts[k] for k in (0, 4, 7)])
    for k in (0, 4, 7):
        c.style(fill=CORAL, stroke=INK, width=0.7).circle(pts[k][0], pts[k][1], 1.6)
    c.write("analysis.png")


def mosaic(name, columns, colours):
    """Twelve cells (the aggregate) split into equal groups, one colour per group."""
    c = Canvas(16, 16)
    rows = 12 // columns
    cell_w, cell_h = 14.0 / columns, 14.0 / rows
    for col in range(columns):
        for row in range(rows):
            x0, y0 = 1 + col * cell_w, 1 + row * cell_h
            c.style(fill=colours[col], stroke=INK, width=0.8).rect(
                x0 + 0.35, y0 + 0.35, x0 + cell_w - 0.35, y0 + cell_h - 0.35, 0.6)
    c.write(name)


# --- the application icon and the About logo -----------------------------------------------

def icon(size, svg=False):
    c = Canvas(64, 64)
    c.style(fill=INK).rect(2, 2, 62, 62, 13)
    pts = clock_points(32, 32, 21)
    c.style(stroke=MIST, width=2.2).circle(32, 32, 21)
    c.style(fill=AMBER, stroke=PAPER, width=2.4).polygon([pts[k] for k in (0, 4, 7)])
    c.style(fill=TEAL, stroke=PAPER, width=1.6).polygon([pts[k] for k in (2, 6, 10)])
    if size >= 32:
        for k, (x, y) in enumerate(pts):
            colour = CORAL if k in (0, 4, 7) else PAPER
            c.style(fill=colour).circle(x, y, 3.6 if size >= 48 else 4.2)
    if svg:
        c.write_svg("icon.svg")
    else:
        c.write(f"icon{size}.png", size, size)


def logo():
    c = Canvas(312, 312)
    c.style(fill=PAPER, stroke=MIST, width=2).rect(4, 4, 308, 308, 28)
    # A five-line staff runs behind the circle: the two sides of the program, notation and sets.
    c.style(stroke=MIST, width=2.5)
    for k in range(5):
        y = 112 + 18 * k
        c.line(22, y, 290, y)
    cx, cy, r = 156, 148, 96
    pts = clock_points(cx, cy, r)
    c.style(fill=PAPER, stroke=INK, width=5).circle(cx, cy, r)
    c.style(fill=TEAL + "cc", stroke=INK, width=3).polygon([pts[k] for k in (2, 6, 10)])
    c.style(fill=AMBER + "dd", stroke=INK, width=4).polygon([pts[k] for k in (0, 4, 7)])
    names = "0123456789ab"
    for k, (x, y) in enumerate(pts):
        colour = CORAL if k in (0, 4, 7) else (TEAL if k in (2, 6, 10) else PAPER)
        c.style(fill=colour, stroke=INK, width=3).circle(x, y, 13)
        c.text(x - 156, y - 10.5, 15, names[k], PAPER if colour != PAPER else INK)
    c.text(0, 262, 32, "Tonfeld", INK)
    c.write("logo.png")


def main():
    os.makedirs(OUT, exist_ok=True)
    save()
    preview()
    print_()
    copy()
    help_()
    analysis()
    mosaic("trichordal_mosaic.png", 4, [TEAL, AMBER, CORAL, PLUM])
    mosaic("tetrachordal_mosaic.png", 3, [TEAL, AMBER, CORAL])
    for size in (16, 32, 48, 256):
        icon(size)
    # The desktop's scalable icon: the drawing of the largest one.
    icon(256, svg=True)
    logo()
    return 0


if __name__ == "__main__":
    sys.exit(main())
