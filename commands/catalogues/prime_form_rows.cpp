// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/catalogues/prime_form_rows.h"

#include <array>
#include <cstdint>

namespace {

// Row of every mask in one catalogue, -1 where there is none.
using RowTable = std::array<std::int8_t, PitchMask::aggregate().bits() + 1>;

// `reduce` brings a set to the form the rows are looked up by.
RowTable buildRowTable(const ForteSet& rows, void (PitchSet::*reduce)()) {
    RowTable table;
    table.fill(-1);
    const unsigned int size = rows.get(0).cardinality();
    for (unsigned int bits = 0; bits < table.size(); ++bits) {
        const PitchMask mask(bits);
        if (mask.count() != size)
            continue;
        PitchSet set = mask.ascending();
        (set.*reduce)();
        table[bits] = static_cast<std::int8_t>(rows.find(set));
    }
    return table;
}

struct RowTables {
    explicit RowTables(const ForteSet& rows)
        : primeForm(buildRowTable(rows, &PitchSet::primeForm)),
          normalForm(buildRowTable(rows, &PitchSet::normalForm)) {}
    RowTable primeForm;
    RowTable normalForm;
};

const RowTables& rowTables(CatalogueKind kind) {
    // Function statics: built on first use, thread-safe, never changed afterwards.
    switch (kind) {
        case CatalogueKind::Trichords: {
            static const RowTables trichords(catalogue(kind));
            return trichords;
        }
        case CatalogueKind::Tetrachords: {
            static const RowTables tetrachords(catalogue(kind));
            return tetrachords;
        }
        case CatalogueKind::Hexachords:
            break;
    }
    static const RowTables hexachords(catalogue(CatalogueKind::Hexachords));
    return hexachords;
}

}  // namespace

int primeFormRow(CatalogueKind kind, PitchMask mask) {
    return rowTables(kind).primeForm[mask.bits()];
}

int normalFormRow(CatalogueKind kind, PitchMask mask) {
    return rowTables(kind).normalForm[mask.bits()];
}
