// SPDX-License-Identifier: GPL-3.0-or-later
// What the spans of the reports name, as the commands mark them: the caret on a report line
// picks the set or row a window shows, inspects or plays, so a mark lost or put on the wrong
// span shows here as a line that no longer names its set.

#include "commands/report/marked_text.h"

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

// Reads an absent sequence as "none", so a test can compare a missing set and a present one with a
// single string equality.
std::string textOf(const std::optional<PcSequence>& sequence) {
    if (!sequence)
        return "none";
    return sequence->text();
}

// A null mark reads "none", the same text as an absent sequence. One expectation therefore covers
// both a caret that picks no span and a set that is missing.
std::string textOf(const ReportMark* mark) {
    return mark ? textOf(mark->pcs) : "none";
}

// The index of the one line of `report` that holds `part`.
std::size_t lineWith(const std::string& report, const std::string& part) {
    const std::vector<std::string> lines = reportLines(report);
    // found starts at lines.size(), one past the last index, meaning "not yet found". A second
    // matching line trips the check below because found no longer holds that value.
    std::size_t found = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(part) == std::string::npos)
            continue;
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void. The loop goes on after a duplicate, so the last matching line is the one returned.
        EXPECT_EQ(found, lines.size()) << "more than one line holds \"" << part << "\"";
        found = i;
    }
    // When no line matches, the failure is recorded and lines.size() is returned. That index is
    // past the end, and callers must check it before indexing.
    EXPECT_LT(found, lines.size()) << "no line holds \"" << part << "\"";
    return found;
}

// One expectation: the report line found by a fragment, where the caret stands on it, and the text
// of the set the caret should pick.
struct Case {
    const char* line;   // a part of the line that no other line of the report holds
    const char* caret;  // where on the line the caret stands: "" for its start
    // The text of the set the caret should pick, or "none" when it should pick no span.
    const char* want;
};

void expectSets(const Outcome& outcome, const std::vector<Case>& cases) {
    ASSERT_TRUE(outcome.isReport()) << describe(outcome);
    // The report is split once, and its indices are the same zero-based numbers lineWith returns
    // and marks.at takes.
    const std::vector<std::string> lines = reportLines(outcome.text);
    for (const Case& c : cases) {
        const std::size_t index = lineWith(outcome.text, c.line);
        // Stops this case before lines[index] is read when lineWith found no line and returned the
        // past-the-end index.
        ASSERT_LT(index, lines.size());
        const std::string& line = lines[index];
        // An empty caret string puts the caret at column 0, before any span. Otherwise find gives
        // the column where the caret text begins, or npos when the line lacks it.
        const std::size_t column = *c.caret ? line.find(c.caret) : 0;
        // The trace is set before the npos check, so a caret text that is not found is reported
        // together with the line it was searched in.
        SCOPED_TRACE(line + " | caret at \"" + c.caret + "\"");
        ASSERT_NE(column, std::string::npos);
        EXPECT_EQ(textOf(outcome.marks.at(index, column)), c.want);
    }
}

// Runs one command on an entry and hands back its outcome unchanged.
Outcome reportFor(CommandId id, const std::string& entry) {
    return runCommand(id, entry);
}

// A caret past every span picks the last one: on the "comparing sets [" line, the caret on the
// closing "]" still reads 0137, the second set. A caret at a line's start reads that line's set
// even though a label comes first.
TEST(ReportMarksTest, ReadsTheSetsOfTheSetReportsInTheirWrittenOrder) {
    expectSets(reportFor(CommandId::EnterSet, "740"), {
                                                          {"original set", "", "740"},
                                                          {"normal form", "", "047"},
                                                          {"inverse ", "", "580"},
                                                          {"m7 transform ", "", "140"},
                                                          {"\ta73 73a", "", "a73"},
                                                          {"\ta73 73a", "73a", "73a"},
                                                          {"\t251 125", "125", "125"},
                                                      });
    // The caret on "(9-11)", the class name written after the complement, picks the complement's
    // set, the last span started before it.
    expectSets(reportFor(CommandId::SetClassProfile, "740"),
               {
                   {"pitch classes", "", "740"},
                   {"normal order", "", "047"},
                   {"prime form (Rahn)", "", "037"},
                   {"complement", "(9-11)", "1235689ab"},
                   {"M5 ", "", "b80"},
               });
    // The heading that names both sets holds two spans, 0146 then 0137. The caret on "0137" and
    // the caret on the "]" after it both pick the second span.
    expectSets(reportFor(CommandId::CompareSets, "0146 0137"),
               {
                   {"set B", "", "0137"},
                   {"comparing sets [", "", "0146"},
                   {"comparing sets [", "0137", "0137"},
                   {"comparing sets [", "]", "0137"},
               });
}

