// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

// How Tools > Play sounds: the tempo, the General MIDI instrument and the SoundFont. Kept in a
// group of their own ("Sound"), beside the common preferences.
struct SoundPrefs {
    int tempo;           // quarter notes a minute
    int program;         // General MIDI program, 1 to 128 as the instrument lists number them
    wxString soundFont;  // empty: Debian's General MIDI SoundFont
};

extern const SoundPrefs g_SoundPrefsDefault;
extern SoundPrefs g_SoundPrefs;

constexpr const char SOUND[] = "Sound";
constexpr const char SOUND_TEMPO[] = "Tempo";
constexpr const char SOUND_PROGRAM[] = "Program";
constexpr const char SOUND_FONT[] = "SoundFont";

// With useDefaults: g_SoundPrefs = g_SoundPrefsDefault, the store untouched. Otherwise reads the
// group "Sound"; absent keys leave their fields as they are, and a tempo or program out of range
// (a store edited by hand) is taken as its default.
void loadSoundPrefs(bool useDefaults);
void saveSoundPrefs();
