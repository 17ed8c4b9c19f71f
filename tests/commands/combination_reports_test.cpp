// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "dispatch/run_command.h"
#include "report_test_util.h"

TEST(CommonTones, CountsSharedPitchClassesOfEveryTransposition) {
    EXPECT_EQ(reportOf(runCommand(CommandId::CommonTones, "012 0245")),
              R"(searching common tones for [ 012 0245 ]...

       Set0 = 01245        t0(0245)         2 common tone(s)
       Set1 = 012356       t1(0245)         1 common tone(s)
       Set2 = 012467       t2(0245)         1 common tone(s)
       Set3 = 0123578      t3(0245)         0 common tone(s)
       Set4 = 0124689      t4(0245)         0 common tone(s)
       Set5 = 012579a      t5(0245)         0 common tone(s)
       Set6 = 01268ab      t6(0245)         0 common tone(s)
       Set7 = 01279b       t7(0245)         1 common tone(s)
       Set8 = 0128a        t8(0245)         2 common tone(s)
       Set9 = 0129b        t9(0245)         2 common tone(s)
      Set10 = 012a3        t10(0245)        2 common tone(s)
      Set11 = 012b34       t11(0245)        1 common tone(s)

12 set(s) examined

------------------------------------------------------------

)");
    // Repeated and trailing spaces separate groups like one space.
    EXPECT_EQ(reportOf(runCommand(CommandId::CommonTones, "012  0245 ")),
              reportOf(runCommand(CommandId::CommonTones, "012 0245")));
}

// A set that maps onto itself under some transpositions, like 0369 under t3, t6 and t9, still gets
// one row for each of the twelve transpositions.
TEST(CommonTones, ExaminesTwelveTranspositionsWhateverTheSymmetry) {
    const std::vector<std::string> lines =
        reportLines(reportOf(runCommand(CommandId::CommonTones, "0369 0369")));
    // At t0 the second group equals the first, so all four of its pitch classes are shared.
    EXPECT_EQ(lines[2], "       Set0 = 0369         t0(0369)         4 common tone(s)");
    // The count line sits fourth from the end, where the full report above also puts it, before
    // its blank lines and separator.
    EXPECT_EQ(lines[lines.size() - 4], "12 set(s) examined");
}

TEST(CommonTones, LetsALongCommentFillItsField) {
    const std::vector<std::string> lines =
        reportLines(reportOf(runCommand(CommandId::CommonTones, "0 0123456789ab")));
    // The union, twelve characters plus a space, just fills its column.
    EXPECT_EQ(lines[2], "       Set0 = 0123456789ab t0(0123456789ab) 1 common tone(s)");
    // t10 gives a b 0 1 … 9, so the union keeps 0 and then appends a, b and 1 to 9. The
    // sixteen-character transposition leaves no space before the count, and the aggregate always
    // shares 0 with the first group.
    EXPECT_EQ(lines[12], "      Set10 = 0ab123456789 t10(0123456789ab)1 common tone(s)");
}

TEST(CommonTones, TakesALeadingSpaceAsAnEmptyFirstGroup) {
    const std::string report = reportOf(runCommand(CommandId::CommonTones, " 047"));
    const std::vector<std::string> lines = reportLines(report);
    // The echo keeps the entry as typed, so the leading space shows as two spaces after the
    // bracket.
    EXPECT_EQ(lines[0], "searching common tones for [  047 ]...");
    // The empty first group shares nothing with t0(047), so the count is zero and the union is 047
    // alone.
    EXPECT_EQ(lines[2], "       Set0 = 047          t0(047)          0 common tone(s)");
}

