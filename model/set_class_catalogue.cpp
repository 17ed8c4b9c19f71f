// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/set_class_catalogue.h"

#include <array>
#include <cstdint>

#include "model/normal_order.h"
#include "model/set_class_table.h"

namespace {

// Reads the digits after the dash, skipping a Z. For "4-Z15" the dash is at 1 and the digits start
// at 3, giving 15. std::stoul throws when no digit follows.
unsigned int numberOf(const std::string& name) {
    const std::string::size_type dash = name.find('-');
    std::string::size_type digits = dash + 1;
    if (digits < name.size() && name[digits] == 'Z')
        ++digits;
    return static_cast<unsigned int>(std::stoul(name.substr(digits)));
}

// The class list plus a lookup with one slot for each 12-bit pitch-class mask.
struct Catalogue {
    std::vector<SetClass> classes;
    // Index into classes of every mask; -1 for the empty set.
    std::array<std::int16_t, 4096> classOfMask;
};

Catalogue build() {
    Catalogue catalogue;
    // Slots that no class reaches keep -1, which setClassOf reports as null.
    catalogue.classOfMask.fill(-1);
    catalogue.classes.reserve(kSetClassCount);
    for (std::size_t i = 0; i < kSetClassCount; ++i) {
        const SetClassRow& row = kSetClassRows[i];
        SetClass set;
        set.index = i;
        set.name = row.name;
        set.cardinality = row.cardinality;
        set.number = numberOf(set.name);
        set.primeForm = PitchMask::fromText(row.primeForm);
        // The Rahn prime form is derived from Forte's, not read from the table.
        set.primeFormRahn = rahnPrimeForm(set.primeForm);
        for (std::size_t ic = 0; ic < 6; ++ic)
            set.vector[ic] = row.vector[ic];
        set.zPartner = nullptr;
        set.complement = nullptr;
        catalogue.classes.push_back(std::move(set));
        // Writes index i at all 24 transpositions and inversions of the prime form, filling every
        // mask of the class. Symmetric classes just rewrite the same slot. An index up to 222 fits
        // in int16.
        for (unsigned int n = 0; n < 12; ++n) {
            const PitchMask primeForm = catalogue.classes[i].primeForm;
            catalogue.classOfMask[primeForm.transposed(n).bits()] = static_cast<std::int16_t>(i);
            catalogue.classOfMask[primeForm.inverted(n).bits()] = static_cast<std::int16_t>(i);
        }
    }
    // The pointers go in once the vector no longer moves.
    for (SetClass& set : catalogue.classes) {
        // Checks every other class. The Z partner is one of the same cardinality with an identical
        // vector; if several matched, the last in Forte's order would be kept.
        for (const SetClass& other : catalogue.classes) {
            if (&other != &set && other.cardinality == set.cardinality &&
                other.vector == set.vector)
                set.zPartner = &other;
        }
        // This needs classOfMask complete, which is why it runs only after the first loop has
        // filled it. The aggregate's complement is the empty mask, which reads -1 and leaves the
        // pointer null.
        const std::int16_t complement = catalogue.classOfMask[set.primeForm.complement().bits()];
        if (complement >= 0)
            set.complement = &catalogue.classes[static_cast<std::size_t>(complement)];
    }
    return catalogue;
}

// A function-local static, built on the first call and shared by every later one. Its construction
// is thread-safe under C++11.
const Catalogue& shared() {
    static const Catalogue catalogue = build();
    return catalogue;
}

}  // namespace

const std::vector<SetClass>& setClasses() {
    return shared().classes;
}

// A linear scan keeps Forte's order, and a cardinality outside 1 to 12 matches nothing.
std::vector<const SetClass*> setClassesOfCardinality(unsigned int cardinality) {
    std::vector<const SetClass*> found;
    for (const SetClass& set : setClasses()) {
        if (set.cardinality == cardinality)
            found.push_back(&set);
    }
    return found;
}

const SetClass* setClassOf(PitchMask mask) {
    // bits() is used straight as an index into the 4096-slot lookup.
    const std::int16_t i = shared().classOfMask[mask.bits()];
    return i < 0 ? nullptr : &shared().classes[static_cast<std::size_t>(i)];
}

const SetClass* setClassNamed(const std::string& name) {
    for (const SetClass& set : setClasses()) {
        if (set.name == name)
            return &set;
        // "4-15" for "4-Z15": the same name with the Z left out.
        const std::string::size_type z = set.name.find('Z');
        // An exact match on this class is tried first. Then "4-Z15" with the Z cut out, "4-" plus
        // "15", is compared with the name asked for.
        if (z != std::string::npos && set.name.substr(0, z) + set.name.substr(z + 1) == name)
            return &set;
    }
    return nullptr;
}
