// SPDX-License-Identifier: GPL-3.0-or-later
// The scores of tests/score/data, read through the public entry point as a user's file would be.
// The expected segments were read off the printed notes of each score, bar by bar.
#include "score/read_score.h"

#include <gtest/gtest.h>

#include <string>

#include "score_lines.h"
#include "tests/support/data_paths.h"

namespace {

// The segments that begin before `end`, as lines.
std::string linesBefore(const Score& score, Segmentation by, const Rational& end) {
    std::vector<Segment> segments = segmentScore(score, by);
    std::vector<Segment> early;
    for (const Segment& segment : segments) {
        if (segment.offset < end)
            early.push_back(segment);
    }
    return segmentLines(early);
}

TEST(ScoreFilesTest, Bwv66_6OpensWithAPickupInFourVoices) {
    const Score score = readScore(scoreDataFile("bwv66.6.mxl"));
    EXPECT_EQ(score.title, "");
    EXPECT_EQ(score.composer, "");
    EXPECT_EQ(measureLines(score), R"(0 0-1
1 1-5
2 5-9
3 9-13
4 13-17
5 17-21
6 21-25
7 25-29
8 29-33
9 33-37
)");
    // Pickup: C#5 B4 / E4 / A3 B3 / A3 G#3. Measure 1 in quarters: A4 B4 C#5 E5 / F#4 E4 E4 E4 /
    // C#4 B3 A3 B3 / F#3 G#3 A3 G#3. Measure 2: C#5 B4 A4 C#5 / E4 A4(8th) G#4 E4 G#4 /
    // A3 E4 E4 D4 (8ths) C#4 C#4 / A3 C#3 (8ths) E3 A2 E#3.
    EXPECT_EQ(linesBefore(score, Segmentation::Onsets, 9), R"(0 0 149
0 0.5 48b
1 1 169
1 2 48b
1 3 149
1 4 48b
2 5 149
2 5.5 149
2 6 48b
2 6.5 248b
2 7 149
2 8 158
)");
    EXPECT_EQ(linesBefore(score, Segmentation::Measures, 13), R"(0 0 1489b
1 1 14689b
2 5 124589b
3 9 125689b
)");
}

TEST(ScoreFilesTest, Bwv4_8NamesItsComposerAndMovesInEighths) {
    const Score score = readScore(scoreDataFile("bwv4.8.musicxml"));
    EXPECT_EQ(score.title, "bwv4.8.mxl");
    EXPECT_EQ(score.composer, "J.S. Bach");
    // Pickup: A4 / F4 / D4 C4 (8ths) / D3. Measure 1: G#4 A4 B4 (8ths) C5 D5 / E4 x4 /
    // B3 C4 G#3 (8ths) A3 B3 / E3 D3 C3 B2 (8ths) A2 G#2. Measure 2: C5 B4 A4 A4 /
    // E4 E4 D4 (8ths) C#4 E4 / A3 G#3 E3 A3 / A2 E2 A2 C#3.
    EXPECT_EQ(linesBefore(score, Segmentation::Onsets, 9), R"(0 0 259
0 0.5 0259
1 1 48b
1 1.5 248b
1 2 049
1 2.5 48b
1 3 049
1 4 248b
2 5 049
2 6 48b
2 6.5 248b
2 7 149
2 8 149
)");
    // The score writes a short measure "8a" after a fermata in measure 8.
    EXPECT_EQ(measureLines(score).substr(measureLines(score).find("8 28")), R"(8 28-31
8a 31-32
9 32-36
10 36-40
11 40-44
12 44-48
)");
}

TEST(ScoreFilesTest, SchoenbergOp19No2OpensOnAnOstinatoThird) {
    const Score score = readScore(scoreDataFile("schoenberg-op19-2.mxl"));
    // Measures 1-3: the left hand's eighth-note G4-B4 after an eighth rest, three times, then
    // once more after two rests. Measure 2 adds B5-D6 and F#4 on the last beat; measure 3 has
    // D#4 (dotted quarter) A3 (8th) C4 Ab3 and the third tied over into measure 4.
    EXPECT_EQ(linesBefore(score, Segmentation::Onsets, 12), R"(1 1 7b
1 1.5 7b
1 2 7b
1 3.5 7b
2 5 7b
2 5.5 7b
2 6 7b
2 7 2b
2 7.5 67b
3 8 3
3 9 37b
3 9.5 79b
3 10 07b
3 11 8
3 11.5 78b
)");
    // The tied third sounds on into measure 4 without being struck again at 12.
    EXPECT_EQ(linesBefore(score, Segmentation::Onsets, 14)
                  .substr(linesBefore(score, Segmentation::Onsets, 12).size()),
              "4 12.5 7b\n4 13 03\n4 13.5 7b\n");
    EXPECT_EQ(linesBefore(score, Segmentation::Measures, 16), R"(1 0 7b
2 4 267b
3 8 03789b
4 12 037b
)");
}

TEST(ScoreFilesTest, TheMidiAndMusicXmlFormsOfBwv66_6AgreeSegmentForSegment) {
    const Score xml = readScore(scoreDataFile("bwv66.6.mxl"));
    const Score midi = readScore(scoreDataFile("bwv66.6.mid"));
    const std::vector<Segment> fromXml = segmentScore(xml, Segmentation::Onsets);
    const std::vector<Segment> fromMidi = segmentScore(midi, Segmentation::Onsets);
    ASSERT_EQ(fromXml.size(), fromMidi.size());
    ASSERT_GT(fromXml.size(), 40u);
    for (std::size_t i = 0; i < fromXml.size(); ++i) {
        EXPECT_EQ(fromMidi[i].offset, fromXml[i].offset) << "segment " << i;
        EXPECT_EQ(fromMidi[i].pitchClasses, fromXml[i].pitchClasses) << "segment " << i;
    }
    // The notes themselves agree too: the MIDI file holds the ties already joined.
    ASSERT_EQ(midi.notes.size(), xml.notes.size());
    for (std::size_t i = 0; i < xml.notes.size(); ++i) {
        EXPECT_EQ(midi.notes[i].onset, xml.notes[i].onset) << "note " << i;
        EXPECT_EQ(midi.notes[i].end, xml.notes[i].end) << "note " << i;
        EXPECT_EQ(midi.notes[i].pitch, xml.notes[i].pitch) << "note " << i;
    }
    // The MIDI file has no pickup: its measures are whole 4/4 bars from the start.
    EXPECT_EQ(linesBefore(midi, Segmentation::Measures, 8), "1 0 14689b\n2 4 12489b\n");
}

}  // namespace