// On the line of 047, the caret on its vector "001110" picks 047. No span starts at the vector, so
// the set written before it is the last one started.
TEST(ReportMarksTest, ReadsTheCataloguesByTheSetBeforeItsVector) {
    expectSets(reportFor(CommandId::ListOfTrichords, ""),
               {{"17    037", "", "037"}, {"18    047", "001110", "047"}});
    // A hexachord's vector has six distinct digits and would read as a set of its class.
    expectSets(reportFor(CommandId::ListOfHexachords, ""),
               {{"01    012345", "543210", "012345"}, {"6-Z3..36B", "6-Z3", "012356"}});
    // The class name leads the line, yet the caret at its start picks the set written after it,
    // because it stands before every span.
    expectSets(reportFor(CommandId::ListOfSetClasses, "5"), {{"5-1 ", "", "01234"}});
    // The line holding 0467 marks it, and a caret at that line's start picks it.
    expectSets(reportFor(CommandId::ZRelatedTetrachords, "0146"), {{"0467", "", "0467"}});
}

// Worked example: t10 of 0245 adds 10 to each member and gives a023 (0+10=a, 2+10=0, 4+10=2,
// 5+10=3). Joined after 012, it makes the set 012a3 that leads the "Set10 =" line. On the later
// word "common" the caret still picks a023, the last span started before it.
TEST(ReportMarksTest, ReadsTheGroupListReportsColumnByColumn) {
    expectSets(reportFor(CommandId::CommonTones, "012 0245"),
               {
                   {"Set10 =", "", "012a3"},
                   {"Set10 =", "t10(0245)", "a023"},
                   {"Set10 =", "common", "a023"},
                   {"for [ 012 0245 ]", "0245", "0245"},
               });
    // it6 of 037 inverts to 0 9 5 and adds 6, giving 63b. Appended to 012, that makes 01263b,
    // which the caret at the line's start picks.
    expectSets(reportFor(CommandId::GeneratedHexachords, "012 037"),
               {
                   {"Set3 =", "", "01263b"},
                   {"Set3 =", "it6(037)", "63b"},
                   {"023458    6-Z39", "", "023458"},
               });
    // ita of 016 inverts to 0 b 6 and adds a, giving a94. On the line that pairs generators, the
    // caret on "056" and the caret on "056," both pick 056.
    expectSets(reportFor(CommandId::TrichordalGenerators, "013457"),
               {
                   {"Set1 =", "ita(016)", "a94"},
                   {"012 - 016, 012 - 056", "", "012"},
                   {"012 - 016, 012 - 056", "056", "056"},
                   {"012 - 016, 012 - 056", "056,", "056"},
               });
    // it8 of 012 inverts to 0 b a and adds 8, giving 876. The caret at the line's start picks the
    // whole twelve-note set 0123459ab876 instead.
    expectSets(reportFor(CommandId::TrichordalMosaic, "012 012 012 012"),
               {
                   {"Set3 =", "", "0123459ab876"},
                   {"Set3 =", "it8(012)", "876"},
                   {"Set8 =", "6-7*(6):", "012678"},
               });
    // The caret on the word "Messiaen" picks 012678, the set written before it on the line.
    expectSets(reportFor(CommandId::TriangularRelationship, "0123456789ab"),
               {
                   {"345 - 9ab", "", "345"},
                   {"345 - 9ab", "9ab", "9ab"},
                   {"345 - 9ab", "012678", "012678"},
                   {"345 - 9ab", "Messiaen", "012678"},
               });
    // 012367 is the first six pitch classes of 0123674589ab. The caret on the class label "6-5:"
    // picks that hexachord, not the whole permutation.
    expectSets(
        reportFor(CommandId::GroupPermutations, "0123456789ab"),
        {{"Set5 = 0123674589ab", "", "0123674589ab"}, {"Set5 = 0123674589ab", "6-5:", "012367"}});
}

