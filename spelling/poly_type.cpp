// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/poly_type.h"

#include <cstdlib>

// Text like "3.5abc" reads as 3.5, and "abc" reads as 0.
PolyType::operator double() const {
    return std::atof(text.c_str());
}
