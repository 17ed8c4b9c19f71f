// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

// Reads the words after "corpus": the files and folders, `--by`, `--jobs` and `--format`, in any
// order ("--" ends the options for a path that starts with a dash). `first` is the command's
// first row, `json` and `csv` the format given before the command. Any misuse is a usage error
// saying what was wrong.
Invocation parseCorpusArguments(const CommandInfo& first, const std::vector<std::string>& args,
                                bool json, bool csv);
