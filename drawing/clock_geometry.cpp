// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_geometry.h"

#include <cmath>

namespace {

// Proportions of the face's side, chosen by eye at 200 and 1000 pixels: the labels stay clear
// of the square's edge even for two-character note names at 3 and 9 o'clock.
constexpr double kRadius = 0.335;
constexpr double kDotRadius = 0.034;
constexpr double kLabelRadius = 0.445;
constexpr double kLabelFontSize = 0.068;
constexpr double kLineWidth = 0.008;
// The axes reach past the dots but stop short of the labels.
constexpr double kAxisReach = kRadius + 1.7 * kDotRadius;

const double kPi = std::acos(-1.0);

// The point at `distance` from the centre in the direction of pitch class `pitchClass`, which
// may lie between two classes.
ClockPoint towards(ClockPoint centre, double pitchClass, double distance) {
    double angle = 2 * kPi * pitchClass / 12;
    return {centre.x + distance * std::sin(angle), centre.y - distance * std::cos(angle)};
}

}  // namespace

std::vector<unsigned> inversionalSymmetries(PitchMask set) {
    std::vector<unsigned> found;
    for (unsigned n = 0; n < 12; ++n) {
        bool maps = true;
        for (unsigned k = 0; k < 12 && maps; ++k)
            maps = set.has(k) == set.has((n + 12 - k) % 12);
        if (maps)
            found.push_back(n);
    }
    return found;
}

ClockFace clockFace(PitchMask set, double size, ClockLabels labels, ClockPoint topLeft) {
    ClockFace face;
    face.size = size;
    face.centre = {topLeft.x + size / 2, topLeft.y + size / 2};
    face.radius = kRadius * size;
    face.dotRadius = kDotRadius * size;
    face.labelRadius = kLabelRadius * size;
    face.labelFontSize = kLabelFontSize * size;
    face.lineWidth = kLineWidth * size;

    for (unsigned k = 0; k < 12; ++k) {
        ClockPosition& position = face.positions[k];
        PitchClass pitchClass(k);
        position.pitchClass = k;
        position.centre = towards(face.centre, k, face.radius);
        position.labelCentre = towards(face.centre, k, face.labelRadius);
        position.label = labels == ClockLabels::NoteNames ? pitchClass.name() : pitchClass.print();
        position.filled = set.has(k);
        if (position.filled)
            face.polygon.push_back(position.centre);
    }

    for (unsigned n : inversionalSymmetries(set)) {
        SymmetryAxis axis;
        axis.n = n;
        axis.throughPositions = n % 2 == 0;
        axis.from = towards(face.centre, n / 2.0, kAxisReach * size);
        axis.to = towards(face.centre, n / 2.0 + 6, kAxisReach * size);
        face.axes.push_back(axis);
    }
    return face;
}
