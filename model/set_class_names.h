// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "model/pitch_mask.h"

// A short common name for the set's Tn-type where the literature has one: for 3, 4 and 6 pitch
// classes the description of its row in the trichord, tetrachord or hexachord catalogue
// ("Major Chord" for 047); for other sizes a few well-known collections (pentatonic, diatonic,
// octatonic and others); nothing elsewhere, nor where a catalogue row has no description.
std::optional<std::string> commonNameOf(PitchMask mask);
