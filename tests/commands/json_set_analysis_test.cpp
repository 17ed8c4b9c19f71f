// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON form of the set analysis holds each fact of the text report, value for value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/report/report_text.h"
#include "dispatch/run_command.h"
#include "json_test_util.h"
#include "tests/support/subsets.h"

namespace {

// The lines of a transposition table: the line after `title` and those after it, one per pitch
// class.
std::vector<std::string> tableAfter(const std::vector<std::string>& lines, const char* title) {
    // If `title` is not among the lines, `at` is the end, so the start index is lines.size() + 1,
    // and linesFrom returns an empty block. That empty block then fails to match the JSON table
    // instead of reading out of range.
    const auto at = std::find(lines.begin(), lines.end(), title);
    return linesFrom(lines, static_cast<std::size_t>(at - lines.begin()) + 1);
}

// Rebuilds each transposition row the way the report prints it: a tab, the transposed set in
// compact text, a space, then the rotated set. For example, {"transposed": [5, 0, 7], "rotated":
// [0, 7, 5]} becomes "\t507 075".
std::vector<std::string> tableOf(const Json& rows) {
    std::vector<std::string> lines;
    for (const Json& row : rows)
        lines.push_back("\t" + compact(row["transposed"]) + " " + compact(row["rotated"]));
    return lines;
}

// Runs one entry through both the text report and the JSON form, then holds each JSON value
// against the report line with the matching label. SCOPED_TRACE names the entry on every failure,
// because the exhaustive test calls this thousands of times.
void expectSameFacts(const std::string& entry) {
    SCOPED_TRACE("entry \"" + entry + "\"");
    const std::vector<std::string> lines =
        reportLines(reportOf(runCommand(CommandId::EnterSet, entry)));
    const Json j = jsonOf(CommandId::EnterSet, entry);
    // Returns the rest of the first line that begins with `label`, or "<absent>" if no line does.
    // A line the report leaves out therefore lines up with a null JSON value. Each label includes
    // its padding and the ": ", so the title line "m7 transform" is not taken for "m7 transform  :
    // ".
    const auto valueOf = [&lines](const std::string& label) -> std::string {
        for (const std::string& line : lines) {
            if (line.compare(0, label.size(), label) == 0)
                return line.substr(label.size());
        }
        return "<absent>";
    };

    // The JSON entry is compared with trimEntry(entry), not the raw text. The " \t3b7  " case
    // checks this.
    EXPECT_EQ(j["entry"], trimEntry(entry));
    // dump() writes a JSON number as bare digits, e.g. 3 becomes "3", which is how the report line
    // shows it.
    EXPECT_EQ(valueOf("cardinality   : "), j["cardinality"].dump());
    // get<std::string> gives the text without the quotes that dump() would add to a string.
    EXPECT_EQ(valueOf("info          : "),
              j["info"].is_null() ? "<absent>" : j["info"].get<std::string>());
    EXPECT_EQ(valueOf("number        : "), j["number"].is_null() ? "<absent>" : j["number"].dump());
    // Label and JSON key pairs for the seven lines that carry one set each. Each value is compared
    // in compact text, and the key is streamed out on failure so the broken pair is named.
    const struct {
        const char* label;
        const char* key;
    } sets[] = {
        {"original set  : ", "original_set"},        {"normal form   : ", "normal_form"},
        {"prime form    : ", "prime_form"},          {"inverse       : ", "inverse"},
        {"inv. normal.  : ", "inverse_normal_form"}, {"m7 transform  : ", "m7_transform"},
        {"m7 prime form : ", "m7_prime_form"},
    };
    for (const auto& set : sets)
        EXPECT_EQ(valueOf(set.label), compact(j[set.key])) << set.key;
    // Interval vectors are written as counts run together, e.g. [2, 1, 1, 2, 3, 1] becomes
    // "211231".
    EXPECT_EQ(valueOf("int. vector   : "), runTogether(j["interval_vector"]));
    EXPECT_EQ(valueOf("m7 int. vector: "), runTogether(j["m7_interval_vector"]));

    // In the report, each transposition table follows a line holding only its title and runs to
    // the next empty line.
    EXPECT_EQ(tableAfter(lines, "original"), tableOf(j["transpositions"]["original"]));
    EXPECT_EQ(tableAfter(lines, "m7 transform"), tableOf(j["transpositions"]["m7_transform"]));
}

// Json is nlohmann::ordered_json, which keeps keys in the order they were written, so this
// comparison checks order as well as names.
TEST(JsonSetAnalysis, HasTheFactsOfTheReportUnderTheirNames) {
    const Json j = jsonOf(CommandId::EnterSet, "012");
    EXPECT_EQ(keysOf(j),
              (Keys{"entry", "cardinality", "info", "number", "original_set", "normal_form",
                    "prime_form", "inverse", "inverse_normal_form", "interval_vector",
                    "m7_transform", "m7_prime_form", "m7_interval_vector", "transpositions"}));
    EXPECT_EQ(keysOf(j["transpositions"]), (Keys{"original", "m7_transform"}));
    EXPECT_EQ(j["info"], "3-1*     BACH/Chromatic Trimirror");
    EXPECT_EQ(j["inverse"], Json::parse("[0, 11, 10]"));
    // Row 1 of the m7 table for "012": transposed [5, 0, 7], rotated [0, 7, 5].
    EXPECT_EQ(j["transpositions"]["m7_transform"][1],
              Json::parse(R"({"transposed": [5, 0, 7], "rotated": [0, 7, 5]})"));
    // No catalogue row: null, where the report leaves the two lines out.
    const Json five = jsonOf(CommandId::EnterSet, "01234");
    EXPECT_EQ(five["info"], nullptr);
    EXPECT_EQ(five["number"], nullptr);
}

// The edge entries are: the prompt's default, surrounding spaces and a tab, a repeated class,
// upper-case letters, a single class, and all twelve classes ascending and descending.
TEST(JsonSetAnalysis, AgreesWithTheReportOnTheDefaultAndEdgeEntries) {
    for (const char* entry :
         {commandInfo(CommandId::EnterSet).prompt.defaultValue, "012", " \t3b7  ", "0011", "9AB",
          "0146", "01234", "6", "0123456789ab", "ba9876543210"})
        expectSameFacts(entry);
}

// Every set of pitch classes, in ascending order and reversed.
TEST(JsonSetAnalysis, AgreesWithTheReportOnEverySet) {
    // Mask 0 is skipped because the empty set has no entry. !HasFailure() ends the loop at the
    // first failing set, so one broken fact is reported once rather than for every mask.
    for (unsigned int mask = 1; mask < kAllSubsets && !HasFailure(); ++mask) {
        const std::string entry = subsetText(mask);
        expectSameFacts(entry);
        // The reversed text checks that the two forms still agree when the classes are not typed
        // in ascending order.
        expectSameFacts(std::string(entry.rbegin(), entry.rend()));
    }
}

}  // namespace
