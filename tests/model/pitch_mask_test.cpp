#include "model/pitch_mask.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
        ASSERT_EQ(mask.ascending().print(), subset(bits).print());
        ASSERT_EQ(mask.count(), set.cardinality());
        ASSERT_EQ(mask.complement().count(), 12 - set.cardinality());
        ASSERT_EQ((mask | mask.complement()), PitchMask::aggregate());
        ASSERT_TRUE((mask & mask.complement()).empty());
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

}  // namespace
