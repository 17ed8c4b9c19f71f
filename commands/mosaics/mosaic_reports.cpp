// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include "commands/aggregates/print_set_collection.h"
#include "commands/mosaics/mosaic_commands.h"
#include "commands/mosaics/mosaics.h"
#include "commands/report/group_list_command.h"
#include "commands/report/report_text.h"

// Lists the same aggregates as the JSON form, taken from mosaicAggregates, which picks the search
// by how many groups were read.
Outcome mosaic(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return groupListCommand(
        info, entry, busy, [](const std::vector<PitchSet>& groups, MarkedText& out) {
            const PitchSetCollection aggregates = mosaicAggregates(groups);
            printSetCollection(out, aggregates, true);
            // The count is of the aggregates kept after reduction, not of all those the search
            // met.
            return reportWithCount(out, aggregates.elements.size(), " aggregate(s) found\n");
        });
}
