// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/combinations/combinations.h"

#include <algorithm>

#include "commands/catalogues/catalogues.h"
#include "commands/catalogues/prime_form_rows.h"
#include "model/mosaic.h"

namespace {

// The two catalogue trichords a generator was built from, read from its comment: the three
// characters after the first "(" and after the last.
GeneratorPair generatorPair(const std::string& comment) {
    // With a single "(" in the comment, first and last are the same position, and both halves of
    // the pair read the same three characters.
    const std::string::size_type first = comment.find('(');
    const std::string::size_type last = comment.rfind('(');
    return {comment.substr(first + 1, 3), comment.substr(last + 1, 3)};
}

}  // namespace

// Fills a collection with transpositions of b, each labelled in its commentText. The union with a
// is built by joining the printed texts and parsing them again. Shared tones come by
// inclusion–exclusion: with a = 012 and a transposition 0245, the union 012345 has 6 classes, so 3
// + 4 − 6 = 1 common tone.
std::vector<CommonToneLine> commonToneLines(const PitchSet& a, const PitchSet& b) {
    PitchSetCollection transpositions;
    PitchSet moved = b;
    transpositions.transposeAndAdd(moved, true);
    const std::string aText = a.print();
    std::vector<CommonToneLine> lines;
    lines.reserve(transpositions.elements.size());
    for (const PitchSet& bj : transpositions.elements) {
        PitchSet united(aText + bj.print());
        const unsigned int common = a.cardinality() + bj.cardinality() - united.cardinality();
        lines.push_back({std::move(united), bj.commentText, common});
    }
    return lines;
}

// Unions of forms of the two groups with six pitch classes are found first, then reduced by
// transposition and inversion. Each survivor's prime form is looked up in the hexachord catalogue.
GeneratedHexachords generateHexachords(const PitchSet& a, const PitchSet& b) {
    GeneratedHexachords result;
    Mosaic mosaic;
    mosaic.generatedGroups(a, b, result.found, 6, true);
    result.found.reduceByTransposition();
    result.found.reduceByInversion();

    const ForteSet& hexachords = catalogue(CatalogueKind::Hexachords);
    for (const PitchSet& member : result.found.elements) {
        const int k = primeFormRow(CatalogueKind::Hexachords, PitchMask::fromSet(member));
        const PitchSet* row = nullptr;
        if (k >= 0) {
            // The reduced copy is the row itself: its prime form prints as the row, and its
            // comment becomes the row text.
            row = &hexachords.elements[static_cast<std::size_t>(k)];
            result.reduced.add(*row, true);
        }
        // A row, or null, is pushed for every member, so rows stays index-aligned with
        // found.elements. Both report forms rely on this when they read rows[j].
        result.rows.push_back(row);
    }
    return result;
}

// Pairs are kept without repeats by a linear search over those already stored. The comparison is
// ordered, so (x, y) and (y, x) count as different pairs. The order of first appearance follows
// found's order after reduction.
TrichordalGenerators findTrichordalGenerators(const PitchSet& hexachord) {
    TrichordalGenerators result;
    Mosaic mosaic;
    mosaic.trichordalGenerators(hexachord, result.found);
    result.found.reduceByTransposition();
    result.found.reduceByInversion();

    for (const PitchSet& member : result.found.elements) {
        GeneratorPair pair = generatorPair(member.commentText);
        const bool known =
            std::any_of(result.pairs.begin(), result.pairs.end(), [&](const GeneratorPair& p) {
                return p.first == pair.first && p.second == pair.second;
            });
        if (!known)
            result.pairs.push_back(std::move(pair));
    }
    return result;
}
