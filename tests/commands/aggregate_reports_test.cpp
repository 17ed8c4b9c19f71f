// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "commands/aggregates/print_set_collection.h"
#include "dispatch/run_command.h"
#include "report_test_util.h"

namespace {

// Every set gets the same comment " t0(x)". The tests show it appears only when
// `printSetCollection` is asked for comments. The sets are labelled Set0, Set1, … in the order
// given.
PitchSetCollection collectionOf(std::initializer_list<const char*> texts) {
    PitchSetCollection sets;
    for (const char* text : texts) {
        PitchSet set(text);
        set.comment(" t0(x)");
        sets.add(set);
    }
    return sets;
}

}  // namespace

// Each line names the catalogue row of the first six and of the last six characters. For
// "02468a13579b", both 02468a and 13579b reduce to 6-35*(2) with prime 02468a.
TEST(PrintSetCollection, NamesBothHexachordsOfEachAggregate) {
    std::string out;
    printSetCollection(out, collectionOf({"0123456789ab", "02468a13579b"}), false);
    EXPECT_EQ(out, R"(       Set0 = 0123456789ab         6-1*: 012345         6-1*: 012345
       Set1 = 02468a13579b     6-35*(2): 02468a     6-35*(2): 02468a
)");
}

TEST(PrintSetCollection, WritesCommentsAndSkipsHalvesOutsideTheCatalogue) {
    std::string out;
    // A half of four pitch classes has no hexachord row.
    printSetCollection(out, collectionOf({"0123456789ab", "0123456789"}), true);
    EXPECT_EQ(out, R"(       Set0 = 0123456789ab     t0(x)         6-1*: 012345         6-1*: 012345
       Set1 = 0123456789     t0(x)         6-1*: 012345
)");
}

// Eleven sets make the last label two digits long. It still fills the same 14 columns as "
// Set0 = ", with one leading space fewer.
TEST(PrintSetCollection, WidensTheLabelFieldOnlyWhereItMust) {
    std::string out;
    PitchSetCollection sets;
    for (int i = 0; i < 11; ++i)
        sets.add(PitchSet("0123456789ab"));
    printSetCollection(out, sets, false);
    const std::vector<std::string> lines = reportLines(out);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[10].substr(0, 14), "      Set10 = ");
}

TEST(PrintSetCollection, ThrowsOutOfRangeForATextShorterThanSix) {
    std::string out;
    // A three-character text cannot give a six-character half, and the call throws
    // `std::out_of_range` rather than writing a line.
    EXPECT_THROW(printSetCollection(out, collectionOf({"012"}), false), std::out_of_range);
}

// The aggregate is cut into the trichords 012, 345, 678 and 9ab. Each of the six pairs is joined
// and named by the hexachord row its pitch classes fall in: 012 with 678 gives 6-7*(6).
TEST(TriangularRelationship, NamesTheHexachordOfEveryPairOfTrichords) {
    EXPECT_EQ(reportOf(runCommand(CommandId::TriangularRelationship, "0123456789ab")), R"(
looking for hexachords...

012 - 345   012345    6-1*       Chromatic Hexamirror/1st ord. all-comb (P6, Ib, RI5)
012 - 678   012678    6-7*(6)    Messiaen's mode 5 (114114), 2nd ord.all-comb(P3+9,I5,Ib,R6,RI2+8)
012 - 9ab   012345    6-1*       Chromatic Hexamirror/1st ord. all-comb (P6, Ib, RI5)
345 - 678   012345    6-1*       Chromatic Hexamirror/1st ord. all-comb (P6, Ib, RI5)
345 - 9ab   012678    6-7*(6)    Messiaen's mode 5 (114114), 2nd ord.all-comb(P3+9,I5,Ib,R6,RI2+8)
678 - 9ab   012345    6-1*       Chromatic Hexamirror/1st ord. all-comb (P6, Ib, RI5)

------------------------------------------------------------

)");
}

