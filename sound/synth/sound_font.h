// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where Debian puts its General MIDI SoundFonts, the one to take first on top: FluidR3
// (fluid-soundfont-gm) sounds better, TimGM6mb (timgm6mb-soundfont) is small, and the
// default-GM files are whichever SoundFont the alternatives system names.
extern const char* const kDebianSoundFonts[4];

// The SoundFont to play with: `chosen` when it is not empty (the user's setting or option, taken
// as given: a wrong path is the loader's error to name), else the first of kDebianSoundFonts that
// can be read. Empty when there is none.
std::string findSoundFont(const std::string& chosen);

// Throws std::runtime_error naming `path` unless it is a SoundFont file FluidSynth can read.
void checkSoundFont(const std::string& path);

// The error text when no SoundFont is found.
extern const char kNoSoundFont[];
