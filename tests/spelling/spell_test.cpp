// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "dispatch/run_command.h"
#include "tests/support/example_groups.h"
#include "tests/support/temp_folder.h"

namespace {

// The report expected for kExampleGroups, compared whole against both the returned text and
// spelling.txt. Group 2's twelve pitches are cut by bars into four runs of three, matching the
// example's Separator = Trichord.
const char kExampleReport[] = R"(groups.txt spelling...

Group 1 (T0 = 0): opening chords
       0 =  c  e  g 
       1 =  d f#  a 

Group 2 (T0 = 6)
       0 = f#  g g#  |  a a#  b  |  c c#  d  | d#  e  f 

------------------------------------------------------------

)";

// The LilyPond score expected for kExampleGroups. Each set is one line ended by \break, and sharps
// are spelled with "is". The 3/4 time goes with the Trichord separator; the Hexachord test expects
// 6/4 instead.
const char kExampleScore[] = R"(\header {
	title = "groups.txt"
}
\score {
	\new Staff {
		\clef treble
		\time 3/4
		c' e' g' \break d' fis' a' \break 
		fis' g' gis' a' ais' b' c' cis' d' dis' e' f' \break 
	}
	\midi { \tempo 4 = 72 }
	\layout {}
}
)";

// Runs in a fresh folder holding the earlier outputs of a previous run and a subfolder, with the
// folder as the current directory because the groups file names its outputs relative to it.
class SpellTest : public ::testing::Test {
protected:
    // The earlier outputs let every error case check that a failed run leaves them byte for byte.
    // "sub" is a folder that cannot be opened as an output file, the target for the symlink test
    // and the home of the nested groups file.
    void SetUp() override {
        writeFile("spelling.txt", "earlier report\n");
        writeFile("spelling.ly", "earlier score\n");
        std::filesystem::create_directory("sub");
    }

    // Each call replaces groups.txt, so a test sees only the groups it passed last.
    Outcome spell(const std::string& groups) {
        writeFile("groups.txt", groups);
        return runCommand(CommandId::Spell, "groups.txt");
    }

    // Members are built in declaration order, so the folder exists before m_inFolder is given its
    // path, and m_inFolder is destroyed before the folder.
    TempFolder m_folder;
    CurrentFolder m_inFolder{m_folder.path()};
};

}  // namespace

// The sorted listing proves the run leaves no extra or temporary files beside its two outputs, and
// that "sub" survives.
TEST_F(SpellTest, SpellsTheExampleIntoReportAndBothFiles) {
    Outcome outcome = spell(kExampleGroups);
    ASSERT_TRUE(outcome.isReport()) << outcome.text;
    EXPECT_EQ(outcome.text, kExampleReport);
    EXPECT_EQ(readFile("spelling.txt"), kExampleReport);
    EXPECT_EQ(readFile("spelling.ly"), kExampleScore);
    EXPECT_EQ(m_folder.entries(),
              (std::vector<std::string>{"groups.txt", "spelling.ly", "spelling.txt", "sub"}));
}

// "Groups = 2.9" gives the same two-group report as "Groups = 2", so a fractional count is
// accepted and read as 2. The first run's files are rewritten rather than refused.
TEST_F(SpellTest, ASecondRunOverwritesBothFiles) {
    spell(kExampleGroups);
    Outcome again = spell(exampleGroupsWith("Groups = 2", "Groups = 2.9"));
    ASSERT_TRUE(again.isReport()) << again.text;
    EXPECT_EQ(again.text, kExampleReport);
    EXPECT_EQ(readFile("spelling.txt"), kExampleReport);
    EXPECT_EQ(readFile("spelling.ly"), kExampleScore);
}

