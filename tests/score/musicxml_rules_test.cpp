// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "score/musicxml_reader.h"
#include "score/musicxml_readings.h"
#include "score/score_error.h"
#include "score_lines.h"

namespace {

// A partwise score around `parts`, which hold <part> elements (the part list is optional).
std::string partwise(const std::string& parts) {
    // Builds the document as a string with no <part-list>, so the reader must accept parts with no
    // list before them. The <?xml?> declaration has to be the very first text, which is why the
    // raw string starts right after its opening delimiter.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<score-partwise version="4.0">
)" + parts +
           "</score-partwise>\n";
}

// A pitched note such as note("C#", 4, 2) with extra elements after the duration.
std::string note(const std::string& step, int octave, int duration, const std::string& extra = "") {
    // Only the second character of `step` is checked: '#' gives <alter>1</alter> and any other
    // character gives -1. So note("Bb", 3, 1) writes B with alter -1, and a one-letter step writes
    // no <alter> at all.
    std::string alter;
    std::string letter = step.substr(0, 1);
    if (step.size() > 1)
        alter = "<alter>" + std::string(step[1] == '#' ? "1" : "-1") + "</alter>";
    // `extra` goes after <duration>, so <chord/>, <tie> and <cue/> from callers land there. The
    // tests therefore rely on the reader finding them in that order too.
    return "<note><pitch><step>" + letter + "</step>" + alter + "<octave>" +
           std::to_string(octave) + "</octave></pitch><duration>" + std::to_string(duration) +
           "</duration>" + extra + "</note>";
}

// One division per quarter makes each <duration> count quarters. Times in the expected lines are
// in quarters, so duration 4 gives a span such as 0-4.
const char kDivisionsOne[] = "<attributes><divisions>1</divisions></attributes>";

Score read(const std::string& text) {
    // The fixed name "fixture.musicxml" is the prefix every expected error message begins with. No
    // reading options are passed, so grace notes are left out, as the grace tests show.
    return readMusicXml(text, "fixture.musicxml");
}

