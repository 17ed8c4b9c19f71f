// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/pitch_set.h"

// The 4096 sets of pitch classes, each named by its mask (bit n for pitch class n), for the
// rules that must hold over every set. Built here bit by bit, not with the model's own
// conversions, which are among what these rules check.

constexpr unsigned int kAllSubsets = 4096;

// The compact text of the pitch classes whose bits are set in `mask`, ascending: "047" for
// 0x091.
inline std::string subsetText(unsigned int mask) {
    std::string text;
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (mask & (1u << pc))
            text += "0123456789ab"[pc];
    }
    return text;
}

// The set of the pitch classes whose bits are set in `mask` (bit 0 = C), in ascending order.
inline PitchSet subset(unsigned int mask) {
    PitchSet s("");
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (mask & (1u << pc)) {
            s.add(pc);
        }
    }
    return s;
}

// The same pitch classes in another order, so that nothing can rely on sorted input.
inline PitchSet scrambled(unsigned int mask) {
    PitchSet s("");
    for (unsigned int k = 0; k < 12; ++k) {
        const unsigned int pc = (5 * k + 7) % 12;
        if (mask & (1u << pc)) {
            s.add(pc);
        }
    }
    return s;
}
