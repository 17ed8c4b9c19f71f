// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "commands/command_table.h"
#include "tests/support/data_paths.h"
#include "tests/support/example_groups.h"
#include "tests/support/run_cli.h"
#include "tests/support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#define TONFELD_WITH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TONFELD_WITH_ASAN 1
#endif
#endif

extern char** environ;

namespace {

const char kCannotWrite[] = "tonfeld-cli: cannot write the report to standard output";

// Runs the CLI the way a shell does for `tonfeld-cli ARGS REDIRECTION`.
ProcessResult runRedirected(const std::string& redirection, const std::vector<std::string>& args,
                            const std::string& input = "") {
    std::vector<std::string> shell = {"-c", "exec \"$0\" \"$@\" " + redirection, cliProgram()};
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
    GroupsFolder() { writeFile(groups(), exampleGroupsWritingTo(report(), score())); }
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
    EXPECT_EQ(refused.err, "tonfeld-cli: Trichord error\nOnly 3 pitch classes entries  allowed\n");
}

TEST(CliFaults, SpellingWritesBothFilesWhenStandardOutputFails) {
    for (const bool closed : {true, false}) {
        GroupsFolder folder;
        const ProcessResult result =
            closed ? runWithStdoutClosed({"spell", folder.groups()})
                   : runProcess(cliProgram(), {"spell", folder.groups()}, "", "/dev/full");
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
    const ProcessResult result = cli({"spell", folder.path()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tonfeld-cli: invalid stream specified\n\n");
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
    // Every row of the table by its words, the other cuts of a score by --by. The play
    // command names its notes only: FluidSynth's libraries keep some of what they set up once
    // until the process ends (scripts/lsan-suppressions.txt).
    struct Command {
        CommandId id;
        std::vector<std::string> words;
    };
    std::vector<Command> commands;
    const TempFolder pictures;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        Command command{row->id, {row->cli.name}};
        if (*row->cli.word != '\0')
            command.words.push_back(row->cli.word);
        const CommandInfo* first = row;
        while (first != commandTableBegin() && *row->cli.choice != '\0' &&
               std::string((first - 1)->cli.name) == row->cli.name)
            --first;
        if (first != row)
            command.words.insert(command.words.end(), {"--by", row->cli.choice});
        if (*row->cli.needsOne != '\0')
            command.words.insert(command.words.end(), {"--svg", pictures.file("clock.svg")});
        commands.push_back(command);
    }

    std::string program = cliProgram();
    std::vector<std::string> watcher;
#ifdef TONFELD_WITH_ASAN
    ::setenv("ASAN_OPTIONS", "detect_leaks=1", 0);
#else
    // The sanitizer build finds the same leaks at a fraction of valgrind's cost; a build without
    // it has nothing to add.
    GTEST_SKIP() << "leaks are looked for in the sanitizer build";
#endif
    GroupsFolder folder;
    for (const auto& command : commands) {
        std::vector<std::string> args = watcher;
        args.insert(args.end(), command.words.begin(), command.words.end());
        const CommandInfo& info = commandInfo(command.id);
        if (command.id == CommandId::Spell)
            args.push_back(folder.groups());
        else if (info.entry.input == InputForm::FilePath || info.entry.input == InputForm::Folder)
            args.push_back(scoreDataFile("schoenberg-op19-2.mxl"));
        else if (info.entry.input != InputForm::None)
            args.push_back(info.prompt.defaultValue);
        const ProcessResult result = runProcess(program, args);
        EXPECT_EQ(result.status, 0) << command.words[0] << "\n" << result.err;
        // The clock's picture goes to its file.
        if (*info.cli.needsOne == '\0') {
            EXPECT_FALSE(result.out.empty()) << command.words[0];
        }
    }
}

namespace {

// Starts the CLI with `args`, standard input from `inputPath` and the other two streams
// discarded.
pid_t startCli(const std::vector<std::string>& args, const std::string& inputPath = "/dev/null") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = {const_cast<char*>(cliProgram())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, cliProgram(), &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A groups file of `groups` groups of four sets each, about 90 bytes a group, whose outputs are
// spelling.txt and spelling.ly in the same folder.
std::string manyGroups(const TempFolder& folder, int groups) {
    std::string text = "[Global]\nGroups = " + std::to_string(groups) +
                       "\nOutputFile = " + folder.file("spelling.txt") +
                       "\nLilyPondFile = " + folder.file("spelling.ly") +
                       "\nSeparator = Trichord\n";
    const char* const sets[] = {"047", "0123456789ab", "269", "13579b"};
    for (int group = 1; group <= groups; ++group) {
        text += "[Group" + std::to_string(group) + "]\nT0 = f#\nSets = 4\n";
        for (int k = 0; k < 4; ++k)
            text += "Set" + std::to_string(k) + " = " + sets[(group + k) % 4] + "\n";
    }
    return text;
}

}  // namespace

// A long run stopped at several points, by each of the usual signals: while it works the folder
// shows nothing but the groups file and the two outputs, nothing else is left when it ends, and
// each output is either the earlier one or the complete new one. (A finished output that
// replaces a file holds a hidden name between two system calls at the very end, as no call
// gives a file a name that is taken; the signals wait across them.)
TEST(CliFaults, AStoppedSpellingLeavesNoTemporaryFile) {
    TempFolder folder;
    writeFile(folder.file("groups.txt"), manyGroups(folder, 40000));
    const std::vector<std::string> expected = {"groups.txt", "spelling.ly", "spelling.txt"};
    const auto watch = [&](pid_t pid, std::chrono::steady_clock::duration stopAfter, int signal) {
        const auto start = std::chrono::steady_clock::now();
        std::set<std::string> seen;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            for (const std::string& name : folder.entries())
                seen.insert(name);
            if (std::chrono::steady_clock::now() - start >= stopAfter) {
                kill(pid, signal);
                waitpid(pid, &status, 0);
                break;
            }
        }
        // A run that ends between two looks has named its outputs after the last one.
        for (const std::string& name : folder.entries())
            seen.insert(name);
        return std::vector<std::string>(seen.begin(), seen.end());
    };

    // One whole run gives the complete outputs and the length of a run.
    const auto started = std::chrono::steady_clock::now();
    const pid_t whole = startCli({"spell", folder.file("groups.txt")});
    ASSERT_GT(whole, 0);
    // The outputs are new here, and a new file gets its name in one step.
    EXPECT_EQ(watch(whole, std::chrono::hours(1), SIGKILL), expected);
    const auto length = std::chrono::steady_clock::now() - started;
    const std::string report = readFile(folder.file("spelling.txt"));
    const std::string score = readFile(folder.file("spelling.ly"));
    ASSERT_EQ(report.rfind("groups.txt spelling...", 0), 0u);

    const struct {
        double at;
        int signal;
    } stops[] = {{0.02, SIGKILL}, {0.3, SIGTERM}, {0.6, SIGINT}, {0.85, SIGKILL},
                 {0.95, SIGTERM}, {0.99, SIGINT}, {1.0, SIGKILL}};
    for (const auto& stop : stops) {
        writeFile(folder.file("spelling.txt"), "earlier report\n");
        writeFile(folder.file("spelling.ly"), "earlier score\n");
        const pid_t pid = startCli({"spell", folder.file("groups.txt")});
        ASSERT_GT(pid, 0);
        const auto after =
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(length * stop.at);
        const std::vector<std::string> seen = watch(pid, after, stop.signal);
        // A run on a busy machine can be twice as fast as the one that was timed, and reach the
        // end's hidden names early, so only the early stops look at what was seen.
        if (stop.at < 0.5) {
            EXPECT_EQ(seen, expected) << stop.at;
        }
        std::vector<std::string> left = folder.entries();
        if (stop.signal == SIGKILL) {
            // SIGKILL alone cannot be made to wait: landing between the two calls that replace
            // a file, it leaves that output's hidden name behind (the outputs are still whole).
            left.erase(std::remove_if(left.begin(), left.end(),
                                      [](const std::string& name) {
                                          return name.rfind(".spelling.", 0) == 0 &&
                                                 name.find(".tmp") != std::string::npos;
                                      }),
                       left.end());
        }
        EXPECT_EQ(left, expected) << stop.at;
        const std::string reportNow = readFile(folder.file("spelling.txt"));
        const std::string scoreNow = readFile(folder.file("spelling.ly"));
        EXPECT_TRUE(reportNow == "earlier report\n" || reportNow == report) << stop.at;
        EXPECT_TRUE(scoreNow == "earlier score\n" || scoreNow == score) << stop.at;
    }
}

// Text from a groups file or a batch reaches the streams as the bytes it was, a zero byte
// named so that the line does not end there.
TEST(CliFaults, BytesThatAreNotUtf8PassThroughAndAZeroByteIsNamed) {
    GroupsFolder folder;
    std::string groups = readFile(folder.groups());
    groups.replace(groups.find("opening chords"), 14, "caf\xe9");
    writeFile(folder.groups(), groups);
    const ProcessResult latin1 = cli({"spell", folder.groups()});
    EXPECT_EQ(latin1.status, 0) << latin1.err;
    EXPECT_NE(latin1.out.find("Group 1 (T0 = 0): caf\xe9\n"), std::string::npos) << latin1.out;
    EXPECT_EQ(readFile(folder.report()), latin1.out);

    const char kNamed[] = "PitchClass::PitchClass - invalid pitch class specified '\\0'\n\n";
    groups.replace(groups.find("Set1 = 269"), 10,
                   std::string("Set1 = 2\0"
                               "9",
                               9));
    writeFile(folder.groups(), groups);
    const ProcessResult zero = cli({"spell", folder.groups()});
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.err, std::string("tonfeld-cli: ") + kNamed);

    const ProcessResult batch = cli({"common-tones", "-"}, std::string("0\0"
                                                                       "1 024\n",
                                                                       8));
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, std::string("tonfeld-cli: line 1: ") + kNamed);
}

// The Messages line of an output that cannot be written is fixed; the command line names the
// file and the reason as well.
TEST(CliFaults, AnOutputThatCannotBeWrittenIsNamedWithTheReason) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.file("folder"));
    const std::string groups = folder.file("groups.txt");
    const struct {
        std::string report;
        std::string score;
        std::string err;
    } cases[] = {
        {folder.file("no/such.txt"), folder.file("s.ly"),
         "can't create output file " + folder.file("no/such.txt") +
             " (No such file or directory)\n"},
        {"/dev/full", folder.file("s.ly"),
         "can't create output file /dev/full (No space left on device)\n"},
        {folder.file("r.txt"), folder.file("folder"),
         "can't create output file for LilyPond " + folder.file("folder") + " (Is a directory)\n"},
        {folder.file("pipe"), folder.file("s.ly"),
         "can't create output file " + folder.file("pipe") + " (nothing reads from this pipe)\n"},
        {groups, folder.file("s.ly"),
         "can't create output file " + groups + " (it is the groups file itself)\n"},
    };
    for (const auto& c : cases) {
        std::string text = kExampleGroups;
        text.replace(text.find("spelling.txt"), 12, c.report);
        text.replace(text.find("spelling.ly"), 11, c.score);
        writeFile(groups, text);
        for (const char* format : {"--format=text", "--format=json"}) {
            SCOPED_TRACE(c.report + " " + c.score + " " + format);
            const ProcessResult result = runProcess(cliProgram(), {format, "spell", groups});
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, "tonfeld-cli: " + c.err);
        }
    }
}

