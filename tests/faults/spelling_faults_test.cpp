// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dispatch/run_command.h"
#include "files/pending_output.h"
#include "spelling/basic_parser.h"
#include "tests/support/example_groups.h"
#include "tests/support/named_pipe.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs `run` in a child process and gives back the text it returned, or nothing when the child
// did not finish within five seconds (it is then killed). With `user`, the child first becomes
// that user: file modes do not stop root, who runs the tests in CI, but they stop other users.
std::optional<std::string> inChild(const std::function<std::string()>& run,
                                   const struct passwd* user = nullptr) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(pipeEnds[0]);
        if (user && (::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0))
            ::_exit(3);
        const std::string text = run();
        const bool sent =
            ::write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(pipeEnds[1]);
    std::string text;
    struct pollfd wait = {pipeEnds[0], POLLIN, 0};
    bool finished = false;
    while (::poll(&wait, 1, 5000) > 0) {
        char chunk[4096];
        const ssize_t got = ::read(pipeEnds[0], chunk, sizeof chunk);
        if (got <= 0) {
            finished = got == 0;
            break;
        }
        text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    if (!finished)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// The unprivileged user the tests become when they run as root, or nullptr when they run as
// another user already.
const struct passwd* unprivilegedUser() {
    if (::geteuid() != 0)
        return nullptr;
    return ::getpwnam("nobody");
}

std::string outcomeLine(const Outcome& outcome) {
    return (outcome.isError() ? "error: " : "report: ") + outcome.text;
}

// A groups file in a fresh folder whose outputs go where the test says; earlier outputs sit in
// the folder and must survive every failed run.
class SpellingFaults : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(m_folder.file("spelling.txt"), "earlier report\n");
        writeFile(m_folder.file("spelling.ly"), "earlier score\n");
        writeFile(m_folder.file("plain"), "a plain file\n");
    }

    void expectEarlierOutputs(const std::string& why) const {
        EXPECT_EQ(readFile(m_folder.file("spelling.txt")), "earlier report\n") << why;
        EXPECT_EQ(readFile(m_folder.file("spelling.ly")), "earlier score\n") << why;
    }

    TempFolder m_folder;
};

}  // namespace

TEST_F(SpellingFaults, OutputsThatCannotBeCreatedEvenByRoot) {
    const std::string report = m_folder.file("spelling.txt");
    const std::string score = m_folder.file("spelling.ly");
    const std::string groups = m_folder.file("groups.txt");
    // Rewriting the groups file keeps its inode, so both links keep naming it.
    writeFile(groups, kExampleGroups);
    std::filesystem::create_symlink(groups, m_folder.file("groups-link"));
    std::filesystem::create_hard_link(groups, m_folder.file("hard-link"));
    const struct {
        std::string report;
        std::string score;
        const char* want;
    } cases[] = {
        // A file cannot hold a file, and /proc holds no files of ours: permission bits would
        // not stop root, these do.
        {m_folder.file("plain/spelling.txt"), score, "can't create output file"},
        {report, m_folder.file("plain/spelling.ly"), "can't create output file for LilyPond"},
        {"/proc/tonfeld-spelling.txt", score, "can't create output file"},
        {report, "/proc/tonfeld-spelling.ly", "can't create output file for LilyPond"},
        {m_folder.file("plain/"), score, "can't create output file"},
        // Outputs that are the groups file under another name.
        {m_folder.file("groups-link"), score, "can't create output file"},
        {report, m_folder.file("hard-link"), "can't create output file for LilyPond"},
        {report, m_folder.file("./groups.txt"), "can't create output file for LilyPond"},
    };
    for (const auto& c : cases) {
        const std::string text = exampleGroupsWritingTo(c.report, c.score);
        writeFile(groups, text);
        const std::vector<std::string> before = m_folder.entries();

        const Outcome outcome = runCommand(CommandId::Spell, groups);
        EXPECT_TRUE(outcome.isError()) << c.report << " " << c.score;
        EXPECT_EQ(outcome.text, c.want) << c.report << " " << c.score;
        expectEarlierOutputs(c.report + " " + c.score);
        EXPECT_EQ(readFile(groups), text);
        EXPECT_EQ(m_folder.entries(), before) << "no stray file";
        EXPECT_FALSE(std::filesystem::exists("/proc/tonfeld-spelling.txt"));
    }
}

