#include "model/pitch_mask.h"

PitchMask PitchMask::fromSet(const PitchSet& set) {
    PitchMask mask;
    for (const PitchClass& p : set.elements)
        mask = mask.with(p.number);
    return mask;
}

PitchMask PitchMask::fromText(const std::string& text) {
    PitchMask mask;
    for (char c : text)
        mask = mask.with(PitchClass(c).get());
    return mask;
}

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

PitchSet PitchMask::ascending() const {
    PitchSet set("");
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (has(pc))
            set.add(pc);
    }
    return set;
}
