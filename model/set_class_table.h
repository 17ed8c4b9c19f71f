// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// One row of Forte's table of set classes as written in model/data/forte-set-classes.tsv.
struct SetClassRow {
    const char* name;  // Forte's name, Z included: "4-Z15"
    unsigned int cardinality;
    const char* primeForm;   // Forte's prime form in the compact notation
    unsigned int vector[6];  // interval-class counts, class 1 first
};

// The 223 set classes from 1-1 to 12-1, in the table's order: by cardinality, then number.
constexpr std::size_t kSetClassCount = 223;
extern const SetClassRow kSetClassRows[kSetClassCount];
