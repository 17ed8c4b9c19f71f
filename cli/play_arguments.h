// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

// Reads the words after "play": the entry and the options, in any order. Without --midi or
// --wav the command is the play row of the table (its report of the notes, batch mode too);
// with them, the files to write. Any misuse is a usage error saying what was wrong.
Invocation parsePlayArguments(const std::vector<std::string>& args, bool json);
