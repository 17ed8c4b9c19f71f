/*
 * Builds the text reports of the triangular relationship and the group permutations for an entry
 * that must be an aggregate. Each command trims the entry and refuses a non-aggregate with
 * refusalOf before it announces the busy text. Each then writes its report and ends it with
 * kReportSeparator. triangRelat runs its work inside withinErrorScope. groupPermutations catches
 * exceptions itself and turns each one into an error Outcome.
 */
#include <exception>
#include <vector>

#include "commands/catalogues.h"
#include "commands/error_scope.h"
#include "commands/prime_form_rows.h"
#include "commands/print_set_collection.h"
#include "commands/report_text.h"
#include "commands/reports.h"

Outcome triangRelat(const std::string& entry, const BusyStart& busy) {
    const CommandInfo& info = commandInfo(CommandId::TriangRelat);
    const std::string text = trimEntry(entry);

    return withinErrorScope([&] {
        const PitchSet aggregate(text);
        if (!aggregate.isAggregate())
            return refusalOf(info);
        // The busy text is announced only after the check passes, so a refused entry shows none.
        announceBusy(busy, info.busyText);
        const ForteSet& hexachords = catalogue(CatalogueKind::Hexachords);

        std::string out = "\n";
        out += info.header;
        out += "\n\n";
        // Cut from the text as typed, so the segments keep its letters' case.
        const std::string segments[4] = {text.substr(0, 3), text.substr(3, 3), text.substr(6, 3),
                                         text.substr(9, 3)};
        // The pairs with i < j give the six unions (1,2), (1,3), (1,4), (2,3), (2,4) and (3,4). A
        // negative row means the union is not a catalogue hexachord, and that pair is left out.
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                const int k = primeFormRow(CatalogueKind::Hexachords,
                                           PitchMask::fromText(segments[i] + segments[j]));
                if (k < 0)
                    continue;
                const PitchSet& row = hexachords.elements[static_cast<std::size_t>(k)];
                out += segments[i];
                out += " - ";
                out += segments[j];
                out += "   ";
                out += row.print();
                out += "    ";
                out += row.commentText;
                out += '\n';
            }
        }
        out += kReportSeparator;
        return Outcome::report(std::move(out));
    });
}

Outcome groupPermutations(const std::string& entry, const BusyStart& busy) {
    const CommandInfo& info = commandInfo(CommandId::GroupPermutations);
    const std::string text = trimEntry(entry);
    // The title is indexed by length − 2, so length 2 gets the bichords title.
    static const char* const kTitles[] = {"permutating bichords...", "permutating trichords...",
                                          "permutating tetrachords..."};

    // This command alone also turns any other exception into its Messages line.
    try {
        const PitchSet aggregate(text);
        if (!aggregate.isAggregate())
            return refusalOf(info);
        announceBusy(busy, info.busyText);

        std::string out;
        // Only a capacity hint for the long report. It changes no output.
        out.reserve(64 * 1024);
        std::vector<PitchSet> orderings;
        for (int length = 2; length <= 4; ++length) {
            // A blank line separates each section from the one before it.
            if (length > 2)
                out += '\n';
            out += kTitles[length - 2];
            out += "\n\n";
            // The vector was moved from on the previous pass. Clearing it returns it to an empty
            // state before permutations fills it again.
            orderings.clear();
            aggregate.permutations(length, orderings);
            // The same members, in the same order, as adding each one with the plain add.
            PitchSetCollection sets;
            sets.elements = std::move(orderings);
            printSetCollection(out, sets, false);
        }
        out += kReportSeparator;
        return Outcome::report(std::move(out));
    } catch (const std::exception& error) {
        // A std::exception becomes an error Outcome holding its what() text. Any other thrown
        // value becomes the fixed message at the end.
        return Outcome::error(error.what());
    } catch (...) {
        return Outcome::error("Unhandled exception\n\n");
    }
}
