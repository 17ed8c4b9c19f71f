#include "model/pitch_mask.h"

#include <gtest/gtest.h>

#include <cstddef>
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
        ASSERT_EQ(mask.count(), set.cardinality());
        ASSERT_EQ(mask.complement().count(), 12 - set.cardinality());
        ASSERT_EQ((mask | mask.complement()), PitchMask::aggregate());
        ASSERT_TRUE((mask & mask.complement()).empty());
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

}  // namespace
