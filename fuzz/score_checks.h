// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "score/score.h"

// Checks a score a reader returned against what every score must be, and both segmentations
// against a plain second reading of their rules: measures end to end from 0, notes in order
// inside the measures, one line of UTF-8 for the title, composer and measure numbers, and for
// a small score the segments equal to a note-by-note search. A broken expectation aborts
// through fuzzCheck.
void checkScore(const Score& score);

// Checks that an error names the file it was given and says on one line of UTF-8 what is wrong.
void checkScoreError(const char* what, const std::string& name);
