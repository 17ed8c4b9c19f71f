// SPDX-License-Identifier: GPL-3.0-or-later
// A run's two outputs change together or not at all: when the second cannot take its name the
// first is put back, a signal that arrives between the two names waits for the second, and a
// file that only renaming cannot replace is found before anything is renamed.
//
// This program gives rename() its own definition, which the libraries' calls reach: it can make
// the rename onto one path fail, or raise SIGTERM just after the rename onto another.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "drawing/clock_export.h"
#include "tests/support/example_groups.h"
#include "tests/support/temp_folder.h"

namespace {

std::string g_failRenameOnto;
std::string g_signalAfterRenameOnto;

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    if (!g_failRenameOnto.empty() && g_failRenameOnto == to) {
        // What a sticky folder answers a user who owns neither the file nor the folder.
        errno = EPERM;
        return -1;
    }
    const int result = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (result == 0 && !g_signalAfterRenameOnto.empty() && g_signalAfterRenameOnto == to)
        ::raise(SIGTERM);
    return result;
}

namespace {

// What the watched file held when SIGTERM arrived.
char g_seenAtSignal[64];
std::string g_watched;

void recordWatched(int) {
    const int fd = ::open(g_watched.c_str(), O_RDONLY);
    const ssize_t got = fd < 0 ? 0 : ::read(fd, g_seenAtSignal, sizeof g_seenAtSignal - 1);
    g_seenAtSignal[got > 0 ? got : 0] = '\0';
    if (fd >= 0)
        ::close(fd);
}

const char kEarlierReport[] = "earlier report\n";
const char kEarlierScore[] = "earlier score\n";

// A groups file and the clock's two pictures, whose outputs sit in the folder with earlier
// contents.
class OutputsTogether : public ::testing::Test {
protected:
    void SetUp() override {
        std::string text = kExampleGroups;
        text.replace(text.find("spelling.txt"), 12, report());
        text.replace(text.find("spelling.ly"), 11, score());
        writeFile(groups(), text);
        writeFile(report(), kEarlierReport);
        writeFile(score(), kEarlierScore);
        writeFile(svg(), "earlier svg");
        writeFile(png(), "earlier png");
    }
    void TearDown() override {
        g_failRenameOnto.clear();
        g_signalAfterRenameOnto.clear();
    }

    std::string groups() const { return m_folder.file("groups.txt"); }
    std::string report() const { return m_folder.file("spelling.txt"); }
    std::string score() const { return m_folder.file("spelling.ly"); }
    std::string svg() const { return m_folder.file("a.svg"); }
    std::string png() const { return m_folder.file("a.png"); }

    // The clock's pictures, or the Messages line of their failure.
    std::string writeClock() const {
        try {
            writeClockFaces({svg(), png()}, PitchMask(0x091), {"047"});
            return "written";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    TempFolder m_folder;
};

TEST_F(OutputsTogether, ASecondOutputThatCannotTakeItsNamePutsTheFirstBack) {
    g_failRenameOnto = score();
    const std::vector<std::string> before = m_folder.entries();
    const Outcome replaced = runCommand(CommandId::Spell, groups());
    EXPECT_TRUE(replaced.isError());
    EXPECT_EQ(replaced.text, "can't create output file for LilyPond");
    EXPECT_EQ(readFile(report()), kEarlierReport);
    EXPECT_EQ(readFile(score()), kEarlierScore);
    EXPECT_EQ(m_folder.entries(), before);

    // A first output that is new is taken away again.
    ASSERT_EQ(::unlink(report().c_str()), 0);
    const std::vector<std::string> withoutReport = m_folder.entries();
    EXPECT_TRUE(runCommand(CommandId::Spell, groups()).isError());
    EXPECT_EQ(m_folder.entries(), withoutReport);

    g_failRenameOnto = png();
    EXPECT_EQ(writeClock(), "cannot write " + png() + ": Operation not permitted");
    EXPECT_TRUE(readFile(svg()) == "earlier svg");
    EXPECT_TRUE(readFile(png()) == "earlier png");
    EXPECT_EQ(m_folder.entries(), withoutReport);

    g_failRenameOnto.clear();
    EXPECT_TRUE(runCommand(CommandId::Spell, groups()).isReport());
    EXPECT_EQ(writeClock(), "written");
    EXPECT_TRUE(readFile(svg()) != "earlier svg");
}

// Between the first name and the second, Ctrl+C or kill would leave a new first output beside
// an old second one; the signal is held until both are in place.
TEST_F(OutputsTogether, ASignalBetweenTheTwoNamesWaitsForTheSecond) {
    struct sigaction handler = {};
    handler.sa_handler = recordWatched;
    struct sigaction previous;
    ASSERT_EQ(::sigaction(SIGTERM, &handler, &previous), 0);

    g_signalAfterRenameOnto = report();
    g_watched = score();
    g_seenAtSignal[0] = '\0';
    ASSERT_TRUE(runCommand(CommandId::Spell, groups()).isReport());
    EXPECT_STRNE(g_seenAtSignal, "");
    EXPECT_STRNE(g_seenAtSignal, kEarlierScore);

    g_signalAfterRenameOnto = svg();
    g_watched = png();
    g_seenAtSignal[0] = '\0';
    EXPECT_EQ(writeClock(), "written");
    EXPECT_STRNE(g_seenAtSignal, "");
    EXPECT_STRNE(g_seenAtSignal, "earlier png");

    ::sigaction(SIGTERM, &previous, nullptr);
}

// In a folder with the sticky bit, a file of another user that anybody may write cannot be
// replaced by renaming: it is written in place, and both outputs change. Only root can give a
// file to another user, so the run becomes one ("nobody") in a child process.
TEST_F(OutputsTogether, AFileOnlyRenamingCannotReplaceIsWrittenInPlace) {
    const struct passwd* user = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    if (!user)
        GTEST_SKIP() << "needs root, to give the files to two other users";
    ASSERT_EQ(::chmod(m_folder.path().c_str(), 01777), 0);
    for (const std::string& path : {groups(), report(), svg()})
        ASSERT_EQ(::chown(path.c_str(), user->pw_uid, user->pw_gid), 0);
    // The second outputs stay root's, writable by all.
    for (const std::string& path : {score(), png()})
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const std::vector<std::string> before = m_folder.entries();

    const auto asUser = [user](const std::function<std::string()>& run) {
        int ends[2];
        if (::pipe(ends) != 0)
            return std::string("<no pipe>");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            if (::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0)
                ::_exit(3);
            const std::string text = run();
            ::_exit(::write(ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size())
                        ? 0
                        : 4);
        }
        ::close(ends[1]);
        std::string text;
        char chunk[4096];
        for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;)
            text.append(chunk, static_cast<std::size_t>(got));
        ::close(ends[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "<child failed>";
    };
    EXPECT_EQ(asUser([&] {
                  const Outcome outcome = runCommand(CommandId::Spell, groups());
                  return outcome.isReport() ? std::string("report") : outcome.text;
              }),
              "report");
    EXPECT_EQ(asUser([&] { return writeClock(); }), "written");
    for (const std::string& path : {report(), score(), svg(), png()}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(readFile(path).rfind("earlier", 0) != 0);
    }
    struct stat info;
    ASSERT_EQ(::stat(score().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(m_folder.entries(), before);
}

}  // namespace
