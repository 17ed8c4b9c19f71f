// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/forte_set.h"

// The 80 hexachord classes.
class Hexachords : public ForteSet {
public:
    Hexachords();
    ~Hexachords() override = default;
};
