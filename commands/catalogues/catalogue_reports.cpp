#include <vector>

#include "commands/catalogues/catalogue_lines.h"
#include "commands/reports.h"

namespace {

// Number (two digits at least), row, interval vector and row text.
void appendCatalogueLines(std::string& out, const std::vector<CatalogueLine>& lines) {
    for (const CatalogueLine& line : lines) {
        if (line.position + 1 < 10)
            out += '0';
        out += std::to_string(line.position + 1);
        out += "    ";
        out += line.row->print();
        out += "    ";
        appendCounts(out, line.intervalVector);
        out += "    ";
        out += line.row->commentText;
        out += '\n';
    }
}

Outcome listing(CommandId id, const BusyStart& busy) {
    return listingCommand(id, busy, [id](const std::vector<CatalogueLine>& lines) {
        std::string out = commandInfo(id).header;
        out += "\n\n";
        appendCatalogueLines(out, lines);
        out += kReportSeparator;
        return Outcome::report(std::move(out));
    });
}

Outcome zRelated(CommandId id, const std::string& entry, const BusyStart& busy) {
    return zRelatedCommand(id, entry, busy,
                           [id](const std::string&, const std::vector<CatalogueLine>& lines) {
                               std::string out = commandInfo(id).header;
                               out += "\n\n";
                               appendCatalogueLines(out, lines);
                               return reportWithCount(out, lines.size(), " occurence(s) found\n");
                           });
}

}  // namespace

Outcome listOfTrichords(const BusyStart& busy) {
    return listing(CommandId::ListOfTrichords, busy);
}

Outcome listOfTetrachords(const BusyStart& busy) {
    return listing(CommandId::ListOfTetrachords, busy);
}

Outcome listOfHexachords(const BusyStart& busy) {
    return listing(CommandId::ListOfHexachords, busy);
}

Outcome zRelatedTrichords(const std::string& entry, const BusyStart& busy) {
    return zRelated(CommandId::ZRelatedTrichords, entry, busy);
}

Outcome zRelatedTetrachords(const std::string& entry, const BusyStart& busy) {
    return zRelated(CommandId::ZRelatedTetrachords, entry, busy);
}

Outcome zRelatedHexachords(const std::string& entry, const BusyStart& busy) {
    return zRelated(CommandId::ZRelatedHexachords, entry, busy);
}
