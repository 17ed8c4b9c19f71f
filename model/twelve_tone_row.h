// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/pitch_mask.h"

// A twelve-tone row: each of the twelve pitch classes exactly once, in order.
class TwelveToneRow {
public:
    using Order = std::array<std::uint8_t, 12>;

    // The chromatic row 0123456789ab.
    TwelveToneRow();
    // Throws std::invalid_argument unless `order` holds each pitch class 0..11 once.
    explicit TwelveToneRow(const Order& order);

    unsigned int operator[](unsigned int position) const { return pitchClasses[position]; }
    unsigned int first() const { return pitchClasses[0]; }
    const Order& order() const { return pitchClasses; }

    // The compact notation, lower-case letters.
    std::string print() const;
    // The `size` pitch classes from `start` on, going on from the beginning past the end.
    PitchMask segmentMask(unsigned int start, unsigned int size) const;
    std::string segmentText(unsigned int start, unsigned int size) const;

    bool operator==(const TwelveToneRow& other) const { return pitchClasses == other.pitchClasses; }
    bool operator!=(const TwelveToneRow& other) const { return !(*this == other); }

private:
    Order pitchClasses;
};

// Why an entry is not a row. Checked in this order, so an entry gets the first that applies.
enum class RowFault {
    None,
    // A character outside the notation (spaces included).
    BadCharacter,
    // A pitch class typed a second time.
    RepeatedPitchClass,
    // Distinct pitch classes only, but fewer than twelve (none at all for an empty entry).
    TooFewPitchClasses,
};

// The reading of an entry: the row, or the fault with what the message needs to name.
struct RowEntry {
    RowFault fault = RowFault::None;
    std::optional<TwelveToneRow> row;
    // BadCharacter: the whole character as typed (every byte of a UTF-8 character).
    std::string character;
    // BadCharacter, RepeatedPitchClass: the byte offset of the offending character.
    std::size_t position = 0;
    // RepeatedPitchClass: the pitch class typed twice.
    unsigned int pitchClass = 0;
    // TooFewPitchClasses: how many were typed, and which are missing.
    unsigned int count = 0;
    PitchMask missing;
};

// Reads the compact notation ("0".."9", "a"/"A", "b"/"B"), nothing else: the caller trims.
RowEntry parseRow(const std::string& text);