// With two divisions per quarter, C4 (4) spans 0-2 and E4 spans 2-4. Its tied continuation (2)
// adds 1 quarter, so E4 becomes one note 2-5. G4 (6) then lasts 3 quarters, 5-8.
TEST(MusicXmlRulesTest, ATieAcrossABarlineIsOneNote) {
    const Score score = read(partwise(R"(<part id="P1">
  <measure number="1">
    <attributes><divisions>2</divisions></attributes>
    <note><pitch><step>C</step><octave>4</octave></pitch><duration>4</duration></note>
    <note><pitch><step>E</step><octave>4</octave></pitch><duration>4</duration>
      <tie type="start"/><notations><tied type="start"/></notations></note>
  </measure>
  <measure number="2">
    <note><pitch><step>E</step><octave>4</octave></pitch><duration>2</duration>
      <tie type="stop"/><notations><tied type="stop"/></notations></note>
    <note><pitch><step>G</step><octave>4</octave></pitch><duration>6</duration></note>
  </measure>
</part>
)"));
    // The expected lines are measure, onset-offset in quarters, then pitch. The tied E4 is
    // reported once, in measure 1 where it begins.
    EXPECT_EQ(noteLines(score), "1 0-2 C4\n1 2-5 E4\n2 5-8 G4\n");
    // No onset segment appears at 4, because the tied continuation is not a new attack. The last
    // field reads as the sounding pitch classes, C as 0, E as 4, G as 7.
    EXPECT_EQ(segmentLines(score, Segmentation::Onsets), "1 0 0\n1 2 4\n2 5 7\n");
    // Measure segments list everything sounding in the measure. So measure 2 (from 4) holds the E
    // still sounding from the tie, plus G.
    EXPECT_EQ(segmentLines(score, Segmentation::Measures), "1 0 04\n2 4 47\n");
}

// A chord held over three barlines: every note of the chord in the middle measures both stops
// and starts a tie. A second part moves in quarters, so there are onsets all along the chord.
std::string heldChord(const std::string& start, const std::string& both, const std::string& stop) {
    std::string chord;
    // Each measure is one line of its own, so the part text stays readable when a comparison
    // fails.
    auto measure = [](int number, const std::string& notes) {
        return "<measure number=\"" + std::to_string(number) + "\">" + notes + "</measure>\n";
    };
    // Every note of the triad gets the same tie markup. E and G carry <chord/> so they start with
    // C rather than after it.
    auto triad = [](int duration, const std::string& tie) {
        return note("C", 4, duration, tie) + note("E", 4, duration, "<chord/>" + tie) +
               note("G", 4, duration, "<chord/>" + tie);
    };
    // One division per quarter: the triad spans 0-4, then 4-8, then 8-10, and F4 follows at 10-12.
    // If the ties join, C4, E4 and G4 each read as one note 0-10.
    chord += measure(1, kDivisionsOne + triad(4, start));
    chord += measure(2, triad(4, both));
    chord += measure(3, triad(2, stop) + note("F", 4, 2));
    std::string bass;
    // The bass attacks at 0, 1, 2, 4, 8 and 9. These make the extra onsets that would split the
    // chord if the ties were read as new notes.
    bass += measure(1, kDivisionsOne + note("C", 3, 1) + note("D", 3, 1) + note("E", 3, 2));
    bass += measure(2, note("A", 2, 4));
    bass += measure(3, note("B", 2, 1) + note("C", 3, 3));
    return partwise("<part id=\"P1\">\n" + chord + "</part>\n<part id=\"P2\">\n" + bass +
                    "</part>\n");
}

// Every encoding must give the same output. This shows each way of marking a middle-measure tie
// (stop and start on one note) continues the held note rather than restarting it.
TEST(MusicXmlRulesTest, AChordHeldOverSeveralBarlinesIsHeldNotRestruck) {
    // Listed by onset and then pitch, as these lines show: the triad appears once at 0-10 and not
    // as three notes per measure.
    const char* const wantNotes =
        "1 0-1 C3\n1 0-10 C4\n1 0-10 E4\n1 0-10 G4\n1 1-2 D3\n1 2-4 E3\n2 4-8 A2\n3 8-9 B2\n"
        "3 9-12 C3\n3 10-12 F4\n";
    // At onset 2, E3 adds pitch class 4, already in the triad, so the set stays 047. At 4, A2 adds
    // 9. At 10, only F4 (5) and C3 (0) remain, because the triad ends at 10.
    const char* const wantOnsets =
        "1 0 047\n1 1 0247\n1 2 047\n2 4 0479\n3 8 047b\n3 9 047\n3 10 05\n";
    // Files write the sounding tie, the drawn one, or both; each means the same.
    const struct {
        // The label is streamed into each failing expectation, naming the encoding that broke.
        const char* how;
        std::string start;
        std::string both;
        std::string stop;
    } encodings[] = {
        {"tie and tied", R"(<tie type="start"/><notations><tied type="start"/></notations>)",
         R"(<tie type="stop"/><tie type="start"/><notations><tied type="stop"/><tied type="start"/></notations>)",
         R"(<tie type="stop"/><notations><tied type="stop"/></notations>)"},
        {"tie only", R"(<tie type="start"/>)", R"(<tie type="stop"/><tie type="start"/>)",
         R"(<tie type="stop"/>)"},
        {"tied only", R"(<notations><tied type="start"/></notations>)",
         R"(<notations><tied type="stop"/></notations><notations><tied type="start"/></notations>)",
         R"(<notations><tied type="stop"/></notations>)"},
        {"tied continue", R"(<notations><tied type="start"/></notations>)",
         R"(<notations><tied type="continue"/></notations>)",
         R"(<notations><tied type="stop"/></notations>)"},
        {"start before stop", R"(<tie type="start"/>)", R"(<tie type="start"/><tie type="stop"/>)",
         R"(<tie type="stop"/>)"},
    };
    // Each encoding builds a fresh score, so a failure in one does not hide the result of another.
    for (const auto& encoding : encodings) {
        const Score score = read(heldChord(encoding.start, encoding.both, encoding.stop));
        EXPECT_EQ(noteLines(score), wantNotes) << encoding.how;
        EXPECT_EQ(segmentLines(score, Segmentation::Onsets), wantOnsets) << encoding.how;
    }
}

// Only P1's notes and P2's F4 reach the output. Each tie here must be left unjoined, so every note
// stays separate.
TEST(MusicXmlRulesTest, TiesJoinOnlyNotesOfOnePartAndPitchThatMeet) {
    // In P1, C4 (0-1) ties to D4 (1-2), a different pitch. E4 (2-3) ties across a rest (3-4) to E4
    // (4-5). F4 (5-6) starts a tie with nothing after it in the part. In P2, a forward of 6 puts
    // F4 at 6-7, meeting P1's F4 in time.
    const Score score = read(partwise(
        std::string("<part id=\"P1\"><measure number=\"1\">") + kDivisionsOne +
        // A tie to a different pitch, and one into a rest.
        note("C", 4, 1, R"(<tie type="start"/>)") + note("D", 4, 1, R"(<tie type="stop"/>)") +
        note("E", 4, 1, R"(<tie type="start"/>)") + "<note><rest/><duration>1</duration></note>" +
        note("E", 4, 1, R"(<tie type="stop"/>)") +
        // A tie start at the end of the part.
        note("F", 4, 1, R"(<tie type="start"/>)") + "</measure></part>\n" +
        "<part id=\"P2\"><measure number=\"1\">" + kDivisionsOne +
        // The next part's F does not continue the first's.
        "<forward><duration>6</duration></forward>" + note("F", 4, 1, R"(<tie type="stop"/>)") +
        "</measure></part>\n"));
    // Both F4 lines appear, so a tie stop in another part does not continue P1's dangling start,
    // even though the two notes meet at 6.
    EXPECT_EQ(noteLines(score), "1 0-1 C4\n1 1-2 D4\n1 2-3 E4\n1 4-5 E4\n1 5-6 F4\n1 6-7 F4\n");
}

// The written pitch is always D5. Each case's <chromatic> shifts it in semitones and
// <octave-change> in octaves, giving the sounding pitch in the expected line.
TEST(MusicXmlRulesTest, TransposingInstrumentsAreReadAtSoundingPitch) {
    const struct {
        const char* instrument;
        const char* transpose;
        const char* want;
    } cases[] = {
        // Written D5 throughout.
        {"concert pitch", "", "1 0-1 D5\n"},
        {"B-flat clarinet",
         "<transpose><diatonic>-1</diatonic><chromatic>-2</chromatic></transpose>", "1 0-1 C5\n"},
        {"A clarinet", "<transpose><diatonic>-2</diatonic><chromatic>-3</chromatic></transpose>",
         "1 0-1 B4\n"},
        {"bass clarinet",
         "<transpose><diatonic>-1</diatonic><chromatic>-2</chromatic>"
         "<octave-change>-1</octave-change></transpose>",
         "1 0-1 C4\n"},
        {"piccolo",
         "<transpose><diatonic>0</diatonic><chromatic>0</chromatic>"
         "<octave-change>1</octave-change></transpose>",
         "1 0-1 D6\n"},
        {"horn in F", "<transpose><diatonic>-4</diatonic><chromatic>-7</chromatic></transpose>",
         "1 0-1 G4\n"},
        {"other staff only", "<transpose number=\"2\"><chromatic>-2</chromatic></transpose>",
         "1 0-1 D5\n"},
    };
    // Each case is a separate one-measure score. The <transpose> sits inside the same <attributes>
    // as <divisions>, before the note.
    for (const auto& c : cases) {
        const Score score =
            read(partwise(std::string("<part id=\"P1\"><measure number=\"1\">") +
                          "<attributes><divisions>1</divisions>" + c.transpose + "</attributes>" +
                          note("D", 5, 1) + "</measure></part>\n"));
        // Worked cases: D5 -2 semitones gives C5, and -3 gives B4. For the bass clarinet, -2 and
        // one octave down give C4. For the horn, -7 gives G4. In the last case the <transpose>
        // names staff 2, while the note names no staff, so D5 is unchanged.
        EXPECT_EQ(noteLines(score), c.want) << c.instrument;
    }
}

// A transposition stays in force across measures until another replaces it. One given for a single
// staff affects only notes on that staff.
TEST(MusicXmlRulesTest, ATranspositionHoldsUntilTheNextAndCanBeByStaff) {
    const Score score = read(partwise(R"(<part id="P1">
  <measure number="1">
    <attributes><divisions>1</divisions>
      <transpose><diatonic>-1</diatonic><chromatic>-2</chromatic></transpose></attributes>
    <note><pitch><step>D</step><octave>5</octave></pitch><duration>1</duration></note>
  </measure>
  <measure number="2">
    <note><pitch><step>D</step><octave>5</octave></pitch><duration>1</duration></note>
    <attributes>
      <transpose><diatonic>-2</diatonic><chromatic>-3</chromatic></transpose></attributes>
    <note><pitch><step>D</step><octave>5</octave></pitch><duration>1</duration></note>
  </measure>
  <measure number="3">
    <attributes><transpose number="2"><chromatic>12</chromatic></transpose></attributes>
    <note><pitch><step>D</step><octave>5</octave></pitch><duration>1</duration><staff>1</staff></note>
    <backup><duration>1</duration></backup>
    <note><pitch><step>D</step><octave>3</octave></pitch><duration>1</duration><staff>2</staff></note>
  </measure>
</part>
)"));
    // Measure 2's first D5 still uses measure 1's -2 and gives C5. After the change to -3, D5
    // gives B4. In measure 3, staff 1 keeps -3 (D5 to B4), while staff 2 uses its own +12 in place
    // of -3 (D3 to D4).
    EXPECT_EQ(noteLines(score), "1 0-1 C5\n2 1-2 C5\n2 2-3 B4\n3 3-4 D4\n3 3-4 B4\n");
}

// With four divisions per quarter, the right hand's C5/E5 chord spans 0-2 and G4 spans 2-4. The
// backup of 16 returns to 0, so the left hand's C3 spans 0-3 and B2 spans 3-4.
TEST(MusicXmlRulesTest, ChordsVoicesAndBackupsLineUp) {
    // A piano measure: the right hand a chord then a melody note, the left hand after a backup.
    const Score score = read(partwise(R"(<part id="P1">
  <measure number="1">
    <attributes><divisions>4</divisions><staves>2</staves></attributes>
    <note><pitch><step>C</step><octave>5</octave></pitch><duration>8</duration><voice>1</voice><staff>1</staff></note>
    <note><chord/><pitch><step>E</step><octave>5</octave></pitch><duration>8</duration><voice>1</voice><staff>1</staff></note>
    <note><pitch><step>G</step><octave>4</octave></pitch><duration>8</duration><voice>1</voice><staff>1</staff></note>
    <backup><duration>16</duration></backup>
    <note><pitch><step>C</step><octave>3</octave></pitch><duration>12</duration><voice>2</voice><staff>2</staff></note>
    <note><pitch><step>B</step><octave>2</octave></pitch><duration>4</duration><voice>2</voice><staff>2</staff></note>
  </measure>
  <measure number="2">
    <note><pitch><step>F</step><octave>4</octave></pitch><duration>16</duration><voice>1</voice></note>
  </measure>
</part>
)"));
    // Voices and staves are dropped from the output: notes of both hands are merged and ordered by
    // onset, then pitch.
    EXPECT_EQ(noteLines(score), "1 0-3 C3\n1 0-2 C5\n1 0-2 E5\n1 2-4 G4\n1 3-4 B2\n2 4-8 F4\n");
    // Measure 1 ends at 4 because both hands fill 16 divisions. Measure 2's F4 (16 divisions) then
    // spans 4-8.
    EXPECT_EQ(measureLines(score), "1 0-4\n2 4-8\n");
    // At 2, G4 (7) starts while C3 (0) still sounds. At 3, B2 (b) starts under the held G4.
    EXPECT_EQ(segmentLines(score, Segmentation::Onsets), "1 0 04\n1 2 07\n1 3 7b\n2 4 5\n");
}

// Grace notes carry no <duration>, yet no error is raised for them. They are dropped and do not
// move the position.
TEST(MusicXmlRulesTest, GraceNotesAreLeftOutAndTakeNoTime) {
    const Score score = read(partwise(
        std::string("<part id=\"P1\"><measure number=\"1\">") + kDivisionsOne +
        R"(<note><grace slash="yes"/><pitch><step>D</step><octave>4</octave></pitch><type>eighth</type></note>
<note><grace/><pitch><step>F</step><octave>4</octave></pitch><type>16th</type></note>
<note><grace/><chord/><pitch><step>A</step><octave>4</octave></pitch><type>16th</type></note>)" +
        note("C", 4, 1) +
        // A chord after a grace note joins the last real note.
        R"(<note><grace/><pitch><step>B</step><octave>3</octave></pitch><type>eighth</type></note>)" +
        note("E", 4, 1, "<chord/>") + note("G", 4, 1) + "</measure></part>\n"));
    // The grace B3 sits between C4 and the chord E4. E4 still starts with C4 at 0-1, so a <chord/>
    // attaches to the last non-grace note.
    EXPECT_EQ(noteLines(score), "1 0-1 C4\n1 0-1 E4\n1 1-2 G4\n");
}

// Grace notes in two voices: before a note, as a chord before the next, at the end of a measure
// before the first note of the next, and in the lower voice after a backup.
const char kGraceNotes[] = R"(<part id="P1">
  <measure number="1">
    <attributes><divisions>1</divisions></attributes>
    <note><grace slash="yes"/><pitch><step>D</step><octave>4</octave></pitch><voice>1</voice><type>eighth</type></note>
    <note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration><voice>1</voice></note>
    <note><grace/><pitch><step>F</step><octave>4</octave></pitch><voice>1</voice><type>16th</type></note>
    <note><grace/><chord/><pitch><step>A</step><octave>4</octave></pitch><voice>1</voice><type>16th</type></note>
    <note><pitch><step>E</step><octave>4</octave></pitch><duration>1</duration><voice>1</voice></note>
    <note><grace/><pitch><step>B</step><octave>3</octave></pitch><voice>1</voice><type>eighth</type></note>
    <backup><duration>2</duration></backup>
    <note><grace/><pitch><step>G</step><alter>1</alter><octave>2</octave></pitch><voice>2</voice><type>eighth</type></note>
    <note><pitch><step>C</step><octave>3</octave></pitch><duration>2</duration><voice>2</voice></note>
  </measure>
  <measure number="2">
    <note><pitch><step>G</step><octave>4</octave></pitch><duration>2</duration><voice>1</voice></note>
  </measure>
</part>
)";

TEST(MusicXmlRulesTest, IncludedGraceNotesSoundWithTheNoteTheyLeadTo) {
    const std::string text = partwise(kGraceNotes);
    // Asks for grace notes to be kept. The default reading used by `read` leaves them out.
    const ScoreReading included{GraceNotes::Included};
    // Read with the default, for comparison.
    const Score left = read(text);
    const Score with = readMusicXml(text, "grace.musicxml", included);
    EXPECT_EQ(segmentLines(left, Segmentation::Onsets), "1 0 0\n1 1 04\n2 2 7\n");
    // With grace notes kept, G#2 (8) and D4 (2) join the onset at 0. F4 (5) and A4 (9) join at 1.
    // B3 (b), written at the end of measure 1, sounds at 2 with the G4 of measure 2.
    EXPECT_EQ(segmentLines(with, Segmentation::Onsets), "1 0 028\n1 1 0459\n2 2 7b\n");
    // The measure segment still counts B3 in measure 1 (pitch class b is absent from measure 1's
    // set), because B3 begins at 2, where measure 2 starts.
    EXPECT_EQ(segmentLines(with, Segmentation::Measures), "1 0 024589\n2 2 7b\n");
    // They take no time: the measures and the other notes are where they were.
    EXPECT_EQ(measureLines(with), measureLines(left));
    // Each kept grace note starts with the note it leads to and lasts 0.0009765625, that is 1/1024
    // of a quarter. So B3, from the end of measure 1, is placed at 2 in measure 2 alongside G4.
    EXPECT_EQ(noteLines(with),
              "1 0-0.0009765625 G#2\n1 0-2 C3\n1 0-1 C4\n1 0-0.0009765625 D4\n"
              "1 1-2 E4\n1 1-1.0009765625 F4\n1 1-1.0009765625 A4\n"
              "2 2-2.0009765625 B3\n2 2-4 G4\n");
    // The by-measure reader returns an empty optional when it gives no result. ASSERT stops the
    // test before dereferencing it.
    const std::optional<Score> byMeasure = readMusicXmlByMeasure(text, included);
    ASSERT_TRUE(byMeasure.has_value());
    // The by-measure and whole-document readers, and readMusicXml, must give the same notes when
    // grace notes are kept.
    EXPECT_EQ(noteLines(*byMeasure), noteLines(readMusicXmlDocument(text, included)));
    EXPECT_EQ(noteLines(*byMeasure), noteLines(with));
}

// A pickup measure is not padded to its time signature. Measure 0 lasts only as long as its
// contents, and measure 1 starts right after.
TEST(MusicXmlRulesTest, ThePickupMeasureStartsAtZero) {
    const Score score = read(partwise(R"(<part id="P1">
  <measure number="0" implicit="yes">
    <attributes><divisions>2</divisions><time><beats>3</beats><beat-type>4</beat-type></time></attributes>
    <note><pitch><step>G</step><octave>4</octave></pitch><duration>2</duration></note>
  </measure>
  <measure number="1">
    <note><pitch><step>C</step><octave>5</octave></pitch><duration>6</duration></note>
  </measure>
  <measure number="2">
    <note><pitch><step>B</step><octave>4</octave></pitch><duration>4</duration></note>
  </measure>
</part>
)"));
    // With divisions 2, G4 (2) fills 0-1 even though 3/4 time would make a full measure 3
    // quarters. C5 (6) fills 1-4, and B4 (4) fills 4-6.
    EXPECT_EQ(measureLines(score), "0 0-1\n1 1-4\n2 4-6\n");
    EXPECT_EQ(segmentLines(score, Segmentation::Onsets), "0 0 7\n1 1 0\n2 4 b\n");
    // Each measure has a single note and each note starts its measure, so onset and measure
    // segments coincide.
    EXPECT_EQ(segmentLines(score, Segmentation::Measures), "0 0 7\n1 1 0\n2 4 b\n");
}

// Positions in the measure: rest 0-1, unpitched 1-2, cue A4 2-3, forward 3-4, C4 4-5. The final C4
// has duration 0.
TEST(MusicXmlRulesTest, RestsUnpitchedAndCueNotesTakeTimeButDoNotSound) {
    const Score score =
        read(partwise(std::string("<part id=\"P1\"><measure number=\"1\">") + kDivisionsOne +
                      "<note><rest/><duration>1</duration></note>"
                      "<note><unpitched><display-step>E</display-step>"
                      "<display-octave>4</display-octave></unpitched>"
                      "<duration>1</duration></note>" +
                      note("A", 4, 1, "<cue/>") + "<forward><duration>1</duration></forward>" +
                      note("C", 4, 1) + note("C", 4, 0) + "</measure></part>\n"));
    // Only the pitched, non-cue C4 with a nonzero duration is kept. The note of duration 0 adds no
    // line.
    EXPECT_EQ(noteLines(score), "1 4-5 C4\n");
    // The rest, unpitched note, cue note and forward each advance the position, so the measure
    // ends at 5.
    EXPECT_EQ(measureLines(score), "1 0-5\n");
}

// <divisions> can change mid-measure and need not be whole. Durations are kept as exact fractions.
TEST(MusicXmlRulesTest, ChangedDivisionsAndTripletsStayExact) {
    const Score score = read(partwise(
        std::string("<part id=\"P1\"><measure number=\"1\">") + kDivisionsOne + note("C", 4, 1) +
        "<attributes><divisions>3</divisions></attributes>" + note("D", 4, 1) + note("E", 4, 1) +
        note("F", 4, 1) + "<attributes><divisions>1.5</divisions></attributes>" + note("G", 4, 3) +
        "</measure></part>\n"));
    // C4 (1 at 1 division) spans 0-1. At 3 divisions, each note of 1 lasts a third: 1-4/3,
    // 4/3-5/3, 5/3-2. At 1.5 divisions, G4 (3) lasts 2 quarters, 2-4. The text lines round to
    // three decimals.
    EXPECT_EQ(noteLines(score),
              "1 0-1 C4\n1 1-1.333 D4\n1 1.333-1.667 E4\n1 1.667-2 F4\n1 2-4 G4\n");
    // The onsets are exact rationals, so three thirds add up to exactly 2, not something near it.
    EXPECT_EQ(score.notes[2].onset, Rational(4, 3));
    EXPECT_EQ(score.notes[4].onset, Rational(2));
}

// Measure 2 starts at 4 for both parts, after P1's C5 (0-4), not after P2's shorter C3 (0-2).
TEST(MusicXmlRulesTest, PartsLineUpMeasureByMeasure) {
    // The second part leaves measure 1 short; measure 2 still begins after the longest part.
    const Score score =
        read(partwise(std::string("<part id=\"P1\"><measure number=\"1\">") + kDivisionsOne +
                      note("C", 5, 4) + "</measure><measure number=\"2\">" + note("D", 5, 4) +
                      "</measure></part>\n<part id=\"P2\"><measure number=\"1\">" + kDivisionsOne +
                      note("C", 3, 2) + "</measure><measure number=\"2\">" + note("G", 3, 4) +
                      "</measure></part>\n"));
    // Both parts' notes are merged and sorted by onset, then pitch, so C3 lists before C5.
    EXPECT_EQ(noteLines(score), "1 0-2 C3\n1 0-4 C5\n2 4-8 G3\n2 4-8 D5\n");
}

// Each case's two strings are P1's and P2's contents for measure 1. P1 also has D5 (4 quarters) in
// measure 2.
TEST(MusicXmlRulesTest, AMeasureEndsWhereItsPositionEnds) {
    // Measure 1 of each case is written in two parts; measure 2 holds one note of the first.
    const struct {
        const char* what;
        std::string first;
        std::string second;
        const char* wantMeasures;
        const char* wantNotes;
    } cases[] = {
        // The last chord of the measure has a note written longer than the note it joins: it
        // sounds on, but the measure still ends after the note it joins.
        {"a longer chord note at the end",
         note("C", 4, 2) + note("E", 4, 2) + note("G", 4, 3, "<chord/><type>half</type><dot/>"),
         note("C", 3, 4), "1 0-4\n2 4-8\n", "1 0-4 C3\n1 0-2 C4\n1 2-4 E4\n1 2-5 G4\n2 4-8 D5\n"},
        // A part that really is longer lengthens the measure for every part.
        {"a rest and a forward", note("C", 4, 4),
         "<note><rest/><duration>1</duration></note><forward><duration>4</duration></forward>",
         "1 0-5\n2 5-9\n", "1 0-4 C4\n2 5-9 D5\n"},
    };
    // Measure 2's start is shown by where D5 lands: at 4 in the first case, at 5 in the second.
    for (const auto& c : cases) {
        const Score score =
            read(partwise("<part id=\"P1\"><measure number=\"1\">" + std::string(kDivisionsOne) +
                          c.first + "</measure><measure number=\"2\">" + note("D", 5, 4) +
                          "</measure></part>\n<part id=\"P2\"><measure number=\"1\">" +
                          kDivisionsOne + c.second + "</measure></part>\n"));
        // Case 1: G4 joins E4 (2-4) but lasts 3, giving 2-5. The measure still ends at 4, the
        // position after E4. Case 2: P2's rest (1) and forward (4) reach 5, so measure 1 is 0-5
        // and D5 is 5-9.
        EXPECT_EQ(measureLines(score), c.wantMeasures) << c.what;
        EXPECT_EQ(noteLines(score), c.wantNotes) << c.what;
    }
}

// Each case puts <chord/> notes at the end of measure 1. Measure 2 is added only when its text is
// non-empty.
TEST(MusicXmlRulesTest, AChordNoteSoundsWithinTheScore) {
    // A chord note may be written longer than the note it joins, or join a note without duration
    // at the measure's end; each case is measure 1, then measure 2 when there is one.
    const struct {
        const char* what;
        std::string first;
        std::string second;
        const char* wantMeasures;
        const char* wantNotes;
    } cases[] = {
        // The last measure ends with the note the chord note joins, and so does the score.
        {"a longer chord note in the last measure",
         note("C", 4, 2) + note("E", 4, 4, "<chord/><type>whole</type>"), "", "1 0-2\n",
         "1 0-2 C4\n1 0-2 E4\n"},
        // The chord note begins where measure 1 ends: it sounds in measure 2.
        {"a chord on a note without duration",
         note("C", 4, 4) + note("D", 4, 0) + note("E", 4, 2, "<chord/><type>half</type>"),
         note("F", 4, 4), "1 0-4\n2 4-8\n", "1 0-4 C4\n2 4-6 E4\n2 4-8 F4\n"},
        // The same at the end of the score: nothing of it sounds within the score.
        {"a chord on a note without duration at the end",
         note("C", 4, 4) + note("D", 4, 0) + note("E", 4, 2, "<chord/>"), "", "1 0-4\n",
         "1 0-4 C4\n"},
        {"nothing else in the measure", note("D", 4, 0) + note("E", 4, 2, "<chord/>"), "",
         "1 0-0\n", ""},
    };
    for (const auto& c : cases) {
        // An empty `second` leaves measure 1 as the last measure of the score.
        const std::string second =
            c.second.empty() ? "" : "<measure number=\"2\">" + c.second + "</measure>";
        const Score score =
            read(partwise("<part id=\"P1\"><measure number=\"1\">" + std::string(kDivisionsOne) +
                          c.first + "</measure>" + second + "</part>\n"));
        EXPECT_EQ(measureLines(score), c.wantMeasures) << c.what;
        // Case 1: E4 is written to last 4 but is cut to 0-2, where the score ends. Case 2: D4
        // (duration 0) sits at 4, so E4 joins it at 4-6 and sounds in measure 2; D4 itself adds no
        // line. Case 3: the same at the score's end gives no E4. Case 4: the measure has no
        // length, 0-0, and no notes.
        EXPECT_EQ(noteLines(score), c.wantNotes) << c.what;
    }
}

// Two measures of a song's piano part as a notation program exported them: the right hand's
// chord notes carry durations their written values contradict, the left hand moves in quarters.
// Measure 1 ends in sextuplet sixteenths whose chord notes lack the 6:4 ratio, so the last one
// would sound past the barline; in measure 2 the chord note of a dotted half is given two thirds
// of it; in measure 3 a chord note is written shorter than its chord and lasts as written.
const char kChordDurations[] = R"(<part id="P1">
  <measure number="56">
    <attributes><divisions>48</divisions></attributes>
    <note><pitch><step>B</step><octave>4</octave></pitch><duration>48</duration><type>quarter</type></note>
    <note><pitch><step>D</step><alter>1</alter><octave>5</octave></pitch><duration>8</duration><type>16th</type><time-modification><actual-notes>6</actual-notes><normal-notes>4</normal-notes></time-modification></note>
    <note><pitch><step>C</step><alter>1</alter><octave>5</octave></pitch><duration>8</duration><type>16th</type><time-modification><actual-notes>6</actual-notes><normal-notes>4</normal-notes></time-modification></note>
    <note><pitch><step>B</step><octave>4</octave></pitch><duration>8</duration><type>16th</type><time-modification><actual-notes>6</actual-notes><normal-notes>4</normal-notes></time-modification></note>
    <note><pitch><step>A</step><alter>1</alter><octave>4</octave></pitch><duration>8</duration><type>16th</type><time-modification><actual-notes>6</actual-notes><normal-notes>4</normal-notes></time-modification></note>
    <note><pitch><step>B</step><octave>4</octave></pitch><duration>8</duration><type>16th</type><time-modification><actual-notes>6</actual-notes><normal-notes>4</normal-notes></time-modification></note>
    <note><pitch><step>B</step><octave>4</octave></pitch><duration>8</duration><type>16th</type><time-modification><actual-notes>6</actual-notes><normal-notes>4</normal-notes></time-modification></note>
    <note><chord/><pitch><step>G</step><alter>1</alter><octave>4</octave></pitch><duration>12</duration><type>16th</type></note>
  </measure>
  <measure number="57">
    <note><pitch><step>B</step><octave>4</octave></pitch><duration>144</duration><type>half</type><dot/></note>
    <note><chord/><pitch><step>F</step><alter>1</alter><octave>5</octave></pitch><duration>96</duration><type>half</type><dot/></note>
  </measure>
  <measure number="58">
    <note><pitch><step>C</step><octave>5</octave></pitch><duration>96</duration><type>half</type></note>
    <note><chord/><pitch><step>E</step><octave>5</octave></pitch><duration>96</duration><type>eighth</type><time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification></note>
  </measure>
</part>
<part id="P2">
  <measure number="56">
    <attributes><divisions>1</divisions></attributes>
    <note><pitch><step>B</step><octave>2</octave></pitch><duration>2</duration></note>
  </measure>
  <measure number="57">
    <note><pitch><step>A</step><octave>3</octave></pitch><duration>1</duration></note>
    <note><pitch><step>D</step><octave>3</octave></pitch><duration>1</duration></note>
    <note><pitch><step>E</step><octave>3</octave></pitch><duration>1</duration></note>
  </measure>
  <measure number="58">
    <note><pitch><step>C</step><octave>3</octave></pitch><duration>1</duration></note>
    <note><pitch><step>G</step><octave>3</octave></pitch><duration>1</duration></note>
  </measure>
</part>
)";

// Divisions 48: the sextuplet sixteenths last 8/48 each, from 1 to 2. The chord G#4 joins the last
// at 1.833, and its given 12 is not used, since it would reach past 2. In measure 57, F#5 keeps
// sounding through onset 4, so it lasts as B4's 2-5, not its given 96. In measure 58, E5 is gone
// by 6, so it lasts as written.
TEST(MusicXmlRulesTest, AChordNoteLastsAsItsChordDoesUnlessWrittenOtherwise) {
    const std::string text = partwise(kChordDurations);
    const Score score = read(text);
    // P2's B2 (b) sounds through measure 56, so b is in each set there. In 57 and 58, P2's
    // quarters add 9, 2, 4, 0 and 7.
    EXPECT_EQ(segmentLines(score, Segmentation::Onsets),
              "56 0 b\n"
              "56 1 3b\n"
              "56 1.167 1b\n"
              "56 1.333 b\n"
              "56 1.5 ab\n"
              "56 1.667 b\n"
              "56 1.833 8b\n"
              "57 2 69b\n"
              "57 3 26b\n"
              "57 4 46b\n"
              "58 5 04\n"
              "58 6 07\n");
    // Both readings of a MusicXML text share the rule.
    const std::optional<Score> byMeasure = readMusicXmlByMeasure(text);
    // As in the grace test, the optional must hold a score before it is dereferenced below.
    ASSERT_TRUE(byMeasure.has_value());
    // Both readers must apply the chord-duration rule alike and agree with readMusicXml.
    EXPECT_EQ(noteLines(*byMeasure), noteLines(readMusicXmlDocument(text)));
    EXPECT_EQ(noteLines(*byMeasure), noteLines(score));
}

// Measure 1 holds P1's C5 (4 quarters) and P2's C3 (2 quarters). Measure 2 holds D5 and G3.
TEST(MusicXmlRulesTest, ATimewiseScoreReadsLikeItsPartwiseForm) {
    const std::string timewise = std::string(R"(<?xml version="1.0"?>
<score-timewise version="4.0">
  <measure number="1">
    <part id="P1">)") + kDivisionsOne +
                                 note("C", 5, 4) + R"(</part>
    <part id="P2">)" + kDivisionsOne +
                                 note("C", 3, 2) + R"(</part>
  </measure>
  <measure number="2">
    <part id="P1">)" + note("D", 5, 4) +
                                 R"(</part>
    <part id="P2">)" + note("G", 3, 4) +
                                 R"(</part>
  </measure>
