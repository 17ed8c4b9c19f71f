// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// For the hexachord catalogue's `row`: " ", its Forte name right-aligned in 12, ": ", the row
// printed. Made once per row, as the aggregate listings append one or two per line.
const std::string& hexachordTag(int row);