// Each case edits the example groups and must give exactly `want`. Messages from reading the
// groups end in a blank line; those from creating outputs do not. Notable cases: names are
// case-sensitive ("trichord", "C"), and flats ("gb") are refused. An output may not replace the
// input (groups.txt, sub/../groups.txt). When both outputs are unusable, the report's error is the
// one given.
TEST_F(SpellTest, EveryErrorKeepsTheEarlierOutputs) {
    const struct {
        const char* from;
        const char* to;
        const char* want;
    } cases[] = {
        {"Groups = 2\n", "", "\"Global\" or \"Groups\" not found\n\n"},
        {"Groups = 2", "Groups = 0", "invalid number of groups\n\n"},
        {"Groups = 2", "Groups = two", "invalid number of groups\n\n"},
        {"Groups = 2", "Groups = -3", "invalid number of groups\n\n"},
        {"Groups = 2", "Groups = 1e12", "invalid number of groups\n\n"},
        {"Groups = 2", "Groups = nan", "invalid number of groups\n\n"},
        {"Groups = 2", "Groups = 3", "\"Group3\" or \"Sets\" not found\n\n"},
        {"OutputFile = spelling.txt\n", "", "\"Global\" or \"OutputFile\" not found\n\n"},
        {"LilyPondFile = spelling.ly\n", "", "\"Global\" or \"LilyPondFile\" not found\n\n"},
        {"OutputFile = spelling.txt", "OutputFile = missing/spelling.txt",
         "can't create output file"},
        {"OutputFile = spelling.txt", "OutputFile =", "can't create output file"},
        {"OutputFile = spelling.txt", "OutputFile = sub", "can't create output file"},
        {"LilyPondFile = spelling.ly", "LilyPondFile = missing/spelling.ly",
         "can't create output file for LilyPond"},
        {"LilyPondFile = spelling.ly", "LilyPondFile = sub/",
         "can't create output file for LilyPond"},
        {"OutputFile = spelling.txt\nLilyPondFile = spelling.ly",
         "OutputFile = missing/a\nLilyPondFile = missing/b", "can't create output file"},
        {"OutputFile = spelling.txt", "OutputFile = groups.txt", "can't create output file"},
        {"LilyPondFile = spelling.ly", "LilyPondFile = sub/../groups.txt",
         "can't create output file for LilyPond"},
        {"OutputFile = spelling.txt", "OutputFile = /dev/full", "can't create output file"},
        {"LilyPondFile = spelling.ly", "LilyPondFile = /dev/full",
         "can't create output file for LilyPond"},
        {"Separator = Trichord", "Separator = Pentachord", "unsupported separation method\n\n"},
        {"Separator = Trichord", "Separator = trichord", "unsupported separation method\n\n"},
        {"Sets = 2", "Sets = 0", "invalid number of sets\n\n"},
        {"Sets = 1", "Sets = none", "invalid number of sets\n\n"},
        {"Sets = 1", "Sets = 2", "\"Group2\" or \"Set1\" not found\n\n"},
        {"T0 = c", "T0 = C", "invalid T0 for Group1\n\n"},
        {"T0 = f#", "T0 = gb", "invalid T0 for Group2\n\n"},
        {"T0 = c\n", "", "\"Group1\" or \"T0\" not found\n\n"},
        {"Sets = 2\n", "", "\"Group1\" or \"Sets\" not found\n\n"},
        {"Set1 = 269", "Set1 = 2x9",
         "PitchClass::PitchClass - invalid pitch class specified 'x'\n\n"},
        {"Set0 = 0123456789ab", "Set0 = 0 4",
         "PitchClass::PitchClass - invalid pitch class specified ' '\n\n"},
    };
    // `before` is taken after groups.txt is written, so the listing check catches only files the
    // failed run itself leaves.
    for (const auto& c : cases) {
        std::string groups = exampleGroupsWith(c.from, c.to);
        writeFile("groups.txt", groups);
        std::vector<std::string> before = m_folder.entries();
        Outcome outcome = runCommand(CommandId::Spell, "groups.txt");
        EXPECT_TRUE(outcome.isError()) << c.to;
        EXPECT_EQ(outcome.text, c.want) << c.to;
        EXPECT_EQ(readFile("spelling.txt"), "earlier report\n") << c.to;
        EXPECT_EQ(readFile("spelling.ly"), "earlier score\n") << c.to;
        EXPECT_EQ(readFile("groups.txt"), groups) << c.to;
        EXPECT_EQ(m_folder.entries(), before) << c.to;
    }
}