TEST_F(SpellingFaults, AGroupsFileThatCannotBeReadIsAnInvalidStream) {
    std::filesystem::create_directory(m_folder.file("folder.txt"));
    for (const std::string& path :
         {m_folder.file("folder.txt"), m_folder.file("absent.txt"), m_folder.file("plain/x")}) {
        const Outcome outcome = runCommand(CommandId::Spell, path);
        EXPECT_TRUE(outcome.isError()) << path;
        EXPECT_EQ(outcome.text, "invalid stream specified\n\n") << path;
        expectEarlierOutputs(path);
    }
}

// A groups file is read whole; one that states a size past the limit is refused before reading,
// one that states none (a device, a pipe) once the limit is reached.
TEST_F(SpellingFaults, AGroupsFileLargerThanAnyIsRefusedNamingIt) {
    const std::string large = m_folder.file("large.txt");
    writeFile(large,
              exampleGroupsWritingTo(m_folder.file("spelling.txt"), m_folder.file("spelling.ly")));
    fs::resize_file(large, kMaxGroupsFileBytes + 1);
    for (const std::string& path : {large, std::string("/dev/zero")}) {
        const Outcome outcome = runCommand(CommandId::Spell, path);
        EXPECT_TRUE(outcome.isError()) << path;
        EXPECT_EQ(outcome.text, path +
                                    ": the file is larger than 64 MB, more than a groups file "
                                    "can be");
        expectEarlierOutputs(path);
    }
    // The limit itself is allowed: a file of exactly that size is read and spelled.
    fs::resize_file(large, kMaxGroupsFileBytes);
    EXPECT_TRUE(runCommand(CommandId::Spell, large).isReport());
}

// A groups file may come through a named pipe while something writes to it; one that nothing
// writes to is named at once instead of waiting for a writer that may never come.
TEST_F(SpellingFaults, AGroupsPipeIsReadOnlyWhileSomethingWritesToIt) {
    const std::string pipe = m_folder.file("f.txt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Outcome outcome = Outcome::error("not run");
    EXPECT_TRUE(finishesWithoutWriter(pipe, [&] { outcome = runCommand(CommandId::Spell, pipe); }));
    EXPECT_TRUE(outcome.isError());
    EXPECT_EQ(outcome.text, pipe + ": nothing writes to this pipe");
    expectEarlierOutputs("a pipe without writer");

    readWhileWritten(
        pipe, exampleGroupsWritingTo(m_folder.file("spelling.txt"), m_folder.file("spelling.ly")),
        [&] { outcome = runCommand(CommandId::Spell, pipe); });
    EXPECT_TRUE(outcome.isReport()) << outcome.text;
    EXPECT_EQ(outcome.text.rfind("f.txt spelling...\n", 0), 0u);
}

// Nothing of a run in progress is seen in the output folder: the outputs are unnamed files until
// the run has succeeded, and a run that ends any other way leaves nothing.
TEST_F(SpellingFaults, ARunInProgressShowsNoFile) {
    const std::vector<std::string> before = m_folder.entries();
    const std::string target = m_folder.file("spelling.txt");
    {
        PendingOutput output;
        ASSERT_TRUE(output.open(target, m_folder.file("groups.txt")));
        ASSERT_TRUE(output.append("new report\n"));
        EXPECT_EQ(m_folder.entries(), before) << "after writing started";
        ASSERT_TRUE(output.stage());
        ASSERT_TRUE(output.writeDirect());
        EXPECT_EQ(m_folder.entries(), before) << "after writing ended";
        // Given up here, as by an error of the other output.
    }
    EXPECT_EQ(m_folder.entries(), before);
    expectEarlierOutputs("a run given up");

    for (const std::string& name : {std::string("spelling.txt"), std::string("new.txt")}) {
        PendingOutput output;
        ASSERT_TRUE(output.open(m_folder.file(name), m_folder.file("groups.txt")));
        ASSERT_TRUE(output.append("new report\n"));
        ASSERT_TRUE(output.stage() && output.writeDirect() && output.moveIntoPlace());
        EXPECT_EQ(readFile(m_folder.file(name)), "new report\n");
    }
    std::vector<std::string> after = before;
    after.push_back("new.txt");
    std::sort(after.begin(), after.end());
    EXPECT_EQ(m_folder.entries(), after);
}

// The earlier outputs may not be written by the user who runs the command; the folder may. A
// run would have replaced them by renaming, permissions or not.
TEST_F(SpellingFaults, WriteProtectedOutputsAreRefusedAndKept) {
    const struct passwd* user = unprivilegedUser();
    if (::geteuid() == 0 && !user) {
        GTEST_SKIP() << "no unprivileged user to become";
    }
    const std::string groups = m_folder.file("groups.txt");
    writeFile(groups,
              exampleGroupsWritingTo(m_folder.file("spelling.txt"), m_folder.file("spelling.ly")));
    if (user) {
        for (const char* name : {"", "spelling.txt", "spelling.ly"})
            ASSERT_EQ(::chown(m_folder.file(name).c_str(), user->pw_uid, user->pw_gid), 0);
    }
    const struct {
        const char* protectedFile;
        const char* want;
    } cases[] = {
        {"spelling.txt", "error: can't create output file"},
        {"spelling.ly", "error: can't create output file for LilyPond"},
    };
    for (const auto& c : cases) {
        const std::string path = m_folder.file(c.protectedFile);
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        const std::vector<std::string> before = m_folder.entries();
        const std::optional<std::string> result =
            inChild([&] { return outcomeLine(runCommand(CommandId::Spell, groups)); }, user);
        EXPECT_EQ(result.value_or("<no outcome>"), c.want);
        expectEarlierOutputs(c.protectedFile);
        struct stat info;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0444u) << c.protectedFile;
        EXPECT_EQ(m_folder.entries(), before) << c.protectedFile;
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }
}

