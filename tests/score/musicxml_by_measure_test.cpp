// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of a MusicXML file one measure at a time against the reading of the whole
// document: the same score from every file it takes on, and the file left to the whole reading
// whenever it meets something it does not.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "score/musicxml_readings.h"
#include "score_lines.h"
#include "tests/support/data_paths.h"
#include "tests/support/musicxml_in_pieces.h"

namespace {

// Puts the title, the composer, each measure's number and decimal span and then the note lines
// into one string. Comparing two such strings compares all of these at once, and a failure prints
// where they differ.
std::string everything(const Score& score) {
    std::string text = "title " + score.title + "\ncomposer " + score.composer + "\n";
    for (const ScoreMeasure& measure : score.measures)
        text += "measure " + measure.number + " " + measure.start.decimal() + "-" +
                measure.end.decimal() + "\n";
    return text + noteLines(score);
}

// Reads in binary mode, so bytes such as a byte-order mark or CR reach the readers unchanged.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One measure with divisions 1, holding a C4 of two beats with an E4 chorded on it. The cases wrap
// it in different surroundings.
const char kPart[] = R"(<part id="P1"><measure number="1">
<attributes><divisions>1</divisions></attributes>
<note><pitch><step>C</step><octave>4</octave></pitch><duration>2</duration></note>
<note><chord/><pitch><step>E</step><octave>4</octave></pitch><duration>2</duration></note>
</measure></part>
)";

// A size of one byte splits every tag, name, comment and multi-byte character at each possible
// point. The larger sizes cut them at fewer places.
const std::size_t kPieceSizes[] = {1, 2, 7, 4096};

struct Case {
    // Appears in each failure message, so the case that failed can be told apart inside the loop.
    const char* what;
    std::string text;
};

// Measures enough for megabytes of text, each with a comment of its own: more than the reading in
// pieces holds at once.
std::string longScore() {
    // Five thousand measures, each with a 300-character comment, make over 1.5 MB of comments
    // alone. Divisions are given only in measure 1, so every later measure relies on it carrying
    // over. The step cycles through "CDEFGAB" by m % 7.
    std::string text = "<score-partwise><part id='P1'>";
    const std::string padding(300, 'x');
    for (int m = 1; m <= 5000; ++m) {
        text += "<measure number='" + std::to_string(m) + "'><!-- " + padding + " -->";
        if (m == 1)
            text += "<attributes><divisions>1</divisions></attributes>";
        text += "<note><pitch><step>" + std::string(1, "CDEFGAB"[m % 7]) +
                "</step><octave>4</octave></pitch><duration>1</duration></note></measure>";
    }
    return text + "</part></score-partwise>";
}

