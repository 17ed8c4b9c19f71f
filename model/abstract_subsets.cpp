#include "model/abstract_subsets.h"

#include <array>
#include <cstdint>

std::vector<std::vector<SubsetCount>> abstractSubsetsBySize(PcMask mask) {
    const unsigned int n = cardinalityOf(mask);
    // One walk over every proper non-empty submask (the usual (s - 1) & mask step), counting
    // by the class's place in the catalogue, which is Forte's order.
    std::array<std::uint16_t, 224> counts{};
    for (PcMask sub = static_cast<PcMask>((mask - 1) & mask); sub != 0;
         sub = static_cast<PcMask>((sub - 1) & mask))
        ++counts[setClassOf(sub)->index];
    std::vector<std::vector<SubsetCount>> bySize(n + 1);
    const std::vector<SetClass>& classes = setClasses();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (counts[i] != 0 && classes[i].cardinality < n)
            bySize[classes[i].cardinality].push_back({&classes[i], counts[i]});
    }
    return bySize;
}

std::vector<SubsetCount> abstractSubsets(PcMask mask, unsigned int size) {
    if (size == 0 || size > cardinalityOf(mask))
        return {};
    if (size == cardinalityOf(mask))
        return {{setClassOf(mask), 1}};
    return abstractSubsetsBySize(mask)[size];
}

bool abstractlyIncluded(PcMask inner, PcMask outer) {
    for (unsigned int n = 0; n < 12; ++n) {
        if (includes(outer, transposeMask(inner, n)) || includes(outer, invertMask(inner, n)))
            return true;
    }
    return false;
}
