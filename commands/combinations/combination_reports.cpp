// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include "commands/aggregates/print_set_collection.h"
#include "commands/combinations/combination_commands.h"
#include "commands/combinations/combinations.h"
#include "commands/report/group_list_command.h"
#include "commands/report/report_text.h"

namespace {

// Writes the count in decimal, then the caller's suffix, which carries its own leading space and
// closing newline. For example, 3 with " generator(s) found\n" gives "3 generator(s) found" and
// ends the line.
void appendCount(MarkedText& out, std::size_t count, const char* what) {
    out += std::to_string(count);
    out += what;
}

// Spaces up to byte `end` of the text, as appendLeft pads a field.
void padTo(MarkedText& out, std::size_t end) {
    // Pads only when the text is short of `end`. A field that already reaches or passes `end` gets
    // no spaces, so a long union or comment pushes the next column right rather than being cut.
    if (out.size() < end)
        out.text().append(end - out.size(), ' ');
}

// A search result's label and text, marked together, and its comment, each of the last two
// followed by four spaces.
void appendMember(MarkedText& out, std::size_t position, const PitchSet& member) {
    // The position returned for the label is kept so that mark can cover the span from the label
    // through the printed member, tying both to the member's pitch classes.
    const std::size_t label = appendSetLabel(out.text(), position);
    out += member.print();
    // Marking comes after the member is appended so that the marked span includes its text.
    out.mark(label, PcSequence::of(member));
    out += "    ";
    appendTransformLabels(out, member.commentText);
    out += "    ";
}

}  // namespace

// The lambda reads only groups[0] and groups[1]; the command's row asks for two groups in its
// entry.
Outcome commonTones(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return groupListCommand(
        info, entry, busy, [](const std::vector<PitchSet>& groups, MarkedText& out) {
            const std::vector<CommonToneLine> lines = commonToneLines(groups[0], groups[1]);
            for (std::size_t j = 0; j < lines.size(); ++j) {
                const std::size_t label = appendSetLabel(out.text(), j);
                // The union's start is taken after the label so the columns are measured from the
                // union, not from the start of the line.
                const std::size_t united = out.size();
                out += lines[j].united.print();
                out.mark(label, PcSequence::of(lines[j].united));
                // Starts the comment column 13 bytes after the union begins. For example, a union
                // printed in 8 bytes gets 5 spaces, and a 15-byte union gets none. The comment
                // field is then padded to 17 bytes the same way before the count.
                padTo(out, united + 13);
                const std::size_t comment = out.size();
                appendTransformLabels(out, lines[j].comment);
                padTo(out, comment + 17);
                appendCount(out, lines[j].commonTones, " common tone(s)\n");
            }
            // Ends the report with one count line for all transpositions listed, not only those
            // sharing tones.
            return reportWithCount(out, lines.size(), " set(s) examined\n");
        });
}

// Writes two sections. The first lists every found hexachord, followed by its catalogue row text
// when its prime form is in the catalogue. The second is the reduced list of those rows.
Outcome generatedHexachords(const CommandInfo& info, const std::string& entry,
                            const BusyStart& busy) {
    return groupListCommand(
        info, entry, busy, [](const std::vector<PitchSet>& groups, MarkedText& out) {
            const GeneratedHexachords result = generateHexachords(groups[0], groups[1]);
            for (std::size_t j = 0; j < result.found.elements.size(); ++j) {
                appendMember(out, j, result.found.elements[j]);
                // rows[j] is null when the member's prime form has no catalogue row; the line then
                // ends after the member's own comment.
                if (result.rows[j])
                    out += result.rows[j]->commentText;
                out += '\n';
            }
            out += '\n';
            appendCount(out, result.found.elements.size(), " hexachord(s) found\n");
            out += "\nreduced list of hexachords...\n\n";
            for (const PitchSet& hexachord : result.reduced.elements) {
                // Reduced entries are catalogue rows, so each prints as the row itself, marked but
                // with no label.
                out.appendMarked(hexachord.print(), PcSequence::of(hexachord));
                out += "    ";
                out += hexachord.commentText;
                out += '\n';
            }
            return reportWithCount(out, result.reduced.elements.size(), " reduced hexachord(s)\n");
        });
}

// The header text, opened with "[ ", is followed by the hexachord and closed by " ]...".
Outcome trichordalGenerators(const CommandInfo& info, const std::string& entry,
                             const BusyStart& busy) {
    return trichordalGeneratorsCommand(
        info, entry, busy,
        [&info](const std::string&, const PitchSet& hexachord, const TrichordalGenerators& result) {
            MarkedText out(info.report.header);
            out.appendMarked(hexachord.print(), PcSequence::of(hexachord));
            // The report's subject is set to the hexachord, the same sequence its text was marked
            // with.
            out.setSubject(PcSequence::of(hexachord));
            out += " ]...\n\n";
            for (std::size_t j = 0; j < result.found.elements.size(); ++j) {
                appendMember(out, j, result.found.elements[j]);
                out += '\n';
            }
            out += '\n';
            appendCount(out, result.found.elements.size(), " generator(s) found\n");
            out += "\nreduced list of generators (containing inversions)...\n\n";
            const std::vector<GeneratorPair>& pairs = result.pairs;
            // Pairs are written as "first - second" with ", " between them and a newline after
            // every fifth. With 7 pairs, the first line holds five pairs and ends in ", ", and the
            // last pair has no comma.
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                // Each stored text is parsed back into a PitchSet only to get the pitch classes to
                // mark.
                out.appendMarked(pairs[i].first, PcSequence::of(PitchSet(pairs[i].first)));
                out += " - ";
                out.appendMarked(pairs[i].second, PcSequence::of(PitchSet(pairs[i].second)));
                if (i + 1 != pairs.size())
                    out += ", ";
                if ((i + 1) % 5 == 0)
                    out += '\n';
            }
            out += '\n';
            return reportWithCount(out, pairs.size(), " reduced generator(s)\n");
        });
}
