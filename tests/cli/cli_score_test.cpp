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
#include "tests/support/temp_folder.h"

namespace {

const char* const kDataFiles[] = {"bwv66.6.mxl", "bwv66.6.mid", "bwv4.8.musicxml",
                                  "schoenberg-op19-2.mxl"};

// Where the option may stand is the parser's test; here each file, each cut, as a process.
TEST(CliScore, ReportsEveryDataFileAsTheLibraryDoes) {
    for (const char* name : kDataFiles) {
        const std::string file = scoreDataFile(name);
        const struct {
            std::vector<std::string> args;
            CommandId id;
        } cases[] = {
            {{"score", file}, CommandId::ScoreByOnsets},
            {{"score", file, "--by", "measures"}, CommandId::ScoreByMeasures},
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
            EXPECT_EQ(result.err.substr(0, 13 + c.err.size()), "tonfeld-cli: " + c.err);
            // One line: the error; two: the refusal's caption and message.
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), c.status)
                << result.err;
        }
    }
}

TEST(CliScore, HelpNamesTheCutAndHowTheFileIsRead) {
    EXPECT_NE(cli({"--help"}).out.find("score FILE [--by onsets|measures]"), std::string::npos);
    // The command's own help names its option and how FILE is read.
    const std::string help = cli({"score", "--help"}).out;
    EXPECT_NE(help.find("\n  --by onsets|measures  cut"), std::string::npos) << help;
    EXPECT_NE(help.find("lone - reads the score from standard input"), std::string::npos) << help;
}

// A lone - is the score itself on standard input, of whichever kind its contents say: the
// report is the file's, naming "-" where it named the file.
TEST(CliScore, ReadsTheScoreFromStandardInputByItsContents) {
    for (const char* name : kDataFiles) {
        const std::string file = scoreDataFile(name);
        SCOPED_TRACE(name);
        const ProcessResult text = cli({"score", "--by", "measures", "-"}, readFile(file));
        EXPECT_EQ(text.status, 0);
        EXPECT_EQ(text.err, "");
        std::string want = runCommand(CommandId::ScoreByMeasures, file).text;
        const std::string named = "analysing score " + file + " by";
        ASSERT_EQ(want.rfind(named, 0), 0u) << want;
        want.replace(0, named.size(), "analysing score - by");
        EXPECT_EQ(text.out, want);

        const ProcessResult json = cli({"--format=json", "score", "-"}, readFile(file));
        EXPECT_EQ(json.status, 0);
        nlohmann::ordered_json got = nlohmann::ordered_json::parse(json.out);
        nlohmann::ordered_json fromFile =
            nlohmann::ordered_json::parse(runCommandAsJson(CommandId::ScoreByOnsets, file).text);
        EXPECT_EQ(got["file"], "-");
        fromFile["file"] = "-";
        EXPECT_EQ(got, fromFile);
    }
}

// What is no score on standard input, a list of file names included, is an error line.
TEST(CliScore, StandardInputThatHoldsNoScoreIsAnErrorLine) {
    const struct {
        std::string input;
        std::string err;
    } cases[] = {
        {"", "tonfeld-cli: -: standard input is empty: send a score into it\n"},
        {scoreDataFile("bwv66.6.mid") + "\n", "tonfeld-cli: -: not readable as XML"},
        // The first bytes choose the reader, which names what is wrong.
        {"MThd", "tonfeld-cli: -: not a Standard MIDI File"},
        {"PK\3\4 damaged", "tonfeld-cli: -: not readable as a compressed MusicXML file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const ProcessResult result = cli({"score", "-"}, c.input);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace
