// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/segments.h"

#include <gtest/gtest.h>

#include "score_lines.h"

namespace {

// The segments find a note's measure by its onset, not by the measure it names.
ScoreNote note(Rational onset, Rational end, int pitch) {
    return ScoreNote{onset, end, pitch, 0};
}

// Two 4/4 measures, an empty third, a silent fourth and a fifth; numbered as a score might.
Score fiveMeasures(std::vector<ScoreNote> notes) {
    Score score;
    score.measures = {{"1", 0, 4}, {"2", 4, 8}, {"2a", 8, 8}, {"3", 8, 12}, {"4", 12, 16}};
    score.notes = std::move(notes);
    sortNotes(score.notes);
    return score;
}

TEST(SegmentsTest, AnOnsetHoldsWhatBeginsThereAndWhatIsHeldAcrossIt) {
    const Score score = fiveMeasures({
        note(0, 6, 48),               // C held across the barline
        note(0, 1, 64),               // E ends where G begins
        note(1, 2, 67),               //
        note(Rational(5, 2), 3, 71),  // B on an off-beat
        note(Rational(5, 2), 3, 59),  // and an octave lower: one pitch class
        note(4, 5, 62),               // D
        note(13, 14, -3),             // A below the MIDI range
        note(13, 15, 134),            // D above it
    });
    EXPECT_EQ(segmentLines(score, Segmentation::Onsets),
              "1 0 04\n1 1 07\n1 2.5 0b\n2 4 02\n4 13 29\n");
}

TEST(SegmentsTest, AMeasureHoldsEveryPitchClassSoundingAnywhereInIt) {
    const Score score = fiveMeasures({
        note(0, 6, 48),                              // C into measure 2
        note(3, 4, 64),                              // E ends on the barline, not in measure 2
        note(Rational(15, 2), Rational(25, 2), 67),  // G over the empty measure into 4
        note(13, 14, 71),
    });
    EXPECT_EQ(segmentLines(score, Segmentation::Measures), "1 0 04\n2 4 07\n3 8 7\n4 12 7b\n");
}

TEST(SegmentsTest, SilenceGivesNoSegment) {
    EXPECT_EQ(segmentLines(fiveMeasures({}), Segmentation::Onsets), "");
    EXPECT_EQ(segmentLines(fiveMeasures({}), Segmentation::Measures), "");
    EXPECT_EQ(segmentLines(Score{}, Segmentation::Measures), "");
    const Score score = fiveMeasures({note(1, 2, 60), note(13, 14, 62)});
    EXPECT_EQ(segmentLines(score, Segmentation::Onsets), "1 1 0\n4 13 2\n");
    EXPECT_EQ(segmentLines(score, Segmentation::Measures), "1 0 0\n4 12 2\n");
}

TEST(SegmentsTest, OnsetsStayExactAtTripletsAndFineDivisions) {
    const Score score = fiveMeasures({
        note(0, Rational(1, 3), 60),
        note(Rational(1, 3), Rational(2, 3), 62),
        note(Rational(2, 3), 1, 64),
        note(Rational(1, 3), Rational(1, 3) + Rational(1, 1024), 66),
    });
    const std::vector<Segment> segments = segmentScore(score, Segmentation::Onsets);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[1].offset, Rational(1, 3));
    EXPECT_EQ(compact(segments[1].pitchClasses), "26");
    EXPECT_EQ(segmentLines(segments), "1 0 0\n1 0.333 26\n1 0.667 4\n");
}

TEST(SegmentsTest, OnsetsAHairApartAreOneAtTheSimplerTime) {
    // A triplet that one part writes in rounded decimals and another exactly.
    const Rational rounded(93330078, 10000000);  // 9.3330078
    const Rational exact = Rational(9) + Rational(1, 3);
    const Rational hair = kSameOnset;
    const struct {
        const char* what;
        std::vector<ScoreNote> notes;
        const char* want;
    } cases[] = {
        {"the rounded onset first",
         {note(9, rounded, 60), note(rounded, 10, 62), note(9, exact, 64), note(exact, 10, 65)},
         "3 9 04\n3 9.333 25\n"},
        {"the exact onset first, earlier by a hair",
         {note(Rational(4) - Rational(1, 1000), 5, 60), note(4, 5, 64)},
         "2 4 04\n"},
        {"a note ending a hair after the onset has stopped there",
         {note(9, exact + Rational(1, 1000), 67), note(exact, 10, 60)},
         "3 9 7\n3 9.333 0\n"},
        {"onsets a whole 1/256 apart are two",
         {note(9, 10, 60), note(Rational(9) + hair, 10, 64)},
         "3 9 0\n3 9.00390625 04\n"},
        {"of times divided alike, the earlier",
         {note(Rational(9001, 1000), 10, 60), note(Rational(9003, 1000), 10, 64)},
         "3 9.001 04\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(segmentLines(fiveMeasures(c.notes), Segmentation::Onsets), c.want) << c.what;
}

TEST(SegmentsTest, FindsTheMeasureOfATime) {
    const Score score = fiveMeasures({});
    const struct {
        Rational time;
        const char* want;
    } cases[] = {{0, "1"}, {Rational(399, 100), "1"}, {4, "2"}, {8, "3"}, {15, "4"}, {99, "4"}};
    for (const auto& c : cases)
        EXPECT_EQ(measureAt(score.measures, c.time)->number, c.want) << c.time.decimal();
    EXPECT_EQ(measureAt(score.measures, -1), nullptr);
    EXPECT_EQ(measureAt({}, 0), nullptr);
}

TEST(SegmentsTest, PitchClassesOfEveryNoteNumber) {
    for (int pitch = -200; pitch <= 200; ++pitch) {
        const int pc = pitchClassOf(pitch);
        ASSERT_GE(pc, 0);
        ASSERT_LT(pc, 12);
        ASSERT_EQ((pitch - pc) % 12, 0) << pitch;
    }
}

}  // namespace
