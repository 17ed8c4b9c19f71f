// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/pitch_set.h"

// Interval-class counts, class 1 first.
using IntervalVector = std::array<unsigned int, 6>;

// The pitch classes of a set without their order: bit n for pitch class n. What the searches and
// catalogue lookups compare when only membership counts, one machine word instead of a vector.
// Set-class arithmetic works on it: a transposition is a rotation of the bits, inclusion a bit
// test, and all 4096 sets index a table directly.
class PitchMask {
public:
    constexpr PitchMask() = default;
    constexpr explicit PitchMask(unsigned int bits)
        : m_bits(static_cast<std::uint16_t>(bits & 0xfffu)) {}

    static constexpr PitchMask aggregate() { return PitchMask(0xfffu); }
    static PitchMask fromSet(const PitchSet& set);
    // Raises the pitch-class error for a character outside the notation, as building a PitchSet
    // from the text does.
    static PitchMask fromText(const std::string& text);
    // The same without the error: nothing for a character outside the notation. For text that
    // may or may not be a set, such as the words of a report line.
    static std::optional<PitchMask> tryFromText(const std::string& text);

    // The value as a number below 4096, for tables indexed by mask.
    constexpr unsigned int bits() const { return m_bits; }
    constexpr bool has(unsigned int pitchClass) const { return (m_bits >> pitchClass) & 1u; }
    constexpr bool empty() const { return m_bits == 0; }
    // The number of pitch classes, looked up in a table: the build targets no particular
    // processor, and the portable bit count is a library call.
    constexpr unsigned int count() const;
    // Whether every pitch class of `inner` is one of these.
    constexpr bool includes(PitchMask inner) const { return (inner.m_bits & ~m_bits) == 0; }

    constexpr PitchMask with(unsigned int pitchClass) const {
        return PitchMask(m_bits | (1u << pitchClass));
    }
    // The pitch classes the set lacks.
    constexpr PitchMask complement() const { return PitchMask(~m_bits & 0xfffu); }
    constexpr PitchMask operator|(PitchMask other) const {
        return PitchMask(m_bits | other.m_bits);
    }
    constexpr PitchMask operator&(PitchMask other) const {
        return PitchMask(m_bits & other.m_bits);
    }
    constexpr bool operator==(PitchMask other) const { return m_bits == other.m_bits; }
    constexpr bool operator!=(PitchMask other) const { return m_bits != other.m_bits; }

    // Tn.
    constexpr PitchMask transposed(unsigned int n) const {
        n %= 12;
        const unsigned int value = m_bits;
        return PitchMask((value << n) | (value >> (12 - n)));
    }
    // TnI: each pitch class p becomes n - p.
    constexpr PitchMask inverted(unsigned int n = 0) const;
    // Mn: each pitch class p becomes n * p (M5, M7; a factor sharing a divisor with 12 merges
    // pitch classes).
    constexpr PitchMask multiplied(unsigned int factor) const;

    IntervalVector intervalVector() const;

    // The pitch classes in ascending order.
    PitchSet ascending() const;
    // The compact notation, ascending: "047".
    std::string print() const;

private:
    std::uint16_t m_bits = 0;
};

// The counts run together ("001110"), with commas where a count has two digits (sets of 11 and
// 12 pitch classes: "12,12,12,12,12,6"), so that the text stays readable.
std::string intervalVectorText(const IntervalVector& vector);

namespace pitch_mask_detail {

struct BitCounts {
    constexpr BitCounts() {
        for (unsigned int m = 1; m < 4096; ++m)
            of[m] = static_cast<std::uint8_t>(of[m >> 1] + (m & 1u));
    }
    std::uint8_t of[4096] = {};
};

inline constexpr BitCounts kBitCounts{};

}  // namespace pitch_mask_detail

constexpr unsigned int PitchMask::count() const {
    return pitch_mask_detail::kBitCounts.of[m_bits];
}

constexpr PitchMask PitchMask::inverted(unsigned int n) const {
    // I0 keeps pitch class 0 and reverses 1..11; TnI is I0 moved up by n. The searches make all
    // 24 forms of a set at a time, so this avoids a division per pitch class.
    unsigned int reversed = m_bits & 1u;
    for (unsigned int pc = 1; pc < 12; ++pc) {
        if (has(pc))
            reversed |= 1u << (12 - pc);
    }
    return PitchMask(reversed).transposed(n);
}

constexpr PitchMask PitchMask::multiplied(unsigned int factor) const {
    unsigned int result = 0;
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (has(pc))
            result |= 1u << (pc * factor % 12);
    }
    return PitchMask(result);
}
