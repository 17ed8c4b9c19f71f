// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <cstddef>
#include <string>
#include <vector>

#include "drawing/clock_geometry.h"

struct ClockDrawingOptions {
    ClockLabels labels = ClockLabels::Notation;
    // A caller that has painted its own white already may leave the background alone.
    bool paintBackground = true;
};

// Where the face and the caption lines go in a width × height area: the face as large as the
// caption leaves room for, face and caption centred together. Caption text shrinks further when
// a line is too wide for the area.
struct ClockLayout {
    ClockPoint clockTopLeft;
    double clockSize = 0;
    double captionTop = 0;  // top of the first caption line
    double captionFontSize = 0;
    double captionLineHeight = 0;
};

ClockLayout clockLayout(double width, double height, std::size_t captionLines);

// The face alone, in black: circle, symmetry axes, polygon, dots, labels. Each dot, axis and
// label is its own drawing operation, in that order, so a vector surface keeps them apart.
void drawClockFace(cairo_t* cr, const ClockFace& face);

// The whole picture of `set` on a white width × height area whose top left corner is the
// context's origin: the face with its caption lines centred under it, one line each.
void drawClockFace(cairo_t* cr, PitchMask set, const std::vector<std::string>& caption,
                   double width, double height, const ClockDrawingOptions& options = {});
