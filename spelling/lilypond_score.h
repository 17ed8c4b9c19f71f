// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The pieces of the LilyPond score the spelling command writes: header, staff opening, one
// line of notes per group, closing. Each set becomes quarter notes in the one-line octave
// followed by a forced line break.

std::string lilyPondHeader(const std::string& title);

// `beatsPerBar` 0 means the sets are not divided into bars.
std::string lilyPondOpening(int beatsPerBar);

// The notes of one set from its readable note names (as PitchSet::name() gives them).
std::string lilyPondSetNotes(std::string noteNames);

std::string lilyPondClosing();
