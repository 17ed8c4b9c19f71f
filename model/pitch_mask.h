#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/pitch_set.h"

// The pitch classes of a set without their order: bit n for pitch class n. What the searches and
// catalogue lookups compare when only membership counts, one machine word instead of a vector.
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

    // The pitch classes in ascending order.
    PitchSet ascending() const;

private:
    std::uint16_t m_bits = 0;
};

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
