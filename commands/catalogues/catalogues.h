// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/forte_set.h"

// The three Forte catalogues as the reports read them. The rows are fixed data, so each
// catalogue is built once and shared instead of once per run (or, for the aggregate reports,
// once per line); nothing changes them after that.
enum class CatalogueKind { Trichords, Tetrachords, Hexachords };

const ForteSet& catalogue(CatalogueKind kind);

// The catalogue of the sets of `cardinality` pitch classes (3, 4 or 6), or none.
std::optional<CatalogueKind> catalogueOfSize(unsigned int cardinality);
