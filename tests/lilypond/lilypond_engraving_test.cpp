// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "dispatch/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

// Sharps, single notes, short and twelve-note sets, and an empty set (a bare break), so the
// scores hold every kind of line the command writes.
std::string groupsFile(const std::string& folder, const std::string& separator) {
    return "[Global]\nGroups = 3\nOutputFile = " + folder +
           "/report.txt\nLilyPondFile = " + folder + "/score.ly\nSeparator = " + separator +
           "\n[Group1]\nT0 = c\nSets = 2\nSet0 = 047\nSet1 = 269\nComment = chords\n"
           "[Group2]\nT0 = f#\nSets = 1\nSet0 = 0123456789ab\n"
           "[Group3]\nT0 = a#\nSets = 4\nSet0 = 5\nSet1 = 01\nSet2 = 01234\nSet3 =\n";
}

bool exists(const std::string& path) {
    return std::filesystem::exists(path);
}

}  // namespace

TEST(LilyPondEngraving, EveryScoreEngravesToPdfAndMidi) {
    // The empty separator runs next to the named ones, so the score for every separator must
    // engrave.
    for (const char* separator : {"", "Bichord", "Trichord", "Tetrachord", "Hexachord"}) {
        SCOPED_TRACE(std::string("Separator = ") + separator);
        TempFolder folder;
        // The title gets both characters a LilyPond string must escape.
        const std::string groups = folder.file("groups \"quoted\" \\ set.txt");
        writeFile(groups, groupsFile(folder.path(), separator));
        Outcome outcome = runCommand(CommandId::Spell, groups);
        ASSERT_TRUE(outcome.isReport()) << outcome.text;

        const std::string log = folder.file("lilypond.log");
        // The single quotes keep a folder path with spaces as one shell word, and -o score makes
        // LilyPond name its outputs score.pdf and score.midi, which the checks below look for.
        const std::string command = "cd '" + folder.path() +
                                    "' && timeout -k 5 60 lilypond -o score " +
                                    "score.ly >lilypond.log 2>&1";
        int status = std::system(command.c_str());
        // WIFEXITED is false when the shell ended on a signal, and then WEXITSTATUS has no
        // meaning.
        ASSERT_TRUE(WIFEXITED(status)) << command;
        int exitCode = WEXITSTATUS(status);
        // timeout exits with 124 when it stopped LilyPond after 60 seconds, and -k 5 adds a kill
        // five seconds later if the first signal is ignored.
        EXPECT_NE(exitCode, 124) << "LilyPond ran for more than 60 s";
        EXPECT_EQ(exitCode, 0) << readFile(log);
        // This runs as well as the exit-code check, so any logged "error", which is matched
        // case-sensitively, fails the test even when LilyPond exits with zero.
        EXPECT_EQ(readFile(log).find("error"), std::string::npos) << readFile(log);
        EXPECT_TRUE(exists(folder.file("score.pdf"))) << readFile(log);
        // Either extension counts as the MIDI output.
        EXPECT_TRUE(exists(folder.file("score.midi")) || exists(folder.file("score.mid")))
            << readFile(log);
    }
}
