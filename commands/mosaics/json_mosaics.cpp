#include "commands/aggregates/json_set_collection.h"
#include "commands/json_reports.h"
#include "commands/mosaics/mosaics.h"
#include "commands/report/group_list_command.h"
#include "commands/report/json_report.h"

namespace {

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
