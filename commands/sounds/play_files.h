// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// The play command with files: reads the entry as the play command does (playEntry) and writes
// the notes together into the files of --midi (a Standard MIDI File) and --wav (audio rendered
// with the SoundFont of --soundfont, Debian's General MIDI one by default), at --tempo quarter
// notes a minute on General MIDI program --program. The text report is empty: the notes go to
// their files. With `json`, one object describing what plays and naming what was written
// (docs/json.md). A file that cannot be written, a SoundFont that cannot be loaded: the error
// line naming it.
Outcome playToFiles(const CommandInfo& row, const std::string& entry, const GivenOptions& options,
                    bool json);
