// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON forms of common tones, generated hexachords and trichordal generators hold each set,
// label, comment and count of the text report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/report/report_text.h"
#include "dispatch/run_command.h"
#include "json_test_util.h"

namespace {

// Each test starts from the entry that the command's prompt offers by default.
const char* defaultOf(CommandId id) {
    return commandInfo(id).prompt.defaultValue;
}

TEST(JsonCombinations, CommonTonesHoldEveryLineOfTheReport) {
    const CommandId id = CommandId::CommonTones;
    // Besides the default, the entries repeat a set, lead with a blank, pair one pitch class with
    // all twelve and trail blanks.
    for (const char* entry : {defaultOf(id), "0369 0369", " 047", "0 0123456789ab", "012  0245 "}) {
        SCOPED_TRACE(entry);
        const Json j = jsonOf(id, entry);
        EXPECT_EQ(keysOf(j), (Keys{"entry", "groups", "sets"}));
        // Unlike the other commands here, the entry is compared untrimmed, so its blanks stay in
        // the JSON.
        EXPECT_EQ(j["entry"], entry);
        const std::vector<std::string> lines =
            reportLines(reportOf(runCommand(CommandId::CommonTones, entry)));
        EXPECT_EQ(lines[0], groupsHeader(commandInfo(id).report.header, j["groups"]));
        std::vector<std::string> fromJson;
        for (const Json& set : j["sets"]) {
            EXPECT_EQ(keysOf(set), (Keys{"label", "set", "comment", "common_tones"}));
            // Set and comment are padded to 13 and 17 columns, and the count is then written as
            // its JSON number.
            fromJson.push_back(labelled(set) + padRight(compact(set["set"]), 13) +
                               padRight(set["comment"], 17) + set["common_tones"].dump() +
                               " common tone(s)");
        }
        EXPECT_EQ(linesFrom(lines, 2), fromJson);
        // The count line comes two lines after the last set: with 3 sets it is lines[6].
        EXPECT_EQ(lines[2 + fromJson.size() + 1],
                  std::to_string(j["sets"].size()) + " set(s) examined");
    }
    // A leading blank makes an empty first group rather than being dropped.
    EXPECT_EQ(jsonOf(id, " 047")["groups"], Json::parse("[[], [0, 4, 7]]"));
}

TEST(JsonCombinations, GeneratedHexachordsHoldBothListsOfTheReport) {
    const CommandId id = CommandId::GeneratedHexachords;
    for (const char* entry : {defaultOf(id), "012 048", "01 23", "0 01234", "014 0258"}) {
        SCOPED_TRACE(entry);
        const Json j = jsonOf(id, entry);
        EXPECT_EQ(keysOf(j), (Keys{"entry", "groups", "hexachords", "reduced"}));
        const std::vector<std::string> lines =
            reportLines(reportOf(runCommand(CommandId::GeneratedHexachords, entry)));
        EXPECT_EQ(lines[0], groupsHeader(commandInfo(id).report.header, j["groups"]));

        std::vector<std::string> found;
        // info may be null, and then the line ends in the four blanks after the comment.
        for (const Json& set : j["hexachords"]) {
            found.push_back(labelled(set) + compact(set["set"]) + "    " +
                            set["comment"].get<std::string>() + "    " +
                            (set["info"].is_null() ? "" : set["info"].get<std::string>()));
        }
        EXPECT_EQ(linesFrom(lines, 2), found);
        const std::size_t counted = 2 + found.size() + 1;
        EXPECT_EQ(lines[counted], std::to_string(found.size()) + " hexachord(s) found");
        EXPECT_EQ(lines[counted + 2], "reduced list of hexachords...");

        std::vector<std::string> reduced;
        // Reduced entries carry only set and info, with no label or comment.
        for (const Json& set : j["reduced"])
            reduced.push_back(compact(set["set"]) + "    " + set["info"].get<std::string>());
        EXPECT_EQ(linesFrom(lines, counted + 4), reduced);
        EXPECT_EQ(lines[counted + 4 + reduced.size() + 1],
                  std::to_string(reduced.size()) + " reduced hexachord(s)");
    }
    // For 012 048, the fourth hexachord keeps its set in generated order, 11 before 7. The only
    // reduced entry is the set 0 1 2 3 4 8, with the same info.
    const Json worked = jsonOf(id, "012 048");
    EXPECT_EQ(worked["hexachords"][3], Json::parse(R"j({"label": "Set3",
        "set": [0, 1, 2, 3, 11, 7], "comment": " t0(012) it3(048)",
        "info": "6-Z37*..4  comb RI (4)"})j"));
    EXPECT_EQ(worked["reduced"], Json::parse(R"j([{"set": [0, 1, 2, 3, 4, 8],
        "info": "6-Z37*..4  comb RI (4)"}])j"));
}

