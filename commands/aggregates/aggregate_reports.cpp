// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include "commands/aggregates/aggregate_commands.h"
#include "commands/aggregates/aggregates.h"
#include "commands/aggregates/print_set_collection.h"
#include "commands/report/report_text.h"

// triangularCommand checks the aggregate and finds the pairs first. This body only writes them, so
// a refused entry never reaches it.
Outcome triangularRelationship(const CommandInfo& info, const std::string& entry,
                               const BusyStart& busy) {
    return triangularCommand(
        info, entry, busy,
        [&info](const std::string&, const PitchSet& aggregate,
                const std::vector<TriangularPair>& pairs) {
            MarkedText out("\n");
            out += info.report.header;
            out += "\n\n";
            for (const TriangularPair& pair : pairs) {
                // Each segment is marked with the pitch classes of a PitchSet built from its typed
                // text.
                out.appendMarked(pair.first, PcSequence::of(PitchSet(pair.first)));
                out += " - ";
                out.appendMarked(pair.second, PcSequence::of(PitchSet(pair.second)));
                out += "   ";
                // The hexachord's printed form is marked with its own pitch classes, and its
                // comment is left unmarked.
                out.appendMarked(pair.hexachord->print(), PcSequence::of(*pair.hexachord));
                out += "    ";
                out += pair.hexachord->commentText;
                out += '\n';
            }
            out += kReportSeparator;
            // The whole aggregate becomes the report's subject, apart from the marks on its parts.
            out.setSubject(PcSequence::of(aggregate));
            return std::move(out).report();
        });
}

// permutationsCommand adds exception handling around the same aggregate check, so an exception
// thrown here becomes an error Outcome.
Outcome groupPermutations(const CommandInfo& info, const std::string& entry,
                          const BusyStart& busy) {
    static const char* const kTitles[] = {"permutating bichords...", "permutating trichords...",
                                          "permutating tetrachords..."};
    return permutationsCommand(
        info, entry, busy, [](const std::string&, const PitchSet& aggregate) {
            MarkedText out;
            // Only a capacity hint for a long report.
            out.text().reserve(64 * 1024);
            for (int length = 2; length <= 4; ++length) {
                if (length > 2)
                    out += '\n';
                out += kTitles[length - 2];
                out += "\n\n";
                // Each length writes its own collection, without comments, under its title.
                printSetCollection(out, segmentOrderings(aggregate, length), false);
            }
            out += kReportSeparator;
            out.setSubject(PcSequence::of(aggregate));
            return std::move(out).report();
        });
}
