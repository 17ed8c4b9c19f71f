#pragma once

#include <string>

#include "model/forte_set.h"
#include "model/pitch_mask.h"

// The three Forte catalogues as the reports read them. The rows are fixed data, so each
// catalogue is built once and shared instead of once per run (or, for the aggregate reports,
// once per line); nothing changes them after that.
enum class CatalogueKind { Trichords, Tetrachords, Hexachords };

const ForteSet& catalogue(CatalogueKind kind);

// The row of `kind` that a set with the pitch classes `mask` finds once brought to prime form,
// or -1. The prime form depends only on which pitch classes a set holds, not on their order, so
// the answer is the same as reducing a copy and looking it up, and is worked out once per mask.
int primeFormRow(CatalogueKind kind, PitchMask mask);

// For the hexachords: " ", the Forte name of `row` right-aligned in 12, ": ", the row printed.
const std::string& hexachordTag(int row);
