// SPDX-License-Identifier: GPL-3.0-or-later
// The score written back with labels: where each label goes, that nothing of the music moves,
// that the rest of the file is kept, and the files that cannot be annotated.
#include <gtest/gtest.h>
#include <zip.h>

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "score/annotated_score.h"
#include "score/compressed_musicxml_reader.h"
#include "score/read_score.h"
#include "score/score_error.h"
#include "score_lines.h"
#include "tests/support/annotation_round_trip.h"
#include "tests/support/data_paths.h"
#include "tests/support/midi_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

// An upper part in quarters over a piano part of two staves: a half note and another above,
// and below a dotted half with a chord note, then a quarter.
const char kPianoScore[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 4.0 Partwise//EN" "http://www.musicxml.org/dtds/partwise.dtd">
<score-partwise version="4.0">
  <!-- kept as written -->
  <part-list>
    <score-part id="P1"><part-name>Voice</part-name></score-part>
    <score-part id="P2"><part-name>Piano</part-name></score-part>
  </part-list>
  <part id="P1">
    <measure number="1">
      <attributes><divisions>2</divisions></attributes>
      <note><pitch><step>C</step><octave>5</octave></pitch><duration>2</duration></note>
      <note><pitch><step>D</step><octave>5</octave></pitch><duration>2</duration></note>
      <note><pitch><step>E</step><octave>5</octave></pitch><duration>2</duration></note>
      <note><pitch><step>F</step><octave>5</octave></pitch><duration>2</duration></note>
    </measure>
  </part>
  <part id="P2">
    <measure number="1">
      <attributes><divisions>2</divisions><staves>2</staves></attributes>
      <note><pitch><step>E</step><octave>4</octave></pitch><duration>4</duration><staff>1</staff></note>
      <note><pitch><step>G</step><octave>4</octave></pitch><duration>4</duration><staff>1</staff></note>
      <backup><duration>8</duration></backup>
      <note><pitch><step>C</step><octave>3</octave></pitch><duration>6</duration><staff>2</staff></note>
      <note><chord/><pitch><step>E</step><octave>3</octave></pitch><duration>6</duration><staff>2</staff></note>
      <note><pitch><step>D</step><octave>3</octave></pitch><duration>2</duration><staff>2</staff></note>
    </measure>
  </part>
</score-partwise>
)";

std::vector<ScoreLabel> onsetLabels(const std::string& bytes, const std::string& name) {
    std::vector<ScoreLabel> labels;
    for (const Segment& s : segmentScore(readScoreBytes(bytes, name), Segmentation::Onsets))
        labels.push_back({s.offset, compact(s.pitchClasses)});
    return labels;
}

// The element `path` ("part/measure") at its `n`th place, written as pugixml writes it.
std::string written(const std::string& text, const char* path, std::size_t n = 0) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(text.data(), text.size()));
    const pugi::xpath_node_set found = document.select_nodes(path);
    if (n >= found.size())
        return "<none>";
    std::ostringstream out;
    found[n].node().print(out, "  ");
    return out.str();
}

