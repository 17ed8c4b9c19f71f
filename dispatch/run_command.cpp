// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispatch/run_command.h"

#include <stdexcept>

// Looks up the command's table row and calls its text builder, handing it the row together with
// the entry and the busy callback.
Outcome runCommand(CommandId id, const std::string& entry, const BusyStart& busy) {
    const CommandInfo& row = commandInfo(id);
    return row.build.text(row, entry, busy);
}

Outcome runCommandAsJson(CommandId id, const std::string& entry, const BusyStart& busy) {
    const CommandInfo& row = commandInfo(id);
    // A row without a JSON builder throws rather than refusing; answersInJson lets a caller check
    // first.
    if (!row.build.json)
        throw std::invalid_argument("runCommandAsJson: the command has no JSON form");
    return row.build.json(row, entry, busy);
}

bool answersInJson(CommandId id) {
    return commandInfo(id).build.json != nullptr;
}
