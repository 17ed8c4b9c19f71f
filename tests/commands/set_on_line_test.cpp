// SPDX-License-Identifier: GPL-3.0-or-later
// Which set a Workspace line names, read off the reports the commands write now: a changed
// column or label in any report shows here as a line that no longer names its set.

#include "commands/set_on_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "report_test_util.h"
#include "score_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

// Prints a found set through appendTo, or "none" when nothing was found, so the expected values
// can stay plain strings.
std::string textOf(const std::optional<PcSequence>& sequence) {
    if (!sequence)
        return "none";
    std::string text;
    sequence->appendTo(text);
    return text;
}

// The one line of `report` that holds `part`.
std::string lineWith(const std::string& report, const std::string& part) {
    // Every report line is searched. A part held by two lines or by none fails the test. The last
    // matching line, or an empty string, is still returned.
    std::string found;
    for (const std::string& line : reportLines(report)) {
        if (line.find(part) == std::string::npos)
            continue;
        EXPECT_TRUE(found.empty()) << "more than one line holds \"" << part << "\"";
        found = line;
    }
    EXPECT_FALSE(found.empty()) << "no line holds \"" << part << "\"";
    return found;
}

// One check: choose a report line by a part only it holds, put the caret at the first place the
// caret text occurs, and expect the set text in want, or "none".
struct Case {
    const char* line;   // a part of the line that no other line of the report holds
    const char* caret;  // where on the line the caret stands: "" for its start
    const char* want;
};

// The trace is set before the assertion, so a caret text missing from the line is reported with
// that line. The ASSERT returns from expectSets, and the remaining cases of that call then go
// unchecked.
void expectSets(const std::string& report, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::string line = lineWith(report, c.line);
        const std::size_t column = *c.caret ? line.find(c.caret) : 0;
        SCOPED_TRACE(line + " | caret at \"" + c.caret + "\"");
        ASSERT_NE(column, std::string::npos);
        EXPECT_EQ(textOf(setNamedOnLine(line, column)), c.want);
    }
}

// Keeps only the report text of the command's outcome for the given entry.
std::string reportFor(CommandId id, const std::string& entry) {
    return reportOf(runCommand(id, entry));
}

// A line with two sets names the one under the caret. A caret on a class label after a set names
// that set, so "(9-11)" gives the complement. M5 of 740 is 7·5 = 35 → b, 4·5 = 20 → 8 and 0 → 0,
// hence b80. In the compare heading, a caret on "]" takes the last set before it.
TEST(SetOnLineTest, ReadsTheSetsOfTheSetReportsInTheirWrittenOrder) {
    expectSets(reportFor(CommandId::EnterSet, "740"), {
                                                          {"original set", "", "740"},
                                                          {"normal form", "", "047"},
                                                          {"inverse ", "", "580"},
                                                          {"m7 transform ", "", "140"},
                                                          {"\ta73 73a", "", "a73"},
                                                          {"\ta73 73a", "73a", "73a"},
                                                          {"\t251 125", "125", "125"},
                                                      });
    expectSets(reportFor(CommandId::SetClassProfile, "740"),
               {
                   {"pitch classes", "", "740"},
                   {"normal order", "", "047"},
                   {"prime form (Rahn)", "", "037"},
                   {"complement", "(9-11)", "1235689ab"},
                   {"M5 ", "", "b80"},
               });
    expectSets(reportFor(CommandId::CompareSets, "0146 0137"),
               {
                   {"set B", "", "0137"},
                   {"comparing sets [", "", "0146"},
                   {"comparing sets [", "0137", "0137"},
                   {"comparing sets [", "]", "0137"},
               });
}

// In catalogue rows a caret anywhere on the row, the vector included, names the set written first
// on it. In the Z-related list the partner's own line names the partner.
TEST(SetOnLineTest, ReadsTheCataloguesByTheSetBeforeItsVector) {
    expectSets(reportFor(CommandId::ListOfTrichords, ""),
               {{"17    037", "", "037"}, {"18    047", "001110", "047"}});
    // A hexachord's vector has six distinct digits and would read as a set of its class.
    expectSets(reportFor(CommandId::ListOfHexachords, ""),
               {{"01    012345", "543210", "012345"}, {"6-Z3..36B", "6-Z3", "012356"}});
    expectSets(reportFor(CommandId::ListOfSetClasses, "5"), {{"5-1 ", "", "01234"}});
    expectSets(reportFor(CommandId::ZRelatedTetrachords, "0146"), {{"0467", "", "0467"}});
}

// Group-list lines hold the combined set after "Setn =", followed by labelled segments. A caret at
// the start names the combined set and one on a label names that segment: t10(0245) moves 0, 2, 4,
// 5 up 10 mod 12 to a, 0, 2, 3, and it6(037) maps x to 6 − x, giving 6, 3, b. A word or comma
// after a segment, such as "common", "056," or "Messiaen", names the segment before it.
TEST(SetOnLineTest, ReadsTheGroupListReportsColumnByColumn) {
    expectSets(reportFor(CommandId::CommonTones, "012 0245"),
               {
                   {"Set10 =", "", "012a3"},
                   {"Set10 =", "t10(0245)", "a023"},
                   {"Set10 =", "common", "a023"},
                   {"for [ 012 0245 ]", "0245", "0245"},
               });
    expectSets(reportFor(CommandId::GeneratedHexachords, "012 037"),
               {
                   {"Set3 =", "", "01263b"},
                   {"Set3 =", "it6(037)", "63b"},
                   {"023458    6-Z39", "", "023458"},
               });
    expectSets(reportFor(CommandId::TrichordalGenerators, "013457"),
               {
                   {"Set1 =", "ita(016)", "a94"},
                   {"012 - 016, 012 - 056", "", "012"},
                   {"012 - 016, 012 - 056", "056", "056"},
                   {"012 - 016, 012 - 056", "056,", "056"},
               });
    expectSets(reportFor(CommandId::TrichordalMosaic, "012 012 012 012"),
               {
                   {"Set3 =", "", "0123459ab876"},
                   {"Set3 =", "it8(012)", "876"},
                   {"Set8 =", "6-7*(6):", "012678"},
               });
    expectSets(reportFor(CommandId::TriangularRelationship, "0123456789ab"),
               {
                   {"345 - 9ab", "", "345"},
                   {"345 - 9ab", "9ab", "9ab"},
                   {"345 - 9ab", "012678", "012678"},
                   {"345 - 9ab", "Messiaen", "012678"},
               });
    expectSets(
        reportFor(CommandId::GroupPermutations, "0123456789ab"),
        {{"Set5 = 0123674589ab", "", "0123674589ab"}, {"Set5 = 0123674589ab", "6-5:", "012367"}});
}

