/*
 * Builds the text reports of the hexachordal, tetrachordal and trichordal mosaics. Each public
 * command gives mosaicReport a search that takes 2, 3 or 4 typed groups. mosaicReport runs that
 * search on the groups groupListCommand read, reduces the aggregates found by transposition and
 * then by inversion, prints them, and ends the report with their count.
 */
#include <vector>

#include "commands/group_list_command.h"
#include "commands/print_set_collection.h"
#include "commands/report_text.h"
#include "commands/reports.h"
#include "model/mosaic.h"

namespace {

using Search = void (*)(Mosaic&, const std::vector<PitchSet>&, PitchSetCollection&);

// `search` is captured by value, so the lambda holds the function pointer itself; each run makes a
// fresh Mosaic and a fresh collection.
Outcome mosaicReport(CommandId id, Search search, const std::string& entry, const BusyStart& busy) {
    return groupListCommand(commandInfo(id), entry, busy,
                            [search](const std::vector<PitchSet>& groups, std::string& out) {
                                Mosaic mosaic;
                                PitchSetCollection aggregates;
                                search(mosaic, groups, aggregates);
                                // The reduction runs only after the whole search, so every
                                // aggregate found is held until then; transposition is reduced
                                // before inversion.
                                aggregates.reduceByTransposition();
                                aggregates.reduceByInversion();
                                printSetCollection(out, aggregates, true);
                                return reportWithCount(out, aggregates.elements.size(),
                                                       " aggregate(s) found\n");
                            });
}

}  // namespace

Outcome hexachordalMosaic(const std::string& entry, const BusyStart& busy) {
    return mosaicReport(
        CommandId::HexachordalMosaic,
        [](Mosaic& m, const std::vector<PitchSet>& g, PitchSetCollection& r) {
            // Indexes g[0] and g[1] with no bound check, taking the first two typed groups as the
            // two hexachords.
            m.hexachordal(g[0], g[1], r);
        },
        entry, busy);
}

Outcome tetrachordalMosaic(const std::string& entry, const BusyStart& busy) {
    return mosaicReport(
        CommandId::TetrachordalMosaic,
        [](Mosaic& m, const std::vector<PitchSet>& g, PitchSetCollection& r) {
            // Indexes the first three groups with no bound check, as the three tetrachords.
            m.tetrachordal(g[0], g[1], g[2], r);
        },
        entry, busy);
}

Outcome trichordalMosaic(const std::string& entry, const BusyStart& busy) {
    return mosaicReport(
        CommandId::TrichordalMosaic,
        [](Mosaic& m, const std::vector<PitchSet>& g, PitchSetCollection& r) {
            // Indexes the first four groups with no bound check, as the four trichords.
            m.trichordal(g[0], g[1], g[2], g[3], r);
        },
        entry, busy);
}
