// SPDX-License-Identifier: GPL-3.0-or-later
// Relations between two sets: a table of pairs whose answers the literature gives or that follow
// by hand from the interval vectors.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/pitch_set.h"
#include "model/set_relations.h"

namespace {

// 1 true, 0 false, -1 not defined.
constexpr int kNone = -1;

// Folds an optional answer into the table's three values: nullopt gives kNone, true gives 1 and
// false gives 0, so an undefined relation never compares equal to a false one.
int tri(const std::optional<bool>& value) {
    return value ? static_cast<int>(*value) : kNone;
}

// Each row pairs two sets with a reason shown on failure and the expected answers in the order the
// fields are declared. In these rows R0, R1, R2 and Rp are given only for pairs of equal size, and
// K and Kh only for pairs of different size. kNone marks where relateSets is expected to leave the
// optional empty.
TEST(SetRelations, TableOfKnownPairs) {
    const struct {
        const char* a;
        const char* b;
        const char* why;
        // Plain booleans: 1 expects true and 0 expects false, since they are read below with == 1.
        int literalSub, literalSuper, abstractSub, abstractSuper, complement, z;
        int k, kh;
        int r0, r1, r2, rp;
    } cases[] = {
        {"0146", "0137", "4-Z15 and 4-Z29, the all-interval Z pair", 0, 0, 0, 0, 0, 1,  //
         kNone, kNone, 0, 0, 0, 1},
        {"013", "014", "3-2 <111000> and 3-3 <101100>: R1", 0, 0, 0, 0, 0, 0,  //
         kNone, kNone, 0, 1, 0, 1},
        {"0123", "0124", "4-1 <321000> and 4-2 <221100>: R2", 0, 0, 0, 0, 0, 0,  //
         kNone, kNone, 0, 0, 1, 1},
        {"012345", "02468a", "6-1 <543210> and 6-35 <060603>: R0", 0, 0, 0, 0, 0, 0,  //
         kNone, kNone, 1, 0, 0, 0},
        {"012345", "6789ab", "a self-complementary hexachord and its complement", 0, 0, 1, 1, 1, 0,
         kNone, kNone, 0, 0, 0, 1},
        {"047", "1235689ab", "a triad and its literal complement", 0, 0, 1, 0, 1, 0,  //
         kNone, kNone, kNone, kNone, kNone, kNone},
        {"047", "024579b", "C major triad in C major: in the pentatonic complement too", 1, 0, 1, 0,
         0, 0, 1, 1, kNone, kNone, kNone, kNone},
        {"013", "024579b", "3-2 in the diatonic, not in the pentatonic: K only", 0, 0, 1, 0, 0, 0,
         1, 0, kNone, kNone, kNone, kNone},
        {"012", "024579b", "3-1 neither in the diatonic nor in the pentatonic", 0, 0, 0, 0, 0, 0, 0,
         0, kNone, kNone, kNone, kNone},
        {"037", "0158", "a minor triad inside the major-seventh chord and its complement", 0, 0, 1,
         0, 0, 0, 1, 1, kNone, kNone, kNone, kNone},
        {"0158", "58", "a chord and one of its dyads", 0, 1, 0, 1, 0, 0, 1, 1, kNone, kNone, kNone,
         kNone},
        {"047", "740", "the same set in another order", 1, 1, 1, 1, 0, 0,  //
         kNone, kNone, 0, 0, 0, 1},
        {"0123456789ab", "047", "the aggregate includes everything and its complement", 0, 1, 0, 1,
         0, 0, 1, 1, kNone, kNone, kNone, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + ": " + c.why);
        // The row of "047" against "740" expects both literal inclusions, so the order in which
        // digits are typed must not matter.
        const SetRelations r = relateSets(PitchMask::fromText(c.a), PitchMask::fromText(c.b));
        EXPECT_EQ(r.literalSubset, c.literalSub == 1);
        EXPECT_EQ(r.literalSuperset, c.literalSuper == 1);
        EXPECT_EQ(r.abstractSubset, c.abstractSub == 1);
        EXPECT_EQ(r.abstractSuperset, c.abstractSuper == 1);
        EXPECT_EQ(r.complementRelated, c.complement == 1);
        EXPECT_EQ(r.zRelated, c.z == 1);
        // The optional relations go through tri, so an empty result fails against a 0 in the table
        // instead of passing as false.
        EXPECT_EQ(tri(r.k), c.k);
        EXPECT_EQ(tri(r.kh), c.kh);
        EXPECT_EQ(tri(r.r0), c.r0);
        EXPECT_EQ(tri(r.r1), c.r1);
        EXPECT_EQ(tri(r.r2), c.r2);
        EXPECT_EQ(tri(r.rp), c.rp);
    }
}

// ASIM and ICVSIM from the two interval vectors. For 012 <210000> against 048 <000300>, the
// differences are -2, -1, 0, 3, 0, 0. Their absolute values sum to 6 over the vectors' total of 3
// + 3 = 6, giving ASIM 1.0. Their squares sum to 14, which over six entries and rooted gives
// 1.52753.
TEST(SetRelations, SimilarityMeasures) {
    const struct {
        const char* a;
        const char* b;
        // Empty where the two vectors hold no interval at all, as for two single pitch classes.
        std::optional<double> asim;
        double icvsim;
    } cases[] = {
        {"0146", "0137", 0.0, 0.0},  // one vector: no difference
        // <210000> and <000300>: |diff| 6 over 6; difference <-2,-1,0,3,0,0>, mean 0, squares 14
        {"012", "048", 1.0, 1.52753},
        // <543210> and <060603>: 18 over 30; squares 64 over 6
        {"012345", "02468a", 0.6, 3.26599},
        // <001110> and <101100> (3-3): |diff| 2 over 6; difference <1,0,0,0,-1,0>, squares 2
        {"047", "014", 1.0 / 3, 0.57735},
        {"0", "5", std::nullopt, 0.0},  // two empty vectors: ASIM has nothing to divide by
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        const SetRelations r = relateSets(PitchMask::fromText(c.a), PitchMask::fromText(c.b));
        // ASSERT rather than EXPECT: on a mismatch it ends the test before *r.asim could be read
        // from an empty optional.
        ASSERT_EQ(r.asim.has_value(), c.asim.has_value());
        if (c.asim) {
            EXPECT_NEAR(*r.asim, *c.asim, 1e-9);
        }
        // The expected ICVSIM values are rounded to five decimals, hence the looser bound than for
        // ASIM.
        EXPECT_NEAR(r.icvsim, c.icvsim, 1e-5);
    }
}

}  // namespace
