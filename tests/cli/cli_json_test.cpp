// SPDX-License-Identifier: GPL-3.0-or-later
// The commands on the command line in JSON (--format=json) and the set-class commands in text,
// run as a user would run them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "tests/support/json_keys.h"
#include "tests/support/run_cli.h"

namespace {

using Json = nlohmann::ordered_json;

// Splits standard output at newline characters and parses each line on its own, so a test can
// count the objects a command wrote; a line that is not one JSON value makes Json::parse throw,
// which fails the test.
std::vector<Json> jsonLines(const std::string& out) {
    std::vector<Json> objects;
    std::istringstream in(out);
    // std::getline yields no extra empty line after a final newline, so "a\nb\n" gives two
    // objects, and a last line without a newline is still read.
    for (std::string line; std::getline(in, line);)
        objects.push_back(Json::parse(line));
    return objects;
}

// An entry that is refused or fails, with its exit status and standard error.
struct FailingRun {
    std::vector<std::string> args;
    int status;
    // Expected standard error without the "tonfeld-cli: " prefix, which the check below adds.
    std::string err;
};

// Each run gives its status and its text on standard error, and nothing on standard output, in
// text and in JSON alike.
void expectAlikeInTextAndJson(const std::vector<FailingRun>& runs) {
    for (const FailingRun& run : runs) {
        // Each case runs twice, first as given and then with "--format=json" in front, so a
        // refusal must look the same in both formats.
        for (bool json : {false, true}) {
            std::vector<std::string> args = run.args;
            if (json)
                args.insert(args.begin(), "--format=json");
            // Names the first two words, so every case needs at least two arguments; in the JSON
            // run these are the format option and the command.
            SCOPED_TRACE(args[0] + " " + args[1]);
            const ProcessResult result = cli(args);
            EXPECT_EQ(result.status, run.status);
            // A refused or failed entry writes no JSON object at all, not even an object
            // describing the error.
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, "tonfeld-cli: " + run.err);
        }
    }
}

