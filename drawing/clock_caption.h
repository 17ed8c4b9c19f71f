// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "drawing/clock_geometry.h"

// The lines under the clock face: the set's Tn-type name, Forte's prime form and the interval
// vector, each with a short label so that a picture read on its own says what the figures are:
//   Tn-type 3-11B
//   prime form 037
//   interval vector 001110
// None for the empty set, which has no class.
std::vector<std::string> clockCaption(PitchMask set);
