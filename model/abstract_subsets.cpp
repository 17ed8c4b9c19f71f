// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/abstract_subsets.h"

#include <array>
#include <cstdint>

std::vector<std::vector<SubsetCount>> abstractSubsetsBySize(PitchMask mask) {
    const unsigned int n = mask.count();
    // One walk over every proper non-empty submask (the usual (s - 1) & mask step), counting
    // by the class's place in the catalogue, which is Forte's order.
    std::array<std::uint16_t, 224> counts{};
    const unsigned int bits = mask.bits();
    for (unsigned int sub = (bits - 1) & bits; sub != 0; sub = (sub - 1) & bits)
        ++counts[setClassOf(PitchMask(sub))->index];
    std::vector<std::vector<SubsetCount>> bySize(n + 1);
    const std::vector<SetClass>& classes = setClasses();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (counts[i] != 0 && classes[i].cardinality < n)
            bySize[classes[i].cardinality].push_back({&classes[i], counts[i]});
    }
    return bySize;
}

std::vector<SubsetCount> abstractSubsets(PitchMask mask, unsigned int size) {
    if (size == 0 || size > mask.count())
        return {};
    if (size == mask.count())
        return {{setClassOf(mask), 1}};
    return abstractSubsetsBySize(mask)[size];
}

bool abstractlyIncluded(PitchMask inner, PitchMask outer) {
    for (unsigned int n = 0; n < 12; ++n) {
        if (outer.includes(inner.transposed(n)) || outer.includes(inner.inverted(n)))
            return true;
    }
    return false;
}
