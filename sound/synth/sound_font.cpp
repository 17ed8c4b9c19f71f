// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/sound_font.h"

#include <fluidsynth.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

// The paths are tried in this order, so a readable FluidR3 is always chosen over the others.
const char* const kDebianSoundFonts[4] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

const char kNoSoundFont[] =
    "no General MIDI SoundFont found (install fluid-soundfont-gm or timgm6mb-soundfont)";

// A chosen path is returned unchecked. Otherwise the first path that access() finds readable is
// returned, or an empty string, which checkSoundFont turns into kNoSoundFont.
std::string findSoundFont(const std::string& chosen) {
    if (!chosen.empty())
        return chosen;
    for (const char* path : kDebianSoundFonts) {
        if (access(path, R_OK) == 0)
            return path;
    }
    return {};
}

void checkSoundFont(const std::string& path) {
    if (path.empty())
        throw std::runtime_error(kNoSoundFont);
    // errno still holds the reason from the failed access() call when strerror reads it.
    if (access(path.c_str(), R_OK) != 0)
        throw std::runtime_error("cannot read the SoundFont " + path + ": " + std::strerror(errno));
    // The content check comes only after the read check, so an unreadable file is reported with
    // the system's reason and not as a file that is not a SoundFont.
    if (!fluid_is_soundfont(path.c_str()))
        throw std::runtime_error(path + " is not a SoundFont (.sf2) file");
}
