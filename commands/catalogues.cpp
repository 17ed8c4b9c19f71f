/*
 * Keeps the three Forte catalogues as shared function-local statics, each built on first use.
 * Alongside each catalogue it keeps a table that maps every pitch-class mask to the row of its
 * prime form. It also caches the tag strings of the hexachord rows. catalogue, primeFormRow and
 * hexachordTag all read through these statics. The hexachord tags are built from the hexachord
 * catalogue on the first call to hexachordTag.
 */
#include "commands/catalogues.h"

#include <array>
#include <cstdint>
#include <vector>

#include "commands/report_text.h"
#include "model/hexachords.h"
#include "model/tetrachords.h"
#include "model/trichords.h"

namespace {

// Row of every mask in one catalogue, -1 where there is none.
using RowTable = std::array<std::int8_t, PitchMask::aggregate().bits() + 1>;

RowTable buildRowTable(const ForteSet& rows) {
    RowTable table;
    table.fill(-1);
    // The set size is read from row 0. For trichords, only masks with three bits set get a row and
    // every other slot keeps -1.
    const unsigned int size = rows.get(0).cardinality();
    // There is one slot per mask value from 0 up to the aggregate's bits, so primeFormRow can
    // index the table directly with mask.bits().
    for (unsigned int bits = 0; bits < table.size(); ++bits) {
        const PitchMask mask(bits);
        if (mask.count() != size)
            continue;
        PitchSet set = mask.ascending();
        set.primeForm();
        table[bits] = static_cast<std::int8_t>(rows.find(set));
    }
    return table;
}

struct Catalogue {
    // rowOfMask is built from the member `rows`, which is initialised first because it is declared
    // first, so the table is computed from the stored copy.
    explicit Catalogue(const ForteSet& built) : rows(built), rowOfMask(buildRowTable(rows)) {}
    ForteSet rows;
    RowTable rowOfMask;
};

const Catalogue& shared(CatalogueKind kind) {
    // Function statics: built on first use, thread-safe, never changed afterwards.
    switch (kind) {
        case CatalogueKind::Trichords: {
            static const Catalogue trichords{Trichords()};
            return trichords;
        }
        case CatalogueKind::Tetrachords: {
            static const Catalogue tetrachords{Tetrachords()};
            return tetrachords;
        }
        // Hexachords breaks out of the switch to the return below, so any value that no case
        // matches also gets the hexachord catalogue.
        case CatalogueKind::Hexachords:
            break;
    }
    static const Catalogue hexachords{Hexachords()};
    return hexachords;
}

std::vector<std::string> buildHexachordTags() {
    const ForteSet& rows = catalogue(CatalogueKind::Hexachords);
    std::vector<std::string> tags;
    // Tags follow catalogue order, so hexachordTag's index is the catalogue row. A three-character
    // Forte name such as 6-1 gets nine spaces before it.
    for (unsigned int k = 0; k < rows.cardinality(); ++k) {
        std::string tag = " ";
        appendRight(tag, rows.forte(k), 12);
        tag += ": ";
        tag += rows.get(k).print();
        tags.push_back(std::move(tag));
    }
    return tags;
}

}  // namespace

const ForteSet& catalogue(CatalogueKind kind) {
    return shared(kind).rows;
}

int primeFormRow(CatalogueKind kind, PitchMask mask) {
    return shared(kind).rowOfMask[mask.bits()];
}

const std::string& hexachordTag(int row) {
    static const std::vector<std::string> tags = buildHexachordTags();
    // Callers must pass an existing row, not the -1 that primeFormRow returns for a mask with no
    // row.
    return tags[static_cast<std::size_t>(row)];
}
