// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/report/trim.h"

#include <gtest/gtest.h>

// The second argument is a set of characters stripped from each end until some other character is
// met. Inner ones stay, so "xxaxbxx" gives "axb", and an empty set changes nothing.
TEST(Trim, RemovesTheGivenCharactersFromBothEnds) {
    const struct {
        const char* text;
        const char* chars;
        const char* want;
    } cases[] = {
        {"  a b \t\r\n", " \t\r\n", "a b"},
        {" \t\r\n ", " \t\r\n", ""},
        {"", " ", ""},
        {"xxaxbxx", "x", "axb"},
        {"a", "", "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trim(c.text, c.chars), c.want) << "'" << c.text << "'";
}
