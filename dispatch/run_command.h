// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/command_table.h"

// Runs command `id` of the command table on `entry`: the text as typed into its prompt (ignored
// by the listings) or, for a command that reads a file, the file's path. `busy` hears when the
// work starts. The one road from an entry to its outcome for every front end and every command.
Outcome runCommand(CommandId id, const std::string& entry, const BusyStart& busy = {});

// The JSON form of the same outcome (docs/json.md): refusals and errors as in runCommand, a
// report as one JSON object on one line. Raises std::invalid_argument for a command without one.
Outcome runCommandAsJson(CommandId id, const std::string& entry, const BusyStart& busy = {});

// Whether runCommandAsJson answers command `id`.
bool answersInJson(CommandId id);
