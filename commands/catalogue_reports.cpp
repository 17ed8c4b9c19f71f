/*
 * Builds the text reports that list a whole Forte catalogue (trichords, tetrachords or hexachords)
 * and that search one for the rows sharing an entry's interval vector. Each public command passes
 * its command id, and for listings its catalogue, to `listing` or `zRelated`. These run inside
 * withinErrorScope, announce the busy text, walk the shared catalogue's rows in order, compute
 * each row's interval vector with iv and write matching rows through appendCatalogueLine. The
 * Z-related search refuses a wrong-length entry before any of that work starts.
 */
#include <vector>

#include "commands/catalogues.h"
#include "commands/error_scope.h"
#include "commands/report_text.h"
#include "commands/reports.h"

namespace {

// Counts characters, not bytes, as the prompt's text does: a byte that continues a UTF-8
// sequence adds none.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the bit pattern 10xxxxxx, so masking with 0xc0 and
        // comparing with 0x80 skips them; a two-byte character such as 'é' (0xc3 0xa9) counts
        // once.
        if ((static_cast<unsigned char>(c) & 0xc0u) != 0x80u)
            ++count;
    }
    return count;
}

// Number (two digits at least), row, interval vector and row text of catalogue row i.
void appendCatalogueLine(std::string& out, const PitchSet& row, std::size_t i,
                         const std::vector<unsigned int>& counts) {
    // Rows are numbered from one, and rows 1 to 9 get a leading zero: i = 4 prints "05", i = 11
    // prints "12".
    if (i + 1 < 10)
        out += '0';
    out += std::to_string(i + 1);
    out += "    ";
    out += row.print();
    out += "    ";
    appendCounts(out, counts);
    out += "    ";
    out += row.commentText;
    out += '\n';
}

// Writes the header, a blank line, one line per catalogue row in catalogue order, then the report
// separator; anything thrown inside is handled by the error scope.
Outcome listing(CommandId id, CatalogueKind kind, const BusyStart& busy) {
    return withinErrorScope([&] {
        announceBusy(busy, commandInfo(id).busyText);
        const ForteSet& rows = catalogue(kind);
        std::string out = commandInfo(id).header;
        out += "\n\n";
        std::vector<unsigned int> counts;
        for (std::size_t i = 0; i < rows.elements.size(); ++i) {
            // counts is reused across rows, so it is emptied before each iv call and each row
            // starts from an empty vector.
            counts.clear();
            rows.elements[i].iv(counts);
            appendCatalogueLine(out, rows.elements[i], i, counts);
        }
        out += kReportSeparator;
        return Outcome::report(std::move(out));
    });
}

// The character count is checked outside the error scope, so a wrong-length entry returns the
// command's refusal rather than an error; for example, a three-character entry to the tetrachord
// search is refused.
Outcome zRelated(CommandId id, const std::string& entry, const BusyStart& busy) {
    const CommandInfo& info = commandInfo(id);
    const std::string text = trimEntry(entry);
    if (characterCount(text) != info.pitchClasses)
        return refusalOf(info);

    return withinErrorScope([&] {
        // The catalogue is picked by the command's pitch-class count, the same number the entry's
        // length was checked against.
        const ForteSet& rows = catalogue(*catalogueOfSize(info.pitchClasses));
        const PitchSet set(text);
        // An entry of the right length whose set holds a different number of pitch classes raises
        // the command's error text instead of producing a report.
        if (set.cardinality() != info.pitchClasses)
            throw std::runtime_error(info.errorText);
        announceBusy(busy, info.busyText);
        std::vector<unsigned int> wanted;
        set.iv(wanted);

        std::string out = info.header;
        out += "\n\n";
        unsigned int found = 0;
        std::vector<unsigned int> counts;
        for (std::size_t i = 0; i < rows.elements.size(); ++i) {
            counts.clear();
            rows.elements[i].iv(counts);
            // Vectors must match element by element, so every row with the entry's vector is
            // listed, including the entry's own type when the catalogue holds it.
            if (counts == wanted) {
                appendCatalogueLine(out, rows.elements[i], i, counts);
                ++found;
            }
        }
        return reportWithCount(out, found, " occurence(s) found\n");
    });
}

}  // namespace

// Each public command only fixes the command id, and for listings the catalogue, which together
// supply the header, busy text and rows.
Outcome listOfTrichords(const BusyStart& busy) {
    return listing(CommandId::ListOfTrichords, CatalogueKind::Trichords, busy);
}

Outcome listOfTetrachords(const BusyStart& busy) {
    return listing(CommandId::ListOfTetrachords, CatalogueKind::Tetrachords, busy);
}

Outcome listOfHexachords(const BusyStart& busy) {
    return listing(CommandId::ListOfHexachords, CatalogueKind::Hexachords, busy);
}

// The Z-related searches take their catalogue from the command's pitch-class count rather than
// from a kind argument.
Outcome zRelatedTrichords(const std::string& entry, const BusyStart& busy) {
    return zRelated(CommandId::ZRelatedTrichords, entry, busy);
}

Outcome zRelatedTetrachords(const std::string& entry, const BusyStart& busy) {
    return zRelated(CommandId::ZRelatedTetrachords, entry, busy);
}

Outcome zRelatedHexachords(const std::string& entry, const BusyStart& busy) {
    return zRelated(CommandId::ZRelatedHexachords, entry, busy);
}