TEST(AnnotatedScoreTest, EachLabelGoesUnderTheLowestStaffWhereThePartReachesItsTime) {
    const std::string out =
        annotateScore(kPianoScore, "piano.musicxml", onsetLabels(kPianoScore, "piano.musicxml"),
                      AnnotatedForm::MusicXml);
    // Time 0 before the first bass note, after the backup; 2 before the upper staff's second
    // note, where no bass note begins; 3 before the last bass note, not between the chord's
    // notes. At 1 no note begins: the label stands between a <backup> from the end of the
    // measure and the <forward> back, in a voice of its own, never by an <offset> that notation
    // programs pass over.
    EXPECT_EQ(written(out, "/score-partwise/part[2]/measure"), R"(<measure number="1">
  <attributes>
    <divisions>2</divisions>
    <staves>2</staves>
  </attributes>
  <note>
    <pitch>
      <step>E</step>
      <octave>4</octave>
    </pitch>
    <duration>4</duration>
    <staff>1</staff>
  </note>
  <direction placement="below" id="tonfeld-label-3">
    <direction-type>
      <words>047</words>
    </direction-type>
    <staff>2</staff>
  </direction>
  <note>
    <pitch>
      <step>G</step>
      <octave>4</octave>
    </pitch>
    <duration>4</duration>
    <staff>1</staff>
  </note>
  <backup>
    <duration>8</duration>
  </backup>
  <direction placement="below" id="tonfeld-label-1">
    <direction-type>
      <words>04</words>
    </direction-type>
    <staff>2</staff>
  </direction>
  <note>
    <pitch>
      <step>C</step>
      <octave>3</octave>
    </pitch>
    <duration>6</duration>
    <staff>2</staff>
  </note>
  <note>
    <chord />
    <pitch>
      <step>E</step>
      <octave>3</octave>
    </pitch>
    <duration>6</duration>
    <staff>2</staff>
  </note>
  <direction placement="below" id="tonfeld-label-4">
    <direction-type>
      <words>257</words>
    </direction-type>
    <staff>2</staff>
  </direction>
  <note>
    <pitch>
      <step>D</step>
      <octave>3</octave>
    </pitch>
    <duration>2</duration>
    <staff>2</staff>
  </note>
  <backup>
    <duration>6</duration>
  </backup>
  <direction placement="below" id="tonfeld-label-2">
    <direction-type>
      <words>024</words>
    </direction-type>
    <staff>2</staff>
  </direction>
  <forward>
    <duration>6</duration>
    <voice>2</voice>
    <staff>2</staff>
  </forward>
</measure>
)");
    EXPECT_EQ(written(out, "/score-partwise/part[1]//direction"), "<none>");
    EXPECT_EQ(annotationRoundTripFault(kPianoScore, "piano.musicxml", AnnotatedForm::MusicXml), "");
}

// A timewise score whose lower part is missing from its second measure, where the label goes
// to the part above; the lower part has a rest while the upper part moves.
const char kTimewiseScore[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<score-timewise version="4.0">
  <part-list>
    <score-part id="A"><part-name>Upper</part-name></score-part>
    <score-part id="B"><part-name>Lower</part-name></score-part>
  </part-list>
  <measure number="1">
    <part id="A">
      <attributes><divisions>1</divisions></attributes>
      <note><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration></note>
      <note><pitch><step>A</step><octave>4</octave></pitch><duration>1</duration></note>
    </part>
    <part id="B">
      <attributes><divisions>1</divisions></attributes>
      <note><rest/><duration>1</duration></note>
      <note><pitch><step>C</step><octave>3</octave></pitch><duration>1</duration></note>
    </part>
  </measure>
  <measure number="2">
    <part id="A">
      <note><pitch><step>B</step><octave>4</octave></pitch><duration>2</duration></note>
    </part>
  </measure>
</score-timewise>
)";

TEST(AnnotatedScoreTest, ATimewiseScoreGetsItsLabelsInTheLowestPartOfEachMeasure) {
    const std::string out =
        annotateScore(kTimewiseScore, "timewise.xml", onsetLabels(kTimewiseScore, "timewise.xml"),
                      AnnotatedForm::MusicXml);
    EXPECT_EQ(written(out, "/score-timewise/measure[1]/part[2]"), R"(<part id="B">
  <attributes>
    <divisions>1</divisions>
  </attributes>
  <direction placement="below" id="tonfeld-label-1">
    <direction-type>
      <words>7</words>
    </direction-type>
  </direction>
  <note>
    <rest />
    <duration>1</duration>
  </note>
  <direction placement="below" id="tonfeld-label-2">
    <direction-type>
      <words>09</words>
    </direction-type>
  </direction>
  <note>
    <pitch>
      <step>C</step>
      <octave>3</octave>
    </pitch>
    <duration>1</duration>
  </note>
</part>
)");
    EXPECT_EQ(written(out, "/score-timewise/measure[2]/part[1]/direction"),
              R"(<direction placement="below" id="tonfeld-label-3">
  <direction-type>
    <words>b</words>
  </direction-type>
</direction>
)");
    EXPECT_EQ(written(out, "/score-timewise/measure[1]/part[1]/direction"), "<none>");
    EXPECT_EQ(annotationRoundTripFault(kTimewiseScore, "timewise.xml", AnnotatedForm::MusicXml),
              "");
}

