// SPDX-License-Identifier: GPL-3.0-or-later
// The score analysis in its text form: the reports of the scores of tests/score/data (their
// segments were read off the printed notes in the score library's tests; here they gain their
// names), a hand-written score whose whole report is known, and the files it cannot use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "report_test_util.h"
#include "score_fixtures.h"
#include "tests/support/midi_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

// The report's first lines, as many as `golden` has.
std::string headLike(const std::string& report, const std::string& golden) {
    // For each newline in golden, end moves just past the next newline of the report. A golden of
    // three lines therefore takes the report up to and including its third newline, so only that
    // many lines are compared.
    std::size_t end = 0;
    for (char c : golden) {
        if (c == '\n')
            end = report.find('\n', end) + 1;
    }
    return report.substr(0, end);
}

// Takes everything from the summary heading to the end, separator included. If the heading is
// missing it returns "<no summary>", so a failed comparison shows a readable value rather than a
// cut-off report.
std::string summaryOf(const std::string& report) {
    const std::string::size_type start = report.find("set classes, most frequent first:");
    return start == std::string::npos ? "<no summary>" : report.substr(start);
}

// Each case compares only the opening rows of a data file, since the full reports are long. The
// path in each golden is built from TONFELD_SOURCE_DIR, which must match where scoreDataFile finds
// the file. Schoenberg appears twice, so the by-onsets and by-measures segmentations of one file
// can be compared.
TEST(ScoreReports, OpenEachDataFileWithItsFirstSegmentsNamed) {
    const struct {
        const char* file;
        CommandId id;
        const char* golden;
    } cases[] = {
        {"bwv66.6.mxl", CommandId::ScoreByOnsets,
         R"(analysing score )" TONFELD_SOURCE_DIR R"(/tests/score/data/bwv66.6.mxl by onsets...

measure  time  pitch classes  normal order  Tn-type  common name
0        0     149            914           3-11B    Major Chord
0        0.5   48b            48b           3-11B    Major Chord
1        1     169            691           3-11A    Minor Chord
1        2     48b            48b           3-11B    Major Chord
1        3     149            914           3-11B    Major Chord
1        4     48b            48b           3-11B    Major Chord
2        5     149            914           3-11B    Major Chord
2        5.5   149            914           3-11B    Major Chord
2        6     48b            48b           3-11B    Major Chord
2        6.5   248b           8b24          4-27B    Dominant-seventh/German-sixth Chord
2        7     149            914           3-11B    Major Chord
2        8     158            158           3-11B    Major Chord
3        9     169            691           3-11A    Minor Chord
3        9.5   28b            8b2           3-10     Diminished Chord
)"},
        {"bwv4.8.musicxml", CommandId::ScoreByOnsets,
         R"(analysing score )" TONFELD_SOURCE_DIR R"(/tests/score/data/bwv4.8.musicxml by onsets...

title    : bwv4.8.mxl
composer : J.S. Bach

measure  time   pitch classes  normal order  Tn-type  common name
0        0      259            259           3-11A    Minor Chord
0        0.5    0259           9025          4-26     Minor-seventh Chord
1        1      48b            48b           3-11B    Major Chord
1        1.5    248b           8b24          4-27B    Dominant-seventh/German-sixth Chord
1        2      049            904           3-11A    Minor Chord
1        2.5    48b            48b           3-11B    Major Chord
1        3      049            904           3-11A    Minor Chord
1        4      248b           8b24          4-27B    Dominant-seventh/German-sixth Chord
)"},
        {"schoenberg-op19-2.mxl", CommandId::ScoreByOnsets,
         R"(analysing score )" TONFELD_SOURCE_DIR
         R"(/tests/score/data/schoenberg-op19-2.mxl by onsets...

measure  time  pitch classes  normal order  Tn-type  common name
1        1     7b             7b            2-4      Major third
1        1.5   7b             7b            2-4      Major third
1        2     7b             7b            2-4      Major third
1        3.5   7b             7b            2-4      Major third
2        5     7b             7b            2-4      Major third
2        5.5   7b             7b            2-4      Major third
2        6     7b             7b            2-4      Major third
2        7     2b             b2            2-3      Minor third
2        7.5   67b            67b           3-4A     Incomplete Major-seventh Chord.1
3        8     3              3             1-1
3        9     37b            37b           3-12     Augmented Chord
3        9.5   79b            79b           3-6      Whole-tone Trichord
3        10    07b            7b0           3-4B     Incomplete Major-seventh Chord.2
3        11    8              8             1-1
3        11.5  78b            78b           3-3A     Major-minor Trichord.1
)"},
        {"schoenberg-op19-2.mxl", CommandId::ScoreByMeasures,
         R"(analysing score )" TONFELD_SOURCE_DIR
         R"(/tests/score/data/schoenberg-op19-2.mxl by measures...

measure  time  pitch classes  normal order  Tn-type  common name
1        0     7b             7b            2-4      Major third
2        4     267b           67b2          4-20     Major-seventh Chord
3        8     03789b         789b03        6-15A    comb I (b)
4        12    037b           b037          4-19A    Minor-augmented Tetrachord
)"},
        {"bwv66.6.mid", CommandId::ScoreByMeasures,
         R"(analysing score )" TONFELD_SOURCE_DIR R"(/tests/score/data/bwv66.6.mid by measures...

measure  time  pitch classes  normal order  Tn-type  common name
1        0     14689b         4689b1        6-32     Arezzo major Diatonic (221223), major hexamirror, quartal hexamirror, 1st ord.all-comb P (6), I (3), RI (9)
2        4     12489b         89b124        6-Z25A   Locrian Hexachord/Suddha Saveriraga
)"},
    };
    for (const auto& c : cases) {
        // The file name labels any failure, because several cases share one loop.
        SCOPED_TRACE(c.file);
        const std::string report = reportOf(runCommand(c.id, scoreDataFile(c.file)));
        // Only the golden's own lines are compared, so rows after them may change freely.
        EXPECT_EQ(headLike(report, c.golden), c.golden);
        // Every report must still end with kSeparator, however many rows it has.
        EXPECT_EQ(report.substr(report.size() - std::string(kSeparator).size()), kSeparator);
    }
}

