#include "model/pitch_mask.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/model/subsets.h"
#include "tests/support/expect_throw_msg.h"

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
        ASSERT_EQ(mask.ascending().print(), subset(bits).print());
        ASSERT_EQ(mask.print(), subset(bits).print());
        ASSERT_EQ(PitchMask::fromPitchClasses(mask.pitchClasses()), mask);
        ASSERT_EQ(mask.count(), set.cardinality());
        ASSERT_EQ(mask.complement().count(), 12 - set.cardinality());
        ASSERT_EQ((mask | mask.complement()), PitchMask::aggregate());
        ASSERT_TRUE((mask & mask.complement()).empty());
        ASSERT_TRUE(PitchMask::aggregate().includes(mask));
        ASSERT_EQ(mask.includes(PitchMask(0x001)), mask.has(0));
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
