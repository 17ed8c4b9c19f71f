// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "model/pitch_set.h"

// The ordered pitch classes of a set packed 4 bits each, lowest first, with the length in the
// bits above the twelfth: two sets get the same key exactly when their compact texts are equal.
inline std::uint64_t setKey(const PitchSet& s) {
    std::uint64_t key = 0;
    unsigned int shift = 0;
    for (const PitchClass& p : s.elements) {
        key |= static_cast<std::uint64_t>(p.number) << shift;
        shift += 4;
    }
    return key | (static_cast<std::uint64_t>(s.elements.size()) << 48);
}
