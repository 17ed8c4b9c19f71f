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

#include "example_groups.h"
#include "spelling/pending_output.h"
#include "spelling/spell_command.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A groups file in a fresh folder whose outputs go where the test says; earlier outputs sit in
// the folder and must survive every failed run.
class SpellingFaults : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(m_folder.file("spelling.txt"), "earlier report\n");
        writeFile(m_folder.file("spelling.ly"), "earlier score\n");
        writeFile(m_folder.file("plain"), "a plain file\n");
    }

    std::string groupsWith(const std::string& report, const std::string& score) const {
        std::string text = kExampleGroups;
        text.replace(text.find("spelling.txt"), 12, report);
        text.replace(text.find("spelling.ly"), 11, score);
        return text;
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
        const std::string text = groupsWith(c.report, c.score);
        writeFile(groups, text);
        const std::vector<std::string> before = m_folder.entries();

        const Outcome outcome = runSpelling(groups);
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
        const Outcome outcome = runSpelling(path);
        EXPECT_TRUE(outcome.isError()) << path;
        EXPECT_EQ(outcome.text, "invalid stream specified\n\n") << path;
        expectEarlierOutputs(path);
    }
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