// A caret at the start or on any pitch class of the P5 line gives the whole row, while one on its
// closing R5 label gives the row reversed. On the P0 line, I0 takes 12 − x of each pitch class (0,
// b, 7, 4 → 0, 1, 5, 8) and RI0 is I0 reversed.
TEST(SetOnLineTest, ReadsRowsAndTheirSegments) {
    const std::string matrix = reportFor(CommandId::TwelveToneMatrix, "5409728136ab");
    expectSets(matrix, {
                           {"  P5    5", "", "5409728136ab"},
                           {"  P5    5", "a", "5409728136ab"},
                           {"  P5    5", "R5", "ba6318279045"},
                           {"P0   0b742938a156", "", "0b742938a156"},
                           {"P0   0b742938a156", "I0", "0158a3942b76"},
                           {"P0   0b742938a156", "RI0", "67b2493a8510"},
                       });
    expectSets(reportFor(CommandId::RowForms, "5409728136ab 0b3a41827956"),
               {{"row  ", "", "5409728136ab"}, {"form  ", "", "0b3a41827956"}});
    expectSets(reportFor(CommandId::RowCombinatoriality, "5409728136ab"),
               {{"first hexachord", "", "540972"}});
    // Segment lines name the segment under the caret, and a caret on a class label such as
    // "(6-Z38)" names the hexachord written before it, 36ab54.
    expectSets(reportFor(CommandId::RowSegments, "5409728136ab"),
               {
                   {"discrete trichords", "", "540"},
                   {"discrete trichords", "972", "972"},
                   {"    9  36a", "", "36a"},
                   {"    9  36a", "36ab ", "36ab"},
                   {"    9  36a", "(6-Z38)", "36ab54"},
               });
}

// The score is written as MusicXML into a temporary folder. On each onset line the measure and
// time are skipped, even when they read as pitch classes (0 and 0 in the chorale), and the
// pitch-class column comes first. A caret on the class name after the sets names the normal order
// just before it.
TEST(SetOnLineTest, ReadsAScoresSegmentsBesideTheirMeasureAndTime) {
    TempFolder folder;
    const std::string path = folder.file("cadence.musicxml");
    std::ofstream(path) << onePartScore("", cadenceMeasures());
    // Measure 1 at quarter 2: F A C.
    expectSets(reportFor(CommandId::ScoreByOnsets, path),
               {
                   {"1        2     059", "", "059"},
                   {"1        2     059", "590", "590"},
                   {"1        2     059", "Major", "590"},
                   {"2        4     047", "", "047"},
               });
    // Measure numbers and times that read as pitch classes too.
    expectSets(reportFor(CommandId::ScoreByOnsets, scoreDataFile("bwv66.6.mxl")),
               {{"0        0     149", "", "149"}, {"0        0     149", "914", "914"}});
    // Called without a column, it names the pitch-class column after the measure and time. In "1
    // 0  4  4  1-1" the measure 1 and time 0 are passed over, so the set is 4.
    EXPECT_EQ(textOf(setNamedOnLine("3  11  059  590  3-11B Major Chord")), "059");
    EXPECT_EQ(textOf(setNamedOnLine("1  0  4  4  1-1")), "4");
}

// Report lines that carry no set: labels whose values are counts, vectors, class names or "none",
// headings, an unreadable prime form, and an onset line cut short before its class columns. Also
// among them are lines of the matrix and of the combinatoriality report that are not rows, and the
// unmarked forms plainEntryOnLine also turns down.
TEST(SetOnLineTest, NamesNoSetOnLinesWithoutOne) {
    for (const char* line : {
             "",
             "cardinality   : 3",
             "info          : 3-11B    Major Chord",
             "int. vector   : 001110",
             "interval vector    : 001110",
             "symmetry           : Tn 1, TnI 0",
             "subsets of 2       : 2-3:1 2-4:1 2-5:1",
             "complement         : none",
             "prime form    : ",
             "prime form    : 03x",
             "12 set(s) examined",
             "29 reduced generator(s)",
             "set classes, most frequent first:",
             "3-11B  7",
             "measure  time  pitch classes  normal order  Tn-type  common name",
             "1  2  059  590",
             "complementary         : P11 I10 R5 RI4",
             "intervals             : 11 8 9 10 7 6 5 2 3 4 1",
             "       I5   I4   I0   I9   I7   I2   I8   I1   I3   I6  I10  I11",
             "  P5    5    4    0    9    7    2    8    1    3    6    a    a    R5",
             "Set = 047",
             "SetX = 047",
             "6-1*:012345",
             "t3(03x)",
             "\t047 048",
         }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(textOf(setNamedOnLine(line, 0)), "none");
    }
}

}  // namespace
