// SPDX-License-Identifier: GPL-3.0-or-later
// The row commands on the command line, in text and in JSON, run as a user would run them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "tests/support/json_keys.h"
#include "tests/support/run_cli.h"

namespace {

using Json = nlohmann::ordered_json;

// Each case runs in text, where it is compared with the library's report for the joined entry, and
// then in JSON, where it must write one line with the listed keys in that order.
TEST(CliRows, EachCommandWritesTheLibrarysReportOrOneJsonObject) {
    const struct {
        std::vector<std::string> args;
        CommandId command;
        const char* entry;
        std::vector<std::string> keys;
    } cases[] = {
        {{"matrix", "5409728136ab"},
         CommandId::TwelveToneMatrix,
         "5409728136ab",
         {"row", "matrix", "forms"}},
        {{"row-forms", "5409728136ab", "9a257061b843"},
         CommandId::RowForms,
         "5409728136ab 9a257061b843",
         {"row", "other", "matches"}},
        {{"combinatoriality", "a50b96137824"},
         CommandId::RowCombinatoriality,
         "a50b96137824",
         {"row", "first_hexachord", "hexachordal", "tetrachordal", "trichordal"}},
        {{"segments", "0123456789AB"},
         CommandId::RowSegments,
         "0123456789AB",
         {"row", "intervals", "all_interval", "discrete", "imbricated"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const ProcessResult text = cli(c.args);
        EXPECT_EQ(text.status, 0);
        EXPECT_EQ(text.out, runCommand(c.command, c.entry).text);
        EXPECT_EQ(text.err, "");

        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "--format=json");
        const ProcessResult json = cli(args);
        EXPECT_EQ(json.status, 0);
        EXPECT_EQ(json.err, "");
        // The only newline must be the last character, so the JSON takes exactly one line.
        ASSERT_EQ(json.out.find('\n'), json.out.size() - 1) << json.out;
        EXPECT_EQ(keysOf(Json::parse(json.out)), c.keys);
    }
    // The two rows of the forms command may come as one argument.
    EXPECT_EQ(cli({"row-forms", "5409728136ab 9a257061b843"}).out,
              cli({"row-forms", "5409728136ab", "9a257061b843"}).out);
}

// Each case must give status 2 in both formats, and from the third line on the text says what is
// wrong with the entry; the two combinatoriality arguments are joined with a space, so character 7
// of "012345 6789ab", counted from 1, is that space.
TEST(CliRows, RefusesWhatIsNoRowWithStatus2InTextAndJson) {
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"matrix", "0123456789a"},
         "Row error\nA row holds each of the 12 pitch classes exactly once\n"
         "11 of the 12 pitch classes entered, b missing\n"},
        {{"segments", "0123456789ab0"},
         "Row error\nA row holds each of the 12 pitch classes exactly once\n"
         "Pitch class 0 is entered twice\n"},
        {{"combinatoriality", "012345", "6789ab"},
         "Row error\nA row holds each of the 12 pitch classes exactly once\n"
         "Character 7, ' ', is not a pitch class\n"},
        {{"row-forms", "5409728136ab"},
         "Row error\nEnter 2 rows separated by a space, each with the 12 pitch classes once\n"},
        {{"row-forms", "5409728136ab", "54097281z6ab"},
         "Row error\nEnter 2 rows separated by a space, each with the 12 pitch classes once\n"
         "Second row: character 9, 'z', is not a pitch class\n"},
    };
    for (const auto& c : cases) {
        // Text first, then the same words with the JSON option in front.
        for (bool json : {false, true}) {
            std::vector<std::string> args = c.args;
            if (json)
                args.insert(args.begin(), "--format=json");
            SCOPED_TRACE(args[0] + " " + args[1]);
            const ProcessResult result = cli(args);
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, "tonfeld-cli: " + std::string(c.err));
        }
    }
}

TEST(CliRows, BatchGivesOneReportPerRowAndTheHighestStatus) {
    // The second line "012" is refused with status 2, leaving two objects and a final status of 2.
    const ProcessResult mixed =
        cli({"--format=json", "matrix", "-"}, "5409728136ab\n012\n0123456789ab\n");
    EXPECT_EQ(mixed.status, 2);
    std::istringstream lines(mixed.out);
    std::vector<Json> objects;
    for (std::string line; std::getline(lines, line);)
        objects.push_back(Json::parse(line));
    ASSERT_EQ(objects.size(), 2u) << mixed.out;
    // Pn begins on n, so for the row that begins on 5, P5 is the row itself; for 0123456789ab, I11
    // runs from 11 down to 0, and its retrograde RI11 is the row again.
    EXPECT_EQ(objects[0]["forms"]["P5"], objects[0]["row"]);
    EXPECT_EQ(objects[1]["forms"]["RI11"], objects[1]["row"]);
    // The refusal names the 3 classes entered and writes the 9 missing ones together.
    EXPECT_EQ(mixed.err,
              "tonfeld-cli: line 2: Row error\n"
              "A row holds each of the 12 pitch classes exactly once\n"
              "3 of the 12 pitch classes entered, 3456789ab missing\n");

    // In text the reports of a batch follow one another with nothing between them; the last line
    // is read although it has no newline.
    const ProcessResult text = cli({"combinatoriality", "-"}, "a50b96137824\n305142b96a78");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, runCommand(CommandId::RowCombinatoriality, "a50b96137824").text +
                            runCommand(CommandId::RowCombinatoriality, "305142b96a78").text);
}

TEST(CliRows, HelpStatesTheConventions) {
    const std::string help = cli({"--help"}).out;
    // The help text is matched together with its line breaks, so wrapping the help at other places
    // fails this check.
    for (const char* text :
         {"matrix ROW", "row-forms ROW OTHER", "combinatoriality ROW", "segments ROW",
          "Pn is the prime form that\nbegins on n, In the inversion that begins on n, Rn the "
          "retrograde of Pn, RIn the\nretrograde of In",
          "P forms as rows (the entered row on top) and I forms as columns"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
}

}  // namespace
