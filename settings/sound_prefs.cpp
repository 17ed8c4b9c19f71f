// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/sound_prefs.h"

#include "settings/settings_store.h"
#include "sound/performance.h"

// The program is kept numbered from 1, as the instrument lists number it, so its default is
// kDefaultProgram + 1, that is 1, while PlaySettings and perform() count programs from 0.
const SoundPrefs g_SoundPrefsDefault = {kDefaultTempo, kDefaultProgram + 1, wxString()};

SoundPrefs g_SoundPrefs = g_SoundPrefsDefault;

namespace {

// A path relative to the store's current place: SoundKey(SOUND_TEMPO) is "Sound/Tempo", so no
// change of path is needed and none has to be undone.
wxString SoundKey(const char* key) {
    return wxString(SOUND) + "/" + key;
}

}  // namespace

void loadSoundPrefs(bool useDefaults) {
    if (useDefaults) {
        g_SoundPrefs = g_SoundPrefsDefault;
        return;
    }
    const QuietSettings cfg;
    cfg->Read(SoundKey(SOUND_TEMPO), &g_SoundPrefs.tempo);
    cfg->Read(SoundKey(SOUND_PROGRAM), &g_SoundPrefs.program);
    cfg->Read(SoundKey(SOUND_FONT), &g_SoundPrefs.soundFont);
    // The range checks come after all three reads because Read leaves a field as it was when its
    // key is absent; a hand-edited tempo of 5 falls back to 100.
    if (g_SoundPrefs.tempo < kMinTempo || g_SoundPrefs.tempo > kMaxTempo)
        g_SoundPrefs.tempo = g_SoundPrefsDefault.tempo;
    if (g_SoundPrefs.program < 1 || g_SoundPrefs.program > kProgramCount)
        g_SoundPrefs.program = g_SoundPrefsDefault.program;
}

// Every field is written each time, defaults included; cfg going out of scope at the end is what
// writes the store.
void saveSoundPrefs() {
    const QuietSettings cfg;
    cfg->Write(SoundKey(SOUND_TEMPO), g_SoundPrefs.tempo);
    cfg->Write(SoundKey(SOUND_PROGRAM), g_SoundPrefs.program);
    cfg->Write(SoundKey(SOUND_FONT), g_SoundPrefs.soundFont);
}
