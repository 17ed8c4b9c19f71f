// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "score/score.h"

struct TimeSignature {
    Rational at;
    // The measure's length in quarter notes (3/8 is 1.5).
    Rational length;
};

// Measures numbered from 1 that follow the time signatures from 0 until they cover `end`, 4/4
// until the first signature. A signature that comes in the middle of a measure cuts it short
// there and starts its own measure. `signatures` is in time order; of several at one time the
// last counts. Throws ScoreProblem when there would be more measures than a score may have.
std::vector<ScoreMeasure> measuresByTimeSignature(const std::vector<TimeSignature>& signatures,
                                                  const Rational& end);
