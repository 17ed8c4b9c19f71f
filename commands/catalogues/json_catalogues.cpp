#include "commands/catalogues/catalogue_lines.h"
#include "commands/json_reports.h"
#include "commands/report/json_report.h"

namespace {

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

Outcome listingJson(CommandId id, const BusyStart& busy) {
    return listingCommand(id, busy, [id](const std::vector<CatalogueLine>& lines) {
        return jsonReport({{"rows", rowsOf(catalogueOf(id), lines)}});
    });
}

Outcome zRelatedJson(CommandId id, const std::string& entry, const BusyStart& busy) {
    return zRelatedCommand(id, entry, busy,
                           [id](const std::string& text, const std::vector<CatalogueLine>& lines) {
                               JsonObject out = JsonObject::object();
                               out["entry"] = text;
                               out["rows"] = rowsOf(catalogueOf(id), lines);
                               return jsonReport(out);
                           });
}

}  // namespace

Outcome listOfTrichordsJson(const std::string&, const BusyStart& busy) {
    return listingJson(CommandId::ListOfTrichords, busy);
}

Outcome listOfTetrachordsJson(const std::string&, const BusyStart& busy) {
    return listingJson(CommandId::ListOfTetrachords, busy);
}

Outcome listOfHexachordsJson(const std::string&, const BusyStart& busy) {
    return listingJson(CommandId::ListOfHexachords, busy);
}

Outcome zRelatedTrichordsJson(const std::string& entry, const BusyStart& busy) {
    return zRelatedJson(CommandId::ZRelatedTrichords, entry, busy);
}

Outcome zRelatedTetrachordsJson(const std::string& entry, const BusyStart& busy) {
    return zRelatedJson(CommandId::ZRelatedTetrachords, entry, busy);
}

Outcome zRelatedHexachordsJson(const std::string& entry, const BusyStart& busy) {
    return zRelatedJson(CommandId::ZRelatedHexachords, entry, busy);
}
