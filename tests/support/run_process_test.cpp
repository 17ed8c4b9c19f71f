// SPDX-License-Identifier: GPL-3.0-or-later
// The process runner and the command line runner on top of it: what goes in and what comes back
// must be the bytes the program read and wrote, on the stream it wrote them to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/data_paths.h"
#include "tests/support/environment.h"
#include "tests/support/run_cli.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

namespace {

// Runs the script through /bin/sh -c, so the shell interprets it and `input` arrives on its
// standard input.
ProcessResult shell(const std::string& script, const std::string& input = "") {
    return runProcess("/bin/sh", {"-c", script}, input);
}

TEST(RunProcess, KeepsTheStreamsAndTheStatusApart) {
    // The string is built with an explicit length of 7 so that it keeps the NUL byte in the
    // middle. The output must then hold all seven bytes, which shows the bytes pass through as
    // bytes rather than as a C string.
    const std::string input("in\0put\n", 7);
    // cat copies the input to standard output, printf writes to standard error, and exit 3 sets
    // the status, so each of the three can be checked apart.
    const ProcessResult result = shell("cat; printf 'to err' >&2; exit 3", input);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.out, input);
    EXPECT_EQ(result.err, "to err");

    EXPECT_EQ(shell("true").status, 0);
    // The shell kills itself with a signal, so it never exits normally and the status must be -1.
    EXPECT_EQ(shell("kill -9 $$").status, -1) << "killed, not exited";
}

TEST(RunProcess, PassesEachArgumentAsItIs) {
    // With sh -c the word after the script becomes $0, so "$@" holds the four remaining arguments,
    // and printf ends each with '|': "two words|" + "|" + "*|" + "$HOME|". The empty argument
    // survives, and * and $HOME come back unexpanded, so no shell stands between the runner and
    // the program.
    const ProcessResult result =
        runProcess("/bin/sh", {"-c", "printf '%s|' \"$@\"", "sh", "two words", "", "*", "$HOME"});
    EXPECT_EQ(result.out, "two words||*|$HOME|");
}

TEST(RunProcess, SendsStandardOutputToAFileWhenAsked) {
    const TempFolder folder;
    const std::string path = folder.file("out");
    // Standard output goes to the file, so result.out stays empty while standard error is still
    // collected.
    const ProcessResult result =
        runProcess("/bin/sh", {"-c", "echo out; echo err >&2"}, "", path.c_str());
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "err\n");
    EXPECT_EQ(readFile(path), "out\n");
}

TEST(RunProcess, LeavesNoFileBehindAndRefusesAMissingProgram) {
    const TempFolder folder;
    Environment environment;
    // TMPDIR points at the empty folder, so any temporary file made under TMPDIR while the runner
    // works would show up among its entries.
    environment.Set("TMPDIR", folder.path());
    EXPECT_EQ(shell("cat; echo err >&2", "input").out, "input");
    EXPECT_TRUE(folder.entries().empty());
    // A program that does not exist throws, and it too must leave the folder empty.
    EXPECT_THROW(runProcess(folder.file("absent"), {}), std::runtime_error);
    EXPECT_TRUE(folder.entries().empty());
}

TEST(RunCli, RunsThisBuildsProgramWithTheInputGiven) {
    // access returns 0 only when the program file is executable; on failure the message shows its
    // path.
    EXPECT_EQ(::access(cliProgram(), X_OK), 0) << cliProgram();
    // The input 012 must give the whole worked report, byte for byte, with nothing written to
    // standard error.
    const ProcessResult batch = cli({"analyse", "-"}, "012\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out, kReport012);
    EXPECT_EQ(batch.err, "");

    // An unknown command must give status 64, no standard output and some message on standard
    // error.
    const ProcessResult unknown = cli({"no-such-command"});
    EXPECT_EQ(unknown.status, 64);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err, "");
}

TEST(DataPaths, NameTheFilesOfTheSourceTree) {
    // The score data file maps to tests/score/data/ under the source tree.
    EXPECT_EQ(scoreDataFile("bwv66.6.mid"), sourceFile("tests/score/data/bwv66.6.mid"));
    for (const char* name :
         {"bwv66.6.mxl", "bwv66.6.mid", "bwv4.8.musicxml", "schoenberg-op19-2.mxl"})
        EXPECT_TRUE(std::filesystem::is_regular_file(scoreDataFile(name))) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(sourceFile("model/data/forte-set-classes.tsv")));
}

}  // namespace
