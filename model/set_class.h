// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "model/pitch_mask.h"
#include "model/set_class_catalogue.h"

class PitchSet;

// Which half of its set class a set falls in: A when it is a transposition of Forte's prime
// form, B when it is one of the prime form's inversion only, Symmetric when the inversion is
// itself a transposition and the class has one Tn-type.
enum class TnType { A, B, Symmetric };

// How many of T0..T11 and of T0I..T11I map a set onto itself. T0 always does, so
// `transpositions` is at least 1; a set maps onto itself under an inversion exactly when its
// class is inversionally symmetric.
struct Symmetry {
    unsigned int transpositions;
    unsigned int inversions;
};

// Everything that names a non-empty set: its class, its Tn-type and a common name.
struct SetClassIdentity {
    const SetClass* setClass;  // never null
    TnType tnType;
    std::string tnTypeName;  // "3-11B", "4-Z15A"; the class name alone when symmetric: "3-12"
    // A common name where the literature has one ("Major Chord" for 047), else nothing.
    std::optional<std::string> commonName;
};

// The set's identity. Throws std::invalid_argument for the empty set, which has no class.
SetClassIdentity identifySetClass(PitchMask mask);
SetClassIdentity identifySetClass(const PitchSet& set);

TnType tnTypeOf(PitchMask mask);
// The class name with "A" or "B" appended, or alone for a symmetric class: "3-11B".
std::string tnTypeName(const SetClass& setClass, TnType type);
Symmetry symmetryOf(PitchMask mask);
