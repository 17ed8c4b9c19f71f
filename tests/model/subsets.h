#pragma once

#include "model/pitch_set.h"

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

constexpr unsigned int kAllSubsets = 4096;
