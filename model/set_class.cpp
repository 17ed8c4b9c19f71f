// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/set_class.h"

#include <stdexcept>

#include "model/pitch_set.h"
#include "model/set_class_names.h"

// Tests each of the twelve transpositions and twelve inversions against the mask itself. The
// aggregate scores 12 and 12, and so would the empty mask.
Symmetry symmetryOf(PitchMask mask) {
    Symmetry symmetry{0, 0};
    for (unsigned int n = 0; n < 12; ++n) {
        symmetry.transpositions += mask.transposed(n) == mask;
        symmetry.inversions += mask.inverted(n) == mask;
    }
    return symmetry;
}

TnType tnTypeOf(PitchMask mask) {
    const SetClass* setClass = setClassOf(mask);
    if (!setClass)
        throw std::invalid_argument("the empty set has no Tn-type");
    // When the prime form maps onto itself under some inversion, its inversions are already its
    // transpositions, so there is no A/B split.
    if (symmetryOf(setClass->primeForm).inversions > 0)
        return TnType::Symmetric;
    // Otherwise the set is A if some transposition of the prime form equals it. It is B by
    // elimination, since setClassOf put it in this class as a transposition or inversion.
    for (unsigned int n = 0; n < 12; ++n) {
        if (setClass->primeForm.transposed(n) == mask)
            return TnType::A;
    }
    return TnType::B;
}

std::string tnTypeName(const SetClass& setClass, TnType type) {
    switch (type) {
        case TnType::A:
            return setClass.name + "A";
        case TnType::B:
            return setClass.name + "B";
        case TnType::Symmetric:
            break;
    }
    // Symmetric falls through to here and gets the bare class name.
    return setClass.name;
}

SetClassIdentity identifySetClass(PitchMask mask) {
    const SetClass* setClass = setClassOf(mask);
    if (!setClass)
        throw std::invalid_argument("the empty set has no set class");
    // tnTypeOf looks the class up again and throws on the same empty input already rejected above.
    const TnType type = tnTypeOf(mask);
    return {setClass, type, tnTypeName(*setClass, type), commonNameOf(mask)};
}

SetClassIdentity identifySetClass(const PitchSet& set) {
    // Goes through the mask, so both overloads give the same identity.
    return identifySetClass(PitchMask::fromSet(set));
}