// Every file of tests/score/data read back whole, in both forms of output: a four-part chorale
// with pickup, ties and fermatas, and a piano piece of two staves with several voices.
TEST(AnnotatedScoreTest, TheSharedScoresReadBackToTheSameMusicWithEveryLabelAtItsTime) {
    for (const char* name : {"bwv4.8.musicxml", "bwv66.6.mxl", "schoenberg-op19-2.mxl"}) {
        const std::string bytes = readFile(scoreDataFile(name));
        for (const AnnotatedForm form :
             {AnnotatedForm::MusicXml, AnnotatedForm::CompressedMusicXml}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(annotationRoundTripFault(bytes, name, form), "");
        }
    }
}

// Where a notation program draws each <words>: at the position its part has reached, an
// <offset> passed over as the common programs pass over it. Times in quarter notes.
std::vector<PlacedWords> drawnWords(const std::string& text) {
    std::string plain = text;
    for (std::size_t at; (at = plain.find("<offset>")) != std::string::npos;)
        plain.erase(at, plain.find("</offset>", at) + 9 - at);
    return placedWords(plain);
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The words of `after` that `before` does not hold, by time.
std::vector<PlacedWords> addedInTimeOrder(const std::vector<PlacedWords>& before,
                                          const std::vector<PlacedWords>& after) {
    std::vector<PlacedWords> added = addedWords(before, after);
    std::stable_sort(added.begin(), added.end(),
                     [](const PlacedWords& a, const PlacedWords& b) { return a.time < b.time; });
    return added;
}

// The <duration>s that are not whole numbers, one a line.
std::string fractionalDurations(const std::string& text) {
    std::string found;
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    for (pugi::xpath_node duration : document.select_nodes("//duration")) {
        const std::string value = duration.node().child_value();
        if (value.find_first_not_of("0123456789") != std::string::npos)
            found += value + "\n";
    }
    return found;
}

// Upper part in quarters over a lowest part whose bar opens with a <forward>: the labels at 0
// and 1 fall where the lowest part has no note.
const char kForwardFirst[] = R"(<score-partwise version="4.0">
  <part-list>
    <score-part id="P1"><part-name>Upper</part-name></score-part>
    <score-part id="P2"><part-name>Lower</part-name></score-part>
  </part-list>
  <part id="P1">
    <measure number="1">
      <attributes><divisions>2</divisions></attributes>
      <note><pitch><step>C</step><octave>5</octave></pitch><duration>2</duration></note>
      <note><pitch><step>D</step><octave>5</octave></pitch><duration>2</duration></note>
      <note><pitch><step>E</step><octave>5</octave></pitch><duration>2</duration></note>
      <note><pitch><step>F</step><octave>5</octave></pitch><duration>2</duration></note>
    </measure>
  </part>
  <part id="P2">
    <measure number="1">
      <attributes><divisions>2</divisions></attributes>
      <forward><duration>4</duration></forward>
      <note><pitch><step>G</step><octave>3</octave></pitch><duration>4</duration></note>
      <barline location="right"><bar-style>light-heavy</bar-style></barline>
    </measure>
  </part>
</score-partwise>
)";

// The same with a lowest part of nothing but a <forward>.
std::string forwardsOnly() {
    std::string text = kForwardFirst;
    const std::size_t from = text.find("<forward><duration>4");
    const std::size_t to = text.find("</measure>", from);
    text.replace(from, to - from, "<forward><duration>8</duration></forward>\n    ");
    return text;
}

// The same with a lowest part that holds a half note and stops: its measure is shorter than the
// upper part's, and the labels after it go to the upper part.
std::string stopsShort() {
    std::string text = kForwardFirst;
    const std::string forward = "<forward><duration>4</duration></forward>";
    text.erase(text.find(forward), forward.size());
    return text;
}

