// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/abstract_subsets.h"
#include "model/pc_sequence.h"
#include "model/set_class.h"

class PitchSet;

// Every set-class fact of one non-empty set, as the profile reports them.
struct SetClassProfile {
    PcSequence pitchClasses;  // as entered, repeats dropped
    PcSequence normalOrder;   // Forte's, in the actual pitch classes
    SetClassIdentity identity;
    // The pitch classes the set leaves out, ascending, and their class; empty and null for
    // the aggregate.
    PcSequence complement;
    const SetClass* complementClass;
    // Each pitch class times 5, in the entered order, and the class of the result.
    PcSequence m5;
    const SetClass* m5Class;
    Symmetry symmetry;
    // Index k: the classes of the subsets of k pitch classes, for k from 2 to n - 1 (shorter
    // indexes are empty).
    std::vector<std::vector<SubsetCount>> subsets;
};

// Throws std::invalid_argument for the empty set.
SetClassProfile profileSet(const PcSequence& pitchClasses);
SetClassProfile profileSet(const PitchSet& set);