// Runs with files limited to `maxBytes`, so writing more fails as on a full disk.
Outcome spellWithFileLimit(rlim_t maxBytes) {
    // The current limit is kept whole so it can be restored after the run.
    struct rlimit previous;
    ::getrlimit(RLIMIT_FSIZE, &previous);
    struct rlimit limited = previous;
    limited.rlim_cur = maxBytes;
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring it makes
    // the oversized write fail instead, so the command sees an ordinary write error.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limited);
    // The limit is lifted again before the old handler returns, so no write runs under the limit
    // with the default handler.
    Outcome outcome = runCommand(CommandId::Spell, "groups.txt");
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    return outcome;
}

// The first case, at 10 bytes, fails the report, which is written before the score. The second
// sets the limit to the report's exact size: the report fits, and the longer score fails.
TEST_F(SpellTest, AWriteThatFailsIsAnErrorAndKeepsTheEarlierOutputs) {
    // Without a Separator the score is the longer output, so a limit between the two sizes
    // fails the score alone.
    spell(exampleGroupsWith("Separator = Trichord\n", ""));
    // This run exists only to measure the outputs; its files are then overwritten with the earlier
    // contents.
    const auto reportSize = std::filesystem::file_size("spelling.txt");
    ASSERT_LT(reportSize, std::filesystem::file_size("spelling.ly"));
    const struct {
        rlim_t limit;
        const char* want;
    } cases[] = {
        {10, "can't create output file"},
        {reportSize, "can't create output file for LilyPond"},
    };
    for (const auto& c : cases) {
        // These are rewritten in every case because the sizing run replaced them. The check below
        // then compares against known text.
        writeFile("spelling.txt", "earlier report\n");
        writeFile("spelling.ly", "earlier score\n");
        std::vector<std::string> before = m_folder.entries();
        Outcome outcome = spellWithFileLimit(c.limit);
        EXPECT_TRUE(outcome.isError()) << c.want;
        EXPECT_EQ(outcome.text, c.want);
        EXPECT_EQ(readFile("spelling.txt"), "earlier report\n") << c.want;
        EXPECT_EQ(readFile("spelling.ly"), "earlier score\n") << c.want;
        EXPECT_EQ(m_folder.entries(), before) << c.want;
    }
}

// A missing groups file is refused before any output is touched, so spelling.txt keeps its earlier
// text.
TEST_F(SpellTest, AGroupsFileThatCannotBeReadFailsFirst) {
    Outcome outcome = runCommand(CommandId::Spell, "absent.txt");
    EXPECT_TRUE(outcome.isError());
    EXPECT_EQ(outcome.text, "invalid stream specified\n\n");
    EXPECT_EQ(readFile("spelling.txt"), "earlier report\n");
}

// With no separator, the report has no bars, and the score drops the time signature and uses
// \cadenzaOn.
TEST_F(SpellTest, WithoutSeparatorTheSetsAreNeitherDividedNorMetered) {
    Outcome outcome = spell(exampleGroupsWith("Separator = Trichord\n", ""));
    ASSERT_TRUE(outcome.isReport()) << outcome.text;
    EXPECT_NE(outcome.text.find("       0 = f#  g g#  a a#  b  c c#  d d#  e  f \n"),
              std::string::npos);
    EXPECT_EQ(outcome.text.find('|'), std::string::npos);
    std::string score = readFile("spelling.ly");
    EXPECT_NE(score.find("\t\t\\clef treble\n\t\t\\omit Staff.TimeSignature \\cadenzaOn\n"
                         "\t\tc' e' g' \\break"),
              std::string::npos);
    EXPECT_EQ(score.find("\\time"), std::string::npos);
}

