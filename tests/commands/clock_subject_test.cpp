// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/clock/clock_subject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "dispatch/run_command.h"
#include "tests/commands/score_fixtures.h"
#include "tests/support/report_lines.h"
#include "tests/support/temp_folder.h"

namespace {

// A set as its compact text, ascending, or "none".
std::string textOf(const std::optional<PitchMask>& set) {
    return set ? set->print() : "none";
}

std::optional<PitchMask> maskOf(const ReportMark* mark) {
    return mark ? std::optional<PitchMask>(mark->pcs.mask()) : std::nullopt;
}

// Every line of a report that names a set where the caret starts the line, with that set.
std::vector<std::string> linesWithSets(const Outcome& outcome) {
    std::vector<std::string> found;
    const std::vector<std::string> lines = reportLines(outcome.text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const std::optional<PitchMask> set = maskOf(outcome.marks.at(i, 0)))
            found.push_back(lines[i] + " -> " + textOf(set));
    }
    return found;
}

using Lines = std::vector<std::string>;

// The reports as they are, so that a changed label cannot go unnoticed: every line that names
// a set is marked, and no count, vector or name is taken for one.
TEST(ClockSubjectTest, FindsTheSetsTheReportsShowAndNothingElse) {
    EXPECT_EQ(linesWithSets(runCommand(CommandId::EnterSet, "047")),
              (Lines{
                  "original set  : 047 -> 047",
                  "normal form   : 047 -> 047",
                  "prime form    : 037 -> 037",
                  "inverse       : 085 -> 058",
                  "inv. normal.  : 037 -> 037",
                  "m7 transform  : 041 -> 014",
                  "m7 prime form : 014 -> 014",
                  "\t047 047 -> 047",
                  "\t803 038 -> 038",
                  "\t590 059 -> 059",
                  "\t041 041 -> 014",
                  "\t809 098 -> 089",
                  "\tb30 0b3 -> 03b",
              }));
    EXPECT_EQ(linesWithSets(runCommand(CommandId::SetClassProfile, "047")),
              (Lines{
                  "pitch classes      : 047 -> 047",
                  "normal order       : 047 -> 047",
                  "prime form (Forte) : 037 -> 037",
                  "prime form (Rahn)  : 037 -> 037",
                  "complement         : 1235689ab (9-11) -> 1235689ab",
                  "M5                 : 08b (3-3) -> 08b",
              }));
    EXPECT_EQ(linesWithSets(runCommand(CommandId::CompareSets, "0146 0137")),
              (Lines{
                  "comparing sets [ 0146 0137 ]... -> 0146",
                  "set A              : 0146 (4-Z15) -> 0146",
                  "set B              : 0137 (4-Z29) -> 0137",
              }));
    // The twelve "SetN = " lines and the header that repeats the entry.
    EXPECT_EQ(linesWithSets(runCommand(CommandId::CommonTones, "012 0245")).size(), 13u);
    // Each catalogue row names its set.
    EXPECT_EQ(linesWithSets(runCommand(CommandId::ListOfTrichords, "")).size(), 19u);
    EXPECT_EQ(linesWithSets(runCommand(CommandId::ZRelatedTetrachords, "0146")),
              (Lines{
                  "22    0146    111111    4-Z15..29  All-interval Tetrachord.1 -> 0146",
                  "23    0256    111111    4-Z15B..29 All-interval Tetrachord.2 -> 0256",
                  "42    0137    111111    4-Z29..15  All-interval Tetrachord.3 -> 0137",
                  "43    0467    111111    4-Z29B..15 All-interval Tetrachord.4 -> 0467",
              }));
}

TEST(ClockSubjectTest, TheCaretPicksAmongTheLabelledSetsOfALine) {
    const Outcome mosaic = runCommand(CommandId::TrichordalMosaic, "012 012 012 012");
    const std::vector<std::string> lines = reportLines(mosaic.text);
    std::size_t index = 0;
    while (index < lines.size() && lines[index].find("Set3 =") == std::string::npos)
        ++index;
    ASSERT_LT(index, lines.size());
    const std::string& line = lines[index];
    ASSERT_EQ(line,
              "       Set3 = 0123459ab876     t0(012)  t3(012)  t9(012) it8(012)         "
              "6-1*: 012345         6-1*: 012345");
    const std::size_t first = line.find("6-1*");
    const std::size_t second = line.rfind("6-1*");
    const struct {
        std::size_t column;
        const char* want;
    } cases[] = {
        {0, "0123456789ab"},
        {line.find("Set3"), "0123456789ab"},
        {line.find("t0("), "012"},
        // The group the operation makes, as the set of the line writes it.
        {line.find("t3("), "345"},
        {line.find("it8("), "678"},
        {first - 1, "678"},
        {first, "012345"},
        {second - 1, "012345"},
        {line.size(), "012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(textOf(maskOf(mosaic.marks.at(index, c.column))), c.want);
    }
}

TEST(ClockSubjectTest, ShowsTheLastAnalysisUntilTheCaretMovesToASet) {
    const auto set = [](const char* text) {
        return std::optional<PitchMask>(PitchMask::fromText(text));
    };
    ClockSubject subject;
    EXPECT_EQ(textOf(subject.shown()), "none");
    EXPECT_FALSE(subject.caretAt(0, 0, "analysing set...", std::nullopt));

    EXPECT_TRUE(subject.commandRan(runCommand(CommandId::EnterSet, "047")));
    EXPECT_EQ(textOf(subject.shown()), "047");
    // A command without a set, a refusal and an error leave the picture as it is.
    EXPECT_FALSE(subject.commandRan(runCommand(CommandId::ListOfTrichords, "")));
    EXPECT_FALSE(subject.commandRan(runCommand(CommandId::EnterSet, "")));
    EXPECT_FALSE(subject.commandRan(runCommand(CommandId::EnterSet, "04x")));
    EXPECT_EQ(textOf(subject.shown()), "047");

    EXPECT_TRUE(subject.caretAt(8, 0, "prime form    : 037\n", set("037")));
    EXPECT_EQ(textOf(subject.shown()), "037");
    EXPECT_FALSE(subject.caretAt(8, 0, "prime form    : 037\n", set("037")));
    // Off the line, back to the analysis.
    EXPECT_TRUE(subject.caretAt(9, 0, "\n", std::nullopt));
    EXPECT_EQ(textOf(subject.shown()), "047");

    // A new analysis takes over although the caret still rests on a set ...
    EXPECT_TRUE(subject.caretAt(8, 3, "prime form    : 037\n", set("037")));
    EXPECT_TRUE(subject.commandRan(runCommand(CommandId::CommonTones, "0369 0245")));
    EXPECT_EQ(textOf(subject.shown()), "0369");
    EXPECT_FALSE(subject.caretAt(8, 3, "prime form    : 037\n", set("037")));
    EXPECT_EQ(textOf(subject.shown()), "0369");
    // ... until the caret moves again, even within the line.
    EXPECT_TRUE(subject.caretAt(8, 4, "prime form    : 037\n", set("037")));
    EXPECT_EQ(textOf(subject.shown()), "037");

    // The same set again changes nothing that would need drawing.
    EXPECT_FALSE(subject.commandRan(runCommand(CommandId::EnterSet, "730")));
    EXPECT_EQ(textOf(subject.shown()), "037");
}

// How many lines of each command's report of its default entry name a set, and how many spans
// do: what the marks covered when they replaced the reading of report lines, which found these
// same lines and sets. A command that writes a set without marking it, or a new command not
// listed here, fails.
struct MarkedLines {
    CommandId id;
    std::size_t lines;
    std::size_t spans;
};
constexpr MarkedLines kMarkedLines[] = {
    {CommandId::EnterSet, 19, 31},
    {CommandId::ListOfTrichords, 19, 19},
    {CommandId::ListOfTetrachords, 43, 43},
    {CommandId::ListOfHexachords, 80, 80},
    {CommandId::ZRelatedTrichords, 1, 1},
    {CommandId::ZRelatedTetrachords, 1, 1},
    {CommandId::ZRelatedHexachords, 1, 1},
    {CommandId::CommonTones, 13, 26},
    {CommandId::GeneratedHexachords, 19, 48},
    {CommandId::TrichordalGenerators, 31, 115},
    {CommandId::HexachordalMosaic, 3, 12},
    {CommandId::TetrachordalMosaic, 9, 43},
    {CommandId::TrichordalMosaic, 49, 340},
    {CommandId::TriangularRelationship, 6, 18},
    {CommandId::GroupPermutations, 750, 2250},
    // A groups file: its report spells notes and names no set.
    {CommandId::Spell, 0, 0},
    {CommandId::SetClassProfile, 6, 6},
    {CommandId::CompareSets, 3, 4},
    {CommandId::ListOfSetClasses, 38, 38},
    {CommandId::TwelveToneMatrix, 25, 73},
    {CommandId::RowForms, 3, 4},
    {CommandId::RowCombinatoriality, 2, 2},
    {CommandId::RowSegments, 16, 58},
    // The score below: its segments.
    {CommandId::ScoreByOnsets, 6, 12},
    {CommandId::ScoreByMeasures, 2, 4},
    // Files, counts and set-class names only.
    {CommandId::CorpusByOnsets, 0, 0},
    {CommandId::CorpusByMeasures, 0, 0},
    {CommandId::Play, 1, 1},
    // The entry in the header, the complement and its normal order.
    {CommandId::Complement, 3, 3},
};

// The caret walked over every byte of every line of every command's report: wherever a mark
// stands, the clock shows its set; elsewhere the set the command worked on.
TEST(ClockSubjectTest, TheCaretOnEveryMarkOfEveryReportDrivesTheClock) {
    TempFolder folder;
    const std::string score = folder.file("cadence.musicxml");
    std::ofstream(score) << onePartScore("", cadenceMeasures());
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        SCOPED_TRACE(std::string(row->cli.name) + " " + row->cli.word + row->cli.choice);
        // The clock draws only into files.
        if (!row->build.text)
            continue;
        const MarkedLines* expected = nullptr;
        for (const MarkedLines& m : kMarkedLines) {
            if (m.id == row->id)
                expected = &m;
        }
        ASSERT_NE(expected, nullptr) << "a new command: mark the sets its report names, and "
                                        "list how many lines of its default report name one";
        std::string entry = row->prompt.defaultValue;
        if (row->entry.input == InputForm::FilePath || row->entry.input == InputForm::Folder) {
            if (row->id == CommandId::Spell)
                continue;
            entry = row->entry.input == InputForm::Folder ? folder.path() : score;
        }
        const Outcome outcome = runCommand(row->id, entry);
        ASSERT_TRUE(outcome.isReport()) << outcome.text;

        const std::vector<std::string> lines = reportLines(outcome.text);
        const std::vector<ReportMark>& spans = outcome.marks.spans;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            ASSERT_LT(spans[i].line, lines.size());
            EXPECT_LE(spans[i].first, spans[i].last);
            EXPECT_LT(spans[i].last, lines[spans[i].line].size());
            EXPECT_GT(spans[i].pcs.size(), 0u);
            if (i > 0) {
                EXPECT_TRUE(spans[i - 1].line < spans[i].line || spans[i - 1].last < spans[i].first)
                    << "spans out of order or overlapping on line " << spans[i].line;
            }
        }

        std::size_t marked = 0;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            bool named = false;
            for (std::size_t column = 0; column <= lines[line].size(); ++column) {
                ClockSubject subject;
                subject.commandRan(outcome);
                const std::optional<PitchMask> before = subject.shown();
                const std::optional<PitchMask> set = maskOf(outcome.marks.at(line, column));
                subject.caretAt(static_cast<int>(line), column, lines[line], set);
                EXPECT_EQ(subject.shown(), set ? set : before) << lines[line] << " at " << column;
                named = named || set;
            }
            marked += named;
        }
        EXPECT_EQ(marked, expected->lines);
        EXPECT_EQ(spans.size(), expected->spans);
    }
}

}  // namespace
