// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "dispatch/run_command.h"
#include "report_test_util.h"

// Rows are numbered from 01 with two digits after the header and one empty line. Row text follows
// in fixed columns.
TEST(Listings, StartWithTheHeaderAndNumberEveryRow) {
    const std::string trichords = reportOf(runCommand(CommandId::ListOfTrichords, ""));
    const std::string start = R"(listing trichords...

01    012    210000    3-1*     BACH/Chromatic Trimirror
02    013    111000    3-2      Phrygian Trichord
03    023    111000    3-2B     Minor Trichord
)";
    EXPECT_EQ(trichords.substr(0, start.size()), start);

    struct {
        CommandId list;
        const char* header;
        std::size_t rows;
        const char* last;
    } cases[] = {
        {CommandId::ListOfTrichords, "listing trichords...", 19,
         "19    048    000300    3-12*(4) Augmented Chord"},
        {CommandId::ListOfTetrachords, "listing tetrachords...", 43,
         "43    0467    111111    4-Z29B..15 All-interval Tetrachord.4"},
        {CommandId::ListOfHexachords, "listing hexachords...", 80,
         "80    014679    224232    6-Z50*..29 comb RI (1)"},
    };
    for (const auto& c : cases) {
        const std::string report = reportOf(runCommand(c.list, ""));
        const std::vector<std::string> lines = reportLines(report);
        // Each listing has two leading lines (header and empty line), one line per row, and three
        // trailing lines. So the last row sits at index 1 + rows.
        ASSERT_EQ(lines.size(), 2 + c.rows + 3) << c.header;
        EXPECT_EQ(lines[0], c.header);
        EXPECT_EQ(lines[2].substr(0, 6), "01    ");
        EXPECT_EQ(lines[1 + c.rows], c.last);
        EXPECT_EQ(report.substr(report.size() - std::string(kSeparator).size()), kSeparator);
    }
}

TEST(Listings, WriteRowTextsWholeWithTheirTrailingBlanks) {
    const std::vector<std::string> lines =
        reportLines(reportOf(runCommand(CommandId::ListOfHexachords, "")));
    // Rows start at index 2, so 2 + 3 is row 04. Its name is shorter than the field, and the two
    // trailing blanks stay in the line.
    EXPECT_EQ(lines[2 + 3], "04    012356    433221    6-Z3..36B  ");
    EXPECT_EQ(lines[2 + 14], "15    023467    333321    6-Z10B..39B");
}

TEST(ZRelated, FindsTheWorkedExampleHexachords) {
    // 012356 is 6-Z3, and the search returns the four rows sharing its interval vector 433221,
    // among them its Z partner 6-Z36 and both partners' B forms.
    EXPECT_EQ(reportOf(runCommand(CommandId::ZRelatedHexachords, "012356")),
              R"(looking for Z-related hexachords...

04    012356    433221    6-Z3..36B  
05    013456    433221    6-Z3B..36  
58    012347    433221    6-Z36..3B  
59    034567    433221    6-Z36B..3  

4 occurence(s) found

------------------------------------------------------------

)");
}

TEST(ZRelated, AlwaysFindsTheSetsOwnCatalogueForms) {
    struct {
        CommandId search;
        const char* entry;
        const char* count;
    } cases[] = {
        {CommandId::ZRelatedHexachords, "012345", "1 occurence(s) found"},
        {CommandId::ZRelatedHexachords, " 012346 ", "2 occurence(s) found"},
        {CommandId::ZRelatedTetrachords, "0146", "4 occurence(s) found"},
        {CommandId::ZRelatedTrichords, "012", "1 occurence(s) found"},
        {CommandId::ZRelatedTrichords, "740", "2 occurence(s) found"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = reportLines(reportOf(runCommand(c.search, c.entry)));
        // The count line is the fourth from the end, followed by an empty line, the separator and
        // a final empty line. The padded entry " 012346 " is searched like any other.
        EXPECT_EQ(lines[lines.size() - 4], c.count) << c.entry;
    }
    const std::string report = reportOf(runCommand(CommandId::ZRelatedTetrachords, "0146"));
    // The 0146 search lists all four rows: 4-Z15, 4-Z29 and their B forms.
    for (const char* name : {"4-Z15..29 ", "4-Z15B..29", "4-Z29..15 ", "4-Z29B..15"})
        EXPECT_NE(report.find(name), std::string::npos) << name;
}
