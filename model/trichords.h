#pragma once

#include "model/forte_set.h"

// The 19 trichord classes.
class Trichords : public ForteSet {
public:
    Trichords();
    ~Trichords() override = default;
};
