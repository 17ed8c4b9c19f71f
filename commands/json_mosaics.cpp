/*
 * Gives the three mosaic commands their JSON form: each reads its group list the way the text
 * report does and writes the entry, the typed groups and the aggregates found as one object on one
 * line.
 */
#include "commands/group_list_command.h"
#include "commands/json_report.h"
#include "commands/json_reports.h"
#include "commands/json_set_collection.h"
#include "commands/mosaics.h"

namespace {

// groupListEntry reads the groups under the row of `id` and calls the lambda only with groups it
// accepted; the aggregates key is set after entry and groups, so it comes last in the ordered
// object.
Outcome mosaicJson(CommandId id, const std::string& entry, const BusyStart& busy) {
    return groupListEntry(commandInfo(id), entry, busy, [&](const std::vector<PitchSet>& groups) {
        JsonObject out = entryAndGroupsJson(entry, groups);
        out["aggregates"] = setCollectionJson(mosaicAggregates(id, groups), true);
        return jsonReport(out);
    });
}

}  // namespace

Outcome hexachordalMosaicJson(const std::string& entry, const BusyStart& busy) {
    return mosaicJson(CommandId::HexachordalMosaic, entry, busy);
}

Outcome tetrachordalMosaicJson(const std::string& entry, const BusyStart& busy) {
    return mosaicJson(CommandId::TetrachordalMosaic, entry, busy);
}

Outcome trichordalMosaicJson(const std::string& entry, const BusyStart& busy) {
    return mosaicJson(CommandId::TrichordalMosaic, entry, busy);
}
