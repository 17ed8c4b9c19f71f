// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/catalogues/catalogues.h"

#include "model/hexachords.h"
#include "model/tetrachords.h"
#include "model/trichords.h"

// Each catalogue is built once, from its model constructor, on the first call for its kind.
// Hexachords shares the final return, so an unmatched value also yields the hexachords.
const ForteSet& catalogue(CatalogueKind kind) {
    // Function statics: built on first use, thread-safe, never changed afterwards.
    switch (kind) {
        case CatalogueKind::Trichords: {
            static const ForteSet trichords = Trichords();
            return trichords;
        }
        case CatalogueKind::Tetrachords: {
            static const ForteSet tetrachords = Tetrachords();
            return tetrachords;
        }
        case CatalogueKind::Hexachords:
            break;
    }
    static const ForteSet hexachords = Hexachords();
    return hexachords;
}

// Any other size has no catalogue. catalogueOf turns that absence into an invalid_argument error.
std::optional<CatalogueKind> catalogueOfSize(unsigned int cardinality) {
    switch (cardinality) {
        case 3:
            return CatalogueKind::Trichords;
        case 4:
            return CatalogueKind::Tetrachords;
        case 6:
            return CatalogueKind::Hexachords;
        default:
            return std::nullopt;
    }
}
