// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "score/score.h"

// Reads a Standard MIDI File of format 0 or 1. A note-on with velocity 0 ends a note like a
// note-off; notes on channel 10, the General MIDI drums, are unpitched and left out. Measures
// follow the time signatures (4/4 until the first). The title is the first track's name.
// `name` names the file in errors. Throws ScoreError.
Score readMidi(const std::string& bytes, const std::string& name);
