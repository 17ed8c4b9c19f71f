// SPDX-License-Identifier: GPL-3.0-or-later
// Where MuseScore 3 draws the labels of an annotated score: it reads the MusicXML as notation
// programs do (an <offset> passed over, words at the position their part has reached) and
// writes its own format, in which each label is a staff text at a place in a voice.
#include <gtest/gtest.h>

#include <unistd.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "score/annotated_score.h"
#include "score/compressed_musicxml_reader.h"
#include "score/read_score.h"
#include "score/segments.h"
#include "tests/support/data_paths.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_folder.h"

namespace {

// Finds an executable by walking the colon-separated PATH. The loop runs while start <= size, so
// the entry after the last colon is tried too, and end + 1 past the end stops it. Empty entries
// are skipped rather than read as the current folder. An empty string comes back when PATH is
// unset or nothing executable is found, which SetUp takes as a reason to skip.
std::string programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::filesystem::path candidate =
            std::filesystem::path(folders.substr(start, end - start)) / name;
        if (!folders.substr(start, end - start).empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return {};
}

// A label as MuseScore placed it: its staff (from 1, top down) and its time in quarter notes.
struct StaffText {
    // Numbered from 1 in the order the file's Staff elements appear.
    int staff;
    // The measure's start plus the position reached in its voice, in quarter notes.
    Rational time;
};

// Reads "n" or "n/d" with atoll, so "3/8" gives 3/8 and text without digits gives 0.
Rational fraction(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        return Rational(std::atoll(text.c_str()));
    return Rational(std::atoll(text.substr(0, slash).c_str()),
                    std::atoll(text.substr(slash + 1).c_str()));
}

// The length in quarter notes of a MuseScore chord or rest, from its durationType and dots. Each
// dot adds half of what the one before added: a half note with two dots is 2 + 1 + 1/2 = 3.5. A
// full-measure rest takes its written fraction of a whole note times four, so "3/4" gives 3. An
// unknown type gives 0 and leaves the position where it is.
Rational durationOf(pugi::xml_node chordRest) {
    static const std::map<std::string, Rational> values = {
        {"long", Rational(16)},      {"breve", Rational(8)},     {"whole", Rational(4)},
        {"half", Rational(2)},       {"quarter", Rational(1)},   {"eighth", Rational(1, 2)},
        {"16th", Rational(1, 4)},    {"32nd", Rational(1, 8)},   {"64th", Rational(1, 16)},
        {"128th", Rational(1, 32)},  {"256th", Rational(1, 64)}, {"512th", Rational(1, 128)},
        {"1024th", Rational(1, 256)}};
    const std::string type = chordRest.child_value("durationType");
    if (type == "measure")
        return fraction(chordRest.child_value("duration")) * Rational(4);
    const auto found = values.find(type);
    if (found == values.end())
        return Rational(0);
    Rational value = found->second;
    Rational length = value;
    // A missing dots element reads as 0 through atoi, so no dot is added.
    for (int dot = 0; dot < std::atoi(chordRest.child_value("dots")); ++dot) {
        value = value / Rational(2);
        length += value;
    }
    return length;
}

// Grace chords take no time in the voice, so staffTexts leaves the chords named by these elements
// out of the position.
bool isGrace(pugi::xml_node chord) {
    for (const char* kind : {"acciaccatura", "appoggiatura", "grace4", "grace8after", "grace16",
                             "grace16after", "grace32", "grace32after"}) {
        if (chord.child(kind))
            return true;
    }
    return false;
}

// Every staff text of the MuseScore file `text` with the place it stands at, measures starting
// where `starts` says: positions follow the chords and rests of each voice, their tuplets and
// the moves MuseScore writes (<location>).
std::map<std::string, std::vector<StaffText>> staffTexts(const std::string& text,
                                                         const std::vector<Rational>& starts,
                                                         int& staves, std::string& problem) {
    // Keyed by the label's text, so a text drawn more than once collects several places.
    std::map<std::string, std::vector<StaffText>> found;
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) {
        problem = "the MuseScore file is not XML";
        return found;
    }
    // Counted as Staff elements are met, so staves come out numbered from 1 and the final count is
    // the number of staves.
    int staff = 0;
    for (pugi::xpath_node staffNode : document.select_nodes("/museScore/Score/Staff")) {
        ++staff;
        std::size_t m = 0;
        for (pugi::xml_node measure : staffNode.node().children("Measure")) {
            // starts comes from this program's reading of the score. A staff with more measures
            // than that has no start to add, so the search stops with what it has found.
            if (m >= starts.size()) {
                problem = "staff " + std::to_string(staff) + " has more measures than the score";
                return found;
            }
            for (pugi::xml_node voice : measure.children("voice")) {
                // Each voice of each measure starts again at position 0 and keeps its own tuplets.
                Rational position;
                std::map<std::string, Rational> tupletRatios;
                // Tuplets opened and not yet ended, innermost last.
                std::vector<Rational> openTuplets;
                for (pugi::xml_node element : voice.children()) {
                    const std::string kind = element.name();
                    if (kind == "Tuplet") {
                        // normalNotes over actualNotes: three in the time of two gives 2/3, so an
                        // eighth lasts 1/2 × 2/3 = 1/3 of a quarter.
                        const Rational ratio(std::atoll(element.child_value("normalNotes")),
                                             std::atoll(element.child_value("actualNotes")));
                        tupletRatios[element.attribute("id").value()] = ratio;
                        openTuplets.push_back(ratio);
                    } else if (kind == "endTuplet") {
                        if (!openTuplets.empty())
                            openTuplets.pop_back();
                    } else if ((kind == "Chord" || kind == "Rest") && !isGrace(element)) {
                        Rational length = durationOf(element);
                        // A reference to a known tuplet id applies that ratio alone. With no
                        // reference, every open tuplet multiplies in unless the element fills the
                        // measure. A reference to an id not seen leaves the length unscaled.
                        const std::string tuplet = element.child_value("Tuplet");
                        if (!tuplet.empty() && tupletRatios.count(tuplet) != 0)
                            length = length * tupletRatios[tuplet];
                        else if (tuplet.empty() &&
                                 element.child_value("durationType") != std::string("measure"))
                            for (const Rational& ratio : openTuplets)
                                length = length * ratio;
                        position += length;
                    } else if (kind == "location") {
                        // A location moves the position by a fraction of a whole note, times four
                        // for quarters: 1/4 moves one quarter.
                        position +=
                            fraction(element.child("fractions").child_value()) * Rational(4);
                    } else if (kind == "StaffText") {
                        const std::string words = element.child("text").child_value();
                        // Only the first child text of the text element is taken as the label's
                        // words.
                        found[words].push_back({staff, starts[m] + position});
                    }
                }
            }
            ++m;
        }
    }
    // Left untouched when the file is not XML or a staff has too many measures, so callers look at
    // problem first.
    staves = staff;
    return found;
}