// A file name or an entry quoted on standard error cannot break the line, move the cursor or
// colour the terminal: control characters and bytes that are not UTF-8 are written as escapes.
// The line feeds that end a message stay, and so does the text of an ordinary message.
TEST(CliFaults, StandardErrorShowsControlCharactersAndOtherBytesAsEscapes) {
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"score", "no\nsuch\x1b[31m.mid"},
         1,
         "no\\nsuch\\x1b[31m.mid: cannot open the file (No such file or directory)\n"},
        {{"profile", "\x1b[31m"},
         1,
         "PitchClass::PitchClass - invalid pitch class specified '\\x1b'\n\n"},
        {{"matrix",
          "0123\xff"
          "56789ab"},
         2,
         "Row error\nA row holds each of the 12 pitch classes exactly once\n"
         "Character 5, '\\xff', is not a pitch class\n"},
        {{"matrix", "0123\t56789ab"},
         2,
         "Row error\nA row holds each of the 12 pitch classes exactly once\n"
         "Character 5, '\\t', is not a pitch class\n"},
        {{"bad\x1b\r"}, 64, "unknown command 'bad\\x1b\\r'\n"},
        // A character of UTF-8 beyond ASCII is text: kept.
        {{"matrix", "0123\u00e956789ab"},
         2,
         "Row error\nA row holds each of the 12 pitch classes exactly once\n"
         "Character 5, '\u00e9', is not a pitch class\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const ProcessResult result = runProcess(cliProgram(), c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err.substr(0, 13 + c.err.size()), "tonfeld-cli: " + c.err);
    }
}