// The cases include a CDATA section and a lyric holding "<measure>" and "</measure>" and a comment
// holding "<note>", none of which may be taken as markup. There is also metadata placed after the
// parts, a part with no measures beside a longer one, and a timewise score in which one part
// appears twice in a measure.
TEST(MusicXmlByMeasureTest, ReadsWhatTheWholeDocumentReads) {
    const std::string part = kPart;
    const std::vector<Case> cases = {
        {"a chorale", fileText(scoreDataFile("bwv4.8.musicxml"))},
        {"a byte-order mark, a doctype, comments and white space around the root",
         "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8' standalone='no'?>\n<!-- made by hand "
         "-->\n<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
         "\"http://www.musicxml.org/dtds/partwise.dtd\">\n<score-partwise version=\"4.0\">"
         "<!--=====-->" +
             part + "</score-partwise >\n<!-- end -->\n"},
        {"a comment, text and CDATA among the measures, a comment inside one",
         R"(<score-partwise><part-list><score-part id="P1"><part-name>Flute</part-name></score-part></part-list>
<part id="P1">text<!-- m1 --><![CDATA[<measure>]]><measure number="1"><!-- <note> -->
<attributes><divisions>1</divisions></attributes>
<note><pitch><step>G</step><octave>4</octave></pitch><duration>3</duration><lyric><text><![CDATA[a</measure>]]></text></lyric></note>
</measure><print/><measure><note><rest/><duration>1</duration></note></measure></part></score-partwise>)"},
        {"the title, the composer and the part list after the parts, the first of each counting",
         "<score-partwise>" + part +
             R"(<movement-title>Two</movement-title><work><work-title>One</work-title></work>
<identification><creator type="composer">A</creator><creator type="lyricist">B</creator></identification>
<movement-title>Three</movement-title><identification><creator type="composer">C</creator></identification>
</score-partwise>)"},
        {"empty elements of every kind among the parts",
         "<score-partwise><a/><b /><c x='1'/><d></d>" + part + "<e/></score-partwise>"},
        {"a score of megabytes", longScore()},
        {"a score without parts", "<score-partwise version=\"4.0\"/>"},
        {"a part without measures and a second part longer than the first",
         "<score-partwise><part id='P0'/>" + part +
             R"(<part id="P2"><measure><attributes><divisions>2</divisions></attributes>
<note><pitch><step>D</step><octave>5</octave></pitch><duration>6</duration></note></measure>
<measure number="x"><note><pitch><step>F</step><alter>1</alter><octave>5</octave></pitch><duration>2</duration></note></measure></part></score-partwise>)"},
        {"a timewise score with a part written twice in a measure and one that joins late",
         R"(<score-timewise><measure number="1"><part id="A"><attributes><divisions>1</divisions></attributes>
<note><pitch><step>C</step><octave>3</octave></pitch><duration>1</duration></note></part>
<part id="A"><attributes><divisions>1</divisions></attributes>
<note><pitch><step>D</step><octave>3</octave></pitch><duration>2</duration></note></part></measure>
<measure number="2"><part id="B"><attributes><divisions>1</divisions></attributes>
<note><pitch><step>A</step><octave>4</octave></pitch><duration>4</duration></note></part>
<part id="A"><note><pitch><step>E</step><octave>3</octave></pitch><duration>1</duration></note></part></measure>
</score-timewise>)"},
    };
    for (const Case& c : cases) {
        const std::optional<Score> byMeasure = readMusicXmlByMeasure(c.text);
        // ASSERT_TRUE returns from the whole test when it fails, so later cases are not tried once
        // one reading declines.
        ASSERT_TRUE(byMeasure.has_value()) << c.what;
        // The whole-document reading is the reference, and both the by-measure reading and every
        // piece size must reproduce its text exactly.
        const std::string whole = everything(readMusicXmlDocument(c.text));
        EXPECT_EQ(everything(*byMeasure), whole) << c.what;
        for (std::size_t size : kPieceSizes) {
            const std::optional<Score> inPieces = readMusicXmlInPieces(c.text, size);
            ASSERT_TRUE(inPieces.has_value()) << c.what << ", in pieces of " << size;
            EXPECT_EQ(everything(*inPieces), whole) << c.what << ", in pieces of " << size;
        }
    }
}

// Each case must make the by-measure reading return no value, leaving the file to the whole
// reading. The reading in pieces must decline at every piece size too, so splitting the text never
// makes it accept what it would refuse whole.
TEST(MusicXmlByMeasureTest, LeavesToTheWholeDocumentWhatItDoesNotTakeOn) {
    const std::string part = kPart;
    const std::vector<Case> cases = {
        {"another encoding, which the whole reading converts",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><score-partwise>" + part +
             "</score-partwise>"},
        {"a doctype the parser does not take, a declaration inside it",
         "<!DOCTYPE<?l version=\"1.0\"?>\n<score-partwise>" + part + "</score-partwise>"},
        {"a doctype without its name",
         "<!DOCTYPE PUBLIC \"a\" \"b\"><score-partwise>" + part + "</score-partwise>"},
        {"a DTD subset", "<!DOCTYPE score-partwise [<!ENTITY x 'y'>]><score-partwise>" + part +
                             "</score-partwise>"},
        {"a processing instruction", "<score-partwise><?page 2?>" + part + "</score-partwise>"},
        {"a second root element", "<score-partwise>" + part + "</score-partwise><b/>"},
        {"a text after the root", "<score-partwise>" + part + "</score-partwise>x"},
        {"a NUL byte", "<score-partwise>" + part + std::string(1, '\0') + "</score-partwise>"},
        {"a measure that is not well-formed",
         "<score-partwise><part id='P1'><measure><note></measure></part></score-partwise>"},
        {"a part closed as another element",
         "<score-partwise><part id='P1'></parts></score-partwise>"},
        {"a part's start tag that is not well-formed",
         "<score-partwise><part id=P1></part></score-partwise>"},
        {"an unclosed score", "<score-partwise>" + part},
        {"another document", "<opus>" + part + "</opus>"},
        {"a score the rules refuse",
         "<score-partwise><part id='P1'><measure><note><duration>1</duration></note></measure>"
         "</part></score-partwise>"},
        {"a name of other than ASCII letters",
         "<score-partwise><pärt/>" + part + "</score-partwise>"},
    };
    for (const Case& c : cases) {
        // EXPECT_FALSE lets the loop go on, so every case that wrongly gets a score is reported in
        // a single run.
        EXPECT_FALSE(readMusicXmlByMeasure(c.text).has_value()) << c.what;
        for (std::size_t size : kPieceSizes)
            EXPECT_FALSE(readMusicXmlInPieces(c.text, size).has_value())
                << c.what << ", in pieces of " << size;
    }
}

}  // namespace