// The two forms of the chorale agree note for note; the summary, over the whole score, shows
// it, and that classes found equally often follow Forte's order.
TEST(ScoreReports, MidiAndMusicXmlFormsOfAChoraleHaveOneSummary) {
    // The counts add up to 51 segments for the chorale. Ties such as 3-10 and 4-14 at two, or the
    // seven classes at one, are listed in Forte order rather than in the order they are first met.
    const std::string golden = R"(set classes, most frequent first:

3-11  35
4-27   5
3-10   2
4-14   2
2-5    1
3-4    1
3-7    1
3-9    1
3-12   1
4-23   1
4-26   1
)" + std::string(kSeparator);
    // The MIDI and MusicXML readers must produce the same segments, since both files are held to a
    // single golden.
    for (const char* file : {"bwv66.6.mxl", "bwv66.6.mid"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(summaryOf(reportOf(runCommand(CommandId::ScoreByOnsets, scoreDataFile(file)))),
                  golden);
    }
}

// Each test gets its own TempFolder, so files written by one test never reach another.
class HandWrittenScore : public ::testing::Test {
protected:
    // Returns the full path, because the expected report text and the error lines are built from
    // it.
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = folder.file(name);
        writeFile(path, text);
        return path;
    }

    TempFolder folder;
};

// The expected rows trace the cadence at two divisions per quarter. The triads last a quarter, so
// they start at 0 and 1. F A C is an eighth at 2, D F follows at 2.5, G B D F is at 3, and measure
// 2 begins at 4.
TEST_F(HandWrittenScore, GivesTheWholeReportByOnsetsAndByMeasures) {
    const std::string path =
        write("cadence.musicxml",
              onePartScore("<work><work-title>Little Cadence</work-title></work>"
                           "<identification><creator type=\"composer\">A. Student</creator>"
                           "</identification>",
                           cadenceMeasures()));
    // F A C gives 059 and D F gives 25. The three major and one minor triad make 3-11 appear four
    // times in the summary.
    EXPECT_EQ(reportOf(runCommand(CommandId::ScoreByOnsets, path)),
              "analysing score " + path + R"( by onsets...

title    : Little Cadence
composer : A. Student

measure  time  pitch classes  normal order  Tn-type  common name
1        0     047            047           3-11B    Major Chord
1        1     049            904           3-11A    Minor Chord
1        2     059            590           3-11B    Major Chord
1        2.5   25             25            2-3      Minor third
1        3     257b           b257          4-27B    Dominant-seventh/German-sixth Chord
2        4     047            047           3-11B    Major Chord

set classes, most frequent first:

3-11  4
2-3   1
4-27  1
)" + kSeparator);
    // By measures, the first measure joins all seven pitch classes of the cadence, 0 2 4 5 7 9 11,
    // into the single set 7-35.
    EXPECT_EQ(reportOf(runCommand(CommandId::ScoreByMeasures, path)),
              "analysing score " + path + R"( by measures...

title    : Little Cadence
composer : A. Student

measure  time  pitch classes  normal order  Tn-type  common name
1        0     024579b        b024579       7-35     Diatonic scale
2        4     047            047           3-11B    Major Chord

set classes, most frequent first:

3-11  1
7-35  1
)" + kSeparator);
}