// Triplet eighths over a bass whose divisions have no thirds: the labels between its notes fall
// between the bass's divisions.
std::string tripletsOverHalves() {
    std::string text = kForwardFirst;
    text.replace(text.find("<divisions>2"), 12, "<divisions>3");
    std::string triplets;
    for (const char* step : {"C", "D", "E", "F", "G", "A"})
        triplets += std::string("<note><pitch><step>") + step +
                    "</step><octave>5</octave></pitch><duration>1</duration></note>";
    const std::size_t from = text.find("<note>");
    text.replace(from, text.find("</measure>") - from, triplets);
    const std::string forward = "<forward><duration>4</duration></forward>";
    text.replace(
        text.find(forward), forward.size(),
        "<note><pitch><step>C</step><octave>3</octave></pitch><duration>4</duration></note>");
    return text;
}

TEST(AnnotatedScoreTest, NotationProgramsDrawEveryLabelAtItsTime) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a piano part whose bass holds", kPianoScore},
        {"a lowest part that opens with a forward", kForwardFirst},
        {"a lowest part of nothing but forwards", forwardsOnly()},
        {"a lowest part that stops short of the measure's end", stopsShort()},
        {"triplets over a bass without thirds of a quarter", tripletsOverHalves()},
        {"a timewise score", kTimewiseScore},
        {"a chorale", readFile(scoreDataFile("bwv4.8.musicxml"))},
        {"a piano piece",
         compressedMusicXmlText(readFile(scoreDataFile("schoenberg-op19-2.mxl")), "op19.mxl")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ScoreLabel> labels = onsetLabels(c.bytes, "in.musicxml");
        const std::string out =
            annotateScore(c.bytes, "in.musicxml", labels, AnnotatedForm::MusicXml);
        EXPECT_EQ(occurrences(out, "<offset"), occurrences(c.bytes, "<offset"));
        // Notation programs read a duration as a whole number of divisions.
        EXPECT_EQ(fractionalDurations(out), "");
        const std::vector<PlacedWords> drawn =
            addedInTimeOrder(drawnWords(c.bytes), drawnWords(out));
        ASSERT_EQ(drawn.size(), labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(drawn[i].text, labels[i].text);
            EXPECT_NEAR(drawn[i].time, labels[i].time.toDouble(), 1e-12) << labels[i].text;
        }
        EXPECT_EQ(annotationRoundTripFault(c.bytes, "in.musicxml", AnnotatedForm::MusicXml), "");
    }
}

// A label between the bass's divisions is reached by a whole number of finer ones: the part's
// divisions and every length written in them are multiplied alike, and no time moves.
TEST(AnnotatedScoreTest, ABassCountedInHalvesIsCountedInFinerDivisions) {
    std::string bytes = tripletsOverHalves();
    const std::string bass = "<note><pitch><step>C</step><octave>3</octave>";
    bytes.replace(bytes.find(bass), bass.size(),
                  "<direction><direction-type><words>dolce</words></direction-type>"
                  "<offset>1</offset></direction><note attack=\"-1\" release=\"0.5\"><pitch>"
                  "<step>C</step><octave>3</octave>");
    const std::string out = annotateScore(bytes, "in.musicxml", onsetLabels(bytes, "in.musicxml"),
                                          AnnotatedForm::MusicXml);
    const std::string measure = written(out, "/score-partwise/part[2]/measure");
    for (const char* part :
         {"<divisions>6</divisions>", "<offset>3</offset>", R"(<note attack="-3" release="1.5">)",
          "<duration>12</duration>", "<duration>22</duration>", "<duration>20</duration>"})
        EXPECT_NE(measure.find(part), std::string::npos) << part << " in\n" << measure;
    EXPECT_EQ(written(out, "/score-partwise/part[1]/measure"),
              written(annotateScore(bytes, "in.musicxml", {}, AnnotatedForm::MusicXml),
                      "/score-partwise/part[1]/measure"));
    EXPECT_EQ(annotationRoundTripFault(bytes, "in.musicxml", AnnotatedForm::MusicXml), "");
}

