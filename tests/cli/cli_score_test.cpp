// SPDX-License-Identifier: GPL-3.0-or-later
// The score analysis on the command line: `tonfeld-cli score FILE [--by onsets|measures]`, run
// as a user would run it on the scores of tests/score/data.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "tests/support/data_paths.h"
#include "tests/support/json_keys.h"
#include "tests/support/run_cli.h"

namespace {

const char* const kDataFiles[] = {"bwv66.6.mxl", "bwv66.6.mid", "bwv4.8.musicxml",
                                  "schoenberg-op19-2.mxl"};

TEST(CliScore, ReportsEveryDataFileAsTheLibraryDoesWhereverTheOptionStands) {
    for (const char* name : kDataFiles) {
        const std::string file = scoreDataFile(name);
        const struct {
            std::vector<std::string> args;
            CommandId id;
        } cases[] = {
            {{"score", file}, CommandId::ScoreByOnsets},
            {{"score", "--by", "onsets", file}, CommandId::ScoreByOnsets},
            {{"score", file, "--by", "measures"}, CommandId::ScoreByMeasures},
            {{"score", "--by=measures", file}, CommandId::ScoreByMeasures},
            {{"score", "--by", "measures", "--by", "onsets", file}, CommandId::ScoreByOnsets},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(name + (" " + c.args[1]));
            const ProcessResult result = cli(c.args);
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(result.err, "");
            const Outcome want = runCommand(c.id, file);
            ASSERT_TRUE(want.isReport());
            EXPECT_EQ(result.out, want.text);
        }
    }
}

TEST(CliScore, JsonIsOneObjectWithTheDocumentedKeys) {
    const std::string file = scoreDataFile("bwv4.8.musicxml");
    const ProcessResult result = cli({"--format=json", "score", file, "--by", "measures"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, runCommandAsJson(CommandId::ScoreByMeasures, file).text);
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(result.out);
    EXPECT_EQ(keysOf(json), (Keys{"file", "title", "composer", "by", "segments", "summary"}));
    EXPECT_EQ(json["by"], "measures");
}

// Exit 1 with the Messages line, or 2 with the refusal; never a report or part of one.
TEST(CliScore, AFileItCannotUseGivesTheLineAndNoReport) {
    const std::string absent = scoreDataFile("absent.mxl");
    const std::string notAScore = scoreDataFile("README.md");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"score", absent}, 1, absent + ": cannot open the file (No such file or directory)\n"},
        {{"score", "--by", "measures", absent},
         1,
         absent + ": cannot open the file (No such file or directory)\n"},
        // After "--" a name that starts with a dash is a file, not an option.
        {{"score", "--", "-absent.mid"},
         1,
         "-absent.mid: cannot open the file (No such file or directory)\n"},
        {{"score", notAScore}, 1, notAScore + ": not readable as XML"},
        {{"score", ""}, 2, "Analyse score\nName a score file to analyse\n"},
    };
    for (const auto& c : cases) {
        for (bool json : {false, true}) {
            std::vector<std::string> args = c.args;
            if (json)
                args.insert(args.begin(), "--format=json");
            SCOPED_TRACE(args[0] + " " + args.back());
            const ProcessResult result = cli(args);
            EXPECT_EQ(result.status, c.status);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
            // One line: the error; two: the refusal's caption and message.
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), c.status)
                << result.err;
        }
    }
}

TEST(CliScore, MisuseIsAUsageError) {
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"score"}, "'score' needs a FILE"},
        {{"score", "--by", "measures"}, "'score' needs a FILE"},
        {{"score", "a.mxl", "b.mxl"}, "'score' takes one FILE"},
        {{"score", "a.mxl", "--by"}, "'--by' needs onsets or measures"},
        {{"score", "--by", "chords", "a.mxl"},
         "unknown segmentation 'chords': use --by onsets or --by measures"},
        {{"score", "--by=", "a.mxl"}, "unknown segmentation '': use --by onsets or --by measures"},
        {{"score", "--by", "Onsets", "a.mxl"},
         "unknown segmentation 'Onsets': use --by onsets or --by measures"},
        {{"score", "-b", "measures", "a.mxl"}, "unknown option '-b' for 'score'"},
        {{"--format=json", "score", "--bye", "a.mxl"}, "unknown option '--bye' for 'score'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const ProcessResult result = cli(c.args);
        EXPECT_EQ(result.status, 64);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("tonfeld-cli: " + std::string(c.problem) + "\n", 0), 0u)
            << result.err;
        EXPECT_NE(result.err.find("usage: tonfeld-cli"), std::string::npos);
    }
    EXPECT_NE(cli({"--help"}).out.find("score FILE [--by onsets|measures]"), std::string::npos);
}

// A lone - reads one score path a line; a file that fails leaves the others reported.
TEST(CliScore, BatchReadsOnePathALineAndGoesOnPastABadOne) {
    const std::string absent = scoreDataFile("absent.mid");
    const std::string input = scoreDataFile("bwv66.6.mid") + "\n" + absent + "\n" +
                              scoreDataFile("schoenberg-op19-2.mxl") + "\n";
    const ProcessResult result = cli({"score", "--by", "measures", "-"}, input);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(
        result.out,
        runCommand(CommandId::ScoreByMeasures, scoreDataFile("bwv66.6.mid")).text +
            runCommand(CommandId::ScoreByMeasures, scoreDataFile("schoenberg-op19-2.mxl")).text);
    EXPECT_EQ(result.err, absent + ": cannot open the file (No such file or directory)\n");
}

}  // namespace