// Every row is as wide as the widest measure number and repeats its own: one long number must not
// make the report grow with the square of the file.
TEST_F(HandWrittenScore, ShortensALongMeasureNumberInEveryRow) {
    // The number has a hundred thousand nines. If it were printed in full on every row, each row
    // would widen the table by that much.
    const std::string number(100000, '9');
    const std::string path =
        write("long.musicxml",
              onePartScore("", "<measure number=\"" + number +
                                   "\"><attributes><divisions>1</divisions></attributes>" +
                                   scoreNote('C', 4, 1) + scoreNote('E', 4, 1) +
                                   scoreNote('G', 4, 2) + "</measure>\n<measure number=\"2\">" +
                                   scoreNote('D', 4, 4) + "</measure>\n"));
    // The number is cut to sixteen digits plus "...", 19 characters, and the measure column is
    // padded to that width. With one division per quarter, C, E and G fall at 0, 1 and 2, and D
    // opens measure 2 at 4. Every segment is then a single pitch class, so the summary counts 1-1
    // four times.
    EXPECT_EQ(reportOf(runCommand(CommandId::ScoreByOnsets, path)),
              "analysing score " + path + R"( by onsets...

measure              time  pitch classes  normal order  Tn-type  common name
9999999999999999...  0     0              0             1-1
9999999999999999...  1     4              4             1-1
9999999999999999...  2     7              7             1-1
2                    4     2              2             1-1

set classes, most frequent first:

1-1  4
)" + kSeparator);
    // The JSON form must carry the same shortened number. Its size staying under 1000 bytes shows
    // the full number is written nowhere in it.
    const std::string json = reportOf(runCommandAsJson(CommandId::ScoreByMeasures, path));
    EXPECT_NE(json.find(R"("measure":"9999999999999999...")"), std::string::npos) << json;
    EXPECT_LT(json.size(), 1000u);
}

