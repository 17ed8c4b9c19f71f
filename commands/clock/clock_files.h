// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// The clock command of the command line. It reads `entry` as the set analysis reads its own
// (white space trimmed at both ends, repeats dropped): an empty entry gets the set analysis's
// refusal, a character outside the notation an error line naming it as the row commands do
// ("Character 3, 'x', is not a pitch class"). It draws the set with its caption
// (clockCaption) into the files of --svg and --png, square pictures of --size pixels, labelled
// with note names under --note-names (writeClockFaces); a file that cannot be written gives the
// error line naming it. The text report is empty: the pictures go to their files. With `json`,
// one object that names what was written (docs/json.md): {"entry", "pcs" (entry order), "svg",
// "png" (the paths, or null), "size"}.
Outcome drawClockFiles(const CommandInfo& row, const std::string& entry,
                       const GivenOptions& options, bool json);
