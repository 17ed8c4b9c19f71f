// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "model/row_forms.h"
#include "model/twelve_tone_row.h"

enum class CombinatorialityVerdict { AllCombinatorial, SemiCombinatorial, None };

// "all-combinatorial", "semi-combinatorial" or "none".
const char* verdictName(CombinatorialityVerdict verdict);

struct HexachordalCombinatoriality {
    PitchMask firstHexachord;
    // Every form whose first hexachord holds the complement of the row's first hexachord, in
    // listing order; always includes the row's own retrograde.
    std::vector<RowForm> complementary;
    // Every form whose first hexachord holds the same pitch classes, in listing order; always
    // includes the row itself.
    std::vector<RowForm> invariant;
    // The operations, in the order P, I, R, RI, with a complementary form other than the row's
    // own retrograde.
    std::vector<RowOperation> operations;
    // All-combinatorial when P, I and RI are all among the operations (R then holds at least
    // through the row's own retrograde), not combinatorial when no operation is, otherwise
    // semi-combinatorial. Any two of P, I and RI bring the third: two of the maps of the first
    // hexachord onto its complement (or itself) combine into the third kind.
    CombinatorialityVerdict verdict = CombinatorialityVerdict::None;
};

HexachordalCombinatoriality hexachordalCombinatoriality(const TwelveToneRow& row);

// Every unordered pair of forms X, Y (X before Y in listing order, the pairs in that order)
// such that for each k the k-th discrete tetrachords of the row, X and Y together hold all
// twelve pitch classes.
std::vector<std::array<RowForm, 2>> tetrachordalCombinatoriality(const TwelveToneRow& row);

// The same for unordered triples X, Y, Z and the four discrete trichords.
std::vector<std::array<RowForm, 3>> trichordalCombinatoriality(const TwelveToneRow& row);
