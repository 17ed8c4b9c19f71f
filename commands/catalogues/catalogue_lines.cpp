// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/catalogues/catalogue_lines.h"

#include <optional>

namespace {

// Recomputes each row's interval vector in one pass. A null `wanted` keeps every row; otherwise
// only rows whose vector equals *wanted are kept. Each line points into the shared catalogue and
// holds its own copy of the vector.
std::vector<CatalogueLine> linesOf(CatalogueKind kind, const std::vector<unsigned int>* wanted) {
    const ForteSet& rows = catalogue(kind);
    std::vector<CatalogueLine> lines;
    std::vector<unsigned int> counts;
    for (std::size_t i = 0; i < rows.elements.size(); ++i) {
        counts.clear();
        rows.elements[i].iv(counts);
        if (!wanted || counts == *wanted)
            lines.push_back({i, &rows.elements[i], counts});
    }
    return lines;
}

}  // namespace

CatalogueKind catalogueOf(const CommandInfo& info) {
    const std::optional<CatalogueKind> kind = catalogueOfSize(info.entry.setSize);
    // Only sizes 3, 4 and 6 have a catalogue, so a command whose set size is anything else fails
    // here with invalid_argument.
    if (!kind)
        throw std::invalid_argument("catalogueOf: the command reads no catalogue");
    return *kind;
}

std::vector<CatalogueLine> catalogueLines(CatalogueKind kind) {
    return linesOf(kind, nullptr);
}

std::vector<CatalogueLine> catalogueLinesWithVector(CatalogueKind kind,
                                                    const std::vector<unsigned int>& vector) {
    return linesOf(kind, &vector);
}

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) {
        // A continuation byte (10xxxxxx) adds nothing, so a multi-byte character counts once.
        if ((static_cast<unsigned char>(c) & 0xc0u) != 0x80u)
            ++count;
    }
    return count;
}