// A hexachord separator puts one bar after the sixth pitch of the twelve and sets 6/4 time.
TEST_F(SpellTest, HexachordDividesTheAggregateOnceAndMetersInSix) {
    Outcome outcome = spell(exampleGroupsWith("Separator = Trichord", "Separator = Hexachord"));
    ASSERT_TRUE(outcome.isReport()) << outcome.text;
    EXPECT_NE(outcome.text.find("       0 = f#  g g#  a a#  b  |  c c#  d d#  e  f \n"),
              std::string::npos);
    std::string score = readFile("spelling.ly");
    EXPECT_NE(score.find("\t\t\\time 6/4\n"), std::string::npos);
    EXPECT_NE(score.find("\t\tfis' g' gis' a' ais' b' c' cis' d' dis' e' f' \\break \n"),
              std::string::npos);
}

// T0 = b reports as 11. Set0 "4707" adds 11 mod 12 to each digit: 4→3 (d#), 7→6 (f#), 0→11 (b).
// The repeated 7 appears once, and Bichord puts a bar after two pitches. The empty Set1 still
// yields its line and a second \break. The comment keeps its own "=" signs.
TEST_F(SpellTest, SpellsTranspositionRepetitionAndComment) {
    Outcome outcome = spell(R"([Global]
Groups = 1
OutputFile = spelling.txt
LilyPondFile = spelling.ly
Separator = Bichord
[Group1]
T0 = b
Sets = 2
Set0 = 4707
Set1 =
Comment = x = y = z
)");
    ASSERT_TRUE(outcome.isReport()) << outcome.text;
    EXPECT_EQ(outcome.text, R"(groups.txt spelling...

Group 1 (T0 = 11): x = y = z
       0 = d# f#  |  b 
       1 = 

------------------------------------------------------------

)");
    EXPECT_NE(readFile("spelling.ly").find("\t\tdis' fis' b' \\break \\break \n"),
              std::string::npos);
}

// The title drops the folder part of the groups path. 34 is the length of the expected first line.
// In the LilyPond header, quotes and backslashes are escaped. The outputs go to the current
// folder, not beside the groups file.
TEST_F(SpellTest, TitleIsTheFileNameAndOutputsAreRelativeToTheCurrentFolder) {
    writeFile("sub/my \"best\" \\ groups.txt", kExampleGroups);
    Outcome outcome = runCommand(CommandId::Spell, "sub/my \"best\" \\ groups.txt");
    ASSERT_TRUE(outcome.isReport()) << outcome.text;
    EXPECT_EQ(outcome.text.substr(0, 34), "my \"best\" \\ groups.txt spelling...");
    const std::string header = "\\header {\n\ttitle = \"my \\\"best\\\" \\\\ groups.txt\"\n}\n";
    EXPECT_EQ(readFile("spelling.ly").substr(0, header.size()), header);
    EXPECT_EQ(readFile("spelling.txt"), outcome.text);
}

// The mode check masks to permission bits (0640). The score is written through the link into
// sub/real.ly, and spelling.ly stays a link.
TEST_F(SpellTest, ReplacedOutputsKeepTheirPermissionsAndLinks) {
    ::chmod("spelling.txt", 0640);
    std::filesystem::rename("spelling.ly", "sub/real.ly");
    std::filesystem::create_symlink("sub/real.ly", "spelling.ly");
    ASSERT_TRUE(spell(kExampleGroups).isReport());
    struct stat info;
    ASSERT_EQ(::stat("spelling.txt", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_TRUE(std::filesystem::is_symlink("spelling.ly"));
    EXPECT_EQ(readFile("sub/real.ly"), kExampleScore);
}

// Writing the report to /dev/null must leave it a character device, not a regular file put in its
// place; the score is still written normally.
TEST_F(SpellTest, DeviceOutputsAreWrittenNotReplaced) {
    Outcome outcome =
        spell(exampleGroupsWith("OutputFile = spelling.txt", "OutputFile = /dev/null"));
    ASSERT_TRUE(outcome.isReport()) << outcome.text;
    EXPECT_EQ(outcome.text, kExampleReport);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_EQ(readFile("spelling.ly"), kExampleScore);
}