// The pair list as the report writes it, five pairs a line, read back into single pairs.
std::vector<std::string> pairsOfReport(const std::vector<std::string>& block) {
    // Lines are joined with nothing between them, so a pair comes back whole only when each line
    // break falls after or inside a ", " separator.
    std::string joined;
    for (const std::string& line : block)
        joined += line;
    std::vector<std::string> pairs;
    // Each step takes the text up to the next ", " and skips those two characters; the last piece
    // runs to the end. For "a, b" this gives a and b, and an empty text gives no pairs.
    for (std::string::size_type at = 0; at < joined.size();) {
        std::string::size_type end = joined.find(", ", at);
        if (end == std::string::npos)
            end = joined.size();
        pairs.push_back(joined.substr(at, end - at));
        at = end + 2;
    }
    return pairs;
}

TEST(JsonCombinations, TrichordalGeneratorsHoldTheGeneratorsAndTheirPairs) {
    const CommandId id = CommandId::TrichordalGenerators;
    for (const char* entry : {defaultOf(id), "02468a", " 013478 ", "014589", "0123456789ab"}) {
        SCOPED_TRACE(entry);
        const Outcome text = runCommand(CommandId::TrichordalGenerators, entry);
        // Some of these entries are refused, and then only the refusal text of the JSON form is
        // compared.
        if (text.isRefusal()) {
            EXPECT_EQ(runCommandAsJson(id, entry).text, text.text);
            continue;
        }
        const Json j = jsonOf(id, entry);
        EXPECT_EQ(keysOf(j), (Keys{"entry", "hexachord", "generators", "pairs"}));
        EXPECT_EQ(j["entry"], trimEntry(entry));
        const std::vector<std::string> lines = reportLines(reportOf(text));
        // The header closes with the hexachord followed by " ]...".
        EXPECT_EQ(lines[0],
                  std::string(commandInfo(id).report.header) + compact(j["hexachord"]) + " ]...");

        std::vector<std::string> generators;
        for (const Json& set : j["generators"]) {
            // Each generator line ends with four blanks after its comment.
            generators.push_back(labelled(set) + compact(set["set"]) + "    " +
                                 set["comment"].get<std::string>() + "    ");
        }
        EXPECT_EQ(linesFrom(lines, 2), generators);
        const std::size_t counted = 2 + generators.size() + 1;
        EXPECT_EQ(lines[counted], std::to_string(generators.size()) + " generator(s) found");

        std::vector<std::string> pairs;
        for (const Json& pair : j["pairs"])
            pairs.push_back(compact(pair[0]) + " - " + compact(pair[1]));
        const std::vector<std::string> listed = linesFrom(lines, counted + 4);
        EXPECT_EQ(pairsOfReport(listed), pairs);
        // The count line follows the listed lines and one more line, plus another when the pair
        // count is a multiple of five. With 10 pairs on two lines it is counted+8; with 7 pairs it
        // is counted+7.
        EXPECT_EQ(lines[counted + 4 + listed.size() + 1 + (pairs.size() % 5 == 0 ? 1 : 0)],
                  std::to_string(pairs.size()) + " reduced generator(s)");
    }
    // The third pair for 02468a is the trichords 026 and 046.
    EXPECT_EQ(jsonOf(id, "02468a")["pairs"][2], Json::parse("[[0, 2, 6], [0, 4, 6]]"));
}

}  // namespace
