#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "spelling/spell_command.h"
#include "tests/support/example_groups.h"
#include "tests/support/temp_folder.h"

namespace {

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
