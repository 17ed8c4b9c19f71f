// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_forms.h"

#include <algorithm>

namespace {

constexpr RowOperation kOperations[4] = {RowOperation::P, RowOperation::I, RowOperation::R,
                                         RowOperation::RI};
constexpr unsigned int kMultipliers[3] = {1, 5, 7};

// The number of the form of `other` under `operation`, read from the end a form is labelled by.
unsigned int numberOf(RowOperation operation, const TwelveToneRow& other) {
    const bool retrograde = operation == RowOperation::R || operation == RowOperation::RI;
    return retrograde ? other[11] : other.first();
}

}  // namespace

const char* operationName(RowOperation operation) {
    switch (operation) {
        case RowOperation::P:
            return "P";
        case RowOperation::I:
            return "I";
        case RowOperation::R:
            return "R";
        case RowOperation::RI:
            return "RI";
    }
    return "";
}

std::string label(const RowForm& form) {
    std::string text;
    if (form.multiplier != 1)
        text = "M" + std::to_string(form.multiplier);
    return text + operationName(form.operation) + std::to_string(form.number);
}

RowForm rowFormAt(unsigned int index, unsigned int multiplier) {
    return {kOperations[index / 12], index % 12, multiplier};
}

unsigned int indexOf(const RowForm& form) {
    return static_cast<unsigned int>(form.operation) * 12 + form.number;
}

TwelveToneRow rowForm(const TwelveToneRow& row, const RowForm& form) {
    const bool inverted = form.operation == RowOperation::I || form.operation == RowOperation::RI;
    // An inversion multiplies the intervals from the first pitch class by -1, that is by 11.
    const unsigned int factor = inverted ? (12 - form.multiplier % 12) % 12 : form.multiplier % 12;
    TwelveToneRow::Order order{};
    for (unsigned int k = 0; k < 12; ++k) {
        const unsigned int interval = (row[k] + 12 - row.first()) % 12;
        order[k] = static_cast<std::uint8_t>((form.number + factor * interval) % 12);
    }
    if (form.operation == RowOperation::R || form.operation == RowOperation::RI)
        std::reverse(order.begin(), order.end());
    return TwelveToneRow(order);
}

std::array<TwelveToneRow, kRowFormCount> rowForms(const TwelveToneRow& row) {
    std::array<TwelveToneRow, kRowFormCount> forms;
    for (unsigned int index = 0; index < kRowFormCount; ++index) {
        forms[index] = rowForm(row, rowFormAt(index));
    }
    return forms;
}

TwelveToneMatrix twelveToneMatrix(const TwelveToneRow& row) {
    TwelveToneMatrix matrix;
    for (unsigned int i = 0; i < 12; ++i) {
        // Row i begins on the pitch class of the first inversion's i-th place.
        const unsigned int start = (2 * row.first() + 12 - row[i]) % 12;
        for (unsigned int j = 0; j < 12; ++j) {
            matrix.cells[i][j] =
                static_cast<std::uint8_t>((start + row[j] + 12 - row.first()) % 12);
        }
    }
    return matrix;
}

unsigned int distinctFormCount(const TwelveToneRow& row) {
    // Each label whose form is the row itself stands for one symmetry of the row, and the forms
    // repeat once per symmetry.
    unsigned int symmetries = 0;
    for (RowOperation operation : kOperations) {
        if (rowForm(row, {operation, numberOf(operation, row)}) == row)
            ++symmetries;
    }
    return kRowFormCount / symmetries;
}

std::vector<RowForm> matchingForms(const TwelveToneRow& row, const TwelveToneRow& other) {
    std::vector<RowForm> matches;
    // Only the form that begins (or, retrograde, ends) where `other` does can be it.
    for (unsigned int multiplier : kMultipliers) {
        for (RowOperation operation : kOperations) {
            const RowForm candidate{operation, numberOf(operation, other), multiplier};
            if (rowForm(row, candidate) == other)
                matches.push_back(candidate);
        }
    }
    return matches;
}
