/*
 * Answers which catalogue row a pitch-class mask reaches in prime form by looking it up in a table
 * built once per catalogue. A table holds one entry per possible mask: the row rows.find gives for
 * that mask's prime form, or -1 for masks of another size.
 */
#include "commands/prime_form_rows.h"

#include <array>
#include <cstdint>

namespace {

// Row of every mask in one catalogue, -1 where there is none.
using RowTable = std::array<std::int8_t, PitchMask::aggregate().bits() + 1>;

RowTable buildRowTable(const ForteSet& rows) {
    RowTable table;
    table.fill(-1);
    // The first row's cardinality stands for the whole catalogue's; a mask with any other count
    // stays -1 and never has its prime form worked out.
    const unsigned int size = rows.get(0).cardinality();
    for (unsigned int bits = 0; bits < table.size(); ++bits) {
        const PitchMask mask(bits);
        if (mask.count() != size)
            continue;
        PitchSet set = mask.ascending();
        set.primeForm();
        // Stored narrowed to int8_t, so a row number keeps its value only up to 127.
        table[bits] = static_cast<std::int8_t>(rows.find(set));
    }
    return table;
}

const RowTable& rowTable(CatalogueKind kind) {
    // Function statics: built on first use, thread-safe, never changed afterwards.
    switch (kind) {
        case CatalogueKind::Trichords: {
            static const RowTable trichords = buildRowTable(catalogue(kind));
            return trichords;
        }
        case CatalogueKind::Tetrachords: {
            static const RowTable tetrachords = buildRowTable(catalogue(kind));
            return tetrachords;
        }
        // Hexachords break out of the switch to reach the table below, which any kind not handled
        // above also gets.
        case CatalogueKind::Hexachords:
            break;
    }
    static const RowTable hexachords = buildRowTable(catalogue(CatalogueKind::Hexachords));
    return hexachords;
}

}  // namespace

int primeFormRow(CatalogueKind kind, PitchMask mask) {
    // mask.bits() is at most the aggregate's bits, and the table has exactly that many entries
    // plus one.
    return rowTable(kind)[mask.bits()];
}
