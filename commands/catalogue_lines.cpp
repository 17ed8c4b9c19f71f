/*
 * Lists the rows of the trichord, tetrachord or hexachord catalogue together with the counts that
 * iv gives for each row, either all rows or only those whose counts match a given vector. linesOf
 * does the walk for both listings. It also maps the listing and Z-related commands to their
 * catalogue and each catalogue to its set size, and counts the UTF-8 characters in a text.
 */
#include "commands/catalogue_lines.h"

namespace {

std::vector<CatalogueLine> linesOf(CatalogueKind kind, const std::vector<unsigned int>* wanted) {
    const ForteSet& rows = catalogue(kind);
    std::vector<CatalogueLine> lines;
    std::vector<unsigned int> counts;
    // counts is cleared for each row so that every row starts from an empty vector. A null
    // `wanted` keeps every row. Otherwise a row is kept only when its counts equal `wanted` in
    // size and in every element.
    for (std::size_t i = 0; i < rows.elements.size(); ++i) {
        counts.clear();
        rows.elements[i].iv(counts);
        if (!wanted || counts == *wanted)
            lines.push_back({i, &rows.elements[i], counts});
    }
    return lines;
}

}  // namespace

CatalogueKind catalogueOf(CommandId id) {
    switch (id) {
        case CommandId::ListOfTrichords:
        case CommandId::ZRelatedTrichords:
            return CatalogueKind::Trichords;
        case CommandId::ListOfTetrachords:
        case CommandId::ZRelatedTetrachords:
            return CatalogueKind::Tetrachords;
        case CommandId::ListOfHexachords:
        case CommandId::ZRelatedHexachords:
            return CatalogueKind::Hexachords;
        default:
            // Any other command has no catalogue and throws.
            throw std::invalid_argument("catalogueOf: the command reads no catalogue");
    }
}

unsigned int setSizeOf(CatalogueKind kind) {
    switch (kind) {
        case CatalogueKind::Trichords:
            return 3;
        case CatalogueKind::Tetrachords:
            return 4;
        case CatalogueKind::Hexachords:
            break;
    }
    // Hexachords break out to this return, as does any value outside the three that are named.
    return 6;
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
        // Counts every byte that is not a continuation byte (10xxxxxx). "é" is the bytes C3 A9 and
        // counts as one.
        if ((static_cast<unsigned char>(c) & 0xc0u) != 0x80u)
            ++count;
    }
    return count;
}