TEST_F(SpellingFaults, APipeIsWrittenOnlyWhenSomeoneReadsIt) {
    const std::string pipe = m_folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string groups = m_folder.file("groups.txt");
    const struct {
        std::string report;
        std::string score;
        const char* want;
    } cases[] = {
        {pipe, m_folder.file("spelling.ly"), "error: can't create output file"},
        {m_folder.file("spelling.txt"), pipe, "error: can't create output file for LilyPond"},
    };
    for (const auto& c : cases) {
        writeFile(groups, exampleGroupsWritingTo(c.report, c.score));
        const std::vector<std::string> before = m_folder.entries();
        const std::optional<std::string> result =
            inChild([&] { return outcomeLine(runCommand(CommandId::Spell, groups)); });
        EXPECT_EQ(result.value_or("<waited for a reader>"), c.want);
        expectEarlierOutputs(c.report);
        EXPECT_EQ(m_folder.entries(), before);
    }

    // With a reader, the report arrives through the pipe.
    writeFile(groups, exampleGroupsWritingTo(pipe, m_folder.file("spelling.ly")));
    std::string received;
    std::thread reader([&] {
        std::ifstream in(pipe, std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    Outcome outcome = Outcome::error("not run");
    // The reader opens the pipe in its own time; until then the pipe has none.
    for (int attempt = 0; attempt < 500; ++attempt) {
        outcome = runCommand(CommandId::Spell, groups);
        if (outcome.isReport())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();
    ASSERT_TRUE(outcome.isReport()) << outcome.text;
    EXPECT_EQ(received, outcome.text);
}

TEST_F(SpellingFaults, BothOutputsInOneFileAreRefusedBeforeAnythingIsWritten) {
    const std::string report = m_folder.file("spelling.txt");
    const std::string groups = m_folder.file("groups.txt");
    fs::create_directory(m_folder.file("sub"));
    fs::create_symlink(report, m_folder.file("link-to-report"));
    fs::create_hard_link(report, m_folder.file("hard-link"));
    const struct {
        std::string report;
        std::string score;
    } cases[] = {
        {report, report},
        {report, m_folder.file("sub/../spelling.txt")},
        {report, m_folder.file("link-to-report")},
        {m_folder.file("hard-link"), report},
        // Neither exists yet.
        {m_folder.file("new.txt"), m_folder.file("./new.txt")},
        {m_folder.file("new.txt"), m_folder.file("sub/../new.txt")},
    };
    for (const auto& c : cases) {
        const std::string text = exampleGroupsWritingTo(c.report, c.score);
        writeFile(groups, text);
        const std::vector<std::string> before = m_folder.entries();
        const Outcome outcome = runCommand(CommandId::Spell, groups);
        EXPECT_TRUE(outcome.isError()) << c.report << " " << c.score;
        EXPECT_EQ(outcome.text, "\"OutputFile\" and \"LilyPondFile\" name the same file\n\n")
            << c.report << " " << c.score;
        expectEarlierOutputs(c.report + " " + c.score);
        EXPECT_EQ(m_folder.entries(), before) << c.report << " " << c.score;
        EXPECT_FALSE(fs::exists(m_folder.file("new.txt")));
    }
    // A device takes both.
    writeFile(groups, exampleGroupsWritingTo("/dev/null", "/dev/null"));
    EXPECT_TRUE(runCommand(CommandId::Spell, groups).isReport());
}
