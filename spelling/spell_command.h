// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/command_row.h"

// Spells the groups file at `groupsFilePath`: on success the outcome is the report for the
// Workspace, and the text report file and the LilyPond score named in the groups file hold
// the results; on failure it is the one Messages line, and earlier output files are kept.
// `busy` hears, with the command's busy text, once the file is read and both outputs are open.
Outcome spell(const CommandInfo& info, const std::string& groupsFilePath, const BusyStart& busy);

// The JSON form: the same groups file, the same two output files and the same Messages lines,
// the report as one JSON object (keys in docs/json.md).
Outcome spellJson(const CommandInfo& info, const std::string& groupsFilePath,
                  const BusyStart& busy);
