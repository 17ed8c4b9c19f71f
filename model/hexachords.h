#pragma once

#include "model/forte_set.h"

// The 80 hexachord classes.
class Hexachords : public ForteSet {
public:
    Hexachords();
    ~Hexachords() override = default;
};