// The words after the command name are joined with single spaces into the library's entry, so
// "compare 0146 0137" must print exactly what runCommand gives for "0146 0137"; an explicit
// --format=text changes nothing.
TEST(CliSetClass, TextReportsAreTheLibrarys) {
    const struct {
        std::vector<std::string> args;
        CommandId command;
        const char* entry;
    } cases[] = {
        {{"profile", "01378"}, CommandId::SetClassProfile, "01378"},
        {{"compare", "0146", "0137"}, CommandId::CompareSets, "0146 0137"},
        {{"list", "set-classes", "5"}, CommandId::ListOfSetClasses, "5"},
        {{"--format=text", "profile", "047"}, CommandId::SetClassProfile, "047"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const ProcessResult result = cli(c.args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, runCommand(c.command, c.entry).text);
        EXPECT_EQ(result.err, "");
    }
}

// The keys are compared as a list, so their order counts; ordered_json keeps them in the order the
// output wrote them.
TEST(CliSetClass, JsonGivesOneObjectWithTheDocumentedKeys) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> keys;
    } cases[] = {
        {{"--format=json", "profile", "047"},
         {"entry", "pcs", "cardinality", "normal_order", "forte_name", "tn_type", "description",
          "prime_form", "prime_form_rahn", "interval_vector", "z_partner", "complement", "m5",
          "symmetry", "subsets"}},
        {{"--format=json", "compare", "0146", "0137"},
         {"a", "b", "literal_subset", "literal_superset", "abstract_subset", "abstract_superset",
          "complement_related", "z_related", "k", "kh", "r0", "r1", "r2", "rp", "asim", "icvsim"}},
        {{"--format=json", "list", "set-classes", "6"}, {"cardinality", "set_classes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const ProcessResult result = cli(c.args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const std::vector<Json> objects = jsonLines(result.out);
        // ASSERT leaves the whole test, so once a command writes other than one line the remaining
        // cases and the value checks below do not run.
        ASSERT_EQ(objects.size(), 1u) << result.out;
        EXPECT_EQ(keysOf(objects[0]), c.keys);
    }
    // at(0) throws instead of reading past an empty vector when the command wrote nothing.
    const Json profile = jsonLines(cli({"--format=json", "profile", "047"}).out).at(0);
    EXPECT_EQ(profile["tn_type"], "3-11B");
    EXPECT_EQ(profile["description"], "Major Chord");
    const Json list = jsonLines(cli({"--format=json", "list", "set-classes", "6"}).out).at(0);
    EXPECT_EQ(list["set_classes"].size(), 50u);
}

TEST(CliSetClass, JsonBatchWritesOneLinePerReportAndKeepsTheStatuses) {
    // Of the five input lines, "047", the aggregate and "01378" each give an object, "0x" fails
    // with status 1 and the empty line is refused with status 2; the run ends with 2, the higher
    // of the two.
    const ProcessResult mixed =
        cli({"--format=json", "profile", "-"}, "047\n0x\n\n0123456789ab\n01378");
    EXPECT_EQ(mixed.status, 2);
    const std::vector<Json> objects = jsonLines(mixed.out);
    ASSERT_EQ(objects.size(), 3u) << mixed.out;
    EXPECT_EQ(objects[0]["entry"], "047");
    EXPECT_EQ(objects[1]["forte_name"], "12-1");
    // The last input line has no newline and is still read as an entry.
    EXPECT_EQ(objects[2]["prime_form_rahn"], Json::parse("[0, 1, 5, 6, 8]"));
    // The errors come in input order, each with its line number counted from 1, the empty line
    // included.
    EXPECT_EQ(mixed.err,
              "tonfeld-cli: line 2: PitchClass::PitchClass - invalid pitch class specified 'x'\n\n"
              "tonfeld-cli: line 3: Set class profile\nEnter at least one pitch class\n");

    // With compare each input line holds both sets; only the second pair fails, so there is one
    // object and status 1.
    const ProcessResult pairs = cli({"--format=json", "compare", "-"}, "012 048\n047 0y\n");
    EXPECT_EQ(pairs.status, 1);
    EXPECT_EQ(jsonLines(pairs.out).size(), 1u);
}

TEST(CliSetClass, RefusalsAndErrorsKeepTheirStatusAndTextsInJson) {
    const std::vector<FailingRun> cases = {
        {{"profile", " "}, 2, "Set class profile\nEnter at least one pitch class\n"},
        {{"compare", "047"},
         2,
         "Compare two sets\nEnter 2 groups of pitch classes separated by a space\n"},
        {{"list", "set-classes", "13"},
         2,
         "List of set classes\nEnter a number of pitch classes from 1 to 12\n"},
        {{"compare", "047", "0z"},
         1,
         "PitchClass::PitchClass - invalid pitch class specified 'z'\n\n"},
    };
    expectAlikeInTextAndJson(cases);
}

// Each command gets its prompt's default entry, and its JSON must match what runCommandAsJson
// gives for that whole default string.
TEST(CliJson, EveryAnalysisCommandAnswersAsTheLibraryDoes) {
    const struct {
        std::vector<std::string> words;
        CommandId command;
    } cases[] = {
        {{"analyse"}, CommandId::EnterSet},
        {{"list", "trichords"}, CommandId::ListOfTrichords},
        {{"list", "tetrachords"}, CommandId::ListOfTetrachords},
        {{"list", "hexachords"}, CommandId::ListOfHexachords},
        {{"z-related", "trichords"}, CommandId::ZRelatedTrichords},
        {{"z-related", "tetrachords"}, CommandId::ZRelatedTetrachords},
        {{"z-related", "hexachords"}, CommandId::ZRelatedHexachords},
        {{"common-tones"}, CommandId::CommonTones},
        {{"generated-hexachords"}, CommandId::GeneratedHexachords},
        {{"trichordal-generators"}, CommandId::TrichordalGenerators},
        {{"mosaic", "hexachordal"}, CommandId::HexachordalMosaic},
        {{"mosaic", "tetrachordal"}, CommandId::TetrachordalMosaic},
        {{"mosaic", "trichordal"}, CommandId::TrichordalMosaic},
        {{"triangular"}, CommandId::TriangularRelationship},
        {{"permutations"}, CommandId::GroupPermutations},
    };
    for (const auto& c : cases) {
        const CommandInfo& info = commandInfo(c.command);
        std::vector<std::string> args = {"--format=json"};
        args.insert(args.end(), c.words.begin(), c.words.end());
        // The default entries of the group lists arrive as separate arguments.
        std::istringstream groups(info.prompt.defaultValue);
        for (std::string group; groups >> group;)
            args.push_back(group);
        SCOPED_TRACE(c.words[0]);
        const ProcessResult result = cli(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, runCommandAsJson(c.command, info.prompt.defaultValue).text);
        EXPECT_EQ(jsonLines(result.out).size(), 1u);
    }
}

// In these cases status 2 marks a refusal of the entry's shape, a title line followed by a reason,
// and status 1 an error met during the analysis, a single message followed by an empty line.
TEST(CliJson, RefusalsAndErrorsKeepTheirStatusAndTextsForEveryCommand) {
    // Common start of the pitch-class error; each case adds the offending character, a quote and
    // two newlines.
    const std::string pitchError = "PitchClass::PitchClass - invalid pitch class specified '";
    const std::vector<FailingRun> cases = {
        {{"analyse", " "}, 2, "Enter a set of pitch classes...\nEnter at least one pitch class\n"},
        {{"analyse", "0 1"}, 1, "invalid pitch specified\n\n"},
        {{"z-related", "hexachords", "01234"},
         2,
         "Hexachord error\nOnly 6 pitch classes entries  allowed\n"},
        {{"z-related", "trichords", "001"}, 1, "invalid trichord specified\n\n"},
        {{"common-tones", "012"}, 2, "Common tones error\nOnly 2 groups allowed\n"},
        {{"generated-hexachords", "012", "0z"}, 1, pitchError + "z'\n\n"},
        {{"trichordal-generators", "01234"},
         2,
         "Trichordal generetaors error\nInvalid hexachord specified\n"},
        {{"mosaic", "tetrachordal", "0123", "0123", "012"},
         1,
         "Mosaic::tetrachordal - invalid cardinality for 0123 or 0123 or 012\n\n"},
        {{"mosaic", "trichordal", "012", "012", "012"},
         2,
         "Mosaic error\nOnly 4 trichords allowed\n"},
        {{"triangular", "0123456789a"},
         2,
         "Aggregate error\nEach aggregate should have 12 pitch classes exactly\n"},
        {{"permutations", "0123456789abc"}, 1, pitchError + "c'\n\n"},
    };
    expectAlikeInTextAndJson(cases);
}

TEST(CliJson, ABatchOfAnalysesGivesOneObjectPerAcceptedEntry) {
    // The spaces around " 047 " are dropped, so the fourth line's entry reads "047"; the empty
    // third line gives status 2, which outranks the 1 from "0x".
    const ProcessResult result = cli({"--format=json", "analyse", "-"}, "012\n0x\n\n 047 \n");
    EXPECT_EQ(result.status, 2);
    const std::vector<Json> objects = jsonLines(result.out);
    ASSERT_EQ(objects.size(), 2u) << result.out;
    EXPECT_EQ(objects[0]["entry"], "012");
    EXPECT_EQ(objects[1]["entry"], "047");
    EXPECT_EQ(objects[1]["number"], 18);
    EXPECT_EQ(result.err,
              "tonfeld-cli: line 2: invalid pitch specified\n\n"
              "tonfeld-cli: line 3: Enter a set of pitch classes...\n"
              "Enter at least one pitch class\n");
}

TEST(CliJson, SpellWritesBothFilesAndAnswersInJson) {
    // The paths below are joined without a separator, relying on TempDir ending with one.
    const std::string dir = ::testing::TempDir();
    const std::string groups = dir + "cli-json-groups.txt";
    const std::string report = dir + "cli-json-spelling.txt";
    const std::string score = dir + "cli-json-spelling.ly";
    // The temporary stream is flushed and closed at the end of the statement, so the groups file
    // is complete before the program reads it; it holds one group with T0 = d and the set 047, and
    // the paths of the report and the LilyPond file.
    std::ofstream(groups) << "[Global]\nGroups = 1\nOutputFile = " << report
                          << "\nLilyPondFile = " << score
                          << "\n[Group1]\nT0 = d\nSets = 1\nSet0 = 047\n";
    const ProcessResult spelled = cli({"--format=json", "spell", groups});
    EXPECT_EQ(spelled.status, 0) << spelled.err;
    EXPECT_EQ(spelled.err, "");
    const std::vector<Json> objects = jsonLines(spelled.out);
    ASSERT_EQ(objects.size(), 1u);
    // The title is the groups file's name without its folder.
    EXPECT_EQ(objects[0]["title"], "cli-json-groups.txt");
    EXPECT_EQ(objects[0]["groups"][0]["sets"][0]["notes"], Json::parse(R"(["d", "f#", "a"])"));
    std::ifstream written(report);
    // Reads the whole report file the JSON run wrote.
    const std::string text((std::istreambuf_iterator<char>(written)),
                           std::istreambuf_iterator<char>());
    // The text run writes the same two files again; the report written during the JSON run must
    // equal what the text run prints.
    EXPECT_EQ(text, cli({"spell", groups}).out);
    EXPECT_TRUE(std::ifstream(score).good());
    // Removes the three files so that a later run starts without them; a failed removal is
    // ignored.
    for (const std::string& path : {groups, report, score})
        std::remove(path.c_str());

    // A groups file that does not exist is an error with status 1 and no output, in JSON as in
    // text.
    const ProcessResult missing = cli({"--format=json", "spell", dir + "no-such-groups.txt"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "tonfeld-cli: invalid stream specified\n\n");
}

}  // namespace