// Tonfeld's labels carry ids of their own: annotating an annotated score, or one a notation
// program saved with them, replaces them, and the <backup> and <forward> around them go too.
TEST(AnnotatedScoreTest, AnnotatingAnAnnotatedScoreReplacesItsLabels) {
    for (const std::string& bytes : {std::string(kPianoScore), std::string(kForwardFirst),
                                     readFile(scoreDataFile("bwv4.8.musicxml"))}) {
        const std::vector<ScoreLabel> first = onsetLabels(bytes, "in.musicxml");
        std::vector<ScoreLabel> second = first;
        for (ScoreLabel& label : second)
            label.text = "again " + label.text;
        const std::string once =
            annotateScore(bytes, "in.musicxml", first, AnnotatedForm::MusicXml);
        const std::string twice =
            annotateScore(once, "once.musicxml", second, AnnotatedForm::MusicXml);
        EXPECT_EQ(twice, annotateScore(bytes, "in.musicxml", second, AnnotatedForm::MusicXml));
        EXPECT_EQ(annotateScore(twice, "twice.musicxml", {}, AnnotatedForm::MusicXml),
                  annotateScore(bytes, "in.musicxml", {}, AnnotatedForm::MusicXml));
    }
    // Words of the file's own, and a backup and forward around them, are the file's.
    std::string own = kForwardFirst;
    own.insert(own.find("<forward>"),
               "<backup><duration>0</duration></backup><direction id=\"tempo\"><direction-type>"
               "<words>Lento</words></direction-type></direction><forward><duration>0</duration>"
               "</forward>");
    const std::string out = annotateScore(
        annotateScore(own, "own.musicxml", {{Rational(0), "x"}}, AnnotatedForm::MusicXml),
        "out.musicxml", {}, AnnotatedForm::MusicXml);
    EXPECT_EQ(occurrences(out, "Lento"), 1u);
    EXPECT_EQ(occurrences(out, "<forward>"), 2u);
    EXPECT_EQ(occurrences(out, "tonfeld-label"), 0u);
}

// How often each element and attribute occurs, the annotation's own taken out.
std::map<std::string, int> elementCounts(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(text.data(), text.size(), pugi::parse_full));
    std::map<std::string, int> counts;
    struct Counter : pugi::xml_tree_walker {
        std::map<std::string, int>* counts;
        bool for_each(pugi::xml_node& node) override {
            ++(*counts)[std::to_string(node.type()) + " " + node.name()];
            for (pugi::xml_attribute a : node.attributes()) {
                // Each label's id is its own: counted together.
                std::string value = a.value();
                if (value.rfind("tonfeld-label-", 0) == 0)
                    value = "tonfeld-label-*";
                ++(*counts)["@" + std::string(a.name()) + "=" + value];
            }
            return true;
        }
    } counter;
    counter.counts = &counts;
    document.traverse(counter);
    return counts;
}

TEST(AnnotatedScoreTest, EverythingElseOfTheFileIsKept) {
    const std::string bytes = readFile(scoreDataFile("bwv4.8.musicxml"));
    const std::vector<ScoreLabel> labels = onsetLabels(bytes, "bwv4.8.musicxml");
    const std::string out =
        annotateScore(bytes, "bwv4.8.musicxml", labels, AnnotatedForm::MusicXml);
    std::map<std::string, int> before = elementCounts(bytes);
    std::map<std::string, int> after = elementCounts(out);
    const int added = static_cast<int>(labels.size());
    // One direction, direction-type, words and text each, with an id of ours; the lowest part
    // has one staff.
    for (const char* name : {"2 direction", "2 direction-type", "2 words"})
        before[name] += added;
    before["@placement=below"] += added;
    EXPECT_EQ(after["@id=tonfeld-label-*"], added);
    before["@id=tonfeld-label-*"] += added;
    // A label where the bass holds stands between a <backup> and a <forward> of equal length,
    // the forward in a voice of its own.
    const int pairs = after["2 forward"] - before["2 forward"];
    EXPECT_GT(pairs, 0);
    EXPECT_EQ(after["2 backup"] - before["2 backup"], pairs);
    before["2 forward"] += pairs;
    before["2 backup"] += pairs;
    before["2 duration"] += 2 * pairs;
    before["2 voice"] += pairs;
    before["3 "] += added + 3 * pairs;  // the text of the words, the durations and the voice
    EXPECT_EQ(after["2 offset"], before["2 offset"]);
    for (const auto& [key, count] : after)
        EXPECT_EQ(count, before[key]) << key;
    for (const auto& [key, count] : before)
        EXPECT_EQ(count, after[key]) << key;
    // The declaration, the document type and the credits come first, as they did.
    EXPECT_EQ(out.substr(0, 148), bytes.substr(0, 148));
}

