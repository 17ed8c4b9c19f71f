// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/pitch_mask.h"
#include "model/set_class_catalogue.h"

// One set class among the subsets of a set, and how many of the set's subsets belong to it.
struct SubsetCount {
    const SetClass* setClass;
    unsigned int count;
};

// The classes of the set's subsets of `size` pitch classes, in Forte's order, each with its
// multiplicity; the counts add up to n choose size. Empty for a size of 0 or above n.
std::vector<SubsetCount> abstractSubsets(PitchMask mask, unsigned int size);
// The same for every size at once, indexed by size: 0 to n, the first and last empty.
std::vector<std::vector<SubsetCount>> abstractSubsetsBySize(PitchMask mask);

// Whether some transposition or inversion of `inner` lies inside `outer`.
bool abstractlyIncluded(PitchMask inner, PitchMask outer);
