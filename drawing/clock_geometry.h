// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

// Order and repeats do not matter to a picture: the faces take the set as a mask.
#include "model/pitch_mask.h"

enum class ClockLabels {
    Notation,   // 0..9, a, b
    NoteNames,  // c, c#, d, ...
};

// Device coordinates: x to the right, y downwards.
struct ClockPoint {
    double x = 0;
    double y = 0;
};

struct ClockPosition {
    unsigned pitchClass = 0;
    ClockPoint centre;
    ClockPoint labelCentre;
    std::string label;
    bool filled = false;  // a member of the set; the complement is hollow
};

// The mirror line of one inversion T_nI that maps the set onto itself. It runs through pitch
// class n/2 and n/2 + 6: through two positions when n is even, halfway between two when odd.
struct SymmetryAxis {
    unsigned n = 0;
    bool throughPositions = false;
    ClockPoint from;  // the end beyond pitch class n/2
    ClockPoint to;    // the end beyond pitch class n/2 + 6
};

// Everything about the picture that can be said without drawing it. Sizes scale with the side
// of the square the face fills, so the picture reads alike from a thumbnail to a full page.
struct ClockFace {
    ClockPoint centre;
    double size = 0;    // side of the square, labels included
    double radius = 0;  // of the circle through the dot centres
    double dotRadius = 0;
    double labelRadius = 0;  // of the circle through the label centres
    double labelFontSize = 0;
    double lineWidth = 0;  // of the polygon; the other lines are drawn finer
    std::array<ClockPosition, 12> positions;
    // Member dot centres in circle order (ascending pitch class); one point or two for a set of
    // one or two pitch classes, none for the empty set.
    std::vector<ClockPoint> polygon;
    std::vector<SymmetryAxis> axes;  // ascending n
};

// The face of `set` in the size × size square whose top left corner is `topLeft`, pitch class 0
// at the top and the others clockwise.
ClockFace clockFace(PitchMask set, double size, ClockLabels labels = ClockLabels::Notation,
                    ClockPoint topLeft = {});

// The n of every T_nI that maps the set onto itself, ascending. The empty set and the aggregate
// have all twelve.
std::vector<unsigned> inversionalSymmetries(PitchMask set);
