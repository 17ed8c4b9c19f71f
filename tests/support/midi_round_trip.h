// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sound/performance.h"

// The Standard MIDI File our writer makes for `subject` at `settings`, read back with Tonfeld's
// own MIDI reader: a set's chord must sound first, alone, as its keys in close position, then
// its notes one by one in normal order; a row's notes one by one in the row's order; each note
// a quarter (the chord a half) after the one before. Returns what differs, or an empty text when
// the file reads back as written. Throws nothing: a file the reader refuses is a difference too.
// The unit tests run it over tables of sets and rows, the fuzz target over any subject.
std::string midiRoundTripFault(const PlaySubject& subject, const PlaySettings& settings);
