// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch_class.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/expect_throw_msg.h"

namespace {

TEST(PitchClass, ReadsPrintsAndNamesTheWholeNotation) {
    const struct {
        char typed;
        unsigned int number;
        const char* printed;
        const char* name;
    } cases[] = {
        {'0', 0, "0", "c"},  {'1', 1, "1", "c#"}, {'2', 2, "2", "d"},   {'3', 3, "3", "d#"},
        {'4', 4, "4", "e"},  {'5', 5, "5", "f"},  {'6', 6, "6", "f#"},  {'7', 7, "7", "g"},
        {'8', 8, "8", "g#"}, {'9', 9, "9", "a"},  {'a', 10, "a", "a#"}, {'A', 10, "a", "a#"},
        {'b', 11, "b", "b"}, {'B', 11, "b", "b"},
    };
    // a and b in either case read as 10 and 11 and print in lower case. Names use sharps only.
    for (const auto& c : cases) {
        const PitchClass p(c.typed);
        EXPECT_EQ(p.get(), c.number) << c.typed;
        EXPECT_EQ(p.print(), c.printed) << c.typed;
        EXPECT_EQ(p.name(), c.name) << c.typed;
    }
}

TEST(PitchClass, RejectsEveryOtherCharacterNamingIt) {
    for (char c : std::string(" ,#cdefgC-xz\t")) {
        SCOPED_TRACE(std::string(1, c));
        // Each refused character must appear in its own message between the quotes.
        EXPECT_THROW_MSG(
            PitchClass p(c), std::runtime_error,
            std::string("PitchClass::PitchClass - invalid pitch class specified '") + c + "'\n\n");
    }
}

// The message travels as what(), a C string: a zero byte would end it at the opening quote.
TEST(PitchClass, NamesAZeroByteVisibly) {
    try {
        PitchClass p('\0');
        ADD_FAILURE() << "accepted a zero byte";
    } catch (const std::runtime_error& e) {
        // The zero byte is written as a backslash and a 0, so the message keeps its closing quote.
        EXPECT_EQ(std::string(e.what()),
                  "PitchClass::PitchClass - invalid pitch class specified '\\0'\n\n");
    }
}

TEST(PitchClass, NumberIsTakenModuloTwelve) {
    // A number is reduced modulo twelve, while a character such as '1' is read as a digit.
    EXPECT_EQ(PitchClass(12).get(), 0u);
    EXPECT_EQ(PitchClass(25u).get(), 1u);
    EXPECT_EQ(PitchClass(11).get(), 11u);
    EXPECT_EQ(PitchClass('1').get(), 1u);
}

TEST(PitchClass, TransposesByAnySignedAmount) {
    const struct {
        unsigned int from;
        int by;
        unsigned int to;
    } cases[] = {{0, -1, 11}, {0, -13, 11}, {11, 25, 0}, {5, 0, 5}, {3, -27, 0}, {7, 12, 7}};
    for (const auto& c : cases) {
        PitchClass p(c.from);
        p.transpose(c.by);
        // Negative amounts wrap like positive ones. For example, 3 − 27 = −24 is a multiple of
        // twelve, so the result is 0.
        EXPECT_EQ(p.get(), c.to) << c.from << " by " << c.by;
    }
}

TEST(PitchClass, InversionAndM7AreInvolutions) {
    // Inversion sends n to (12 − n) mod 12, and M7 sends n to 7n mod 12. For 5 that is 35 mod 12 =
    // 11.
    const unsigned int inverted[12] = {0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    const unsigned int m7[12] = {0, 7, 2, 9, 4, 11, 6, 1, 8, 3, 10, 5};
    for (unsigned int n = 0; n < 12; ++n) {
        PitchClass i(n);
        i.invert();
        EXPECT_EQ(i.get(), inverted[n]);
        i.invert();
        EXPECT_EQ(i.get(), n);
        PitchClass m(n);
        m.m7();
        EXPECT_EQ(m.get(), m7[n]);
        m.m7();
        EXPECT_EQ(m.get(), n);
    }
}

TEST(PitchClass, OrdersByNumber) {
    EXPECT_TRUE(PitchClass('9') < PitchClass('a'));
    // 'b' and 'B' are both 11, and 12 reduces to 0, so neither side is less in either case.
    EXPECT_FALSE(PitchClass('b') < PitchClass('B'));
    EXPECT_FALSE(PitchClass(12) < PitchClass('0'));
}

}  // namespace
