// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON forms of the mosaics, the triangular relationship and the group permutations hold
// each aggregate or pair of the text report with its label, comment and hexachords.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/report/report_text.h"
#include "dispatch/run_command.h"
#include "json_test_util.h"

namespace {

// A line of printSetCollection: label, set, the comment when there is one, and each hexachord
// found in the catalogue.
std::string aggregateLine(const Json& line) {
    // The line is rebuilt field by field in the report's order, so any field the JSON gets wrong
    // shows up as a differing string rather than as a missing key.
    std::string text = labelled(line) + compact(line["set"]);
    // The comment key is optional: lines without it get nothing added, not even the four blanks.
    if (line.contains("comment"))
        text += "    " + line["comment"].get<std::string>();
    // Hexachords keep their place in the array. A null one, which is not in the catalogue, adds
    // nothing; each other one adds its name put through padLeft to twelve columns, then its set.
    for (const Json& hexachord : line["hexachords"]) {
        if (!hexachord.is_null())
            text += " " + padLeft(hexachord["name"], 12) + ": " + compact(hexachord["set"]);
    }
    return text;
}

// Order is kept, so comparing these vectors checks the order of the aggregates as well as their
// text.
std::vector<std::string> aggregateLines(const Json& lines) {
    std::vector<std::string> text;
    for (const Json& line : lines)
        text.push_back(aggregateLine(line));
    return text;
}

TEST(JsonAggregates, MosaicsHoldEveryAggregateOfTheReport) {
    const struct {
        CommandId id;
        const char* entry;
        // found is the number of aggregates each case must give; the two cases with 0 are entries
        // for which the report lists none.
        std::size_t found;
    } cases[] = {
        {CommandId::HexachordalMosaic,
         commandInfo(CommandId::HexachordalMosaic).prompt.defaultValue, 2},
        {CommandId::TetrachordalMosaic,
         commandInfo(CommandId::TetrachordalMosaic).prompt.defaultValue, 8},
        {CommandId::TrichordalMosaic, commandInfo(CommandId::TrichordalMosaic).prompt.defaultValue,
         48},
        {CommandId::HexachordalMosaic, "012345  012346 ", 0},
        {CommandId::TetrachordalMosaic, "0146 0146 0146", 0},
        {CommandId::HexachordalMosaic, "014589 014589", 6},
        {CommandId::TrichordalMosaic, "014 014 037 037", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const Json j = jsonOf(c.id, c.entry);
        EXPECT_EQ(keysOf(j), (Keys{"entry", "groups", "aggregates"}));
        const std::vector<std::string> lines = reportLines(reportOf(runCommand(c.id, c.entry)));
        EXPECT_EQ(lines[0], groupsHeader(commandInfo(c.id).report.header, j["groups"]));
        ASSERT_EQ(j["aggregates"].size(), c.found);
        EXPECT_EQ(linesFrom(lines, 2), aggregateLines(j["aggregates"]));
        EXPECT_EQ(lines[2 + c.found + 1], std::to_string(c.found) + " aggregate(s) found");
    }
    // The second aggregate of a hexachord paired with itself shows the full shape: its comment
    // starts with a blank, and each hexachord is an object of name and set.
    const Json first = jsonOf(CommandId::HexachordalMosaic, "012345 012345")["aggregates"][1];
    EXPECT_EQ(keysOf(first), (Keys{"label", "set", "comment", "hexachords"}));
    EXPECT_EQ(first["comment"], " t0(012345) itb(012345)");
    EXPECT_EQ(first["hexachords"][1],
              Json::parse(R"({"name": "6-1*", "set": [0, 1, 2, 3, 4, 5]})"));
}

TEST(JsonAggregates, TriangularRelationshipHoldsEveryPairOfTheReport) {
    // Besides the default, the entries add surrounding blanks with a doubled 0, uppercase digits
    // and reversed orders.
    for (const char* entry : {commandInfo(CommandId::TriangularRelationship).prompt.defaultValue,
                              "0123456789AB", " 00123456789ab ", "ba9876543210", "0482a6159b37"}) {
        SCOPED_TRACE(entry);
        const Json j = jsonOf(CommandId::TriangularRelationship, entry);
        EXPECT_EQ(keysOf(j), (Keys{"entry", "pairs"}));
        // The entry is stored trimmed, as trimEntry gives it.
        EXPECT_EQ(j["entry"], trimEntry(entry));
        std::vector<std::string> pairs;
        for (const Json& pair : j["pairs"]) {
            pairs.push_back(pair["segments"][0].get<std::string>() + " - " +
                            pair["segments"][1].get<std::string>() + "   " +
                            compact(pair["hexachord"]) + "    " + pair["info"].get<std::string>());
        }
        // Pair lines start at report index 3, one later than the aggregate lines of the mosaics.
        EXPECT_EQ(
            linesFrom(reportLines(reportOf(runCommand(CommandId::TriangularRelationship, entry))),
                      3),
            pairs);
    }
    // The segments as typed, not as sets; a pair short of six pitch classes is left out.
    const Json typed = jsonOf(CommandId::TriangularRelationship, "00123456789ab");
    // With the 0 doubled, only three pairs have six pitch classes. The first of them is kept as
    // the digits 234 and 567 rather than as sets.
    ASSERT_EQ(typed["pairs"].size(), 3u);
    EXPECT_EQ(typed["pairs"][0]["segments"], Json::parse(R"(["234", "567"])"));
    // Uppercase digits stay uppercase in the segments.
    EXPECT_EQ(jsonOf(CommandId::TriangularRelationship, "0123456789AB")["pairs"][2]["segments"][1],
              "9AB");
}

TEST(JsonAggregates, GroupPermutationsHoldEverySectionOfTheReport) {
    const struct {
        const char* title;
        const char* key;
        // The counts are 6!, 4! and 3!, the orderings of six bichords, four trichords and three
        // tetrachords.
        std::size_t orderings;
    } sections[] = {
        {"permutating bichords...", "bichords", 720},
        {"permutating trichords...", "trichords", 24},
        {"permutating tetrachords...", "tetrachords", 6},
    };
    for (const char* entry : {commandInfo(CommandId::GroupPermutations).prompt.defaultValue,
                              "ba9876543210", "0482a6159b37"}) {
        SCOPED_TRACE(entry);
        const Json j = jsonOf(CommandId::GroupPermutations, entry);
        EXPECT_EQ(keysOf(j), (Keys{"entry", "bichords", "trichords", "tetrachords"}));
        const std::vector<std::string> lines =
            reportLines(reportOf(runCommand(CommandId::GroupPermutations, entry)));
        for (const auto& section : sections) {
            // Sections are found by their title line because their positions shift with the
            // lengths of the sections before them. Each section's lines start two after its title.
            const auto title = std::find(lines.begin(), lines.end(), section.title);
            ASSERT_NE(title, lines.end()) << section.title;
            ASSERT_EQ(j[section.key].size(), section.orderings) << section.key;
            EXPECT_EQ(linesFrom(lines, static_cast<std::size_t>(title - lines.begin()) + 2),
                      aggregateLines(j[section.key]))
                << section.key;
        }
    }
    // Without comments, as the report writes these lines.
    const Json last = jsonOf(CommandId::GroupPermutations, "0123456789ab")["tetrachords"][5];
    // For the chromatic entry, the sixth tetrachord ordering has no comment key, and both of its
    // hexachords are 6-1* on 0 to 5.
    EXPECT_EQ(last, Json::parse(R"({"label": "Set5",
        "set": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11],
        "hexachords": [{"name": "6-1*", "set": [0, 1, 2, 3, 4, 5]},
                       {"name": "6-1*", "set": [0, 1, 2, 3, 4, 5]}]})"));
}

}  // namespace
