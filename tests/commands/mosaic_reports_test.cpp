// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "dispatch/run_command.h"
#include "report_test_util.h"

// The default entry finds two aggregates. Each row gives the aggregate, the transformations that
// build it, and the Forte name and prime form of both hexachords.
TEST(Mosaics, HexachordalMosaicOfTheDefaultEntry) {
    EXPECT_EQ(reportOf(runCommand(CommandId::HexachordalMosaic, "012345 012345")),
              R"(searching hexachordal mosaics on [ 012345 012345 ]...

       Set0 = 0123456789ab     t0(012345)  t6(012345)         6-1*: 012345         6-1*: 012345
       Set1 = 012345ba9876     t0(012345) itb(012345)         6-1*: 012345         6-1*: 012345

2 aggregate(s) found

------------------------------------------------------------

)");
}

// Only the header, the first aggregate row and the count line are checked. The doubled and
// trailing spaces in the trichordal entry come out single in the header.
TEST(Mosaics, TetrachordalAndTrichordalDefaultsStartAndCountAsWorkedOut) {
    struct {
        CommandId search;
        const char* entry;
        const char* header;
        const char* first;
        const char* count;
    } cases[] = {
        {CommandId::TetrachordalMosaic, "0123 0123 0123",
         "searching tetrachordal mosaics on [ 0123 0123 0123 ]...",
         "       Set0 = 0123456789ab     t0(01234567)  t8(0123)         6-1*: 012345         "
         "6-1*: 012345",
         "8 aggregate(s) found"},
        {CommandId::TrichordalMosaic, "012  012 012 012 ",
         "searching trichordal mosaics on [ 012 012 012 012 ]...",
         "       Set0 = 0123456789ab     t0(012)  t3(012)  t6(012)  t9(012)         6-1*: 012345  "
         "       6-1*: 012345",
         "48 aggregate(s) found"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = reportLines(reportOf(runCommand(c.search, c.entry)));
        ASSERT_GT(lines.size(), 6u);
        EXPECT_EQ(lines[0], c.header);
        EXPECT_EQ(lines[2], c.first);
        // The count line is the fourth from the end of the report's lines.
        EXPECT_EQ(lines[lines.size() - 4], c.count);
    }
    const std::vector<std::string> lines =
        reportLines(reportOf(runCommand(CommandId::TetrachordalMosaic, "0123 0123 0123")));
    EXPECT_EQ(lines[4].substr(0, 26), "       Set2 = 012389ab4567");
    const std::string names = ")          6-5: 012367          6-5: 012367";
    // This guards the substr below against a line shorter than the names.
    ASSERT_GT(lines[4].size(), names.size());
    EXPECT_EQ(lines[4].substr(lines[4].size() - names.size()), names);
}

TEST(Mosaics, HexachordsThatCannotCompleteEachOtherFindNoAggregate) {
    // With no aggregate, the empty line after the header is followed directly by another empty
    // line and a count of 0.
    EXPECT_EQ(reportOf(runCommand(CommandId::HexachordalMosaic, "012345 012346")),
              R"(searching hexachordal mosaics on [ 012345 012346 ]...


0 aggregate(s) found

------------------------------------------------------------

)");
}
