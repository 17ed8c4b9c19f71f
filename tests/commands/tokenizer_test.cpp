// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/report/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs of delimiters count as one and trailing ones are dropped, but a leading run yields one
// empty first token. Text with no characters, or with delimiters only, yields a single empty
// token, never an empty vector.
TEST(Tokenizer, SplitsOnRunsOfDelimitersAndCountsLeadingOnes) {
    struct {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"012 0245", {"012", "0245"}},
        {"012  0245 ", {"012", "0245"}},
        {" 012 0245", {"", "012", "0245"}},
        {"  012", {"", "012"}},
        {"", {""}},
        {"   ", {""}},
        {"012", {"012"}},
        {"a b  c   ", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh tokenizer, since split appends to the tokens it already
        // holds.
        Tokenizer<char> tokenizer;
        tokenizer.split(c.text, " ");
        EXPECT_EQ(tokenizer.tokens, c.tokens) << '"' << c.text << '"';
    }
}

TEST(Tokenizer, AppendsToTheTokensItHoldsAndTakesAnyDelimiterOfTheSet) {
    Tokenizer<char> tokenizer;
    tokenizer.split("012", " ");
    // Any single character of the delimiter string splits the text, and the new tokens follow
    // those of the earlier call.
    tokenizer.split("3,4;;5", ",;");
    EXPECT_EQ(tokenizer.tokens, (std::vector<std::string>{"012", "3", "4", "5"}));
}
