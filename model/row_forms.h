// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/twelve_tone_row.h"

// The labels are fixed to pitch class: P_n is the prime form that begins on n, I_n the inversion
// that begins on n, R_n the retrograde of P_n (it ends on n), RI_n the retrograde of I_n. The
// entered row is therefore P_n for its own first pitch class, not P0.
enum class RowOperation { P, I, R, RI };

// "P", "I", "R" or "RI".
const char* operationName(RowOperation operation);

// One of the 48 forms of a row, or of its M5 or M7 multiple: the multiplied row's forms are
// labelled the same way from its own first pitch class (M5P_n begins on n).
struct RowForm {
    RowOperation operation = RowOperation::P;
    unsigned int number = 0;
    unsigned int multiplier = 1;

    bool operator==(const RowForm& other) const {
        return operation == other.operation && number == other.number &&
               multiplier == other.multiplier;
    }
    bool operator!=(const RowForm& other) const { return !(*this == other); }
};

// "P0" .. "RI11"; "M5P3", "M7RI0" for the multiples.
std::string label(const RowForm& form);

constexpr unsigned int kRowFormCount = 48;

// The listing order of the forms of one multiplier: P0..P11, I0..I11, R0..R11, RI0..RI11.
RowForm rowFormAt(unsigned int index, unsigned int multiplier = 1);
unsigned int indexOf(const RowForm& form);

TwelveToneRow rowForm(const TwelveToneRow& row, const RowForm& form);
// The 48 forms in listing order.
std::array<TwelveToneRow, kRowFormCount> rowForms(const TwelveToneRow& row);

// The matrix: row i is a P form (row 0 the entered row), column j an I form (column 0 begins
// on the row's first pitch class), so the diagonal repeats that pitch class.
struct TwelveToneMatrix {
    std::array<TwelveToneRow::Order, 12> cells;

    // Row i read left to right, and right to left.
    RowForm left(unsigned int i) const { return {RowOperation::P, cells[i][0]}; }
    RowForm right(unsigned int i) const { return {RowOperation::R, cells[i][0]}; }
    // Column j read downwards, and upwards.
    RowForm top(unsigned int j) const { return {RowOperation::I, cells[0][j]}; }
    RowForm bottom(unsigned int j) const { return {RowOperation::RI, cells[0][j]}; }
};

TwelveToneMatrix twelveToneMatrix(const TwelveToneRow& row);

// 48, or 24 when the row equals one of its own retrogrades or retrograde inversions (no row can
// equal another of its transpositions or inversions, so there is no other case).
unsigned int distinctFormCount(const TwelveToneRow& row);

// Every label, of the row and of its M5 and M7 multiples, whose form is `other`: the plain forms
// first, then M5, then M7, each in listing order. Empty when `other` is no such form. Each M5
// form is also an M7 form (M7 is M5 of the inversion), so those matches come in pairs.
std::vector<RowForm> matchingForms(const TwelveToneRow& row, const TwelveToneRow& other);