// A matrix row line carries its P form from its start through its cells, and its R form from the
// right-hand label. The caret on the cell "a" still reads 5409728136ab, while on "R5" it reads
// ba6318279045, the row read from the right. In the list under the table, each label starts its
// own span, so "I0" and "RI0" on the P0 line pick their own forms.
TEST(ReportMarksTest, ReadsRowsAndTheirSegments) {
    const Outcome matrix = reportFor(CommandId::TwelveToneMatrix, "5409728136ab");
    expectSets(matrix, {
                           {"  P5    5", "", "5409728136ab"},
                           {"  P5    5", "a", "5409728136ab"},
                           {"  P5    5", "R5", "ba6318279045"},
                           {"P0   0b742938a156", "", "0b742938a156"},
                           {"P0   0b742938a156", "I0", "0158a3942b76"},
                           {"P0   0b742938a156", "RI0", "67b2493a8510"},
                       });
    // Each of the two entered rows is marked on its own labelled line.
    expectSets(reportFor(CommandId::RowForms, "5409728136ab 0b3a41827956"),
               {{"row  ", "", "5409728136ab"}, {"form  ", "", "0b3a41827956"}});
    // The first hexachord's line marks 540972, the first six pitch classes of the row.
    expectSets(reportFor(CommandId::RowCombinatoriality, "5409728136ab"),
               {{"first hexachord", "", "540972"}});
    // In the imbricated table the place number "9" leads the line, yet the caret at the line's
    // start picks 36a, the first segment. The class label "(6-Z38)" picks 36ab54, the hexachord
    // written before it.
    expectSets(reportFor(CommandId::RowSegments, "5409728136ab"),
               {
                   {"discrete trichords", "", "540"},
                   {"discrete trichords", "972", "972"},
                   {"    9  36a", "", "36a"},
                   {"    9  36a", "36ab ", "36ab"},
                   {"    9  36a", "(6-Z38)", "36ab54"},
               });
}

TEST(ReportMarksTest, ReadsAScoresSegmentsBesideTheirMeasureAndTime) {
    TempFolder folder;
    const std::string path = folder.file("cadence.musicxml");
    // The ofstream is a temporary, destroyed, flushed and closed at the end of this statement, so
    // the file is complete before the command reads it.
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
}

