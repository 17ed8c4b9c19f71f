// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/outcome.h"

// What the play command writes: a Standard MIDI File, a WAV file or both, at a tempo and on a
// General MIDI instrument.
struct PlayRequest {
    std::string midiPath;   // empty: no MIDI file
    std::string wavPath;    // empty: no audio
    std::string soundFont;  // empty: Debian's General MIDI SoundFont
    int tempo = 0;          // quarter notes a minute; 0 for the default
    int program = 0;        // General MIDI program, 1 to 128; 0 for the piano
};

// Reads the entry as the play command does (playEntry) and writes the files of `request`
// together. The text report is empty: the notes go to their files. With `json`, one object
// describing what plays and naming what was written (docs/json.md). A file that cannot be
// written, a SoundFont that cannot be loaded: the error line naming it.
Outcome writePlayFiles(const std::string& entry, const PlayRequest& request, bool json);