TEST(AnnotatedScoreTest, AFileInUtf16IsWrittenAndDeclaredAsUtf8) {
    std::string ascii = kTimewiseScore;
    ascii.replace(ascii.find("UTF-8"), 5, "UTF-16");
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii)
        bytes += std::string(1, c) + '\0';
    const std::string out =
        annotateScore(bytes, "wide.xml", {{Rational(0), "\xC3\xA9"}}, AnnotatedForm::MusicXml);
    EXPECT_EQ(out.substr(0, 39), R"(<?xml version="1.0" encoding="UTF-8"?>)"
                                 "\n");
    EXPECT_NE(out.find("<words>\xC3\xA9</words>"), std::string::npos);
    EXPECT_EQ(noteLines(readScoreBytes(out, "out.xml")), noteLines(readScoreBytes(bytes, "w.xml")));
}

TEST(AnnotatedScoreTest, ACompressedScoreOpensWithItsStoredMediaType) {
    const std::string out = annotateScore(kPianoScore, "piano.musicxml", {{Rational(0), "x"}},
                                          AnnotatedForm::CompressedMusicXml);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(out.data(), out.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(archive, 0, 0, &stat), 0);
    EXPECT_STREQ(stat.name, "mimetype");
    EXPECT_EQ(stat.comp_method, ZIP_CM_STORE);
    EXPECT_EQ(stat.size, 34u);
    zip_discard(archive);
    zip_error_fini(&error);
    // The archive's container names the score and the score is the plain form's.
    EXPECT_EQ(compressedMusicXmlText(out, "out.mxl"),
              annotateScore(kPianoScore, "piano.musicxml", {{Rational(0), "x"}},
                            AnnotatedForm::MusicXml));
}

TEST(AnnotatedScoreTest, WhatCannotBeAnnotatedIsRefusedWithTheReason) {
    const struct {
        std::string bytes;
        const char* name;
        const char* want;
    } cases[] = {
        {readFile(scoreDataFile("bwv66.6.mid")), "bwv66.6.mid",
         "bwv66.6.mid: a MIDI file has no notation to write labels into; annotating needs a "
         "MusicXML score (.musicxml, .xml or .mxl)"},
        {"<score-partwise><part id=\"P1\"><measure><note>", "cut.musicxml",
         "cut.musicxml: not readable as XML (Start-end tags mismatch at byte 44)"},
        {"<opus/>", "opus.xml", "opus.xml: not a MusicXML score (the document is <opus>)"},
        {"PK\x05\x06" + std::string(18, '\0'), "empty.mxl",
         "empty.mxl: a compressed MusicXML file needs META-INF/container.xml, and this archive "
         "has none"},
    };
    for (const auto& c : cases) {
        try {
            annotateScore(c.bytes, c.name, {{Rational(0), "x"}}, AnnotatedForm::MusicXml);
            ADD_FAILURE() << c.name << " was annotated";
        } catch (const ScoreError& error) {
            EXPECT_EQ(std::string(error.what()), c.want);
        }
    }
}

