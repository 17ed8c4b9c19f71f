/*
 * Builds three reports that combine sets. The first finds the common tones between one set and
 * each transposition of another. The second finds the hexachords generated from two groups, and
 * the third the trichordal generators of a hexachord. The first two run through groupListCommand,
 * which hands the parsed groups and the output text to a lambda returning the outcome; the third
 * parses and checks its own entry inside withinErrorScope. Each report numbers the sets it finds,
 * gives a count, and the last two add a reduced list: catalogue rows found through primeFormRow,
 * or distinct trichord pairs read from generator comments.
 */
#include <algorithm>
#include <vector>

#include "commands/catalogues.h"
#include "commands/error_scope.h"
#include "commands/group_list_command.h"
#include "commands/prime_form_rows.h"
#include "commands/report_text.h"
#include "commands/reports.h"
#include "model/mosaic.h"

namespace {

void appendCount(std::string& out, std::size_t count, const char* what) {
    out += std::to_string(count);
    out += what;
}

// A search result's label, text and comment, each of the last two followed by four spaces.
void appendMember(std::string& out, std::size_t position, const PitchSet& member) {
    appendSetLabel(out, position);
    out += member.print();
    out += "    ";
    out += member.commentText;
    out += "    ";
}

// The two catalogue trichords a generator was built from, read from its comment: the three
// characters after the first "(" and after the last.
std::string generatorPair(const std::string& comment) {
    // The comment must hold a '(' followed by three characters. With only one '(' both halves are
    // the same, so "(013)" gives "013 - 013".
    const std::string::size_type first = comment.find('(');
    const std::string::size_type last = comment.rfind('(');
    return comment.substr(first + 1, 3) + " - " + comment.substr(last + 1, 3);
}

}  // namespace

Outcome commonTones(const std::string& entry, const BusyStart& busy) {
    return groupListCommand(
        commandInfo(CommandId::CommonTones), entry, busy,
        [](const std::vector<PitchSet>& groups, std::string& out) {
            const PitchSet& a = groups[0];
            PitchSetCollection transpositions;
            PitchSet b = groups[1];
            transpositions.transposeAndAdd(b, true);
            const std::string aText = a.print();
            for (std::size_t j = 0; j < transpositions.elements.size(); ++j) {
                const PitchSet& bj = transpositions.elements[j];
                // The union is parsed from the two texts joined, so a shared pitch class counts
                // once. common = |a| + |bj| − |union|, for example 3 + 3 − 4 = 2 common tones.
                const PitchSet u(aText + bj.print());
                const unsigned int common = a.cardinality() + bj.cardinality() - u.cardinality();
                appendSetLabel(out, j);
                // The union is padded to 13 columns and the transposition's comment to 17 so that
                // the counts line up.
                appendLeft(out, u.print(), 13);
                appendLeft(out, bj.commentText, 17);
                appendCount(out, common, " common tone(s)\n");
            }
            return reportWithCount(out, transpositions.elements.size(), " set(s) examined\n");
        });
}

Outcome generatedHexachords(const std::string& entry, const BusyStart& busy) {
    return groupListCommand(
        commandInfo(CommandId::GeneratedHexachords), entry, busy,
        [](const std::vector<PitchSet>& groups, std::string& out) {
            Mosaic mosaic;
            PitchSetCollection found;
            mosaic.generatedGroups(groups[0], groups[1], found, 6, true);
            found.reduceByTransposition();
            found.reduceByInversion();

            const ForteSet& hexachords = catalogue(CatalogueKind::Hexachords);
            PitchSetCollection reduced;
            for (std::size_t j = 0; j < found.elements.size(); ++j) {
                const PitchSet& member = found.elements[j];
                appendMember(out, j, member);
                // The mask lookup gives the prime-form row without reducing a copy. When k is -1
                // the member has no catalogue row, and its line ends after its own comment.
                const int k = primeFormRow(CatalogueKind::Hexachords, PitchMask::fromSet(member));
                if (k >= 0) {
                    // The reduced copy is the row itself: its prime form prints as the row, and
                    // its comment becomes the row text.
                    const PitchSet& row = hexachords.elements[static_cast<std::size_t>(k)];
                    out += row.commentText;
                    reduced.add(row, true);
                }
                out += '\n';
            }
            out += '\n';
            // This count covers every member, including those without a row; the reduced count
            // below covers only the rows added to reduced.
            appendCount(out, found.elements.size(), " hexachord(s) found\n");
            out += "\nreduced list of hexachords...\n\n";
            for (const PitchSet& hexachord : reduced.elements) {
                out += hexachord.print();
                out += "    ";
                out += hexachord.commentText;
                out += '\n';
            }
            return reportWithCount(out, reduced.elements.size(), " reduced hexachord(s)\n");
        });
}

Outcome trichordalGenerators(const std::string& entry, const BusyStart& busy) {
    const CommandInfo& info = commandInfo(CommandId::TrichordalGenerators);
    const std::string text = trimEntry(entry);

    return withinErrorScope([&] {
        const PitchSet h(text);
        // Here a wrong size is refused inside the error scope, so an entry such as a five-class
        // set gets the command's refusal, and a parse failure in PitchSet reaches the scope's
        // handling.
        if (h.cardinality() != 6)
            return refusalOf(info);
        announceBusy(busy, info.busyText);

        std::string out = info.header;
        out += h.print();
        out += " ]...\n\n";

        Mosaic mosaic;
        PitchSetCollection found;
        mosaic.trichordalGenerators(h, found);
        found.reduceByTransposition();
        found.reduceByInversion();

        std::vector<std::string> pairs;
        for (std::size_t j = 0; j < found.elements.size(); ++j) {
            const PitchSet& member = found.elements[j];
            appendMember(out, j, member);
            out += '\n';
            std::string pair = generatorPair(member.commentText);
            // Pairs keep the order they were first seen in, and a linear search drops repeats.
            if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end())
                pairs.push_back(std::move(pair));
        }
        out += '\n';
        appendCount(out, found.elements.size(), " generator(s) found\n");
        out += "\nreduced list of generators (containing inversions)...\n\n";
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            out += pairs[i];
            if (i + 1 != pairs.size())
                out += ", ";
            // A line break follows every fifth pair: seven pairs give five on the first line and
            // two on the next. When the count is a multiple of five, the break here and the one
            // after the loop leave an empty line.
            if ((i + 1) % 5 == 0)
                out += '\n';
        }
        out += '\n';
        return reportWithCount(out, pairs.size(), " reduced generator(s)\n");
    });
}
