// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "model/pitch_mask.h"

// Distinct pitch classes in a given order, in a plain array: where a batch handles hundreds of
// thousands of ordered sets (the set analysis), a PitchSet's vector and comment would cost more
// than the work done with them.
struct PcSequence {
    std::array<unsigned char, 12> pcs{};
    unsigned int size = 0;

    unsigned int operator[](unsigned int i) const { return pcs[i]; }
    const unsigned char* begin() const { return pcs.data(); }
    const unsigned char* end() const { return pcs.data() + size; }
    // The pitch classes without their order.
    PitchMask mask() const {
        PitchMask mask;
        for (unsigned int i = 0; i < size; ++i)
            mask = mask.with(pcs[i]);
        return mask;
    }
    // The compact text, as PitchSet::print writes it.
    void appendTo(std::string& out) const;
};
