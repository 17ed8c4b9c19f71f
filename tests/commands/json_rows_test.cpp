// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON forms of the row commands: the documented keys in their order, the values of
// textbook rows, the refusals of the text reports, and agreement with the text over random rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "json_test_util.h"
#include "tests/support/random_rows.h"

namespace {

TEST(JsonRows, EachCommandHasTheDocumentedKeysInOrder) {
    // Each case pairs a command with a valid entry and the top-level keys its JSON must give, in
    // order.
    const struct {
        CommandId id;
        const char* entry;
        Keys keys;
    } cases[] = {
        {CommandId::TwelveToneMatrix, "5409728136ab", {"row", "matrix", "forms"}},
        {CommandId::RowForms, "5409728136ab 9a257061b843", {"row", "other", "matches"}},
        {CommandId::RowCombinatoriality,
         "a50b96137824",
         {"row", "first_hexachord", "hexachordal", "tetrachordal", "trichordal"}},
        {CommandId::RowSegments,
         "5409728136ab",
         {"row", "intervals", "all_interval", "discrete", "imbricated"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(keysOf(jsonOf(c.id, c.entry)), c.keys);
    }
    // The hexachordal part of combinatoriality is itself an object with four keys in order.
    const Json h = jsonOf(CommandId::RowCombinatoriality, "a50b96137824")["hexachordal"];
    EXPECT_EQ(keysOf(h), (Keys{"complementary", "invariant", "operations", "verdict"}));
}

TEST(JsonRows, MatrixHasTheEnteredRowOnTopAndTheFormsByLabel) {
    // Uppercase A and B are read as 10 and 11.
    const Json m = jsonOf(CommandId::TwelveToneMatrix, "5409728136AB");
    const Json row = Json::parse("[5, 4, 0, 9, 7, 2, 8, 1, 3, 6, 10, 11]");
    EXPECT_EQ(m["row"], row);
    ASSERT_EQ(m["matrix"].size(), 12u);
    EXPECT_EQ(m["matrix"][0], row);
    // The second matrix row starts on the inversion of the row's second note about its first, 2*5
    // - 4 = 6, and is the row raised by 1.
    EXPECT_EQ(m["matrix"][1], Json::parse("[6, 5, 1, 10, 8, 3, 9, 2, 4, 7, 11, 0]"));
    const Json& forms = m["forms"];
    ASSERT_EQ(forms.size(), 48u);
    // The 48 labels are expected in order: P0 to P11, then I, R and RI likewise.
    Keys want;
    for (const char* op : {"P", "I", "R", "RI"}) {
        for (int n = 0; n < 12; ++n)
            want.push_back(op + std::to_string(n));
    }
    EXPECT_EQ(keysOf(forms), want);
    // P5 and R11 both equal the entered row. As with RI3 below, which ends on 3, the number in
    // these R and RI labels is the last pitch class of the list as given.
    EXPECT_EQ(forms["P5"], row);
    EXPECT_EQ(forms["R11"], row);
    EXPECT_EQ(forms["RI3"], Json::parse("[9, 10, 2, 5, 7, 0, 6, 1, 11, 8, 4, 3]"));
}

TEST(JsonRows, ValuesOfTextbookRows) {
    // The second row is matched by four labels, each an M5 or M7 prefix on a form of the first
    // row.
    EXPECT_EQ(jsonOf(CommandId::RowForms, "5409728136ab 504132897a6b")["matches"],
              Json::parse(R"(["M5P5", "M5R11", "M7I5", "M7RI11"])"));
    // Swapping the last two notes of the chromatic row leaves no match, which gives an empty array
    // rather than a missing key.
    EXPECT_EQ(jsonOf(CommandId::RowForms, "0123456789ab 0123456789ba")["matches"], Json::array());

    // The whole object is compared at once for this semi-combinatorial row.
    EXPECT_EQ(jsonOf(CommandId::RowCombinatoriality, "a50b96137824"), Json::parse(R"({
        "row": [10, 5, 0, 11, 9, 6, 1, 3, 7, 8, 2, 4], "first_hexachord": "6-5",
        "hexachordal": {"complementary": ["I3", "R10"], "invariant": ["P10", "RI3"],
                        "operations": ["I"], "verdict": "semi-combinatorial"},
        "tetrachordal": [], "trichordal": [["I1", "R10", "RI1"]]})"));
    const Json chromatic = jsonOf(CommandId::RowCombinatoriality, "0123456789ab");
    EXPECT_EQ(chromatic["first_hexachord"], "6-1");
    EXPECT_EQ(chromatic["hexachordal"]["operations"], Json::parse(R"(["P", "I", "RI"])"));
    EXPECT_EQ(chromatic["hexachordal"]["verdict"], "all-combinatorial");
    EXPECT_EQ(chromatic["tetrachordal"],
              Json::parse(R"([["P4", "P8"], ["P4", "RI7"], ["P8", "RI3"], ["RI3", "RI7"]])"));
    // The chromatic row has sixteen trichordal entries; only their count is checked.
    EXPECT_EQ(chromatic["trichordal"].size(), 16u);
    // A row whose first hexachord maps onto its complement by no operation but retrograde.
    const Json none = jsonOf(CommandId::RowCombinatoriality, "01245789a36b");
    // Retrograde is not counted among the operations, so this row's list is empty and its verdict
    // is none.
    EXPECT_EQ(none["hexachordal"]["operations"], Json::array());
    EXPECT_EQ(none["hexachordal"]["verdict"], "none");

    EXPECT_EQ(jsonOf(CommandId::RowSegments, "5409728136ab"), Json::parse(R"({
        "row": [5, 4, 0, 9, 7, 2, 8, 1, 3, 6, 10, 11],
        "intervals": [11, 8, 9, 10, 7, 6, 5, 2, 3, 4, 1], "all_interval": true,
        "discrete": {"3": ["3-4B", "3-9", "3-9", "3-4B"], "4": ["4-20", "4-9", "4-20"],
                     "6": ["6-32", "6-32"]},
        "imbricated": {
            "3": ["3-4B", "3-11A", "3-7A", "3-9", "3-5B", "3-5B", "3-9", "3-7A", "3-11A",
                  "3-4B", "3-5B", "3-5B"],
            "4": ["4-20", "4-26", "4-23", "4-6", "4-9", "4-6", "4-23", "4-26", "4-20", "4-8",
                  "4-9", "4-8"],
            "5": ["5-27A", "5-35", "5-14A", "5-7A", "5-7A", "5-14A", "5-35", "5-27A", "5-20B",
                  "5-7A", "5-7A", "5-20B"],
            "6": ["6-32", "6-Z48", "6-Z6", "6-7", "6-Z6", "6-Z48", "6-32", "6-Z26", "6-Z38",
                  "6-7", "6-Z38", "6-Z26"]}})"));
    // The chromatic row's intervals are all 1, so it is not all-interval.
    EXPECT_EQ(jsonOf(CommandId::RowSegments, "0123456789ab")["all_interval"], false);
}

TEST(JsonRows, RefusalsAreThoseOfTheTextForm) {
    // Each case breaks the entry in one way: empty, eleven digits, a single row where two are
    // needed, a repeated digit, thirteen digits, or a trailing character.
    const struct {
        CommandId id;
        const char* entry;
    } cases[] = {
        {CommandId::TwelveToneMatrix, ""},
        {CommandId::TwelveToneMatrix, "0123456789a"},
        {CommandId::RowForms, "0123456789ab"},
        {CommandId::RowForms, "0123456789ab 01234567899b"},
        {CommandId::RowCombinatoriality, "0123456789ab0"},
        {CommandId::RowSegments, "0123456789aB-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const Outcome json = runCommandAsJson(c.id, c.entry);
        const Outcome text = runCommand(c.id, c.entry);
        // The text form must refuse first, so a case that became a report fails here instead of
        // passing by comparing two reports.
        ASSERT_TRUE(text.isRefusal()) << describe(text);
        EXPECT_EQ(json.kind, text.kind);
        EXPECT_EQ(json.caption, text.caption);
        EXPECT_EQ(json.text, text.text);
    }
}

// Over random rows: the JSON matrix is the one the text report draws, and each of the 48 forms
// it lists, entered as the second row of the forms command, is named by its own label.
TEST(JsonRows, AgreeWithTheTextReportAndNameEveryFormOverRandomRows) {
    // The test uses fifty random rows, each entered as its printed text.
    for (const TwelveToneRow& row : randomRows(50)) {
        const std::string text = row.print();
        SCOPED_TRACE(text);
        const Json m = jsonOf(CommandId::TwelveToneMatrix, text);
        const std::vector<std::string> lines =
            reportLines(reportOf(runCommand(CommandId::TwelveToneMatrix, text)));
        // The twelve P lines follow the header, the conventions and the I labels.
        ASSERT_GT(lines.size(), 20u);
        for (unsigned int i = 0; i < 12; ++i) {
            std::string cells;
            for (unsigned int pc : m["matrix"][i])
                cells += std::string("    ") + "0123456789ab"[pc];
            ASSERT_EQ(lines[8 + i].substr(4, cells.size()), cells) << lines[8 + i];
        }
        // Each of the 48 forms is typed back in lowercase digits as the second row, and the forms
        // command must list its label among the matches.
        for (const auto& [name, form] : m["forms"].items()) {
            std::string other;
            for (unsigned int pc : form)
                other += "0123456789ab"[pc];
            const Json matches = jsonOf(CommandId::RowForms, text + " " + other)["matches"];
            ASSERT_NE(std::find(matches.begin(), matches.end(), name), matches.end())
                << name << " " << other;
        }
    }
}

}  // namespace
