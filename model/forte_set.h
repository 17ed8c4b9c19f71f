// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "model/pitch_set_collection.h"

// A catalogue of Forte set classes: each row is a set in normal form whose comment holds the
// Forte name, padded to a fixed width, followed by a description.
class ForteSet : public PitchSetCollection {
public:
    // The Forte name of row i: its comment up to the first blank.
    std::string forte(unsigned int i) const;

    // One catalogue row as the tables write it.
    struct Row {
        const char* pitchClasses;
        const char* forteName;
        const char* description;
    };

protected:
    void addRows(const Row* rows, std::size_t count, std::size_t nameWidth);
};
