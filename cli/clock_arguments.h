// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

// Reads the words after "clock": the entry and the options, in any order. `json` is the global
// format option. Any misuse is a usage error saying what was wrong.
Invocation parseClockArguments(const std::vector<std::string>& args, bool json);
