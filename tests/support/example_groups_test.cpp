// SPDX-License-Identifier: GPL-3.0-or-later
// The example groups file and its variants, read with the program's own groups file parser: a
// variant must change exactly the value the test asked for.
#include "tests/support/example_groups.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "spelling/basic_parser.h"
#include "tests/support/temp_folder.h"

namespace {

std::string valueIn(const std::string& groups, const char* section, const char* key) {
    const TempFolder folder;
    writeFile(folder.file("groups.txt"), groups);
    return BasicParser(folder.file("groups.txt")).val(section, key);
}

TEST(ExampleGroups, VariantsChangeOnlyWhatTheyName) {
    EXPECT_EQ(valueIn(kExampleGroups, "Global", "Groups"), "2");
    EXPECT_EQ(valueIn(kExampleGroups, "Group2", "Set0"), "0123456789ab");

    const std::string varied = exampleGroupsWith("Set1 = 269", "Set1 = 4707");
    EXPECT_EQ(valueIn(varied, "Group1", "Set1"), "4707");
    EXPECT_EQ(valueIn(varied, "Group1", "Set0"), "047");
    EXPECT_EQ(varied.size(), std::string(kExampleGroups).size() + 1);
    EXPECT_THROW(exampleGroupsWith("Set9 = 0", ""), std::logic_error);

    // Outputs whose names hold the other output's default name stay whole.
    const std::string moved =
        exampleGroupsWritingTo("/out/spelling.ly.txt", "/out/spelling.txt.ly");
    EXPECT_EQ(valueIn(moved, "Global", "OutputFile"), "/out/spelling.ly.txt");
    EXPECT_EQ(valueIn(moved, "Global", "LilyPondFile"), "/out/spelling.txt.ly");
    EXPECT_EQ(valueIn(moved, "Global", "Separator"), "Trichord");
}

}  // namespace
