// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/set_class_profile.h"

#include "model/normal_order.h"
#include "model/pitch_set.h"

// identifySetClass throws std::invalid_argument for an empty mask, so no profile is ever returned
// for it.
SetClassProfile profileSet(const PcSequence& pitchClasses) {
    const PitchMask mask = pitchClasses.mask();
    // The two null class pointers are placeholders, filled once the identity is available.
    SetClassProfile profile{pitchClasses,
                            forteNormalOrder(mask),
                            identifySetClass(mask),
                            PcSequence::ascending(mask.complement()),
                            nullptr,
                            pitchClasses.mapped([](unsigned int pc) { return pc * 5; }),
                            nullptr,
                            symmetryOf(mask),
                            abstractSubsetsBySize(mask)};
    // Taken from the catalogue's complement link, so it is null for the aggregate.
    profile.complementClass = profile.identity.setClass->complement;
    // Worked out from the multiplied mask itself, separately from the m5 sequence above.
    profile.m5Class = setClassOf(mask.multiplied(5));
    return profile;
}

SetClassProfile profileSet(const PitchSet& set) {
    return profileSet(PcSequence::of(set));
}
