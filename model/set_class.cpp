#include "model/set_class.h"

#include <stdexcept>

#include "model/pitch_set.h"
#include "model/set_class_names.h"

Symmetry symmetryOf(PcMask mask) {
    Symmetry symmetry{0, 0};
    for (unsigned int n = 0; n < 12; ++n) {
        symmetry.transpositions += transposeMask(mask, n) == mask;
        symmetry.inversions += invertMask(mask, n) == mask;
    }
    return symmetry;
}

TnType tnTypeOf(PcMask mask) {
    const SetClass* setClass = setClassOf(mask);
    if (!setClass)
        throw std::invalid_argument("the empty set has no Tn-type");
    if (symmetryOf(setClass->primeForm).inversions > 0)
        return TnType::Symmetric;
    for (unsigned int n = 0; n < 12; ++n) {
        if (transposeMask(setClass->primeForm, n) == mask)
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
    return setClass.name;
}

SetClassIdentity identifySetClass(PcMask mask) {
    const SetClass* setClass = setClassOf(mask);
    if (!setClass)
        throw std::invalid_argument("the empty set has no set class");
    const TnType type = tnTypeOf(mask);
    return {setClass, type, tnTypeName(*setClass, type), commonNameOf(mask)};
}

SetClassIdentity identifySetClass(const PitchSet& set) {
    return identifySetClass(maskOf(set));
}
