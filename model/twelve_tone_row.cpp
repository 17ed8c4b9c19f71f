// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/twelve_tone_row.h"

#include <stdexcept>

#include "model/notation.h"

TwelveToneRow::TwelveToneRow() {
    for (std::uint8_t pc = 0; pc < 12; ++pc) {
        pitchClasses[pc] = pc;
    }
}

// The order is copied before it is checked, so a failing order throws out of the constructor and
// leaves no object. With twelve slots, a repeated value or one of 12 or more leaves some class out
// of seen: 0 typed twice with no 5 gives a mask without 5, which differs from the aggregate.
TwelveToneRow::TwelveToneRow(const Order& order) : pitchClasses(order) {
    PitchMask seen;
    for (std::uint8_t pc : order) {
        if (pc < 12)
            seen = seen.with(pc);
    }
    if (seen != PitchMask::aggregate())
        throw std::invalid_argument("TwelveToneRow: not each pitch class once");
}

std::string TwelveToneRow::print() const {
    return segmentText(0, 12);
}

PitchMask TwelveToneRow::segmentMask(unsigned int start, unsigned int size) const {
    PitchMask mask;
    for (unsigned int k = 0; k < size; ++k) {
        // The modulo wraps past the end: start 10 and size 4 take positions 10, 11, 0 and 1.
        mask = mask.with(pitchClasses[(start + k) % 12]);
    }
    return mask;
}

std::string TwelveToneRow::segmentText(unsigned int start, unsigned int size) const {
    std::string text(size, ' ');
    for (unsigned int k = 0; k < size; ++k) {
        text[k] = kPitchClassNotation[pitchClasses[(start + k) % 12]];
    }
    return text;
}

// All characters are checked before any repeat, so "00x" reports the x at offset 2 rather than the
// repeated 0 at offset 1.
RowEntry parseRow(const std::string& text) {
    RowEntry entry;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!pitchClassOfCharacter(text[i])) {
            entry.fault = RowFault::BadCharacter;
            entry.character = characterAt(text, i);
            entry.position = i;
            return entry;
        }
    }
    PitchMask seen;
    TwelveToneRow::Order order{};
    // There are only twelve pitch classes, so a thirteenth character must repeat one and return
    // here before order[12] is written.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned int pc = *pitchClassOfCharacter(text[i]);
        if (seen.has(pc)) {
            entry.fault = RowFault::RepeatedPitchClass;
            entry.position = i;
            entry.pitchClass = pc;
            return entry;
        }
        seen = seen.with(pc);
        order[i] = static_cast<std::uint8_t>(pc);
    }
    // Without a repeat, the count of distinct pitch classes is the length, and at most twelve.
    if (text.size() < 12) {
        entry.fault = RowFault::TooFewPitchClasses;
        entry.count = static_cast<unsigned int>(text.size());
        entry.missing = seen.complement();
        return entry;
    }
    entry.row = TwelveToneRow(order);
    return entry;
}
