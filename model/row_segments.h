// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "model/twelve_tone_row.h"

// The pitch classes of a stretch of a row; the stretch itself is row.segmentText(start, size).
struct RowSegment {
    unsigned int start = 0;
    unsigned int size = 0;
    PitchMask pitchClasses;
};

// The row cut into 12 / size segments of `size` pitch classes, in order; `size` divides 12.
std::vector<RowSegment> discreteSegments(const TwelveToneRow& row, unsigned int size);

// The twelve segments of `size` (1..12) pitch classes that begin at each place in turn, those
// near the end going on from the beginning (the row read as a circle).
std::array<RowSegment, 12> imbricatedSegments(const TwelveToneRow& row, unsigned int size);

// The eleven ascending intervals from each pitch class to the next, each 1..11.
std::array<unsigned int, 11> intervalSuccession(const TwelveToneRow& row);

// Whether the eleven successive intervals all differ.
bool isAllInterval(const TwelveToneRow& row);