</score-timewise>
)";
    // The expected output is the one PartsLineUpMeasureByMeasure expects from the same music in
    // partwise form.
    EXPECT_EQ(noteLines(read(timewise)), "1 0-2 C3\n1 0-4 C5\n2 4-8 G3\n2 4-8 D5\n");
}

// The work and movement titles are joined by ", " unless equal. Whitespace runs in a title
// collapse to single spaces. Only creators of type composer go into `composer`, joined by ", ".
TEST(MusicXmlRulesTest, NamesTheTitleAndComposerWhenTheFileDoes) {
    const struct {
        const char* header;
        const char* title;
        const char* composer;
    } cases[] = {
        {"", "", ""},
        {"<work><work-title>Six Little Piano Pieces</work-title></work>"
         "<movement-title>II</movement-title>",
         "Six Little Piano Pieces, II", ""},
        {"<work><work-title>Chorale</work-title></work><movement-title>Chorale</movement-title>",
         "Chorale", ""},
        {"<movement-title>  Langsam\n  (slowly) </movement-title>"
         "<identification><creator type=\"lyricist\">Someone</creator>"
         "<creator type=\"composer\">A. Schoenberg</creator></identification>",
         "Langsam (slowly)", "A. Schoenberg"},
        {"<identification><creator type=\"composer\">J. S. Bach</creator>"
         "<creator type=\"composer\">arr. Anon.</creator></identification>",
         "", "J. S. Bach, arr. Anon."},
    };
    // Each header is placed before an empty part, so a score with no measures or notes is
    // accepted.
    for (const auto& c : cases) {
        const Score score = read(partwise(std::string(c.header) + "<part id=\"P1\"/>\n"));
        // Cases: no header gives empty strings. Equal titles "Chorale" appear once. The lyricist
        // is skipped. Two composers become "J. S. Bach, arr. Anon.".
        EXPECT_EQ(score.title, c.title) << c.header;
        EXPECT_EQ(score.composer, c.composer) << c.header;
    }
}

