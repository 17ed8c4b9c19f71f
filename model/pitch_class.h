// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "model/object.h"

// One pitch class, 0 (C) to 11 (B), typed and printed as one character: "0".."9", "a", "b".
class PitchClass : public AbstractPitch {
public:
    explicit PitchClass(unsigned int n) : number(n % 12) {}
    // Without it PitchClass(12) would be ambiguous between the number and the character; the
    // int is taken as the unsigned number it converts to.
    explicit PitchClass(int n) : PitchClass(static_cast<unsigned int>(n)) {}
    // Throws std::runtime_error for any character outside the notation.
    explicit PitchClass(char c);

    unsigned int get() const { return number; }

    std::string print() const override;
    std::string name() const override;
    void invert() override;
    void transpose(int n) override;
    void m7() override;

    std::uint32_t number;
};

// The error for `character`, which is not in the notation. It is the whole character as typed,
// so a character of several UTF-8 bytes is named whole and the message stays readable text.
std::string invalidPitchClassMessage(const std::string& character);

inline bool operator<(const PitchClass& a, const PitchClass& b) {
    return a.number < b.number;
}