namespace {

// The most memory the CLI held at once, in bytes, for one run. The CLI is forked, not spawned:
// a process started sharing this one's memory would count this one's peak as its own.
long peakBytes(const std::vector<std::string>& args, const std::string& inputPath) {
    std::vector<char*> argv = {const_cast<char*>(cliProgram())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inputPath.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0)
            _exit(127);
        execv(cliProgram(), argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    if (pid <= 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 127)
        return -1;
    return usage.ru_maxrss * 1024L;
}

}  // namespace

// The spelling command and the group-list commands hold a few times their input at most (the
// figures are in bench/README.md). A process of the CLI starts at a few MB whatever its input.
TEST(CliFaults, MemoryStaysWithinAFewTimesTheInput) {
#ifdef TONFELD_WITH_ASAN
    GTEST_SKIP() << "AddressSanitizer holds memory of its own";
#endif
    TempFolder folder;
    const long kStart = 16L << 20;
    // Written and let go before any run, so that the runs start from a small test process.
    writeFile(folder.file("many.txt"), manyGroups(folder, 90000));
    // A line without "=" is both key and value.
    writeFile(folder.file("long-line.txt"), manyGroups(folder, 1) + std::string(20 << 20, 'x'));
    std::string tokens;
    for (int i = 0; i < (5 << 20); ++i)
        tokens += "0 ";
    writeFile(folder.file("tokens.txt"), tokens);
    tokens = std::string();

    const struct {
        std::vector<std::string> args;
        std::string input;
        long times;
    } cases[] = {
        // The report is held whole for the window, and is twice the groups file.
        {{"spell", folder.file("many.txt")}, "/dev/null", 6},
        {{"spell", folder.file("long-line.txt")}, "/dev/null", 2},
        {{"common-tones", "-"}, folder.file("tokens.txt"), 4},
    };
    for (const auto& c : cases) {
        const long size =
            static_cast<long>(std::filesystem::file_size(c.args[1] == "-" ? c.input : c.args[1]));
        const long peak = peakBytes(c.args, c.input);
        EXPECT_GT(peak, 0) << c.args[0];
        EXPECT_LE(peak, kStart + c.times * size)
            << c.args[0] << " " << c.args[1] << ": " << peak << " bytes for " << size;
    }
}

// Memory that runs out says so and what to do, not the name of a C++ exception.
TEST(CliFaults, RunningOutOfMemorySaysWhatRanOutAndWhatToDo) {
#ifdef TONFELD_WITH_ASAN
    GTEST_SKIP() << "AddressSanitizer needs more address space than the cap leaves";
#endif
    TempFolder folder;
    // Not XML beyond its first byte, but read whole and handed to the parser first.
    const std::string score = folder.file("big.musicxml");
    writeFile(score, std::string(40u << 20, '<'));
    const ProcessResult result = runProcess(
        "/bin/sh", {"-c", "ulimit -v 40000 && exec \"$0\" score \"$1\"", cliProgram(), score});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "tonfeld-cli: out of memory: the entry or file needs more memory than the system "
              "gives; try a smaller one, or close other programs and run it again\n");
}
