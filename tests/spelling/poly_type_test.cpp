// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/poly_type.h"

#include <gtest/gtest.h>

// The numeric value is the leading number of the text. Blanks, a sign and an exponent are
// accepted, and trailing words are ignored. "2e1" gives 20, while "c#" and "" give 0.
TEST(PolyType, ReadsTheLeadingNumberOfItsText) {
    const struct {
        const char* text;
        double want;
    } cases[] = {
        {"2", 2},     {" 3.5", 3.5}, {"4 groups", 4}, {"c#", 0},   {"", 0},
        {"7.9", 7.9}, {"2e1", 20},   {"-3", -3},      {"\t+6", 6}, {".5x", 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(static_cast<double>(PolyType(c.text)), c.want) << "'" << c.text << "'";
}

// The string conversion keeps the surrounding blanks exactly as given.
TEST(PolyType, GivesBackItsTextUnchanged) {
    EXPECT_EQ(static_cast<std::string>(PolyType(" 4 groups ")), " 4 groups ");
    EXPECT_EQ(static_cast<std::string>(PolyType("")), "");
}

// Changing the copy after both the copy and the assignment leaves the other two objects untouched.
TEST(PolyType, CopiesAreIndependent) {
    PolyType original("c");
    PolyType copy(original);
    PolyType assigned("x");
    assigned = original;
    copy.text = "d";
    EXPECT_EQ(original.text, "c");
    EXPECT_EQ(assigned.text, "c");
    EXPECT_EQ(copy.text, "d");
}
