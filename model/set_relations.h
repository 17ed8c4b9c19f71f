// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/pitch_mask.h"

// How two non-empty sets A and B relate, literally and as set classes.
struct SetRelations {
    // A inside B, or B inside A, as the pitch classes stand (equal sets are both).
    bool literalSubset;
    bool literalSuperset;
    // Some transposition or inversion of A inside B; of B inside A.
    bool abstractSubset;
    bool abstractSuperset;
    // B's class is the class of A's complement (a self-complementary hexachord is complement
    // related to its own class).
    bool complementRelated;
    // The two classes are Z partners.
    bool zRelated;
    // Forte's K and Kh, for sizes n and m with m != n and m != 12 - n, else nothing. K: A or
    // its complement includes, or is included in, B or its complement. Kh: A (or its
    // complement) so relates to B and to B's complement both.
    std::optional<bool> k;
    std::optional<bool> kh;
    // Forte's similarity relations, for equal sizes only. R0: no interval-vector entry equal;
    // R1: four equal and the other two swapped; R2: four equal, the other two not swapped;
    // Rp: a common abstract subset of n - 1 pitch classes.
    std::optional<bool> r0;
    std::optional<bool> r1;
    std::optional<bool> r2;
    std::optional<bool> rp;
    // Morris's ASIM: the sum of |v1 - v2| over the sum of both vectors; nothing when both
    // vectors are all zero (two single pitch classes).
    std::optional<double> asim;
    // Isaacson's IcVSIM: the standard deviation (over six) of the difference vector.
    double icvsim;
};

SetRelations relateSets(PitchMask a, PitchMask b);
