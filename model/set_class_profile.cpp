// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/set_class_profile.h"

#include "model/normal_order.h"
#include "model/pitch_set.h"

SetClassProfile profileSet(const std::vector<unsigned int>& pitchClasses) {
    const PitchMask mask = PitchMask::fromPitchClasses(pitchClasses);
    SetClassProfile profile{
        {},      forteNormalOrder(mask), identifySetClass(mask),     {}, nullptr, {},
        nullptr, symmetryOf(mask),       abstractSubsetsBySize(mask)};
    PitchMask seen;
    for (unsigned int pc : pitchClasses) {
        pc %= 12;
        if (seen.has(pc))
            continue;
        seen = seen.with(pc);
        profile.pitchClasses.push_back(pc);
        profile.m5.push_back(pc * 5 % 12);
    }
    profile.complement = mask.complement().pitchClasses();
    profile.complementClass = profile.identity.setClass->complement;
    profile.m5Class = setClassOf(mask.multiplied(5));
    return profile;
}

SetClassProfile profileSet(const PitchSet& set) {
    std::vector<unsigned int> pcs;
    pcs.reserve(set.elements.size());
    for (const PitchClass& p : set.elements)
        pcs.push_back(p.number);
    return profileSet(pcs);
}
