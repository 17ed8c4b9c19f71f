// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/aggregates/json_set_collection.h"
#include "commands/mosaics/mosaic_commands.h"
#include "commands/mosaics/mosaics.h"
#include "commands/report/group_list_command.h"
#include "commands/report/json_report.h"

// Builds the JSON line by hand: an opening brace, the members of the entry-and-groups object, then
// the aggregates appended straight into the same string, so aggregates comes last.
Outcome mosaicJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return groupListEntry(info, entry, busy, [&](const std::vector<PitchSet>& groups) {
        std::string line = "{" + jsonMembers(entryAndGroupsJson(entry, groups));
        line += ",\"aggregates\":";
        appendSetCollectionJson(line, mosaicAggregates(groups), true);
        // Closes the object and ends the line, so that each report is one object on one line.
        line += "}\n";
        return Outcome::report(std::move(line));
    });
}
