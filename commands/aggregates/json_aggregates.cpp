// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/aggregates/aggregate_commands.h"
#include "commands/aggregates/aggregates.h"
#include "commands/aggregates/json_set_collection.h"
#include "commands/report/json_report.h"

// Writes one object holding the entry as typed and an array with one element per pair. Each
// element gives the two segments, the hexachord's pitch classes in order and the hexachord's
// comment. When no pair is found, "pairs" is an empty array.
Outcome triangularRelationshipJson(const CommandInfo& info, const std::string& entry,
                                   const BusyStart& busy) {
    return triangularCommand(
        info, entry, busy,
        [](const std::string& text, const PitchSet&, const std::vector<TriangularPair>& found) {
            JsonObject pairs = JsonObject::array();
            for (const TriangularPair& pair : found) {
                JsonObject line = JsonObject::object();
                line["segments"] = JsonObject::array({pair.first, pair.second});
                line["hexachord"] = pitchClassesInOrder(*pair.hexachord);
                line["info"] = pair.hexachord->commentText;
                pairs.push_back(std::move(line));
            }
            JsonObject out = JsonObject::object();
            out["entry"] = text;
            out["pairs"] = std::move(pairs);
            return jsonReport(out);
        });
}

// Writes the object as text rather than as a tree. The head supplies the "entry" member, and each
// length appends its section. The result has the form
// {"entry":…,"bichords":[…],"trichords":[…],"tetrachords":[…]} and ends with a line feed.
Outcome groupPermutationsJson(const CommandInfo& info, const std::string& entry,
                              const BusyStart& busy) {
    static const char* const kSections[] = {"bichords", "trichords", "tetrachords"};
    return permutationsCommand(
        info, entry, busy, [](const std::string& text, const PitchSet& aggregate) {
            JsonObject head = JsonObject::object();
            head["entry"] = text;
            // The text that jsonMembers returns follows the opening brace directly, and each
            // section adds its own leading comma.
            std::string line = "{" + jsonMembers(head);
            for (int length = 2; length <= 4; ++length) {
                line += ",\"";
                line += kSections[length - 2];
                line += "\":";
                appendSetCollectionJson(line, segmentOrderings(aggregate, length), false);
            }
            line += "}\n";
            return Outcome::report(std::move(line));
        });
}