// The second measure's number is the text "X1". The unnumbered third measure is called 3, its
// place among the measures, not a number following X1.
TEST(MusicXmlRulesTest, MeasuresWithoutANumberAreNumberedByPlace) {
    const Score score =
        read(partwise(std::string("<part id=\"P1\"><measure>") + kDivisionsOne + note("C", 4, 1) +
                      "</measure><measure number=\"X1\">" + note("D", 4, 1) +
                      "</measure><measure>" + note("E", 4, 1) + "</measure></part>\n"));
    EXPECT_EQ(noteLines(score), "1 0-1 C4\nX1 1-2 D4\n3 2-3 E4\n");
}

// Each body becomes measure 1 of part P1. Every message names the file, measure and part, except
// the last, which names only the file.
TEST(MusicXmlRulesTest, BadScoresNameThePlaceAndTheFault) {
    const struct {
        std::string body;
        const char* want;
    } cases[] = {
        {note("C", 4, 1),
         "fixture.musicxml: measure 1 of part P1: a <duration> comes before the part's "
         "<divisions>"},
        {"<attributes><divisions>0</divisions></attributes>",
         "fixture.musicxml: measure 1 of part P1: <divisions> must be more than 0"},
        {std::string(kDivisionsOne) +
             "<note><pitch><step>C</step><octave>4</octave></pitch></note>",
         "fixture.musicxml: measure 1 of part P1: a <note> has no <duration>"},
        {std::string(kDivisionsOne) + note("C", 4, 1) + "<backup><duration>2</duration></backup>",
         "fixture.musicxml: measure 1 of part P1: a <backup> goes back past the start of the "
         "measure"},
        {std::string(kDivisionsOne) + "<forward><duration>-1</duration></forward>",
         "fixture.musicxml: measure 1 of part P1: a <duration> is negative"},
        {std::string(kDivisionsOne) + "<forward><duration>one</duration></forward>",
         "fixture.musicxml: measure 1 of part P1: <duration> holds \"one\", not a number"},
        {std::string(kDivisionsOne) + "<note><duration>1</duration></note>",
         "fixture.musicxml: measure 1 of part P1: a note has no <pitch>, <unpitched> or <rest>"},
        {std::string(kDivisionsOne) +
             "<note><pitch><step>H</step><octave>4</octave></pitch><duration>1</duration></note>",
         "fixture.musicxml: measure 1 of part P1: a note has the step \"H\", not one of A to G"},
        {std::string(kDivisionsOne) + "<note><pitch><step>" + std::string(60, 'H') +
             "</step><octave>4</octave></pitch><duration>1</duration></note>",
         "fixture.musicxml: measure 1 of part P1: a note has the step "
         "\"HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH...\", not one of A to G"},
        {std::string(kDivisionsOne) +
             "<note><pitch><step>C</step><octave>12</octave></pitch><duration>1</duration></note>",
         "fixture.musicxml: measure 1 of part P1: <octave> 12 is not a whole number from 0 to 9"},
        {std::string(kDivisionsOne) +
             "<note><pitch><step>C</step></pitch><duration>1</duration></note>",
         "fixture.musicxml: measure 1 of part P1: a note has no <octave>"},
        {"<attributes><divisions>1</divisions><transpose><chromatic>-2.5</chromatic>"
         "</transpose></attributes>",
         "fixture.musicxml: measure 1 of part P1: <chromatic> -2.5 is not a whole number from "
         "-127 to 127"},
        {std::string("<attributes><divisions>0.0000000001</divisions></attributes>") +
             "<forward><duration>99999999999</duration></forward>",
         "fixture.musicxml: its times are too long or too finely divided to add up exactly"},
    };
    // A case that throws any exception other than ScoreError is not caught here. It escapes and
    // fails the whole test.
    for (const auto& c : cases) {
        try {
            // The return value is ignored; only whether the read throws matters.
            read(partwise("<part id=\"P1\"><measure number=\"1\">" + c.body +
                          "</measure></part>\n"));
            // Reached only when reading succeeds, which each case must not do.
            ADD_FAILURE() << "no error for " << c.body;
        } catch (const ScoreError& error) {
            // Messages are compared exactly. The step of 60 H's shows that a quoted value is cut
            // to 40 characters followed by "...".
            EXPECT_EQ(std::string(error.what()), c.want) << c.body;
        }
    }
}

// The part-list gives P1 a name spread over a line break. The error should use that name, with its
// whitespace collapsed, instead of the id. The rest comes before any <divisions>, which is what
// triggers the error.
TEST(MusicXmlRulesTest, ThePartListNamesThePartInErrors) {
    const std::string text = partwise(R"(<part-list><score-part id="P1"><part-name>Clarinet
  in B</part-name></score-part></part-list>
<part id="P1"><measure number="7"><note><rest/><duration>1</duration></note></measure></part>
)");
    // The inner try checks the message and rethrows, so EXPECT_THROW still sees a ScoreError. If
    // nothing is thrown, EXPECT_THROW fails the test.
    EXPECT_THROW(
        {
            try {
                read(text);
            } catch (const ScoreError& error) {
                // The measure is named by its written number 7, and the part name appears quoted.
                EXPECT_STREQ(error.what(),
                             "fixture.musicxml: measure 7 of part \"Clarinet in B\": a <duration> "
                             "comes before the part's <divisions>");
                // Rethrowing the same object is needed, or EXPECT_THROW would see no exception and
                // fail.
                throw;
            }
        },
        ScoreError);
}

}  // namespace