// Annotates `bytes` with a numbered label at every onset segment, has MuseScore convert the
// result, and says what differs: a label missing, or at another time or staff than its segment.
std::string placementFaults(const std::string& mscore, const std::string& bytes,
                            const std::string& name) {
    // Checks MuseScore's rendering of one score. An empty result means every label was found once,
    // at its segment's time, on the lowest staff.
    const Score score = readScoreBytes(bytes, name);
    std::vector<ScoreLabel> labels;
    for (const Segment& segment : segmentScore(score, Segmentation::Onsets))
        labels.push_back({segment.offset, "L" + std::to_string(labels.size())});
    const TempFolder folder;
    const std::string in = folder.file("annotated.musicxml");
    const std::string out = folder.file("annotated.mscx");
    writeFile(in, annotateScore(bytes, name, labels, AnnotatedForm::MusicXml));
    // MuseScore chooses the format to write from the extension of the -o file, here .mscx.
    const ProcessResult converted = runProcess(mscore, {"-o", out, in});
    // A nonzero status or a missing output is reported with MuseScore's error output instead of
    // being read.
    if (converted.status != 0 || !std::filesystem::exists(out))
        return "MuseScore could not convert the score: " + converted.err;

    // Measure starts from this program's reading, so MuseScore's positions inside a measure and
    // the labels' times land on the same timeline.
    std::vector<Rational> starts;
    for (const ScoreMeasure& measure : score.measures)
        starts.push_back(measure.start);
    std::string problem;
    int staves = 0;
    const auto texts = staffTexts(readFile(out), starts, staves, problem);
    if (!problem.empty())
        return problem;
    std::string faults;
    for (const ScoreLabel& label : labels) {
        const auto found = texts.find(label.text);
        if (found == texts.end()) {
            faults += label.text + " at " + label.time.decimal() + " is not drawn\n";
            continue;
        }
        // Every place a label was drawn is checked. staves is the count of staves, so any staff
        // but the last is a fault.
        for (const StaffText& place : found->second) {
            if (place.time != label.time)
                faults += label.text + " at " + label.time.decimal() + " is drawn at " +
                          place.time.decimal() + "\n";
            if (place.staff != staves)
                faults += label.text + " is drawn on staff " + std::to_string(place.staff) +
                          " of " + std::to_string(staves) + "\n";
        }
        // A label drawn twice is a fault even when both places are right.
        if (found->second.size() != 1)
            faults += label.text + " is drawn " + std::to_string(found->second.size()) + " times\n";
    }
    return faults;
}

