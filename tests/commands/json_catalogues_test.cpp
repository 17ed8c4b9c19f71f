// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON forms of the listings and the Z-related searches hold each row of the text report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/report/report_text.h"
#include "dispatch/run_command.h"
#include "json_test_util.h"

namespace {

// The catalogue line of a row: number (two digits at least), set, vector and comment.
std::string catalogueLine(const Json& row) {
    std::string number = row["number"].dump();
    if (number.size() < 2)
        number = "0" + number;
    return number + "    " + compact(row["set"]) + "    " + runTogether(row["interval_vector"]) +
           "    " + row["comment"].get<std::string>();
}

// The rows as the report lists them from its third line; each row's name starts its comment.
void expectSameRows(const std::vector<std::string>& lines, const Json& rows) {
    ASSERT_GT(lines.size(), 2u);
    std::vector<std::string> fromJson;
    for (const Json& row : rows) {
        fromJson.push_back(catalogueLine(row));
        const std::string comment = row["comment"];
        EXPECT_EQ(row["name"], comment.substr(0, comment.find(' ')));
    }
    EXPECT_EQ(linesFrom(lines, 2), fromJson);
}

TEST(JsonCatalogues, ListingsHoldEveryRowOfTheReport) {
    const struct {
        CommandId id;
        std::size_t rows;
    } listings[] = {
        {CommandId::ListOfTrichords, 19},
        {CommandId::ListOfTetrachords, 43},
        {CommandId::ListOfHexachords, 80},
    };
    for (const auto& listing : listings) {
        SCOPED_TRACE(commandInfo(listing.id).report.header);
        const Json j = jsonOf(listing.id, "");
        EXPECT_EQ(keysOf(j), Keys{"rows"});
        ASSERT_EQ(j["rows"].size(), listing.rows);
        expectSameRows(reportLines(reportOf(runCommand(listing.id, ""))), j["rows"]);
    }
    EXPECT_EQ(jsonOf(CommandId::ListOfTrichords, "")["rows"][2], Json::parse(R"({"number": 3,
        "name": "3-2B", "set": [0, 2, 3], "interval_vector": [1, 1, 1, 0, 0, 0],
        "comment": "3-2B     Minor Trichord"})"));
}

TEST(JsonCatalogues, ZRelatedSearchesHoldTheRowsFoundAndTheirCount) {
    const struct {
        CommandId id;
        const char* entry;
        std::size_t found;
    } cases[] = {
        {CommandId::ZRelatedTrichords,
         commandInfo(CommandId::ZRelatedTrichords).prompt.defaultValue, 1},
        {CommandId::ZRelatedTetrachords,
         commandInfo(CommandId::ZRelatedTetrachords).prompt.defaultValue, 1},
        {CommandId::ZRelatedHexachords,
         commandInfo(CommandId::ZRelatedHexachords).prompt.defaultValue, 1},
        {CommandId::ZRelatedTrichords, " 037 ", 2},
        {CommandId::ZRelatedTetrachords, "0146", 4},
        {CommandId::ZRelatedHexachords, "012356", 4},
        {CommandId::ZRelatedHexachords, "012346", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const Json j = jsonOf(c.id, c.entry);
        EXPECT_EQ(keysOf(j), (Keys{"entry", "rows"}));
        EXPECT_EQ(j["entry"], trimEntry(c.entry));
        ASSERT_EQ(j["rows"].size(), c.found);
        const std::vector<std::string> lines = reportLines(reportOf(runCommand(c.id, c.entry)));
        expectSameRows(lines, j["rows"]);
        EXPECT_EQ(lines[2 + c.found + 1], std::to_string(c.found) + " occurence(s) found");
    }
    // Comments keep their trailing blanks, as the report writes them.
    EXPECT_EQ(jsonOf(CommandId::ZRelatedHexachords, "012356")["rows"][0]["comment"], "6-Z3..36B  ");
}

}  // namespace
