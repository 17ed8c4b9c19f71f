// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/pitch_mask.h"

// One of Forte's 223 set classes: the sets that are transpositions or inversions of each other.
struct SetClass {
    std::size_t index;  // place in setClasses(), 0 for 1-1 to 222 for 12-1
    std::string name;   // Forte's name, Z included: "4-Z15"
    unsigned int cardinality;
    unsigned int number;  // Forte's number within the cardinality: 15 for 4-Z15
    PitchMask primeForm;  // Forte's
    PitchMask primeFormRahn;
    IntervalVector vector;
    // The other class with the same interval vector, or null.
    const SetClass* zPartner;
    // The class of the complements of its sets; null for 12-1, whose complement is empty.
    const SetClass* complement;
};

// Every set class in Forte's order, 1-1 to 12-1, built once from the embedded table.
const std::vector<SetClass>& setClasses();

// The classes of one cardinality (1 to 12) in Forte's order; empty for any other number.
std::vector<const SetClass*> setClassesOfCardinality(unsigned int cardinality);

// The class of the set; null only for the empty set, which Forte's table leaves out.
const SetClass* setClassOf(PitchMask mask);

// The class of that Forte name ("4-Z15"; the Z may be left out: "4-15"), or null.
const SetClass* setClassNamed(const std::string& name);