// A movement title alone gives the title line, and a composer creator gives the composer line. A
// lyricist creator, or no header at all, gives nothing between the banner and the table. Each
// block that is printed ends with an empty line.
TEST_F(HandWrittenScore, NamesTitleAndComposerOnlyWhenTheFileDoes) {
    const struct {
        const char* header;
        const char* lines;
    } cases[] = {
        {"<movement-title>Study</movement-title>", "title    : Study\n\n"},
        {"<identification><creator type=\"composer\">Anon.</creator></identification>",
         "composer : Anon.\n\n"},
        {"<identification><creator type=\"lyricist\">Anon.</creator></identification>", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // Every case writes to the same file name, so each write replaces the score of the case
        // before.
        const std::string path = write("study.musicxml", onePartScore(c.header, cadenceMeasures()));
        const std::string report = reportOf(runCommand(CommandId::ScoreByOnsets, path));
        const std::string start = "analysing score " + path + " by onsets...\n\n";
        ASSERT_EQ(report.substr(0, start.size()), start);
        // The slice runs from the end of the banner to the table heading, which is exactly the
        // header block.
        EXPECT_EQ(report.substr(start.size(), report.find("measure  time") - start.size()),
                  c.lines);
    }
}

// A file the analysis cannot use gives one Messages line naming it, and no report, in the text
// and in the JSON form alike; only a report raises the busy indicator.
TEST_F(HandWrittenScore, AnUnusableFileGivesOneMessagesLineAndNoReport) {
    // A score made only of rests has no pitched note, so it must fail like the drum file.
    const std::string rests = write(
        "rests.musicxml", onePartScore("",
                                       "<measure number=\"1\"><attributes><divisions>1</divisions>"
                                       "</attributes><note><rest/><duration>4</duration></note>"
                                       "</measure>\n"));
    // A bass drum on channel 10: unpitched, so left out.
    const std::string drums = write(
        "drums.mid", midiHeader(0, 1, 96) +
                         midiTrack(bytes({0x00, 0x99, 36, 100, 0x60, 0x89, 36, 0}) + endOfTrack()));
    // A text file and the folder itself are checked only up to the path and ": ", so the reason
    // the reader gives after it is left free.
    const std::string text = write("notes.txt", "C E G\n");
    const std::string absent = folder.file("absent.mxl");
    const struct {
        std::string path;
        std::string line;
    } cases[] = {
        {rests, rests + ": no pitched note sounds in this score"},
        {drums, drums + ": no pitched note sounds in this score"},
        {absent, absent + ": cannot open the file (No such file or directory)"},
        {folder.path(), folder.path() + ": "},
        {text, text + ": "},
    };
    for (const auto& c : cases) {
        for (CommandId id : {CommandId::ScoreByOnsets, CommandId::ScoreByMeasures}) {
            SCOPED_TRACE(c.path);
            int busy = 0;
            // The callback counts how often the busy indicator would be raised.
            const Outcome outcome = runCommand(id, c.path, [&busy](const char*) { ++busy; });
            ASSERT_TRUE(outcome.isError()) << describe(outcome);
            EXPECT_EQ(outcome.text.substr(0, c.line.size()), c.line);
            // The message must fit on one Messages line, so it may contain no newline.
            EXPECT_EQ(outcome.text.find('\n'), std::string::npos) << outcome.text;
            EXPECT_EQ(busy, 0);
            // The JSON form must fail with the same kind and the very same text.
            const Outcome json = runCommandAsJson(id, c.path);
            EXPECT_EQ(json.kind, outcome.kind);
            EXPECT_EQ(json.text, outcome.text);
        }
    }
}

// An empty path is refused in both the text and JSON forms, with the dialog's caption. A report
// raises the busy indicator exactly once, with the row's own busy text.
TEST(ScoreReports, RefuseAnEmptyPathAndRaiseTheBusyIndicatorOnceForAReport) {
    for (CommandId id : {CommandId::ScoreByOnsets, CommandId::ScoreByMeasures}) {
        const CommandInfo& info = commandInfo(id);
        for (const Outcome& refused : {runCommand(id, ""), runCommandAsJson(id, "")}) {
            ASSERT_TRUE(refused.isRefusal()) << describe(refused);
            EXPECT_EQ(refused.caption, "Analyse score");
            EXPECT_EQ(refused.text, "Name a score file to analyse");
        }
        std::vector<std::string> busy;
        const Outcome outcome = runCommand(id, scoreDataFile("bwv66.6.mxl"),
                                           [&busy](const char* text) { busy.push_back(text); });
        EXPECT_TRUE(outcome.isReport()) << describe(outcome);
        EXPECT_EQ(busy, std::vector<std::string>{info.prompt.busy});
    }
}

// Both commands use the same file prompt and wildcard, and only their captions tell them apart.
// kSegmentationCaption is the caption the empty-path refusal shows.
TEST(ScoreReports, BothRowsShareTheFileDialogAndDifferInTheirChoice) {
    const CommandInfo& onsets = commandInfo(CommandId::ScoreByOnsets);
    const CommandInfo& measures = commandInfo(CommandId::ScoreByMeasures);
    for (const CommandInfo* row : {&onsets, &measures}) {
        EXPECT_EQ(row->entry.input, InputForm::FilePath);
        EXPECT_STREQ(row->prompt.message, "Open a score");
        EXPECT_STREQ(row->prompt.defaultValue, "");
        EXPECT_STREQ(row->prompt.wildcard, onsets.prompt.wildcard);
        EXPECT_STREQ(row->prompt.busy, "Analysing score...");
    }
    // Every kind of file the reader knows is offered together and on its own.
    const std::string wildcard = onsets.prompt.wildcard;
    // rfind with position 0 matches only at the very start, so this checks that the wildcard
    // begins with "Scores (".
    EXPECT_EQ(wildcard.rfind("Scores (", 0), 0u);
    // The first pattern, which ends at '|', is the combined filter listing all five extensions.
    // The format names follow as separate entries.
    for (const char* pattern : {"*.musicxml;*.xml;*.mxl;*.mid;*.midi|", "MusicXML (", "MIDI ("})
        EXPECT_NE(wildcard.find(pattern), std::string::npos) << pattern;
    EXPECT_STRNE(onsets.prompt.caption, measures.prompt.caption);
    EXPECT_STREQ(kSegmentationCaption, "Analyse score");
}

}  // namespace