// Counts, vectors, names, headings and labels are no sets, though many read as pitch classes.
TEST(ReportMarksTest, MarksNothingElse) {
    // The same score as the tests above, so its heading and summary lines read as expected.
    TempFolder folder;
    const std::string path = folder.file("cadence.musicxml");
    std::ofstream(path) << onePartScore("", cadenceMeasures());
    // Kept as std::string so the c_str pointers stored in cases stay valid for the whole loop.
    const std::string bach = scoreDataFile("bwv4.8.musicxml");
    // Each case names one report line that holds no set, though many of its digits read as pitch
    // classes.
    const struct {
        CommandId id;
        const char* entry;
        const char* line;
    } cases[] = {
        {CommandId::EnterSet, "047", "cardinality   : 3"},
        {CommandId::EnterSet, "047", "info          : 3-11B"},
        {CommandId::EnterSet, "047", "int. vector   : 001110"},
        {CommandId::EnterSet, "047", "transpositions:"},
        {CommandId::SetClassProfile, "047", "interval vector    : 001110"},
        {CommandId::SetClassProfile, "047", "symmetry           : Tn 1, TnI 0"},
        {CommandId::SetClassProfile, "047", "subsets of 2       : 2-3:1 2-4:1 2-5:1"},
        {CommandId::SetClassProfile, "0123456789ab", "complement         : none"},
        {CommandId::CommonTones, "012 0245", "12 set(s) examined"},
        {CommandId::TrichordalGenerators, "013457", "reduced generator(s)"},
        {CommandId::ScoreByOnsets, path.c_str(), "set classes, most frequent first:"},
        {CommandId::ScoreByOnsets, bach.c_str(), "3-9    4"},
        {CommandId::ScoreByOnsets, path.c_str(), "measure  time  pitch classes"},
        {CommandId::RowCombinatoriality, "5409728136ab", "complementary         : "},
        {CommandId::RowSegments, "5409728136ab", "intervals             : 11 8 9"},
        {CommandId::TwelveToneMatrix, "5409728136ab", "       I5   I4   I0"},
        {CommandId::Play, "047", "chord  : c4 e4 g4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Outcome outcome = reportFor(c.id, c.entry);
        ASSERT_TRUE(outcome.isReport()) << describe(outcome);
        // Each case runs its own command, so its report is searched and split anew.
        const std::size_t index = lineWith(outcome.text, c.line);
        const std::string line = reportLines(outcome.text)[index];
        // Columns run through line.size(), one past the last character, so a caret standing at the
        // line's end is checked too.
        for (std::size_t column = 0; column <= line.size(); ++column)
            EXPECT_EQ(textOf(outcome.marks.at(index, column)), "none") << column;
    }
}

// The writer counts lines and columns of marks made anywhere in the text, and moves the marks
// of a piece to where the piece is appended, mid-line included.
TEST(ReportMarksTest, TheWriterPlacesMarksByLineAndColumn) {
    const PcSequence a{0, 4, 7};
    MarkedText piece;
    piece += "x ";
    piece.appendMarked("047", a);
    piece += "\n\n  ";
    piece.appendMarked("047", a, MarkKind::Row);

    MarkedText out("first\nab");
    out.append(piece);
    out += '\n';
    out.append(piece);
    EXPECT_EQ(out.text(), "first\nabx 047\n\n  047\nx 047\n\n  047");
    // last is inclusive: a three-character span starting at column 4 has last 6.
    const struct {
        unsigned line, first, last;
        MarkKind kind;
    } want[] = {
        {1, 4, 6, MarkKind::Set},
        {3, 2, 4, MarkKind::Row},
        {4, 2, 4, MarkKind::Set},
        {6, 2, 4, MarkKind::Row},
    };
    // ASSERT, so the loop below never indexes past the spans.
    ASSERT_EQ(out.marks().spans.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const ReportMark& mark = out.marks().spans[i];
        EXPECT_EQ(mark.line, want[i].line);
        EXPECT_EQ(mark.first, want[i].first);
        EXPECT_EQ(mark.last, want[i].last);
        EXPECT_EQ(mark.kind, want[i].kind);
        EXPECT_EQ(textOf(mark.pcs), "047");
    }
    // A mark at the end of the text, and one made empty, mark nothing.
    out.mark(out.size(), a);
    EXPECT_EQ(out.marks().spans.size(), std::size(want));
}

// The caret rule on one line: the last span that starts at or before the caret, the first when
// the caret stands before them all.
TEST(ReportMarksTest, TheCaretPicksTheLastSpanStartedBeforeIt) {
    // With starts 4, 10 and 20: column 3 lies before every span and picks span 0, and column 9
    // still picks 0. Column 10 picks 1. Column 500, far past any line's end, picks 2.
    const std::vector<std::size_t> starts = {4, 10, 20};
    const struct {
        std::size_t column;
        std::size_t want;
    } cases[] = {{0, 0}, {3, 0}, {4, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {500, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(pickedSpan(starts, c.column), c.want) << c.column;
}

// What the clock follows once a command ran: the set or row its entry gave, nothing for a
// command without one or an outcome that is no report.
TEST(ReportMarksTest, AReportRecordsTheSetItsCommandWorkedOn) {
    TempFolder folder;
    const std::string path = folder.file("cadence.musicxml");
    std::ofstream(path) << onePartScore("", cadenceMeasures());
    // " 740\t" and "7400" both record 740: surrounding white space is dropped and the repeated 0
    // is kept once. "G E C" records 740 in entered order, while Play on "740" and CompareSets on
    // "C E G / Db F Ab" record 047. The two-set commands record their first set. A leading space
    // before CommonTones' entry records none, while EnterSet's " 740\t" records 740.
    const struct {
        CommandId id;
        const char* entry;
        const char* want;
    } cases[] = {
        {CommandId::EnterSet, " 740\t", "740"},
        {CommandId::EnterSet, "7400", "740"},
        {CommandId::SetClassProfile, "0158", "0158"},
        {CommandId::SetClassProfile, "G E C", "740"},
        {CommandId::ZRelatedTetrachords, "0146", "0146"},
        {CommandId::TrichordalGenerators, "02468a", "02468a"},
        {CommandId::TriangularRelationship, "0123456789ab", "0123456789ab"},
        {CommandId::GroupPermutations, "0123456789ab", "0123456789ab"},
        {CommandId::CommonTones, "012 0245", "012"},
        {CommandId::GeneratedHexachords, "037 012", "037"},
        {CommandId::HexachordalMosaic, "02468a 13579b", "02468a"},
        {CommandId::TrichordalMosaic, "037 012 012 012", "037"},
        {CommandId::CompareSets, "0146 0137", "0146"},
        {CommandId::CompareSets, "C E G / Db F Ab", "047"},
        {CommandId::TwelveToneMatrix, "5409728136ab", "5409728136ab"},
        {CommandId::RowForms, "5409728136ab 0b3a41827956", "5409728136ab"},
        {CommandId::RowCombinatoriality, "5409728136ab", "5409728136ab"},
        {CommandId::RowSegments, "5409728136ab", "5409728136ab"},
        {CommandId::Play, "5409728136ab", "5409728136ab"},
        {CommandId::Play, "740", "047"},
        // No set, or no report.
        {CommandId::ListOfSetClasses, "5", "none"},
        {CommandId::ListOfTrichords, "", "none"},
        {CommandId::ScoreByOnsets, path.c_str(), "none"},
        {CommandId::EnterSet, "   ", "none"},
        {CommandId::EnterSet, "04x", "none"},
        {CommandId::CommonTones, " 012 0245", "none"},
        {CommandId::Spell, "012.txt", "none"},
    };
    // The subject is checked for every case, whether or not its outcome is a report.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const Outcome outcome = runCommand(c.id, c.entry);
        EXPECT_EQ(textOf(outcome.marks.subject), c.want);
        // A refusal or error must carry no spans. A report here may carry any number.
        if (!outcome.isReport()) {
            EXPECT_TRUE(outcome.marks.spans.empty());
        }
    }
}

// A score's segments are marked with the file and the place they sound at.
TEST(ReportMarksTest, ASegmentOfAScoreKeepsItsFileAndPlace) {
    TempFolder folder;
    const std::string path = folder.file("cadence.musicxml");
    std::ofstream(path) << onePartScore("", cadenceMeasures());
    const Outcome outcome = reportFor(CommandId::ScoreByOnsets, path);
    ASSERT_TRUE(outcome.isReport()) << describe(outcome);
    // The segment heard in measure 2 at time 4.
    const std::size_t index = lineWith(outcome.text, "2        4     047");
    const std::string line = reportLines(outcome.text)[index];
    // When the line begins with this fragment, its first "047" starts at column 15 (one digit,
    // eight spaces, one digit, five spaces). Searching from 16 passes over it to the next "047" on
    // the line.
    const ReportMark* normal = outcome.marks.at(index, line.find("047", 16));
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->kind, MarkKind::Segment);
    // last is inclusive, hence the + 1 in the length.
    EXPECT_EQ(line.substr(normal->first, normal->last - normal->first + 1), "047");
    EXPECT_EQ(outcome.marks.file, path);
    // place indexes marks.places, so this guards the two lookups below.
    ASSERT_LT(normal->place, outcome.marks.places.size());
    EXPECT_EQ(outcome.marks.places[normal->place].measure, "2");
    EXPECT_EQ(outcome.marks.places[normal->place].time, "4");
}

}  // namespace
