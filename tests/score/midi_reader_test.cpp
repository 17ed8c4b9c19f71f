// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/midi_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "score/score_error.h"
#include "score_lines.h"
#include "tests/support/midi_bytes.h"

using namespace std::string_literals;

namespace {

// Ticks per quarter note in these files.
constexpr int kQuarter = 480;

// The name passed here is what appears in errors, which is why every expected message in the
// damaged-file cases starts with "test.mid: ".
Score read(const std::string& file) {
    return readMidi(file, "test.mid");
}

// Builds a format 0 file with a single track and appends the end-of-track event after the given
// events, so callers supply only the timed events.
std::string oneTrack(const std::string& events) {
    return midiHeader(0, 1, kQuarter) + midiTrack(events + endOfTrack());
}

// C4 starts at tick 0 and a note-on with velocity 0 at tick 480 ends it, giving the span 0-1 in
// quarters. E4 starts at that same tick with delta 0 and ends 480 ticks later with a real
// note-off, giving 1-2. Both forms of ending must give the same kind of line.
TEST(MidiReaderTest, ANoteOnWithVelocityZeroEndsANoteLikeANoteOff) {
    const Score score =
        read(oneTrack(bytes({0x00, 0x90, 60, 64}) + delta(kQuarter) + bytes({0x90, 60, 0}) +
                      bytes({0x00, 0x90, 64, 64}) + delta(kQuarter) + bytes({0x80, 64, 64})));
    EXPECT_EQ(noteLines(score), "1 0-1 C4\n1 1-2 E4\n");
}

// The events before the chord each carry a different number of data bytes: the text and system
// exclusive events give their own length, program change and channel pressure take one byte, and
// controller and pitch bend take two. Reading any of them with the wrong length would shift every
// later byte and garble the chord. The chord's second and third notes have no status byte, so
// running status 0x90 has to carry over. The 0x99 note is on the tenth channel, the General MIDI
// drum channel, and produces no line.
TEST(MidiReaderTest, ReadsRunningStatusAndPassesOverOtherEvents) {
    const std::string events =
        bytes({0x00, 0xFF, 0x01, 0x04, 't', 'e', 'x', 't'}) +  // a text event
        bytes({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7}) +          // a system exclusive message
        bytes({0x00, 0xC0, 0x05}) +                            // a program change, one data byte
        bytes({0x00, 0xB0, 0x07, 0x64}) +                      // a controller
        bytes({0x00, 0xE0, 0x00, 0x40}) +                      // a pitch bend
        bytes({0x00, 0xD0, 0x30}) +                            // channel pressure, one data byte
        bytes({0x00, 0x90, 60, 80, 0x00, 64, 80, 0x00, 67, 80}) +  // a chord in running status
        bytes({0x00, 0x99, 38, 100}) +                             // a snare drum, unpitched
        delta(2 * kQuarter) + bytes({0x90, 60, 0, 0x00, 64, 0, 0x00, 67, 0}) +
        bytes({0x00, 0x89, 38, 0});
    // All three chord notes end together 960 ticks after they begin, so each spans 0-2.
    EXPECT_EQ(noteLines(read(oneTrack(events))), "1 0-2 C4\n1 0-2 E4\n1 0-2 G4\n");
}

// C4 is struck at quarter 0 and again at 1, before either note-off arrives. The first note-off, at
// 2, ends the note begun first, and the second, at 3, ends the later one. That gives 0-2 and 1-3
// rather than nested spans. The note-off for key 62 has no note to end, and E4 starts and stops on
// one tick; neither shows up in the expected lines.
TEST(MidiReaderTest, RepeatedNotesOnOneKeyEndInTheOrderTheyBegan) {
    const std::string events = bytes({0x00, 0x90, 60, 64}) + delta(kQuarter) +
                               bytes({0x90, 60, 64}) + delta(kQuarter) + bytes({0x80, 60, 0}) +
                               delta(kQuarter) + bytes({0x80, 60, 0}) +
                               // An unmatched note-off and a note of no length.
                               bytes({0x00, 0x80, 62, 0, 0x00, 0x90, 64, 64, 0x00, 0x80, 64, 0});
    EXPECT_EQ(noteLines(read(oneTrack(events))), "1 0-2 C4\n1 1-3 C4\n");
}

// In the first track C4 is still held when its end event comes at tick 1440, so it lasts 0-3. The
// second track's bytes stop after a controller at tick 960 without any end event. G4 and A4 are
// still held there, so both end at 2.
TEST(MidiReaderTest, ANoteStillHeldLastsToTheEndOfItsTrack) {
    // One track ends with its end event, one runs out of bytes without it.
    const std::string file =
        midiHeader(1, 2, kQuarter) +
        midiTrack(bytes({0x00, 0x90, 60, 64}) + delta(3 * kQuarter) + bytes({0xFF, 0x2F, 0x00})) +
        midiTrack(bytes({0x00, 0x91, 67, 64}) + delta(kQuarter) + bytes({0x91, 69, 64}) +
                  delta(kQuarter) + bytes({0xB1, 0x40, 0x00}));
    EXPECT_EQ(noteLines(read(file)), "1 0-3 C4\n1 0-2 G4\n1 1-2 A4\n");
}

TEST(MidiReaderTest, MeasuresFollowTheTimeSignaturesAndFourFourWithoutOne) {
    // Builds the FF 58 meta event, whose denominator is a power of two: power 2 means quarters and
    // power 3 means eighths.
    auto timeSignature = [](int numerator, int power) {
        return bytes({0xFF, 0x58, 0x04, numerator, power, 24, 8});
    };
    // Notes on every quarter for 12 quarters.
    std::string notes;
    // Twelve quarter notes rising from C4 make the piece 12 quarters long, and that length decides
    // how far the measures must reach.
    for (int i = 0; i < 12; ++i)
        notes += bytes({0x00, 0x90, 60 + i, 64}) + delta(kQuarter) + bytes({0x80, 60 + i, 0});
    // Each case puts its time signatures in a conductor track ahead of the notes track, and want
    // gives each measure's number and span in quarters. With 6/8, measures last 3 quarters until
    // 2/4 starts at 6. A 2/2 measure would run from 0 to 4, but 3/4 arriving at 3 cuts it to 0-3.
    // With nothing until tick 960, the 4/4 default measure is cut to 0-2. There 5/8 and then 4/4
    // come at the same tick, and the later one rules. The last measure runs to 14, past the notes.
    const struct {
        const char* what;
        std::string conductor;
        const char* want;
    } cases[] = {
        {"none", "", "1 0-4\n2 4-8\n3 8-12\n"},
        {"3/4", bytes({0x00}) + timeSignature(3, 2), "1 0-3\n2 3-6\n3 6-9\n4 9-12\n"},
        {"6/8 then 2/4 at 6",
         bytes({0x00}) + timeSignature(6, 3) + delta(6 * kQuarter) + timeSignature(2, 2),
         "1 0-3\n2 3-6\n3 6-8\n4 8-10\n5 10-12\n"},
        {"2/2 cut short by 3/4 at 3",
         bytes({0x00}) + timeSignature(2, 1) + delta(3 * kQuarter) + timeSignature(3, 2),
         "1 0-3\n2 3-6\n3 6-9\n4 9-12\n"},
        {"4/4 from 2, two at once",
         delta(2 * kQuarter) + timeSignature(5, 3) + bytes({0x00}) + timeSignature(4, 2),
         "1 0-2\n2 2-6\n3 6-10\n4 10-14\n"},
    };
    for (const auto& c : cases) {
        const Score score =
            read(midiHeader(1, 2, kQuarter) + midiTrack(c.conductor + endOfTrack()) +
                 midiTrack(notes + endOfTrack()));
        EXPECT_EQ(measureLines(score), c.want) << c.what;
        // Each note's measure index must point to the same measure that measureAt finds for the
        // note's onset, so the way notes are assigned agrees with the measure spans.
        for (const ScoreNote& note : score.notes)
            EXPECT_EQ(&score.measures[note.measure], measureAt(score.measures, note.onset))
                << c.what;
    }
}

TEST(MidiReaderTest, TheFirstTrackNamesTheScore) {
    // The length is written as a single byte, so the texts given here must stay under 128 bytes.
    auto name = [](const std::string& text) {
        return bytes({0x00, 0xFF, 0x03, static_cast<int>(text.size())}) + text;
    };
    // The first track's name becomes the title, and the second track's "Soprano" never does. The
    // leading space and the trailing NUL are dropped, and CR LF becomes one space. The s literal
    // keeps that NUL inside the string. A Latin-1 byte comes out as its UTF-8 pair, while text
    // that is already UTF-8 passes through unchanged. The composer stays empty in every case.
    const struct {
        std::string first;
        const char* want;
    } cases[] = {
        {"", ""},
        {name("Chorale"), "Chorale"},
        {name(" Ein feste\r\nBurg\0"s), "Ein feste Burg"},
        {name("Chor\xC3\xA4le"), "Chor\xC3\xA4le"},
        // Latin-1, as older files have it, comes out as UTF-8.
        {name("Chor\xE4le"), "Chor\xC3\xA4le"},
    };
    for (const auto& c : cases) {
        const Score score = read(midiHeader(1, 2, kQuarter) + midiTrack(c.first + endOfTrack()) +
                                 midiTrack(name("Soprano") + endOfTrack()));
        EXPECT_EQ(score.title, c.want);
        EXPECT_EQ(score.composer, "");
    }
}

// Chunks of unknown type, one before the track and one after it, are skipped by their length, and
// the track's note is still read.
TEST(MidiReaderTest, ChunksOfOtherKindsArePassedOver) {
    const std::string file = midiHeader(1, 1, kQuarter) + chunk("XFIH", "anything") +
                             midiTrack(bytes({0x00, 0x90, 60, 64}) + delta(kQuarter) +
                                       bytes({0x80, 60, 0}) + endOfTrack()) +
                             chunk("XFKM", "after the tracks");
    EXPECT_EQ(noteLines(read(file)), "1 0-1 C4\n");
}

// The header length of 8 means that after format 0, one track and division 3, two extra bytes (9,
// 9) must be skipped. With 3 ticks per quarter, a note-off 2 ticks later gives two thirds of a
// quarter, printed as 0.667. This track also has no end event.
TEST(MidiReaderTest, ALongerHeaderAndAnOddDivisionAreRead) {
    const std::string file = "MThd" + bigEndian(8, 4) + bytes({0, 0, 0, 1, 0, 3, 9, 9}) +
                             midiTrack(bytes({0x00, 0x90, 60, 64, 0x02, 0x80, 60, 0}));
    EXPECT_EQ(noteLines(read(file)), "1 0-0.667 C4\n");
}

// Each damaged file must throw a ScoreError whose message is the file name, a colon and the case's
// text. Division 0xE728 has its top bit set, which marks the SMPTE form. A lone 0x80 is a delta
// whose continuation bit asks for a byte that never comes. FF FF FF FF 00 runs into a fifth byte.
// Time-signature power 11 is reported as 2048, while 40 and 255 are reported as powers.
TEST(MidiReaderTest, DamagedFilesSayWhatIsWrong) {
    const std::string note = bytes({0x00, 0x90, 60, 64});
    const struct {
        std::string file;
        const char* want;
    } cases[] = {
        {"", "not a Standard MIDI File (it does not begin with \"MThd\")"},
        {"RIFF....RMID", "not a Standard MIDI File (it does not begin with \"MThd\")"},
        {"MThd" + bigEndian(6, 4) + bytes({0, 1}), "the file ends inside the MIDI header"},
        {"MThd" + bigEndian(4, 4) + bytes({0, 1, 0, 1}), "the MIDI header is too short"},
        {midiHeader(2, 1, kQuarter) + midiTrack(endOfTrack()),
         "a MIDI file of format 2 holds separate patterns, not one score"},
        {midiHeader(3, 1, kQuarter), "MIDI format 3 is unknown"},
        {midiHeader(0, 1, 0xE728) + midiTrack(endOfTrack()),
         "the MIDI file counts time in SMPTE frames, not in beats"},
        {midiHeader(0, 1, 0), "the MIDI header gives 0 ticks per quarter note"},
        {midiHeader(1, 2, kQuarter) + midiTrack(endOfTrack()),
         "the file ends after 1 of its 2 tracks"},
        {midiHeader(1, 2, kQuarter) + midiTrack(endOfTrack()) + "MTr",
         "the file ends inside the header of track 2"},
        {midiHeader(0, 1, kQuarter) + "MTrk" + bigEndian(100, 4) + note,
         "the file ends inside track 1"},
        {midiHeader(0, 1, kQuarter) + chunk("XFIH", "cut").substr(0, 10),
         "the file ends inside a chunk it does not know"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x00, 0x90, 60})),
         "track 1 ends inside an event"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x80})), "track 1 ends inside an event"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x00, 0xF0, 0x05, 0x01})),
         "track 1 ends inside an event"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x00, 60, 64})),
         "track 1 has a data byte where an event should begin"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00})),
         "track 1 has a number longer than four bytes"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x00, 0xF4})),
         "track 1 has the status byte 0xF4, which a file may not hold"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x00, 0x90, 60, 0x90, 60, 64})),
         "track 1 has a channel message cut short by the status byte 0x90"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x00, 0xFF, 0x58, 0x04, 0, 2, 24, 8})),
         "track 1 has the time signature 0/4, which no measure can have"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x00, 0xFF, 0x58, 0x02, 4, 40})),
         "track 1 has the time signature 4/2^40, which no measure can have"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x00, 0xFF, 0x58, 0x02, 4, 11})),
         "track 1 has the time signature 4/2048, which no measure can have"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x00, 0xFF, 0x58, 0x01, 4})),
         "track 1 has a time signature without its numerator and denominator"},
        {midiHeader(0, 1, kQuarter) + midiTrack(bytes({0x00, 0xFF, 0x58, 0x02, 4, 0xFF})),
         "track 1 has the time signature 4/2^255, which no measure can have"},
    };
    for (const auto& c : cases) {
        try {
            read(c.file);
            // Reaching this line means read returned normally, so the case counts as a failure
            // named by its expected message.
            ADD_FAILURE() << "no error for " << c.want;
        } catch (const ScoreError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("test.mid: ") + c.want);
        }
    }
}

// Power 10 makes each measure 1/256 of a quarter. The delta 0x0FFFFFFF, the largest a four-byte
// number holds, is 268435455 ticks, or about 559240 quarters, which comes to over 143 million
// measures and far past the limit.
TEST(MidiReaderTest, AFileOfEndlessMeasuresIsRefused) {
    // A note held for about a million quarters of 1/1024 measures.
    const std::string file =
        oneTrack(bytes({0x00, 0xFF, 0x58, 0x04, 1, 10, 24, 8, 0x00, 0x90, 60, 64}) +
                 delta(0x0FFFFFFF) + bytes({0x80, 60, 0}));
    EXPECT_THROW(
        {
            try {
                read(file);
            } catch (const ScoreError& error) {
                EXPECT_STREQ(error.what(), "test.mid: the score has more than 100000 measures");
                throw;
            }
        },
        ScoreError);
}

}  // namespace
