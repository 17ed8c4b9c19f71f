// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/clock/clock_subject.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dispatch/run_command.h"

namespace {

// A set as its compact text, ascending, or "none".
std::string textOf(const std::optional<PitchMask>& set) {
    return set ? set->print() : "none";
}

TEST(ClockSubjectTest, ReadsCompactTextOnly) {
    const struct {
        const char* text;
        const char* want;
    } cases[] = {
        {"047", "047"},   {"740", "047"},
        {"0440", "04"},   {"AB", "ab"},
        {"ba98", "89ab"}, {"", "none"},
        {"04x", "none"},  {"0 4", "none"},
        {"-1", "none"},   {"0123456789ab", "0123456789ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textOf(setOfCompactText(c.text)), c.want);
    }
}

TEST(ClockSubjectTest, TakesTheSetOrFirstGroupOfACommandsEntry) {
    const struct {
        CommandId id;
        const char* entry;
        const char* want;
    } cases[] = {
        {CommandId::EnterSet, " 047\t", "047"},
        {CommandId::SetClassProfile, "0158", "0158"},
        {CommandId::ZRelatedTetrachords, "0146", "0146"},
        {CommandId::TrichordalGenerators, "02468a", "02468a"},
        {CommandId::GroupPermutations, "0123456789ab", "0123456789ab"},
        {CommandId::CommonTones, "012 0245", "012"},
        {CommandId::HexachordalMosaic, "02468a 13579b", "02468a"},
        {CommandId::TrichordalMosaic, "037 012 012 012", "037"},
        {CommandId::CompareSets, "0146 0137", "0146"},
        // Entries that hold no set.
        {CommandId::EnterSet, "   ", "none"},
        {CommandId::EnterSet, "04x", "none"},
        {CommandId::CommonTones, " 012 0245", "none"},
        {CommandId::ListOfSetClasses, "5", "none"},
        {CommandId::ListOfTrichords, "", "none"},
        {CommandId::Spell, "012.txt", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(textOf(setOfCommandEntry(c.id, c.entry)), c.want);
    }
}

// Every line of `report` that shows a set, with that set.
std::vector<std::string> linesWithSets(const std::string& report) {
    std::vector<std::string> found;
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        if (std::optional<PitchMask> set = setOnReportLine(line))
            found.push_back(line + " -> " + textOf(set));
    }
    return found;
}

using Lines = std::vector<std::string>;

// The reports as they are, so that a changed label cannot go unnoticed: every line that names
// a set is found, and no count, vector or name is taken for one.
TEST(ClockSubjectTest, FindsTheSetsTheReportsShowAndNothingElse) {
    EXPECT_EQ(linesWithSets(runCommand(CommandId::EnterSet, "047").text),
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
    EXPECT_EQ(linesWithSets(runCommand(CommandId::SetClassProfile, "047").text),
              (Lines{
                  "pitch classes      : 047 -> 047",
                  "normal order       : 047 -> 047",
                  "prime form (Forte) : 037 -> 037",
                  "prime form (Rahn)  : 037 -> 037",
                  "complement         : 1235689ab (9-11) -> 1235689ab",
                  "M5                 : 08b (3-3) -> 08b",
              }));
    EXPECT_EQ(linesWithSets(runCommand(CommandId::CompareSets, "0146 0137").text),
              (Lines{
                  "comparing sets [ 0146 0137 ]... -> 0146",
                  "set A              : 0146 (4-Z15) -> 0146",
                  "set B              : 0137 (4-Z29) -> 0137",
              }));
    // The twelve "SetN = " lines and the header that repeats the entry.
    EXPECT_EQ(linesWithSets(runCommand(CommandId::CommonTones, "012 0245").text).size(), 13u);
    // Each catalogue row names its set.
    EXPECT_EQ(linesWithSets(runCommand(CommandId::ListOfTrichords, "").text).size(), 19u);
    EXPECT_EQ(linesWithSets(runCommand(CommandId::ZRelatedTetrachords, "0146").text),
              (Lines{
                  "22    0146    111111    4-Z15..29  All-interval Tetrachord.1 -> 0146",
                  "23    0256    111111    4-Z15B..29 All-interval Tetrachord.2 -> 0256",
                  "42    0137    111111    4-Z29..15  All-interval Tetrachord.3 -> 0137",
                  "43    0467    111111    4-Z29B..15 All-interval Tetrachord.4 -> 0467",
              }));
}

TEST(ClockSubjectTest, TheCaretPicksAmongTheLabelledSetsOfALine) {
    const std::string mosaic =
        "       Set3 = 0123459ab876     t0(012)  t3(012)         6-1*: 012345      6-7*(6): 012678";
    const std::size_t first = mosaic.find("6-1*");
    const std::size_t second = mosaic.find("6-7*");
    const struct {
        std::size_t column;
        const char* want;
    } cases[] = {
        {0, "0123456789ab"},
        {mosaic.find("Set3"), "0123456789ab"},
        {mosaic.find("t0("), "012"},
        // The group the operation makes, as the set of the line writes it.
        {mosaic.find("t3("), "345"},
        {first - 1, "345"},
        {first, "012345"},
        {first + 8, "012345"},
        {second, "012678"},
        {mosaic.size(), "012678"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(textOf(setOnReportLine(mosaic, c.column)), c.want);
    }
    // A line of the permutations report, with its line feed.
    EXPECT_EQ(textOf(setOnReportLine("      Set12 = 0123674589ab          6-5: 012367\n", 40)),
              "012367");
}

TEST(ClockSubjectTest, LinesWithoutALabelledSetShowNone) {
    for (const char* line : {
             "",
             "cardinality   : 3",
             "number        : 17",
             "int. vector   : 001110",
             "interval vector    : 001110",
             "complement         : none",
             "prime form    : ",
             "prime form    : 03x",
             "subsets of 2       : 2-3:1 2-4:1 2-5:1",
             "Set = 047",
             "SetX = 047",
             "6-1*:012345",
         }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(textOf(setOnReportLine(line)), "none");
    }
}

TEST(ClockSubjectTest, ShowsTheLastAnalysisUntilTheCaretMovesToASet) {
    ClockSubject subject;
    EXPECT_EQ(textOf(subject.shown()), "none");
    EXPECT_FALSE(subject.caretAt(0, 0, "analysing set..."));

    EXPECT_TRUE(subject.commandRan(CommandId::EnterSet, "047"));
    EXPECT_EQ(textOf(subject.shown()), "047");
    // A command without a set leaves the picture as it is.
    EXPECT_FALSE(subject.commandRan(CommandId::ListOfTrichords, ""));
    EXPECT_EQ(textOf(subject.shown()), "047");

    EXPECT_TRUE(subject.caretAt(8, 0, "prime form    : 037\n"));
    EXPECT_EQ(textOf(subject.shown()), "037");
    EXPECT_FALSE(subject.caretAt(8, 0, "prime form    : 037\n"));
    // Off the line, back to the analysis.
    EXPECT_TRUE(subject.caretAt(9, 0, "\n"));
    EXPECT_EQ(textOf(subject.shown()), "047");

    // A new analysis takes over although the caret still rests on a line with a set ...
    EXPECT_TRUE(subject.caretAt(8, 3, "prime form    : 037\n"));
    EXPECT_TRUE(subject.commandRan(CommandId::CommonTones, "0369 0245"));
    EXPECT_EQ(textOf(subject.shown()), "0369");
    EXPECT_FALSE(subject.caretAt(8, 3, "prime form    : 037\n"));
    EXPECT_EQ(textOf(subject.shown()), "0369");
    // ... until the caret moves again, even within the line.
    EXPECT_TRUE(subject.caretAt(8, 4, "prime form    : 037\n"));
    EXPECT_EQ(textOf(subject.shown()), "037");

    // The same set again changes nothing that would need drawing.
    EXPECT_FALSE(subject.commandRan(CommandId::EnterSet, "730"));
    EXPECT_EQ(textOf(subject.shown()), "037");
}

}  // namespace
