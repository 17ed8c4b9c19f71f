// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/forte_set.h"

// The 19 trichord classes.
class Trichords : public ForteSet {
public:
    Trichords();
    ~Trichords() override = default;
};
