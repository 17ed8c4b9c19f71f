// SPDX-License-Identifier: GPL-3.0-or-later
// The play command on the command line: the notes it names, the MIDI file it writes read back
// with the score reader, the audio file, and how it answers bad entries, bad options and files
// it cannot write.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "score/read_score.h"
#include "tests/support/run_cli.h"
#include "tests/support/temp_folder.h"

namespace {

// The pitch classes of the notes of a score, by onset.
std::vector<int> pitchClassesOf(const Score& score) {
    // Reduces MIDI note numbers to pitch classes, so 60 and 72 both give 0; the order stays that
    // of score.notes.
    std::vector<int> pcs;
    for (const ScoreNote& note : score.notes)
        pcs.push_back(note.pitch % 12);
    return pcs;
}

// A set of fewer than 12 classes is played as a chord in normal order from the bottom and then as
// a melody, so each class appears twice; a 12-class row is played once, as a melody in the order
// entered.
TEST(CliPlay, WritesAMidiFileThatReadsBackAsTheEntrysNotes) {
    const struct {
        const char* entry;
        std::vector<int> pcs;  // the chord from the bottom, then the melody
    } cases[] = {
        {"740", {0, 4, 7, 0, 4, 7}},
        {" b25 ", {11, 2, 5, 11, 2, 5}},
        {"5409728136ab", {5, 4, 0, 9, 7, 2, 8, 1, 3, 6, 10, 11}},
        // Its inversion, retrograde and retrograde inversion.
        {"56a13829740b", {5, 6, 10, 1, 3, 8, 2, 9, 7, 4, 0, 11}},
        {"ba6318279045", {11, 10, 6, 3, 1, 8, 2, 7, 9, 0, 4, 5}},
        {"b04792831a65", {11, 0, 4, 7, 9, 2, 8, 3, 1, 10, 6, 5}},
    };
    // One file serves all cases; each run writes over it.
    const TempFolder folder;
    const std::string file = folder.file("notes.mid");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const ProcessResult result = cli({"play", c.entry, "--midi", file});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(pitchClassesOf(readScore(file)), c.pcs);
    }
}

TEST(CliPlay, NamesTheNotesWithoutAFileAndWhatItWroteInJson) {
    const ProcessResult text = cli({"play", "047"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "playing [ 047 ]...\n\n"
              "As a set: the chord in close position from C4 upward in normal order, then its "
              "notes one\nby one.\n"
              "chord  : c4 e4 g4\n"
              "melody : c4 e4 g4\n"
              "\n------------------------------------------------------------\n\n");
    // In JSON a batch writes one object per line; a row is played without a chord, so its "chord"
    // is null.
    const ProcessResult batch = cli({"--format=json", "play", "-"}, "047\n5409728136ab\n");
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out,
              "{\"entry\":\"047\",\"form\":\"set\",\"pcs\":[0,4,7],\"chord\":[60,64,67],"
              "\"melody\":[60,64,67]}\n"
              "{\"entry\":\"5409728136ab\",\"form\":\"row\",\"pcs\":[5,4,0,9,7,2,8,1,3,6,10,11],"
              "\"chord\":null,\"melody\":[65,64,60,69,67,62,68,61,63,66,70,71]}\n");

    const TempFolder folder;
    const std::string mid = folder.file("a.mid");
    const std::string wav = folder.file("a.wav");
    // Options may come before or after the entry, with the value either as the next word or after
    // "="; the report still names a SoundFont although none was given.
    const ProcessResult json = cli({"--format=json", "play", "--tempo", "80", "0369",
                                    "--program=41", "--midi", mid, "--wav=" + wav});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto object = nlohmann::ordered_json::parse(json.out);
    EXPECT_EQ(object["form"], "set");
    EXPECT_EQ(object["tempo"], 80);
    EXPECT_EQ(object["program"], 41);
    EXPECT_EQ(object["instrument"], "Violin");
    EXPECT_EQ(object["midi"], mid);
    EXPECT_EQ(object["wav"], wav);
    EXPECT_FALSE(object["soundfont"].is_null());
    // A WAV file begins with the RIFF tag.
    EXPECT_EQ(readFile(wav).substr(0, 4), "RIFF");
    // A quarter note at 80 a minute: 750000 microseconds, in the tempo event.
    EXPECT_NE(readFile(mid).find(std::string("\xff\x51\x03\x0b\x71\xb0", 6)), std::string::npos);
    EXPECT_NE(readFile(mid).find(std::string("\xc0\x28", 2)), std::string::npos);
}

TEST(CliPlay, RefusesAndFailsWithoutWritingAFile) {
    const TempFolder folder;
    const std::string file = folder.file("x.mid");
    const struct {
        std::vector<std::string> args;  // "F" stands for the file
        int status;
        const char* errStart;
    } cases[] = {
        {{"play", "  ", "--midi", "F"}, 2, "Play\nEnter at least one pitch class"},
        {{"play", "04x", "--midi", "F"}, 1, "PitchClass::PitchClass - invalid pitch class"},
        {{"play", "047", "--midi", "F", "--wav", "F"},
         1,
         "cannot write F: the MIDI file and the audio file name the same file"},
        {{"play", "047", "--wav", "F", "--soundfont", "/nonexistent.sf2"},
         1,
         "cannot read the SoundFont /nonexistent.sf2: No such file or directory"},
    };
    for (const auto& c : cases) {
        // Every "F" is replaced by the temporary file's path.
        std::vector<std::string> args = c.args;
        for (std::string& arg : args) {
            if (arg == "F")
                arg = file;
        }
        // Every message on standard error starts with the program's name.
        std::string want = c.errStart;
        // rfind from position 0 can only match at the start, so this tests for the prefix; no case
        // carries it, so it is added to each.
        if (want.rfind("tonfeld-cli: ", 0) != 0)
            want = "tonfeld-cli: " + want;
        // "cannot write " has 13 characters, so f + 13 is the F standing for the file, and it is
        // replaced by the path, turning "cannot write F:" into "cannot write <path>:".
        const std::string::size_type f = want.find("cannot write F");
        if (f != std::string::npos)
            want.replace(f + 13, 1, file);
        SCOPED_TRACE(args[1] + " " + (args.size() > 2 ? args[2] : ""));
        const ProcessResult result = cli(args);
        EXPECT_EQ(result.status, c.status);
        // Only the start of standard error is compared, because some messages continue with text
        // from the system.
        EXPECT_EQ(result.err.substr(0, want.size()), want);
        EXPECT_EQ(result.out, "");
        // The file must not exist after any of these runs, even when the error concerns only the
        // audio file or the SoundFont.
        EXPECT_EQ(readFile(file), "<missing>") << "a file was written";
    }
}

// The audio file cannot be written, yet the MIDI file already there must keep its earlier content,
// so neither output is written when one of them fails.
TEST(CliPlay, AFileThatCannotBeWrittenLeavesTheOtherAsItWas) {
    const TempFolder folder;
    const std::string mid = folder.file("keep.mid");
    writeFile(mid, "earlier");
    const std::string missing = folder.file("no/such/folder.wav");
    const ProcessResult result = cli({"play", "047", "--midi", mid, "--wav", missing});
    EXPECT_EQ(result.status, 1);
    // 27 is the 13 characters of "tonfeld-cli: ", the 13 of "cannot write " and the colon after
    // the path.
    EXPECT_EQ(result.err.substr(0, 27 + missing.size()),
              "tonfeld-cli: cannot write " + missing + ":");
    EXPECT_EQ(readFile(mid), "earlier");
}

}  // namespace