// Each transposition (t) or inverted transposition (it) of the second group that shares no pitch
// class with the first is kept; for example, t3(048) is 3 7 b and the union is 01237b. t1 gives 1
// 5 9 and overlaps 012 at 1, so it is left out.
TEST(GeneratedHexachords, ListsUnionsAndTheirReducedClasses) {
    // All six unions reduce to 012348, so the reduced list names that class only once.
    EXPECT_EQ(reportOf(runCommand(CommandId::GeneratedHexachords, "012 048")),
              R"(searching generated hexachords for [ 012 048 ]...

       Set0 = 01237b     t0(012)  t3(048)    6-Z37*..4  comb RI (4)
       Set1 = 0127b3     t0(012)  t7(048)    6-Z37*..4  comb RI (4)
       Set2 = 012b37     t0(012)  tb(048)    6-Z37*..4  comb RI (4)
       Set3 = 0123b7     t0(012) it3(048)    6-Z37*..4  comb RI (4)
       Set4 = 01273b     t0(012) it7(048)    6-Z37*..4  comb RI (4)
       Set5 = 012b73     t0(012) itb(048)    6-Z37*..4  comb RI (4)

6 hexachord(s) found

reduced list of hexachords...

012348    6-Z37*..4  comb RI (4)

1 reduced hexachord(s)

------------------------------------------------------------

)");
}

TEST(GeneratedHexachords, ReportsNothingFoundForGroupsTooSmall) {
    // Two dyads can join into at most four pitch classes, never six, so both lists are empty, but
    // their headings and zero counts are still written.
    EXPECT_EQ(reportOf(runCommand(CommandId::GeneratedHexachords, "01 23")),
              R"(searching generated hexachords for [ 01 23 ]...


0 hexachord(s) found

reduced list of hexachords...


0 reduced hexachord(s)

------------------------------------------------------------

)");
}

TEST(TrichordalGenerators, ListsGeneratorsAndTheirDistinctPairs) {
    // Each row splits the hexachord into two trichords; for example, 024 with t6(024) = 68a. The
    // eleven rows reduce to five distinct pairs.
    EXPECT_EQ(reportOf(runCommand(CommandId::TrichordalGenerators, "02468a")),
              R"(searching trichordal generators for [ 02468a ]...

       Set0 = 02468a     t0(024)  t6(024)    
       Set1 = 024a86     t0(024) ita(024)    
       Set2 = 026a84     t0(026) ita(026)    
       Set3 = 02648a     t0(026)  t4(046)    
       Set4 = 0462a8     t0(046) it2(046)    
       Set5 = 04826a     t0(048)  t2(048)    
       Set6 = 0486a2     t0(048)  t6(048)    
       Set7 = 048a26     t0(048)  ta(048)    
       Set8 = 0482a6     t0(048) it2(048)    
       Set9 = 04862a     t0(048) it6(048)    
      Set10 = 048a62     t0(048) ita(048)    

11 generator(s) found

reduced list of generators (containing inversions)...

024 - 024, 026 - 026, 026 - 046, 046 - 046, 048 - 048


5 reduced generator(s)

------------------------------------------------------------

)");
}

TEST(TrichordalGenerators, WrapsThePairListFiveToALine) {
    const std::string report = reportOf(runCommand(CommandId::TrichordalGenerators, "012345"));
    // The pairs wrap five to a line, with ", " after each. The last, partial line has none, and
    // one blank line follows it; with exactly five pairs, as above, a further blank line appears.
    const std::string end = R"(26 generator(s) found

reduced list of generators (containing inversions)...

012 - 012, 012 - 015, 012 - 045, 013 - 013, 013 - 023, 
013 - 014, 013 - 034, 013 - 025, 013 - 035, 023 - 023, 
023 - 014, 023 - 034, 023 - 025, 023 - 035, 014 - 014, 
014 - 034, 034 - 034, 024 - 024

18 reduced generator(s)

------------------------------------------------------------

)";
    // This stops the test before report.size() - end.size() could wrap around and make substr
    // throw.
    ASSERT_GT(report.size(), end.size());
    // Only the tail is compared, because the 26 Set rows come before it.
    EXPECT_EQ(report.substr(report.size() - end.size()), end);
}
