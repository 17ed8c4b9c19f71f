// SPDX-License-Identifier: GPL-3.0-or-later
// What plays for a set or a row: the keys of the chord and the melody, the times, the settings
// kept in range, and the MIDI file of it read back with Tonfeld's own reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/row_forms.h"
#include "sound/midi_file.h"
#include "sound/performance.h"
#include "tests/support/midi_bytes.h"
#include "tests/support/midi_round_trip.h"
#include "tests/support/random_rows.h"

namespace {

TwelveToneRow rowOf(const char* text) {
    return *parseRow(text).row;
}

TEST(Performance, ReadsTwelveDistinctPitchClassesAsARowAndAnythingElseAsASet) {
    const struct {
        const char* entry;
        PlayForm form;
        PcSequence pcs;
    } cases[] = {
        {"047", PlayForm::Set, {0, 4, 7}},
        {"740", PlayForm::Set, {0, 4, 7}},  // normal order, not the order typed
        {"b25", PlayForm::Set, {11, 2, 5}},
        {"0447", PlayForm::Set, {0, 4, 7}},
        {"5409728136ab", PlayForm::Row, {5, 4, 0, 9, 7, 2, 8, 1, 3, 6, 10, 11}},
        {"5409728136AB", PlayForm::Row, {5, 4, 0, 9, 7, 2, 8, 1, 3, 6, 10, 11}},
        // Twelve typed, two of them repeated: a set of ten, not a row.
        {"540972813650", PlayForm::Set, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"", PlayForm::Set, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const PlaySubject subject = subjectOfEntry(c.entry);
        EXPECT_EQ(subject.form, c.form);
        EXPECT_EQ(subject.pcs, c.pcs);
    }
    EXPECT_THROW(subjectOfEntry("04x"), std::runtime_error);
}

TEST(Performance, PlaysASetsChordInClosePositionFromC4AndARowInTheOctaveFromC4) {
    const struct {
        PlaySubject subject;
        std::vector<unsigned int> keys;
    } cases[] = {
        {setSubject(PitchMask::fromText("047")), {60, 64, 67}},
        {setSubject(PitchMask::fromText("b25")), {71, 74, 77}},
        {setSubject(PitchMask::fromText("9")), {69}},
        {setSubject(PitchMask::fromText("1b")), {71, 73}},
        {setSubject(PitchMask::aggregate()), {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}},
        {rowSubject(rowOf("b0123456789a")), {71, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(subjectKeys(c.subject), c.keys);
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(c.keys[i] % 12, c.subject.pcs[i]);
    }
}

TEST(Performance, ASetSoundsItsChordForAHalfNoteThenEachNoteForAQuarter) {
    const Performance set = perform(setSubject(PitchMask::fromText("047")), {});
    const std::vector<std::vector<unsigned int>> want = {
        {60, 0, 960}, {64, 0, 960}, {67, 0, 960}, {60, 960, 480}, {64, 1440, 480}, {67, 1920, 480},
    };
    ASSERT_EQ(set.notes.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(set.notes[i].key, want[i][0]) << i;
        EXPECT_EQ(set.notes[i].start, want[i][1]) << i;
        EXPECT_EQ(set.notes[i].length, want[i][2]) << i;
    }
    EXPECT_EQ(set.tempo, kDefaultTempo);
    EXPECT_EQ(set.program, 0);
    // 5 quarter notes at 100 a minute.
    EXPECT_DOUBLE_EQ(performanceSeconds(set), 3.0);
    EXPECT_EQ(perform(rowSubject(rowOf("5409728136ab")), {}).notes.size(), 12u);
    EXPECT_TRUE(perform(PlaySubject{}, {}).notes.empty());
}

TEST(Performance, TakesSettingsOutOfRangeToTheNearestEnd) {
    const PlaySubject subject = setSubject(PitchMask::fromText("0"));
    EXPECT_EQ(perform(subject, {1, -5}).tempo, kMinTempo);
    EXPECT_EQ(perform(subject, {1, -5}).program, 0);
    EXPECT_EQ(perform(subject, {100000, 999}).tempo, kMaxTempo);
    EXPECT_EQ(perform(subject, {100000, 999}).program, 127);
    EXPECT_STREQ(programName(0), "Acoustic Grand Piano");
    EXPECT_STREQ(programName(40), "Violin");
    EXPECT_STREQ(programName(127), "Gunshot");
}

TEST(Performance, NamesKeysWithMiddleCAsC4) {
    EXPECT_EQ(keyName(60), "c4");
    EXPECT_EQ(keyName(61), "c#4");
    EXPECT_EQ(keyName(71), "b4");
    EXPECT_EQ(keyName(72), "c5");
    EXPECT_EQ(keyName(0), "c-1");
}

// The whole file of a small performance, byte for byte: header, tempo, program, the notes with
// the note-offs before the note-ons of the same moment, the end of the track.
TEST(MidiFile, WritesFormatZeroWithTempoProgramAndNotes) {
    Performance performance;
    performance.tempo = 120;  // 500000 microseconds a quarter note
    performance.program = 40;
    performance.notes = {{60, 0, 480}, {60, 480, 200}};
    const std::string track = bytes({0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20,  // tempo
                                     0x00, 0xc0, 40,                            // program
                                     0x00, 0x90, 60,   88,                      // on
                                     0x83, 0x60, 0x80, 60,   0,                 // 480: off
                                     0x00, 0x90, 60,   88,                      // on again
                                     0x81, 0x48, 0x80, 60,   0,                 // 200: off
                                     0x00, 0xff, 0x2f, 0x00});
    EXPECT_EQ(standardMidiFile(performance), midiHeader(0, 1, 480) + chunk("MTrk", track));
}

TEST(MidiFile, ReadsBackAsTheSamePitchClassesInTheSameOrder) {
    for (unsigned int bits = 1; bits < 4096; ++bits) {
        const std::string fault =
            midiRoundTripFault(setSubject(PitchMask(bits)), {kDefaultTempo, 0});
        ASSERT_EQ(fault, "") << "set " << bits;
    }
    // A row and each of its 48 forms (inversions, retrogrades, retrograde inversions), at a few
    // tempos and instruments.
    const PlaySettings settings[] = {{kMinTempo, 0}, {kDefaultTempo, 73}, {kMaxTempo, 127}};
    for (const TwelveToneRow& row : randomRows(8)) {
        for (const TwelveToneRow& form : rowForms(row)) {
            for (const PlaySettings& setting : settings) {
                ASSERT_EQ(midiRoundTripFault(rowSubject(form), setting), "") << form.print();
                ASSERT_EQ(midiRoundTripFault(setSubject(form.segmentMask(0, 5)), setting), "")
                    << form.print();
            }
        }
    }
}

// The helper the round trip rests on must see a fault when there is one.
TEST(MidiFile, RoundTripCheckSeesAFileThatDiffers) {
    // Twelve pitch classes falling, stacked as a chord, climb past the highest MIDI key, which
    // the writer keeps to: the file cannot say what was asked.
    const PlaySubject tooHigh{PlayForm::Set, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
    EXPECT_EQ(midiRoundTripFault(tooHigh, {}).substr(0, 5), "keys ");
}

}  // namespace
