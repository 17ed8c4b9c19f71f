#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class PitchSet;

// A set of pitch classes as 12 bits, bit n for pitch class n. Set-class arithmetic works on
// these: a transposition is a rotation of the bits, inclusion a bit test, and all 4096 sets
// index a table directly.
using PcMask = std::uint16_t;

constexpr PcMask kAggregateMask = 0xfff;

// Interval-class counts, class 1 first.
using IntervalVector = std::array<unsigned int, 6>;

PcMask maskOf(const PitchSet& set);
PcMask maskOf(const std::vector<unsigned int>& pitchClasses);
// The pitch classes of `mask` in ascending order.
std::vector<unsigned int> pitchClassesOf(PcMask mask);
// The compact notation of pitch classes in the given order: "0123456789ab".
std::string compactText(const std::vector<unsigned int>& pitchClasses);
std::string compactText(PcMask mask);

unsigned int cardinalityOf(PcMask mask);
PcMask transposeMask(PcMask mask, unsigned int n);
// TnI: each pitch class p becomes n - p.
PcMask invertMask(PcMask mask, unsigned int n = 0);
// Mn: each pitch class p becomes n * p (M5, M7; a factor sharing a divisor with 12 merges
// pitch classes).
PcMask multiplyMask(PcMask mask, unsigned int factor);
inline PcMask complementMask(PcMask mask) {
    return static_cast<PcMask>(~mask & kAggregateMask);
}
inline bool includes(PcMask outer, PcMask inner) {
    return (inner & ~outer) == 0;
}

IntervalVector intervalVectorOf(PcMask mask);
// The counts run together ("001110"), with commas where a count has two digits (sets of 11 and
// 12 pitch classes: "12,12,12,12,12,6"), so that the text stays readable.
std::string intervalVectorText(const IntervalVector& vector);