// What breaks the partwise structure: parts that the part list does not name or in another
// order, a measure of a part that is not where the input had it, a direction out of a
// measure, or children of a direction out of the order MusicXML gives them.
std::string partwiseFaults(const std::string& text, const std::vector<std::size_t>& measures) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return "not XML";
    const pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != "score-partwise")
        return "the root is <" + std::string(root.name()) + ">";
    std::vector<std::string> listed, parts;
    for (pugi::xml_node part : root.child("part-list").children("score-part"))
        listed.push_back(part.attribute("id").value());
    std::string faults;
    std::size_t p = 0;
    for (pugi::xml_node part : root.children("part")) {
        parts.push_back(part.attribute("id").value());
        std::size_t count = 0;
        for (pugi::xml_node child : part.children()) {
            if (std::string(child.name()) != "measure")
                faults += "a <" + std::string(child.name()) + "> in a part\n";
            ++count;
        }
        if (p >= measures.size() || count != measures[p])
            faults += "part " + parts.back() + " has " + std::to_string(count) + " measures\n";
        ++p;
    }
    if (parts != listed)
        faults += "the parts are not the listed parts\n";
    const char* const order[] = {"direction-type", "offset", "staff"};
    for (const pugi::xpath_node& found : document.select_nodes("//direction")) {
        const pugi::xml_node direction = found.node();
        if (std::string(direction.parent().name()) != "measure")
            faults += "a direction in <" + std::string(direction.parent().name()) + ">\n";
        if (std::string(direction.attribute("placement").value()) != "below")
            continue;
        std::size_t at = 0;
        for (pugi::xml_node child : direction.children()) {
            while (at < 3 && child.name() != std::string(order[at]))
                ++at;
            if (at == 3)
                faults += "<" + std::string(child.name()) + "> out of order in a direction\n";
        }
    }
    return faults;
}

TEST(AnnotatedScoreTest, TheAnnotatedChoraleKeepsThePartwiseStructure) {
    const std::string bytes = readFile(scoreDataFile("bwv4.8.musicxml"));
    const std::string out = annotateScore(
        bytes, "bwv4.8.musicxml", onsetLabels(bytes, "bwv4.8.musicxml"), AnnotatedForm::MusicXml);
    EXPECT_EQ(partwiseFaults(bytes, {14, 14, 14, 14}), "");
    EXPECT_EQ(partwiseFaults(out, {14, 14, 14, 14}), "");
    const std::string piano =
        annotateScore(kPianoScore, "piano.musicxml", onsetLabels(kPianoScore, "piano.musicxml"),
                      AnnotatedForm::MusicXml);
    EXPECT_EQ(partwiseFaults(piano, {1, 1}), "");
}

// What the reader reads past, the annotation must read past too: a declaration it cannot make
// out (a sound one is written instead), control characters around numbers.
TEST(AnnotatedScoreTest, WhatTheReaderReadsPastIsReadPastToo) {
    std::string badDeclaration = kPianoScore;
    badDeclaration.replace(0, badDeclaration.find("?>"), R"(<?xml version="1.0  encoding="UTF-8")");
    std::string controlCharacters = kPianoScore;
    for (const char* number : {"<divisions>2<", "<duration>4<"}) {
        const std::size_t at = controlCharacters.find(number);
        controlCharacters.insert(at + std::string(number).size() - 2, "\x01 ");
        controlCharacters.insert(controlCharacters.find('<', at + 1), "\x14");
    }
    for (const std::string& bytes : {badDeclaration, controlCharacters}) {
        SCOPED_TRACE(bytes.substr(0, 60));
        ASSERT_EQ(noteLines(readScoreBytes(bytes, "odd.xml")),
                  noteLines(readScoreBytes(kPianoScore, "piano.xml")));
        EXPECT_EQ(annotationRoundTripFault(bytes, "odd.xml", AnnotatedForm::MusicXml), "");
    }
    const std::string out =
        annotateScore(badDeclaration, "odd.xml", {{Rational(1), "x"}}, AnnotatedForm::MusicXml);
    EXPECT_EQ(out.substr(0, out.find('\n')), R"(<?xml version="1.0"?>)");
}

}  // namespace
