/*
 * Converts pitch-class sets to and from 12-bit masks and does the set-class arithmetic on them:
 * transposition, inversion, multiplication and the interval vector. The PitchSet and vector
 * readers build a mask by or-ing one bit per pitch class. pitchClassesOf reads the bits back in
 * ascending order, and compactText writes them in the notation. The arithmetic reads only bits 0
 * to 11, either by masking with kAggregateMask or by looping over pitch classes 0 to 11.
 */
#include "model/pc_mask.h"

#include "model/pitch_set.h"

PcMask maskOf(const PitchSet& set) {
    PcMask mask = 0;
    for (const PitchClass& p : set.elements)
        mask = static_cast<PcMask>(mask | 1u << p.number);
    return mask;
}

PcMask maskOf(const std::vector<unsigned int>& pitchClasses) {
    PcMask mask = 0;
    for (unsigned int pc : pitchClasses)
        mask = static_cast<PcMask>(mask | 1u << (pc % 12));
    return mask;
}

std::vector<unsigned int> pitchClassesOf(PcMask mask) {
    std::vector<unsigned int> pcs;
    pcs.reserve(12);
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (mask & (1u << pc))
            pcs.push_back(pc);
    }
    return pcs;
}

std::string compactText(const std::vector<unsigned int>& pitchClasses) {
    std::string text;
    text.reserve(pitchClasses.size());
    for (unsigned int pc : pitchClasses)
        text += "0123456789ab"[pc % 12];
    return text;
}

std::string compactText(PcMask mask) {
    return compactText(pitchClassesOf(mask));
}

unsigned int cardinalityOf(PcMask mask) {
    return static_cast<unsigned int>(__builtin_popcount(mask & kAggregateMask));
}

PcMask transposeMask(PcMask mask, unsigned int n) {
    n %= 12;
    const unsigned int bits = mask & kAggregateMask;
    // Rotates left by n within 12 bits: with n = 2, pitch class 11 moves to bit 1. With n = 0 the
    // right shift by 12 contributes nothing, so the mask comes back unchanged.
    return static_cast<PcMask>(((bits << n) | (bits >> (12 - n))) & kAggregateMask);
}

PcMask invertMask(PcMask mask, unsigned int n) {
    PcMask inverted = 0;
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (mask & (1u << pc))
            inverted = static_cast<PcMask>(inverted | 1u << ((12 + n % 12 - pc) % 12));
    }
    return inverted;
}

PcMask multiplyMask(PcMask mask, unsigned int factor) {
    PcMask product = 0;
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (mask & (1u << pc))
            product = static_cast<PcMask>(product | 1u << (pc * factor % 12));
    }
    return product;
}

IntervalVector intervalVectorOf(PcMask mask) {
    IntervalVector counts{};
    // For {0, 4, 7}, T3, T4 and T5 meet the set in {7}, {4} and {0} and the other transpositions
    // in nothing, giving 001110.
    for (unsigned int ic = 1; ic <= 6; ++ic) {
        // Each pair a < b at distance ic appears once as (a, a + ic); the tritone pair twice.
        const unsigned int pairs = cardinalityOf(mask & transposeMask(mask, ic));
        counts[ic - 1] = ic == 6 ? pairs / 2 : pairs;
    }
    return counts;
}

std::string intervalVectorText(const IntervalVector& vector) {
    // Commas appear only when some count exceeds 9, and then between every pair of counts.
    bool wide = false;
    for (unsigned int count : vector)
        wide = wide || count > 9;
    std::string text;
    for (unsigned int count : vector) {
        if (wide && !text.empty())
            text += ',';
        text += std::to_string(count);
    }
    return text;
}
