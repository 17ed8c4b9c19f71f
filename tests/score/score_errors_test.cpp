// SPDX-License-Identifier: GPL-3.0-or-later
// Reading whole files: the kind of file, the compressed form and everything that can be wrong
// with a file as a whole. Every failure is a ScoreError naming the file; nothing half read
// comes back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "score/read_score.h"
#include "score/score_error.h"
#include "score_lines.h"
#include "tests/support/data_paths.h"
#include "tests/support/midi_bytes.h"
#include "tests/support/named_pipe.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zip_archive.h"

namespace {

// With divisions 1, each duration of 1 is one quarter, and the chord E starts with the C, so both
// notes span 0-1 in measure 1.
const char kSmallScore[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<score-partwise version="4.0">
  <work><work-title>Small</work-title></work>
  <part id="P1"><measure number="1">
    <attributes><divisions>1</divisions></attributes>
    <note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration></note>
    <note><chord/><pitch><step>E</step><octave>4</octave></pitch><duration>1</duration></note>
  </measure></part>
</score-partwise>
)";

// Names score/small.xml with the MusicXML media type, so an archive holding both entries reads as
// kSmallScore.
const char kContainer[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<container>
  <rootfiles>
    <rootfile full-path="score/small.xml" media-type="application/vnd.recordare.musicxml+xml"/>
  </rootfiles>
</container>
)";

// The note-ons for 60 and 64 come at delta 0, and the note-offs after a delta of 0x60 (96 ticks),
// which the expectations read as one quarter. The MIDI form therefore gives the same two note
// lines as kSmallScore.
const std::string kSmallMidi =
    midiHeader(0, 1, 96) + midiTrack(bytes({0x00, 0x90, 60, 64, 0x00, 0x90, 64, 64, 0x60, 0x80, 60,
                                            0, 0x00, 0x80, 64, 0}));

// ASCII text as UTF-16 with the little-endian byte order mark.
std::string utf16(const std::string& ascii) {
    // After the FF FE mark, each ASCII byte is followed by a zero byte to form one little-endian
    // code unit. This holds only for input below 0x80.
    std::string text = "\xFF\xFE";
    for (const char c : ascii)
        text += std::string(1, c) + '\0';
    return text;
}

// The error text of reading `bytes` as the file `name`, or a note that there was none.
std::string errorOf(const std::string& bytes, const std::string& name) {
    // Only a ScoreError is turned into text. Any other exception leaves the helper and fails the
    // test.
    try {
        readScoreBytes(bytes, name);
    } catch (const ScoreError& error) {
        return error.what();
    }
    return "(no error)";
}

std::string errorOfFile(const std::string& path) {
    try {
        readScore(path);
    } catch (const ScoreError& error) {
        return error.what();
    }
    return "(no error)";
}

// The cases show that the bytes decide the format over the name. XML named .mid or .mxl is still
// read as XML, a zip named .xml or with no extension is read as an archive, and MIDI named
// .musicxml is read as MIDI. A UTF-8 mark and UTF-16 text are read as well.
TEST(ScoreErrorsTest, TheContentsDecideTheKindOfFileAndTheExtensionOtherwise) {
    const std::string archive =
        zipArchive({{"META-INF/container.xml", kContainer}, {"score/small.xml", kSmallScore}});
    const struct {
        std::string bytes;
        const char* name;
    } cases[] = {
        {kSmallScore, "small.musicxml"},
        {kSmallScore, "small.xml"},
        {kSmallScore, "small"},
        {kSmallScore, "small.MID.txt"},
        {kSmallScore, "small.mxl"},
        {kSmallScore, "small.mid"},
        {"\xEF\xBB\xBF\n" + std::string(kSmallScore), "small.mid"},
        {utf16(kSmallScore), "small.musicxml"},
        {archive, "small.mxl"},
        {archive, "small.xml"},
        {archive, "small"},
        {kSmallMidi, "small.mid"},
        {kSmallMidi, "small.MIDI"},
        {kSmallMidi, "small.musicxml"},
    };
    for (const auto& c : cases) {
        const Score score = readScoreBytes(c.bytes, c.name);
        EXPECT_EQ(noteLines(score), "1 0-1 C4\n1 0-1 E4\n") << c.name;
    }
    // The title comes from work-title in the score that the container leads to.
    EXPECT_EQ(readScoreBytes(archive, "small.mxl").title, "Small");
}

// When the bytes match no format, the extension picks the one tried, and the message gives that
// format's reason. "C E G\n" is six bytes, so the XML reader finds no element by byte 6.
TEST(ScoreErrorsTest, ABadFileOfEachKindSaysWhatItIsNot) {
    const struct {
        std::string bytes;
        const char* name;
        const char* want;
    } cases[] = {
        {"C E G\n", "notes.xml",
         "notes.xml: not readable as XML (No document element found at byte 6)"},
        {"", "empty.musicxml",
         "empty.musicxml: not readable as XML (No document element found at byte 0)"},
        {"<score-partwise><part>", "cut.musicxml",
         "cut.musicxml: not readable as XML (Start-end tags mismatch at byte 21)"},
        {"<html><body/></html>", "page.xml",
         "page.xml: not a MusicXML score (the document is <html>)"},
        {"C E G\n", "notes.mid",
         "notes.mid: not a Standard MIDI File (it does not begin with \"MThd\")"},
        {"C E G\n", "notes.mxl",
         "notes.mxl: not readable as a compressed MusicXML file (Not a zip archive)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.bytes, c.name), c.want);
}

// Every message starts with the archive's name, then says what the container lacks or where it
// points wrongly. A rootfile without a media type is still followed, which is why <opus> is
// reached and refused.
TEST(ScoreErrorsTest, ACompressedScoreNeedsItsContainerToNameAScoreItHolds) {
    const struct {
        std::vector<std::pair<std::string, std::string>> entries;
        const char* want;
    } cases[] = {
        {{{"small.xml", kSmallScore}},
         "a compressed MusicXML file needs META-INF/container.xml, and this archive has none"},
        {{{"META-INF/container.xml", kContainer}},
         "META-INF/container.xml names the score score/small.xml, which is not in the archive"},
        {{{"META-INF/container.xml", "<container><rootfiles>"}},
         "META-INF/container.xml is not readable as XML (Start-end tags mismatch)"},
        {{{"META-INF/container.xml", "<container><rootfiles/></container>"}},
         "META-INF/container.xml names no MusicXML score"},
        {{{"META-INF/container.xml",
           R"(<container><rootfiles><rootfile full-path="small.pdf" media-type="application/pdf"/></rootfiles></container>)"},
          {"small.pdf", "%PDF"}},
         "META-INF/container.xml names no MusicXML score"},
        {{{"META-INF/container.xml",
           R"(<container><rootfiles><rootfile full-path="small.xml"/></rootfiles></container>)"},
          {"small.xml", "<opus/>"}},
         "not a MusicXML score (the document is <opus>)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(zipArchive(c.entries), "small.mxl"), std::string("small.mxl: ") + c.want);
}

TEST(ScoreErrorsTest, ADamagedEntryIsAnErrorNotAShorterScore) {
    std::string archive =
        zipArchive({{"META-INF/container.xml", kContainer}, {"score/small.xml", kSmallScore}});
    // The entries are stored as they are, so the score's text is in the archive to change.
    archive[archive.find("<octave>4</octave>") + 8] = '5';
    // "<octave>" is eight characters, so +8 lands on the 4 and turns C4 into C5. The stored
    // checksum then no longer matches, and the reader must report it instead of returning a
    // changed score.
    EXPECT_EQ(errorOf(archive, "small.mxl"),
              "small.mxl: score/small.xml cannot be unpacked (CRC error)");
}

// The rootfile without a media type is taken after the PDF is passed over, and a leading "./" or
// "/" still finds the entry from the archive's root.
TEST(ScoreErrorsTest, TheContainerMayNameOtherFilesBeforeTheScoreAndPathsFromTheRoot) {
    const char* const containers[] = {
        R"(<container><rootfiles>
             <rootfile full-path="small.pdf" media-type="application/pdf"/>
             <rootfile full-path="score/small.xml"/>
           </rootfiles></container>)",
        R"(<container><rootfiles><rootfile full-path="./score/small.xml"/></rootfiles></container>)",
        R"(<container><rootfiles><rootfile full-path="/score/small.xml"/></rootfiles></container>)",
    };
    for (const char* container : containers) {
        const std::string archive = zipArchive({{"META-INF/container.xml", container},
                                                {"small.pdf", "%PDF"},
                                                {"score/small.xml", kSmallScore}});
        EXPECT_EQ(noteLines(readScoreBytes(archive, "small.mxl")), "1 0-1 C4\n1 0-1 E4\n")
            << container;
    }
}

// Every prefix, from 0 bytes to one short of the whole, must fail with a message that starts with
// the file name. ASSERT stops at the first cut that does not, instead of reporting thousands.
TEST(ScoreErrorsTest, EveryCutOfARealFileIsAnErrorNotAShorterScore) {
    for (const char* name : {"bwv66.6.mid", "bwv66.6.mxl"}) {
        const std::string whole = readFile(scoreDataFile(name));
        ASSERT_GT(whole.size(), 1000u);
        EXPECT_NO_THROW(readScoreBytes(whole, name));
        for (std::size_t size = 0; size < whole.size(); ++size) {
            const std::string error = errorOf(whole.substr(0, size), name);
            ASSERT_EQ(error.rfind(std::string(name) + ": ", 0), 0u)
                << name << " cut to " << size << " bytes: " << error;
        }
    }
}

// A MIDI header is 14 bytes ("MThd", a 4-byte length, 6 bytes of data), so a 10-byte cut ends
// inside it. A 14-byte cut holds the header, which counts 5 tracks, and none of them. 100 bytes
// reach past the end of track 1.
TEST(ScoreErrorsTest, ATruncatedMidiFileSaysWhereItEnds) {
    const std::string whole = readFile(scoreDataFile("bwv66.6.mid"));
    EXPECT_EQ(errorOf(whole.substr(0, 10), "bwv66.6.mid"),
              "bwv66.6.mid: the file ends inside the MIDI header");
    EXPECT_EQ(errorOf(whole.substr(0, 14), "bwv66.6.mid"),
              "bwv66.6.mid: the file ends after 0 of its 5 tracks");
    EXPECT_EQ(errorOf(whole.substr(0, 100), "bwv66.6.mid"),
              "bwv66.6.mid: the file ends inside track 2");
}

// Each message starts with the path, and the system's reason follows where opening fails.
TEST(ScoreErrorsTest, FilesThatCannotBeReadAreNamedWithTheReason) {
    TempFolder folder;
    const std::string missing = folder.file("missing.musicxml");
    EXPECT_EQ(errorOfFile(missing), missing + ": cannot open the file (No such file or directory)");
    EXPECT_EQ(errorOfFile(folder.path()), folder.path() + ": this is a folder, not a score file");

    // A sparse file: refused by its size without being read.
    const std::string large = folder.file("large.musicxml");
    // The comma writes "<" first, then passes the path on. The file is then resized to 67108865
    // bytes, one past 64 MiB.
    std::filesystem::resize_file((writeFile(large, "<"), large), 64u * 1024u * 1024u + 1u);
    EXPECT_EQ(errorOfFile(large),
              large + ": the file is larger than 64 MB, more than a score can be");

    // Permission bits do not stop root, so this check runs only for other users.
    if (::geteuid() != 0) {
        const std::string locked = folder.file("locked.musicxml");
        writeFile(locked, kSmallScore);
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        EXPECT_EQ(errorOfFile(locked), locked + ": cannot open the file (Permission denied)");
    }
}

// A named pipe is read like a file while something writes to it; one that nothing writes to is
// named at once instead of waiting for a writer that may never come.
TEST(ScoreErrorsTest, APipeIsReadOnlyWhileSomethingWritesToIt) {
    TempFolder folder;
    const std::string pipe = folder.file("f.mid");
    // The pipe is named f.mid, so the pipe's data is read as MIDI.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string error;
    EXPECT_TRUE(finishesWithoutWriter(pipe, [&] { error = errorOfFile(pipe); }));
    EXPECT_EQ(error, pipe + ": nothing writes to this pipe");

    std::string notes;
    readWhileWritten(pipe, kSmallMidi, [&] { notes = noteLines(readScore(pipe)); });
    EXPECT_EQ(notes, "1 0-1 C4\n1 0-1 E4\n");
}

// Each call to readScore reads the file again from its path.
TEST(ScoreErrorsTest, AFileIsReadWholeThroughItsPath) {
    TempFolder folder;
    const std::string path = folder.file("small.musicxml");
    writeFile(path, kSmallScore);
    EXPECT_EQ(noteLines(readScore(path)), "1 0-1 C4\n1 0-1 E4\n");
    EXPECT_EQ(readScore(path).title, "Small");
}

}  // namespace
