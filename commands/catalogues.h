#pragma once

#include <string>

#include "model/forte_set.h"
#include "model/pitch_set.h"

// The three Forte catalogues as the reports read them. The rows are fixed data, so each
// catalogue is built once and shared instead of once per run (or, for the aggregate reports,
// once per line); nothing changes them after that.
enum class CatalogueKind { Trichords, Tetrachords, Hexachords };

const ForteSet& catalogue(CatalogueKind kind);

// The 12-bit set of the pitch classes of a compact text (bit n for pitch class n). A character
// outside the notation raises the pitch-class error, as building a PitchSet from the text does.
unsigned int pitchClassMask(const std::string& text);
unsigned int pitchClassMask(const PitchSet& set);

// The row of `kind` that a set with the pitch classes `mask` finds once brought to prime form,
// or -1. The prime form depends only on which pitch classes a set holds, not on their order, so
// the answer is the same as reducing a copy and looking it up, and is worked out once per mask.
int primeFormRow(CatalogueKind kind, unsigned int mask);

// The row of `kind` whose set is the normal form of a set with the pitch classes `mask`, or -1:
// the set's own type, so an inverted type finds its B row (047, the major chord, finds 3-11B)
// where primeFormRow finds the row of the type it inverts (3-11, the minor chord).
int normalFormRow(CatalogueKind kind, unsigned int mask);

// For the hexachords: " ", the Forte name of `row` right-aligned in 12, ": ", the row printed.
const std::string& hexachordTag(int row);
