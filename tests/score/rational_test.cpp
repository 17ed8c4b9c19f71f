// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/rational.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// The cases show that decimal() prints a fraction that ends in full, so 1/1024 keeps all ten
// places, and rounds one that repeats to three places: 2/3 gives 0.667 and 2999/3 gives 999.667. A
// value that rounds to zero prints as "0" with no sign, as -1/3000 does. 6/4 and -14/-4 show that
// the sign and common factors do not change the text.
TEST(RationalTest, PrintsExactDecimalsAndRoundsOnlyWhatNeverEnds) {
    const struct {
        std::int64_t numerator;
        std::int64_t denominator;
        const char* want;
    } cases[] = {
        {0, 1, "0"},          {4, 1, "4"},      {3, 2, "1.5"},
        {6, 4, "1.5"},        {1, 8, "0.125"},  {1, 1024, "0.0009765625"},
        {2, 5, "0.4"},        {-3, 4, "-0.75"}, {1, 3, "0.333"},
        {2, 3, "0.667"},      {10, 3, "3.333"}, {1, 6, "0.167"},
        {2999, 3, "999.667"}, {1, 3000, "0"},   {-1, 3, "-0.333"},
        {-1, 3000, "0"},      {7, 7, "1"},      {-14, -4, "3.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rational(c.numerator, c.denominator).decimal(), c.want)
            << c.numerator << "/" << c.denominator;
}

// Only an optional sign, digits and at most one point are read, with digits on at least one side
// of the point. Exponents, hex, a space at either end and a doubled sign are refused. Eighteen
// nines are read, but the nineteen-digit 1000000000000000000 is refused even though it fits in an
// int64.
TEST(RationalTest, ReadsPlainDecimalsOnly) {
    const struct {
        const char* text;
        bool ok;
        std::int64_t numerator;
        std::int64_t denominator;
    } cases[] = {
        {"4", true, 4, 1},           {"1.5", true, 3, 2},
        {"-0.25", true, -1, 4},      {"+2", true, 2, 1},
        {".5", true, 1, 2},          {"3.", true, 3, 1},
        {"0010080", true, 10080, 1}, {"999999999999999999", true, 999999999999999999, 1},
        {"", false, 0, 1},           {"-", false, 0, 1},
        {".", false, 0, 1},          {"1e3", false, 0, 1},
        {"1.2.3", false, 0, 1},      {" 4", false, 0, 1},
        {"4 ", false, 0, 1},         {"--4", false, 0, 1},
        {"0x10", false, 0, 1},       {"1000000000000000000", false, 0, 1},
    };
    for (const auto& c : cases) {
        // Starting from 99 lets each refused text show that fromDecimal leaves its output as it
        // was.
        Rational value(99);
        EXPECT_EQ(Rational::fromDecimal(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok)
            EXPECT_EQ(value, Rational(c.numerator, c.denominator)) << c.text;
        else
            EXPECT_EQ(value, Rational(99)) << "left as it was after \"" << c.text << '"';
    }
}

// Three thirds must sum to exactly 1. The last lines show that construction reduces the fraction
// and moves the sign into the numerator: 2/-4 is stored as -1/2.
TEST(RationalTest, AddsUpTripletsAndChangedDivisionsExactly) {
    Rational time;
    for (int i = 0; i < 3; ++i)
        time += Rational(1, 3);
    EXPECT_EQ(time, Rational(1));
    EXPECT_EQ(Rational(5, 8) - Rational(3, 8), Rational(1, 4));
    EXPECT_EQ(Rational(3, 4) * Rational(2, 3), Rational(1, 2));
    EXPECT_EQ(Rational(10080) / Rational(2520), Rational(4));
    EXPECT_EQ(Rational(2, 4).numerator(), 1);
    EXPECT_EQ(Rational(2, -4).denominator(), 2);
    EXPECT_EQ(Rational(2, -4).numerator(), -1);
    EXPECT_DOUBLE_EQ(Rational(7, 4).toDouble(), 1.75);
}

// Comparing (big-1)/big with 1 by cross-multiplying would need big*big, which no int64 holds, so
// these pairs check that ordering stays right at the limit.
TEST(RationalTest, ComparesWithoutOverflowNearTheLimits) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    EXPECT_LT(Rational(big - 1, big), Rational(1));
    EXPECT_LT(Rational(big - 2, big - 1), Rational(big - 1, big));
    // Both values are negative, and -1/big is nearer zero because its denominator is larger, so it
    // is the greater one.
    EXPECT_GT(Rational(-1, big), Rational(-1, big - 1));
    EXPECT_LE(Rational(1, 3), Rational(2, 6));
    EXPECT_GE(Rational(1, 3), Rational(2, 6));
    EXPECT_NE(Rational(1, 3), Rational(1, 4));
}

// A result outside int64 raises overflow_error, and a zero denominator, given directly or by
// dividing, raises domain_error.
TEST(RationalTest, ThrowsRatherThanWraps) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const std::int64_t least = std::numeric_limits<std::int64_t>::min();
    EXPECT_THROW(Rational(big) + Rational(1), std::overflow_error);
    EXPECT_THROW(Rational(least) - Rational(1), std::overflow_error);
    EXPECT_THROW(Rational(big) * Rational(2), std::overflow_error);
    // big and big-1 share no factor, so the sum (2*big-1)/(big*(big-1)) cannot reduce, and its
    // denominator overflows.
    EXPECT_THROW(Rational(1, big) + Rational(1, big - 1), std::overflow_error);
    // Moving the sign from -1 into the numerator would need -least, which is big+1.
    EXPECT_THROW(Rational(least, -1), std::overflow_error);
    EXPECT_THROW(Rational(1, 0), std::domain_error);
    EXPECT_THROW(Rational(1) / Rational(0), std::domain_error);
    // A result that reduces back into range is fine however large the steps were.
    EXPECT_EQ(Rational(big, 2) * Rational(2, big), Rational(1));
}

}  // namespace
