// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sound/performance.h"

// The bytes of a Standard MIDI File of format 0 for the performance: one track, on channel 1,
// that sets the tempo and the program and then plays the notes. Its division is
// kTicksPerQuarter.
std::string standardMidiFile(const Performance& performance);
