// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include "commands/catalogues/catalogue_commands.h"
#include "commands/catalogues/catalogue_lines.h"

namespace {

// Number (two digits at least), row, interval vector and row text.
void appendCatalogueLines(MarkedText& out, const std::vector<CatalogueLine>& lines) {
    // Positions 0 to 8 (rows 1 to 9) get a leading zero, so position 4 prints "05". The row is
    // appended as marked text carrying its pitch-class sequence, while the vector goes straight
    // into the plain text.
    for (const CatalogueLine& line : lines) {
        if (line.position + 1 < 10)
            out += '0';
        out += std::to_string(line.position + 1);
        out += "    ";
        out.appendMarked(line.row->print(), PcSequence::of(*line.row));
        out += "    ";
        appendCounts(out.text(), line.intervalVector);
        out += "    ";
        out += line.row->commentText;
        out += '\n';
    }
}

}  // namespace

Outcome catalogueListing(const CommandInfo& info, const std::string&, const BusyStart& busy) {
    return listingCommand(info, busy, [&info](const std::vector<CatalogueLine>& lines) {
        MarkedText out(info.report.header);
        out += "\n\n";
        appendCatalogueLines(out, lines);
        out += kReportSeparator;
        return std::move(out).report();
    });
}

Outcome zRelated(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return zRelatedCommand(
        info, entry, busy,
        [&info](const std::string&, const PitchSet& set, const std::vector<CatalogueLine>& lines) {
            MarkedText out(info.report.header);
            out += "\n\n";
            appendCatalogueLines(out, lines);
            // The searched set becomes the report's subject after every line has been written,
            // while each line marks only its own row.
            out.setSubject(PcSequence::of(set));
            return reportWithCount(out, lines.size(), " occurence(s) found\n");
        });
}
