// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/forte_set.h"

// The 43 tetrachord classes.
class Tetrachords : public ForteSet {
public:
    Tetrachords();
    ~Tetrachords() override = default;
};
