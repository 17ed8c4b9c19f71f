#include <vector>

#include "commands/aggregates/print_set_collection.h"
#include "commands/mosaics/mosaics.h"
#include "commands/report/group_list_command.h"
#include "commands/report/report_text.h"
#include "commands/reports.h"

namespace {

Outcome mosaicReport(CommandId id, const std::string& entry, const BusyStart& busy) {
    return groupListCommand(
        commandInfo(id), entry, busy, [id](const std::vector<PitchSet>& groups, std::string& out) {
            const PitchSetCollection aggregates = mosaicAggregates(id, groups);
            printSetCollection(out, aggregates, true);
            return reportWithCount(out, aggregates.elements.size(), " aggregate(s) found\n");
        });
}

}  // namespace

Outcome hexachordalMosaic(const std::string& entry, const BusyStart& busy) {
    return mosaicReport(CommandId::HexachordalMosaic, entry, busy);
}

Outcome tetrachordalMosaic(const std::string& entry, const BusyStart& busy) {
    return mosaicReport(CommandId::TetrachordalMosaic, entry, busy);
}

Outcome trichordalMosaic(const std::string& entry, const BusyStart& busy) {
    return mosaicReport(CommandId::TrichordalMosaic, entry, busy);
}