TEST(TriangularRelationship, KeepsTheTypedLettersAndCutsLongEntriesFromTheirStart) {
    const std::string upper =
        reportOf(runCommand(CommandId::TriangularRelationship, "0123456789AB"));
    // The trichord columns keep the entry's capitals, while the hexachord column is written from
    // the catalogue.
    EXPECT_NE(upper.find("678 - 9AB   012345    6-1* "), std::string::npos);

    const std::vector<std::string> lines =
        reportLines(reportOf(runCommand(CommandId::TriangularRelationship, "00123456789ab")));
    // The report holds three trichords, 234, 567 and 89a, hence three pairs between three leading
    // and three trailing lines.
    ASSERT_EQ(lines.size(), 3u + 3u + 3u);
    EXPECT_EQ(lines[3].substr(0, 17), "234 - 567   01234");
    EXPECT_EQ(lines[4].substr(0, 9), "234 - 89a");
    EXPECT_EQ(lines[5].substr(0, 9), "567 - 89a");
}

// Twelve pitch classes form six bichords, four trichords or three tetrachords, which give 720, 24
// and 6 orderings for the three sections.
TEST(GroupPermutations, EndsWithTheTetrachordSectionOfTheWorkedExample) {
    const std::string report = reportOf(runCommand(CommandId::GroupPermutations, "0123456789ab"));
    const std::string last = R"(
permutating tetrachords...

       Set0 = 012389ab4567          6-5: 012367          6-5: 012367
       Set1 = 4567012389ab          6-5: 012367          6-5: 012367
       Set2 = 456789ab0123         6-1*: 012345         6-1*: 012345
       Set3 = 89ab01234567         6-1*: 012345         6-1*: 012345
       Set4 = 89ab45670123          6-5: 012367          6-5: 012367
       Set5 = 0123456789ab         6-1*: 012345         6-1*: 012345

------------------------------------------------------------

)";
    ASSERT_GT(report.size(), last.size());
    EXPECT_EQ(report.substr(report.size() - last.size()), last);
    const std::string first = "permutating bichords...\n\n       Set0 = 01234567ab89 ";
    EXPECT_EQ(report.substr(0, first.size()), first);

    const std::vector<std::string> lines = reportLines(report);
    // 720 + 24 + 6 set lines, three titles with their empty lines, two empty lines between
    // sections, and the separator.
    EXPECT_EQ(lines.size(), 750u + 6u + 2u + 3u);
    EXPECT_EQ(lines[2 + 720 + 1], "permutating trichords...");
    EXPECT_EQ(lines[2 + 720 + 3].substr(0, 14), "       Set0 = ");
}

TEST(GroupPermutations, WrapsAtOnceForTheLastOrdering) {
    const std::vector<std::string> lines =
        reportLines(reportOf(runCommand(CommandId::GroupPermutations, "ba9876543210")));
    // The tetrachord section's six set lines end three lines before the end: the empty line, the
    // separator and the final empty line.
    const std::size_t tetrachords = lines.size() - 3 - 6;
    // From the reversed entry the tetrachords are ba98, 7654 and 3210. The section's first line
    // starts with 3210, and its last reproduces the entry.
    EXPECT_EQ(lines[tetrachords].substr(0, 26), "       Set0 = 32107654ba98");
    EXPECT_EQ(lines[tetrachords + 5].substr(0, 26), "       Set5 = ba9876543210");
}

TEST(AggregateCommands, RefuseSetsThatAreNotAggregates) {
    for (CommandId id : {CommandId::TriangularRelationship, CommandId::GroupPermutations}) {
        const auto command = [id](const std::string& entry, const BusyStart& busy) {
            return runCommand(id, entry, busy);
        };
        // Too few pitch classes, none, and twelve copies of one class are all refused with the
        // same caption and text.
        for (const char* entry : {"0123456789a", "", "000000000000"}) {
            const Outcome outcome = command(entry, {});
            ASSERT_TRUE(outcome.isRefusal()) << entry << describe(outcome);
            EXPECT_EQ(outcome.caption, "Aggregate error");
            EXPECT_EQ(outcome.text, "Each aggregate should have 12 pitch classes exactly");
        }
        // A blank inside the entry is not a refusal but an error from pitch-class parsing, and
        // that message names the offending character.
        const Outcome invalid = command("012345 6789ab", {});
        ASSERT_TRUE(invalid.isError());
        EXPECT_EQ(invalid.text, "PitchClass::PitchClass - invalid pitch class specified ' '\n\n");
    }
}
