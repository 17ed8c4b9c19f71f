#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "example_groups.h"
#include "run_process.h"
#include "temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#define TONFELD_WITH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TONFELD_WITH_ASAN 1
#endif
#endif

namespace {

const char kCannotWrite[] = "tonfeld-cli: cannot write the report to standard output";

// Runs the CLI the way a shell does for `tonfeld-cli ARGS REDIRECTION`.
ProcessResult runRedirected(const std::string& redirection, const std::vector<std::string>& args,
                            const std::string& input = "") {
    std::vector<std::string> shell = {"-c", "exec \"$0\" \"$@\" " + redirection, TONFELD_CLI};
    shell.insert(shell.end(), args.begin(), args.end());
    return runProcess("/bin/sh", shell, input);
}

ProcessResult runWithStdoutClosed(const std::vector<std::string>& args,
                                  const std::string& input = "") {
    return runRedirected(">&-", args, input);
}

// The example groups file in a fresh folder, its outputs beside it.
class GroupsFolder {
public:
    GroupsFolder() {
        std::string text = kExampleGroups;
        text.replace(text.find("spelling.txt"), 12, report());
        text.replace(text.find("spelling.ly"), 11, score());
        writeFile(groups(), text);
    }
    std::string groups() const { return m_folder.file("groups.txt"); }
    std::string report() const { return m_folder.file("spelling.txt"); }
    std::string score() const { return m_folder.file("spelling.ly"); }

private:
    TempFolder m_folder;
};

}  // namespace

TEST(CliFaults, AClosedStandardOutputIsAnErrorAndLosesNothingElse) {
    const struct {
        std::vector<std::string> args;
        const char* input;
    } cases[] = {
        {{"analyse", "012"}, ""},
        {{"list", "hexachords"}, ""},
        {{"permutations", "-"}, "0123456789ab\n02468a13579b\n"},
        {{"--version"}, ""},
    };
    for (const auto& c : cases) {
        const ProcessResult result = runWithStdoutClosed(c.args, c.input);
        EXPECT_EQ(result.status, 1) << c.args[0];
        EXPECT_EQ(result.err.rfind(kCannotWrite, 0), 0u) << result.err;
    }
    // A refusal never needed standard output: it still arrives, with its own status.
    const ProcessResult refused = runWithStdoutClosed({"z-related", "trichords", "01"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "Trichord error\nOnly 3 pitch classes entries  allowed\n");
}

TEST(CliFaults, SpellingWritesBothFilesWhenStandardOutputFails) {
    for (const bool closed : {true, false}) {
        GroupsFolder folder;
        const ProcessResult result =
            closed ? runWithStdoutClosed({"spell", folder.groups()})
                   : runProcess(TONFELD_CLI, {"spell", folder.groups()}, "", "/dev/full");
        EXPECT_EQ(result.status, 1) << closed;
        EXPECT_EQ(result.err.rfind(kCannotWrite, 0), 0u) << result.err;
        const std::string report = readFile(folder.report());
        EXPECT_EQ(report.rfind("groups.txt spelling...\n\nGroup 1 (T0 = 0): opening chords\n", 0),
                  0u)
            << report;
        EXPECT_EQ(readFile(folder.score()).rfind("\\header {\n", 0), 0u);
    }
}

TEST(CliFaults, AGroupsFileThatIsAFolderCannotBeRead) {
    TempFolder folder;
    const ProcessResult result = runProcess(TONFELD_CLI, {"spell", folder.path()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "invalid stream specified\n\n");
}

TEST(CliFaults, ABatchWhoseStandardInputCannotBeReadFails) {
    TempFolder folder;
    for (const std::string& redirection : {std::string("<&-"), "< '" + folder.path() + "'"}) {
        const ProcessResult result = runRedirected(redirection, {"analyse", "-"});
        EXPECT_EQ(result.status, 1) << redirection;
        EXPECT_EQ(result.out, "") << redirection;
        EXPECT_EQ(result.err.rfind("tonfeld-cli: cannot read the entries from standard input: ", 0),
                  0u)
            << result.err;
    }
}

// Every command once with the default entry of its prompt. Built with AddressSanitizer, the CLI
// fails at exit on a leak by itself; otherwise valgrind watches it, when installed.
TEST(CliFaults, NoCommandLeaksOnItsDefaultEntry) {
    const struct {
        CommandId id;
        std::vector<std::string> words;
    } commands[] = {
        {CommandId::EnterSet, {"analyse"}},
        {CommandId::ListOfTrichords, {"list", "trichords"}},
        {CommandId::ListOfTetrachords, {"list", "tetrachords"}},
        {CommandId::ListOfHexachords, {"list", "hexachords"}},
        {CommandId::ZRelatedTrichords, {"z-related", "trichords"}},
        {CommandId::ZRelatedTetrachords, {"z-related", "tetrachords"}},
        {CommandId::ZRelatedHexachords, {"z-related", "hexachords"}},
        {CommandId::CommonTones, {"common-tones"}},
        {CommandId::GeneratedHexachords, {"generated-hexachords"}},
        {CommandId::TrichordalGenerators, {"trichordal-generators"}},
        {CommandId::TrichordalMosaic, {"mosaic", "trichordal"}},
        {CommandId::TetrachordalMosaic, {"mosaic", "tetrachordal"}},
        {CommandId::HexachordalMosaic, {"mosaic", "hexachordal"}},
        {CommandId::TriangRelat, {"triangular"}},
        {CommandId::GroupPermutations, {"permutations"}},
        {CommandId::Spell, {"spell"}},
        {CommandId::SetClassProfile, {"profile"}},
        {CommandId::CompareSets, {"compare"}},
        {CommandId::ListOfSetClasses, {"list", "set-classes"}},
        {CommandId::ScoreByOnsets, {"score"}},
        {CommandId::ScoreByMeasures, {"score", "--by", "measures"}},
    };
    ASSERT_EQ(std::size(commands), kCommandCount);

    std::string program = TONFELD_CLI;
    std::vector<std::string> watcher;
#ifdef TONFELD_WITH_ASAN
    ::setenv("ASAN_OPTIONS", "detect_leaks=1", 0);
#else
    program = "/usr/bin/valgrind";
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "valgrind is not installed";
    watcher = {"-q", "--leak-check=full", "--errors-for-leak-kinds=definite,indirect,possible",
               "--error-exitcode=99", TONFELD_CLI};
#endif
    GroupsFolder folder;
    for (const auto& command : commands) {
        std::vector<std::string> args = watcher;
        args.insert(args.end(), command.words.begin(), command.words.end());
        const CommandInfo& info = commandInfo(command.id);
        if (command.id == CommandId::Spell)
            args.push_back(folder.groups());
        else if (info.input == InputForm::FilePath)
            args.push_back(TONFELD_SOURCE_DIR "/tests/score/data/schoenberg-op19-2.mxl");
        else if (info.input != InputForm::None)
            args.push_back(info.defaultValue);
        const ProcessResult result = runProcess(program, args);
        EXPECT_EQ(result.status, 0) << command.words[0] << "\n" << result.err;
        EXPECT_FALSE(result.out.empty()) << command.words[0];
    }
}
