// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch_mask.h"

#include <stdexcept>

#include "model/notation.h"

PitchMask PitchMask::fromSet(const PitchSet& set) {
    PitchMask mask;
    for (const PitchClass& p : set.elements)
        mask = mask.with(p.number);
    return mask;
}

// Each byte is looked up on its own. A bad byte makes the error name the character at that
// position, and the mask built so far is lost with the throw.
PitchMask PitchMask::fromText(const std::string& text) {
    PitchMask mask;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::optional<unsigned int> pitchClass = pitchClassOfCharacter(text[i]);
        if (!pitchClass)
            throw std::runtime_error(invalidPitchClassMessage(characterAt(text, i)));
        mask = mask.with(*pitchClass);
    }
    return mask;
}

// Unlike fromText, the first unreadable byte ends the scan with nothing. Empty text gives the
// empty mask, not nothing.
std::optional<PitchMask> PitchMask::tryFromText(const std::string& text) {
    PitchMask mask;
    for (char c : text) {
        const std::optional<unsigned int> pitchClass = pitchClassOfCharacter(c);
        if (!pitchClass)
            return std::nullopt;
        mask = mask.with(*pitchClass);
    }
    return mask;
}

// For 047 (bits 0, 4, 7): class 3 meets {3,7,10} at 7, class 4 meets {4,8,11} at 4, class 5 meets
// {5,9,0} at 0, and the rest meet nothing, giving 0,0,1,1,1,0.
IntervalVector PitchMask::intervalVector() const {
    IntervalVector counts{};
    for (unsigned int ic = 1; ic <= 6; ++ic) {
        // Each pair a < b at distance ic appears once as (a, a + ic); the tritone pair twice.
        const unsigned int pairs = (*this & transposed(ic)).count();
        counts[ic - 1] = ic == 6 ? pairs / 2 : pairs;
    }
    return counts;
}

PitchSet PitchMask::ascending() const {
    PitchSet set("");
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (has(pc))
            set.add(pc);
    }
    return set;
}

std::string PitchMask::print() const {
    std::string text;
    text.reserve(count());
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (has(pc))
            text += kPitchClassNotation[pc];
    }
    return text;
}

// The first pass only decides whether any count reaches 10. If one does, a comma goes before every
// count but the first.
std::string intervalVectorText(const IntervalVector& vector) {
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
