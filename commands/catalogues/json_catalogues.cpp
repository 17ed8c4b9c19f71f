// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/catalogues/catalogue_commands.h"
#include "commands/catalogues/catalogue_lines.h"
#include "commands/report/json_report.h"

namespace {

// Each line becomes one object. "number" is one-based like the text reports. The Forte name is
// looked up by the line's position, which indexes the full catalogue even when the lines come from
// a filtered search.
JsonObject rowsOf(CatalogueKind kind, const std::vector<CatalogueLine>& lines) {
    const ForteSet& rows = catalogue(kind);
    JsonObject out = JsonObject::array();
    for (const CatalogueLine& line : lines) {
        JsonObject row = JsonObject::object();
        row["number"] = line.position + 1;
        row["name"] = rows.forte(static_cast<unsigned int>(line.position));
        row["set"] = pitchClassesInOrder(*line.row);
        row["interval_vector"] = line.intervalVector;
        row["comment"] = line.row->commentText;
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace

Outcome catalogueListingJson(const CommandInfo& info, const std::string&, const BusyStart& busy) {
    return listingCommand(info, busy, [&info](const std::vector<CatalogueLine>& lines) {
        // The catalogue kind is derived again from the command row, the same lookup listingCommand
        // made to get the lines.
        return jsonReport({{"rows", rowsOf(catalogueOf(info), lines)}});
    });
}

Outcome zRelatedJson(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return zRelatedCommand(
        info, entry, busy,
        [&info](const std::string& text, const PitchSet&, const std::vector<CatalogueLine>& lines) {
            JsonObject out = JsonObject::object();
            out["entry"] = text;
            out["rows"] = rowsOf(catalogueOf(info), lines);
            return jsonReport(out);
        });
}
