// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/aggregates/aggregates.h"

#include "commands/catalogues/catalogues.h"
#include "commands/catalogues/prime_form_rows.h"

std::vector<TriangularPair> triangularPairs(const std::string& text) {
    const ForteSet& hexachords = catalogue(CatalogueKind::Hexachords);
    // Cut from the text as typed, so the segments keep its letters' case.
    const std::string segments[4] = {text.substr(0, 3), text.substr(3, 3), text.substr(6, 3),
                                     text.substr(9, 3)};
    std::vector<TriangularPair> pairs;
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            const int k = primeFormRow(CatalogueKind::Hexachords,
                                       PitchMask::fromText(segments[i] + segments[j]));
            if (k >= 0)
                pairs.push_back(
                    {segments[i], segments[j], &hexachords.elements[static_cast<std::size_t>(k)]});
        }
    }
    return pairs;
}

PitchSetCollection segmentOrderings(const PitchSet& aggregate, int length) {
    std::vector<PitchSet> orderings;
    aggregate.permutations(length, orderings);
    // The same members, in the same order, as adding each one with the plain add.
    PitchSetCollection sets;
    sets.elements = std::move(orderings);
    return sets;
}