// Upper part in quarters over a lowest part whose bar opens with a <forward>, and a measure of
// triplets over a held bass counted in halves of a quarter.
const char kForwardFirst[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<score-partwise version="3.1">
  <part-list>
    <score-part id="P1"><part-name>Upper</part-name></score-part>
    <score-part id="P2"><part-name>Lower</part-name></score-part>
  </part-list>
  <part id="P1">
    <measure number="1">
      <attributes><divisions>6</divisions><time><beats>4</beats><beat-type>4</beat-type></time>
        <clef><sign>G</sign><line>2</line></clef></attributes>
      <note><pitch><step>C</step><octave>5</octave></pitch><duration>6</duration><type>quarter</type></note>
      <note><pitch><step>D</step><octave>5</octave></pitch><duration>6</duration><type>quarter</type></note>
      <note><pitch><step>E</step><octave>5</octave></pitch><duration>6</duration><type>quarter</type></note>
      <note><pitch><step>F</step><octave>5</octave></pitch><duration>6</duration><type>quarter</type></note>
    </measure>
    <measure number="2">
      <note><pitch><step>G</step><octave>5</octave></pitch><duration>2</duration><type>eighth</type><time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification></note>
      <note><pitch><step>A</step><octave>5</octave></pitch><duration>2</duration><type>eighth</type><time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification></note>
      <note><pitch><step>B</step><octave>5</octave></pitch><duration>2</duration><type>eighth</type><time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification></note>
      <note><pitch><step>C</step><octave>6</octave></pitch><duration>18</duration><type>half</type><dot/></note>
    </measure>
  </part>
  <part id="P2">
    <measure number="1">
      <attributes><divisions>2</divisions><time><beats>4</beats><beat-type>4</beat-type></time>
        <clef><sign>F</sign><line>4</line></clef></attributes>
      <forward><duration>4</duration></forward>
      <note><pitch><step>G</step><octave>3</octave></pitch><duration>4</duration><type>half</type></note>
    </measure>
    <measure number="2">
      <note><pitch><step>C</step><octave>3</octave></pitch><duration>8</duration><type>whole</type></note>
    </measure>
  </part>
</score-partwise>
)";

// Runs MuseScore 3 as an external program; each test of the fixture is skipped when mscore3 is not
// on PATH.
class MuseScoreLabels : public ::testing::Test {
protected:
    void SetUp() override {
        m_mscore = programOnPath("mscore3");
        if (m_mscore.empty())
            GTEST_SKIP() << "mscore3 is not installed (scripts/setup installs musescore3)";
        // MuseScore keeps its settings under the home folder: a fresh one each run. It needs no
        // display to convert.
        ::setenv("HOME", m_home.path().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    std::string m_mscore;
    // A member, so it is constructed before SetUp runs and its path is ready when HOME is pointed
    // at it.
    TempFolder m_home;
};

// A built-in score whose lowest part opens with a forward and has triplets over it, and three
// shared scores; each must come back with no placement faults.
TEST_F(MuseScoreLabels, EachLabelIsDrawnAtItsSegmentsTime) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"forward-first.musicxml", kForwardFirst},
        {"bwv4.8.musicxml", readFile(scoreDataFile("bwv4.8.musicxml"))},
        {"bwv66.6.mxl", readFile(scoreDataFile("bwv66.6.mxl"))},
        {"schoenberg-op19-2.mxl", readFile(scoreDataFile("schoenberg-op19-2.mxl"))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placementFaults(m_mscore, c.bytes, c.name), "") << c.name;
}

}  // namespace
