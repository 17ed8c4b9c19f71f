#pragma once

#include <string>

#include "commands/command_table.h"
#include "commands/report/busy_start.h"
#include "commands/report/outcome.h"

// The JSON form of the commands (`tonfeld-cli --format=json COMMAND ...`): a report becomes one
// JSON object on one line; a refusal or an error stays exactly what the text form gives. A
// command gains its JSON form through one row in the table of json_commands.cpp, pointing to a
// builder that reads the entry the way its text report does.

using JsonBuilder = Outcome (*)(const std::string& entry, const BusyStart& busy);

// The command's JSON builder, or null while it has none.
JsonBuilder jsonBuilderOf(CommandId id);

inline bool hasJsonForm(CommandId id) {
    return jsonBuilderOf(id) != nullptr;
}

// Runs the JSON form of `id` on `entry`. Throws std::invalid_argument for a command without one.
Outcome runCommandJson(CommandId id, const std::string& entry, const BusyStart& busy = {});
