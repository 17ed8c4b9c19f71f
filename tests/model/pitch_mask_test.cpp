// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch_mask.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "model/pc_sequence.h"
#include "model/twelve_tone_row.h"
#include "tests/support/expect_throw_msg.h"
#include "tests/support/subsets.h"

namespace {

// The searches and catalogue lookups rule on masks alone, so a mask must hold exactly the pitch
// classes of its set whatever their order, and count them right, for every set there is.
TEST(PitchMask, HoldsAndCountsExactlyTheSetsPitchClasses) {
    for (unsigned int bits = 0; bits < kAllSubsets; ++bits) {
        const PitchMask mask(bits);
        const PitchSet set = scrambled(bits);
        ASSERT_EQ(PitchMask::fromSet(set).bits(), bits);
        ASSERT_EQ(PitchMask::fromText(set.print()).bits(), bits);
        ASSERT_EQ(PitchMask::tryFromText(set.print()), mask);
        ASSERT_EQ(PcSequence::ascending(mask).mask(), mask);
        ASSERT_EQ(mask.print(), mask.ascending().print());
        ASSERT_EQ(mask.count(), set.cardinality());
        ASSERT_EQ(mask.complement().count(), 12 - set.cardinality());
        ASSERT_EQ((mask | mask.complement()), PitchMask::aggregate());
        ASSERT_TRUE((mask & mask.complement()).empty());
        ASSERT_TRUE(PitchMask::aggregate().includes(mask));
        ASSERT_EQ(mask.includes(PitchMask(0x001)), mask.has(0));
    }
}

// The listings and the clock print a set from its mask, so the same pitch classes must come out
// the same way, ascending and each once, however the set was typed.
TEST(PitchMask, GivesItsPitchClassesAscendingEachOnce) {
    const struct {
        unsigned int bits;
        const char* want;
    } cases[] = {
        {0x000, ""},   {0x001, "0"},      {0x091, "047"},    {0x881, "07b"},
        {0xc00, "ab"}, {0x555, "02468a"}, {0xaaa, "13579b"}, {0xfff, "0123456789ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PitchMask(c.bits).ascending().print(), c.want) << std::hex << c.bits;
    for (unsigned int bits = 0; bits < kAllSubsets; ++bits) {
        const PitchSet set = PitchMask(bits).ascending();
        for (std::size_t i = 1; i < set.elements.size(); ++i)
            ASSERT_LT(set.elements[i - 1].number, set.elements[i].number) << set.print();
        ASSERT_EQ(PitchMask::fromSet(set).bits(), bits) << set.print();
    }
}

TEST(PitchMask, ReadsTheNotationInEitherCase) {
    EXPECT_EQ(PitchMask::fromText("0AbB").bits(), (1u << 0) | (1u << 10) | (1u << 11));
    EXPECT_TRUE(PitchMask::fromText("").empty());
    EXPECT_THROW_MSG(PitchMask::fromText("04x"), std::runtime_error,
                     "PitchClass::PitchClass - invalid pitch class specified 'x'\n\n");
}

TEST(PitchMask, TriesTextThatMayNotBeASet) {
    EXPECT_EQ(PitchMask::tryFromText("0AbB"), PitchMask((1u << 0) | (1u << 10) | (1u << 11)));
    EXPECT_EQ(PitchMask::tryFromText(""), PitchMask());
    for (const char* text : {"04x", "0 4", "-1", "c", "\xc3\xa9", "7\n"})
        EXPECT_EQ(PitchMask::tryFromText(text), std::nullopt) << text;
}

// The set-class tables are built from the bit arithmetic of the operations, the reports from
// PitchSet's own: both must move every set alike.
TEST(PitchMask, OperationsMoveEverySetAsPitchSetDoes) {
    for (unsigned int bits = 0; bits < kAllSubsets; ++bits) {
        const PitchMask mask(bits);
        const PitchSet set = scrambled(bits);
        for (unsigned int n = 0; n < 12; ++n) {
            PitchSet transposed = set;
            transposed.transpose(static_cast<int>(n));
            ASSERT_EQ(mask.transposed(n), PitchMask::fromSet(transposed)) << bits << " T" << n;
            ASSERT_EQ(mask.transposed(n + 12), mask.transposed(n)) << bits;
            PitchSet inverted = set;
            inverted.invert();
            inverted.transpose(static_cast<int>(n));
            ASSERT_EQ(mask.inverted(n), PitchMask::fromSet(inverted)) << bits << " T" << n << "I";
        }
        PitchSet m7 = set;
        m7.m7();
        ASSERT_EQ(mask.multiplied(7), PitchMask::fromSet(m7)) << bits;
        ASSERT_EQ(mask.multiplied(5), mask.multiplied(7).inverted()) << bits;
    }
    // A factor sharing a divisor with 12 merges pitch classes: 0 and 6 both become 0.
    EXPECT_EQ(PitchMask::fromText("046").multiplied(2), PitchMask::fromText("08"));
}

// Every reader of the compact notation reads the same characters as the same pitch classes and
// refuses the same characters with the same words, the pitch-class error naming the whole
// character as typed.
TEST(PitchMask, ReadsTheNotationAsEveryOtherReaderDoes) {
    const struct {
        const char* text;
        const char* want;  // the mask printed, or the character refused
        bool refused;
    } cases[] = {
        {"", "", false},
        {"047", "047", false},
        {"740", "047", false},
        {"7740", "047", false},
        {"0AbB", "0ab", false},
        {"ba9876543210", "0123456789ab", false},
        {"5409728136AB", "0123456789ab", false},
        {"04x", "x", true},
        {"0 4", " ", true},
        {"-1", "-", true},
        {"c", "c", true},
        {"C", "C", true},
        {"7\n", "\n", true},
        {"12\t", "\t", true},
        {"0\xc3\xa9"
         "4",
         "\xc3\xa9", true},
        {"\xe2\x99\xaf", "\xe2\x99\xaf", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        if (!c.refused) {
            EXPECT_EQ(PitchMask::fromText(text).print(), c.want);
            ASSERT_TRUE(PitchMask::tryFromText(text).has_value());
            EXPECT_EQ(PitchMask::tryFromText(text)->print(), c.want);
            EXPECT_EQ(PitchMask::fromSet(PitchSet(text)).print(), c.want);
            EXPECT_NE(parseRow(text).fault, RowFault::BadCharacter);
            continue;
        }
        const std::string error =
            std::string("PitchClass::PitchClass - invalid pitch class specified '") + c.want +
            "'\n\n";
        EXPECT_THROW_MSG(PitchMask::fromText(text), std::runtime_error, error);
        EXPECT_THROW_MSG(PitchSet{text}, std::runtime_error, error);
        EXPECT_EQ(PitchMask::tryFromText(text), std::nullopt);
        const RowEntry row = parseRow(text);
        EXPECT_EQ(row.fault, RowFault::BadCharacter);
        EXPECT_EQ(row.character, c.want);
    }
}

// A zero byte would end the message, a C string, at the opening quote.
TEST(PitchMask, NamesAZeroByteVisibly) {
    const std::string text(
        "0\0"
        "4",
        3);
    EXPECT_THROW_MSG(PitchMask::fromText(text), std::runtime_error,
                     "PitchClass::PitchClass - invalid pitch class specified '\\0'\n\n");
    EXPECT_THROW_MSG(PitchSet{text}, std::runtime_error,
                     "PitchClass::PitchClass - invalid pitch class specified '\\0'\n\n");
}

TEST(PitchMask, WritesTheIntervalVector) {
    const struct {
        const char* set;
        const char* vector;
    } cases[] = {
        {"", "000000"},
        {"0", "000000"},
        {"047", "001110"},
        {"06", "000001"},
        {"0123456789a", "10,10,10,10,10,5"},
        {"0123456789ab", "12,12,12,12,12,6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intervalVectorText(PitchMask::fromText(c.set).intervalVector()), c.vector)
            << c.set;
}

}  // namespace
