// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/expect_throw_msg.h"
#include "tests/support/subsets.h"

namespace {

// Reading keeps each pitch class at its first occurrence in typed order and drops later repeats,
// so "4707" reads as 4, 7, 0. A and B are read like a and b and printed in lower case.
TEST(PitchSet, ReadsTheNotationKeepingFirstOccurrences) {
    const struct {
        const char* text;
        const char* printed;
    } cases[] = {
        {"047", "047"},
        {"4707", "470"},
        {"0a0A", "0a"},
        {"12", "12"},
        {"", ""},
        {"AB", "ab"},
        {"0123456789ab0", "0123456789ab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PitchSet(c.text).print(), c.printed) << c.text;
    }
    EXPECT_EQ(PitchSet("12").cardinality(), 2u);
}

TEST(PitchSet, RejectsTextOutsideTheNotation) {
    const struct {
        const char* text;
        char offending;
    } cases[] = {{" 047", ' '}, {"0,4,7", ','}, {"04c", 'c'}, {"-1", '-'}};
    // Each text fails at its first character outside the notation, and the message names that
    // character, including a leading space.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THROW_MSG(PitchSet s(c.text), std::runtime_error,
                         std::string("PitchClass::PitchClass - invalid pitch class specified '") +
                             c.offending + "'\n\n");
    }
}

TEST(PitchSet, AddChainsAndIgnoresPresentPitchClasses) {
    PitchSet s("");
    // Integers are reduced mod 12, so 16 is 4 and 13 is 1. A pitch class already present is
    // ignored, and a new one goes at the end, giving "0471".
    s.add(0).add(4).add(7);
    EXPECT_EQ(s.print(), "047");
    PitchClass four('4');
    s.add(four).add(16u).add(PitchClass('0'));
    EXPECT_EQ(s.print(), "047");
    s.add(13u);
    EXPECT_EQ(s.print(), "0471");
    EXPECT_FALSE(s.isAggregate());
    EXPECT_TRUE(PitchSet("ba9876543210").isAggregate());
}

TEST(PitchSet, GetCopiesAMemberAndChecksThePosition) {
    const PitchSet s("047");
    EXPECT_EQ(s.get(2).get(), 7u);
    EXPECT_THROW_MSG(PitchSet("047").get(3), std::runtime_error,
                     "PitchSet::get - invalid position specified: 3\n\n");
}

// A copy carries its own comment, and the normal and prime forms change only the pitch classes.
TEST(PitchSet, CopiesCarryTheComment) {
    PitchSet s("047");
    s.comment("major");
    PitchSet copy = s;
    copy.comment("changed");
    EXPECT_EQ(s.comment(), "major");
    EXPECT_EQ(copy.print(), "047");
    s.normalForm();
    s.primeForm();
    EXPECT_EQ(s.comment(), "major");
}

// Each transformation acts element by element without reordering. Inversion maps n to (12 - n) mod
// 12, so 047 becomes 085. M7 gives 4·7 = 28 → 4 and 7·7 = 49 → 1. Transposing by -5 gives 7, b, 2.
// Rotating by k moves the first k elements to the end, and rotating by the cardinality changes
// nothing.
TEST(PitchSet, TransformationsKeepTheElementOrder) {
    const struct {
        const char* from;
        void (*apply)(PitchSet&);
        const char* to;
    } cases[] = {
        {"047", [](PitchSet& s) { s.invert(); }, "085"},
        {"047", [](PitchSet& s) { s.m7(); }, "041"},
        {"047", [](PitchSet& s) { s.transpose(12); }, "047"},
        {"047", [](PitchSet& s) { s.transpose(-5); }, "7b2"},
        {"0479", [](PitchSet& s) { s.rotate(1); }, "4790"},
        {"0479", [](PitchSet& s) { s.rotate(0); }, "0479"},
        {"0479", [](PitchSet& s) { s.rotate(4); }, "0479"},
        {"0479", [](PitchSet& s) { s.rotate(3); }, "9047"},
    };
    for (const auto& c : cases) {
        PitchSet s(c.from);
        c.apply(s);
        EXPECT_EQ(s.print(), c.to) << c.from;
    }
}

TEST(PitchSet, IntervalIsAscendingAndChecksPositions) {
    // The interval is (element b − element a) mod 12: from 7 up to 0 is 5.
    EXPECT_EQ(PitchSet("047").interval(2, 0), 5u);
    EXPECT_EQ(PitchSet("047").interval(0, 2), 7u);
    EXPECT_EQ(PitchSet("740").interval(0, 2), 5u);
    EXPECT_EQ(PitchSet("047").interval(1, 1), 0u);
    // Sets of one or no members return 0 for any positions instead of throwing.
    EXPECT_EQ(PitchSet("5").interval(0, 5), 0u);
    EXPECT_EQ(PitchSet("").interval(7, 9), 0u);
    EXPECT_THROW_MSG(PitchSet("047").interval(3, 9), std::runtime_error,
                     "PitchSet::interval - invalid position specified: 3\n\n");
    EXPECT_THROW_MSG(PitchSet("047").interval(1, 9), std::runtime_error,
                     "PitchSet::interval - invalid position specified: 9\n\n");
}

TEST(PitchSet, NamesAlignAndDivideIntoSegments) {
    const struct {
        const char* set;
        int segment;
        const char* name;
    } cases[] = {
        {"047", 0, " c  e  g "},
        {"016", 0, " c c# f# "},
        {"024579", 3, " c  d  e  |  f  g  a "},
        {"024579", -3, " c  d  e  |  f  g  a "},
        {"024579", 6, " c  d  e  f  g  a "},
        {"0123", 1, " c  | c#  |  d  | d# "},
        {"", 2, ""},
    };
    // Naturals take " c " and sharps "c# ", three characters each. A nonzero segment puts " | "
    // after every that many names, a negative count acts as its magnitude, and a count equal to
    // the size adds no bar.
    for (const auto& c : cases) {
        EXPECT_EQ(PitchSet(c.set).name(c.segment), c.name) << c.set << " " << c.segment;
    }
    EXPECT_EQ(PitchSet("ab").name(), "a#  b ");
}

TEST(PitchSet, NormalAndPrimeForms) {
    const struct {
        const char* set;
        const char* normal;
        const char* prime;
    } cases[] = {
        {"740", "047", "037"},
        {"047", "047", "037"},
        {"b37", "048", "048"},
        {"01568", "01378", "01378"},
        {"9b", "02", "02"},
        {"5", "0", "0"},
        {"014689", "014689", "013589"},
        {"0268", "0268", "0268"},
        {"ba9876543210", "0123456789ab", "0123456789ab"},
        {"", "", ""},
    };
    // The normal form is an ascending ordering transposed to start on 0, so "b37" becomes "048".
    // The prime form may differ from it, for example "047" gives "037" and "014689" gives
    // "013589".
    for (const auto& c : cases) {
        PitchSet normal(c.set);
        normal.normalForm();
        EXPECT_EQ(normal.print(), c.normal) << c.set;
        PitchSet prime(c.set);
        prime.primeForm();
        EXPECT_EQ(prime.print(), c.prime) << c.set;
    }
}

TEST(PitchSet, ClosestLeftPrefersTheFirstOnATie) {
    // Positions before the last are compared in turn, and the lower value wins: 037 beats 047 at
    // position 1 whichever argument it is. When those positions are equal, the first argument is
    // returned.
    const PitchSet p("037");
    const PitchSet q("047");
    EXPECT_EQ(PitchSet::closestLeft(q, p).print(), "037");
    EXPECT_EQ(PitchSet::closestLeft(p, q).print(), "037");
    // Only the positions before the last are compared.
    EXPECT_EQ(PitchSet::closestLeft(PitchSet("015"), PitchSet("016")).print(), "015");
    EXPECT_EQ(PitchSet::closestLeft(PitchSet("016"), PitchSet("015")).print(), "016");
    std::vector<PitchSet> candidates = {PitchSet("0158"), PitchSet("0148"), PitchSet("0147"),
                                        PitchSet("0258")};
    // Before their last elements the candidates read 015, 014, 014 and 025. The first of the two
    // 014 sets, 0148, is chosen.
    EXPECT_EQ(PitchSet::closestLeft(candidates).print(), "0148");
    std::vector<PitchSet> none;
    EXPECT_EQ(PitchSet::closestLeft(none).print(), "");
}

TEST(PitchSet, IntervalVectorAppends) {
    const struct {
        const char* set;
        std::vector<unsigned int> iv;
    } cases[] = {
        {"047", {0, 0, 1, 1, 1, 0}},  {"", {0, 0, 0, 0, 0, 0}},
        {"7", {0, 0, 0, 0, 0, 0}},    {"0123456789ab", {12, 12, 12, 12, 12, 6}},
        {"0146", {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        std::vector<unsigned int> out;
        // Six counts, for interval classes 1 to 6, are appended. For 047: 4→7 gives class 3, 0→4
        // class 4, and 0→7 class 5, so the result is 0, 0, 1, 1, 1, 0.
        PitchSet(c.set).iv(out);
        EXPECT_EQ(out, c.iv) << c.set;
    }
    std::vector<unsigned int> out = {9};
    PitchSet("047").iv(out);
    EXPECT_EQ(out, (std::vector<unsigned int>{9, 0, 0, 1, 1, 1, 0}));
}

TEST(PitchSet, Factorial) {
    EXPECT_EQ(PitchSet::factorial(0), 1);
    EXPECT_EQ(PitchSet::factorial(1), 1);
    EXPECT_EQ(PitchSet::factorial(4), 24);
    EXPECT_EQ(PitchSet::factorial(6), 720);
}

std::vector<std::string> printed(const std::vector<PitchSet>& sets) {
    std::vector<std::string> texts;
    for (const PitchSet& s : sets) {
        texts.push_back(s.print());
    }
    return texts;
}

TEST(PitchSet, PermutationsListEveryOrderingEndingWithTheSetsOwn) {
    std::vector<PitchSet> out;
    // The set is cut into pieces of the given length, and every ordering of the pieces is appended
    // with the set's own order last. Three pieces give 3! = 6. The return value is the size of the
    // list afterwards.
    EXPECT_EQ(PitchSet("0123456789ab").permutations(4, out), 6);
    EXPECT_EQ(printed(out),
              (std::vector<std::string>{"012389ab4567", "4567012389ab", "456789ab0123",
                                        "89ab01234567", "89ab45670123", "0123456789ab"}));

    for (int segment : {2, 3}) {
        std::vector<PitchSet> all(1, PitchSet("5"));
        // The trailing repeated 0 is dropped on reading, leaving twelve pitch classes: six pieces
        // of 2 give 720 orderings, and four pieces of 3 give 24.
        const PitchSet row("b0a1928374650");
        const int count = PitchSet::factorial(12 / segment);
        EXPECT_EQ(row.permutations(segment, all), count + 1);
        std::vector<std::string> texts = printed(all);
        EXPECT_EQ(texts.back(), row.print());
        std::sort(texts.begin() + 1, texts.end());
        EXPECT_EQ(std::unique(texts.begin() + 1, texts.end()), texts.end()) << segment;
    }
}

TEST(PitchSet, PermutationsRejectOtherSegmentsAndShortSets) {
    const PitchSet aggregate("0123456789ab");
    std::vector<PitchSet> out;
    // A length of 5 fails by name. Sets too short for their pieces fail in std::string::substr,
    // and the list gets no entries.
    EXPECT_THROW_MSG(aggregate.permutations(5, out), std::runtime_error,
                     "PitchSet::slice - invalid segment length specified: 5");
    const struct {
        const char* set;
        int segment;
    } tooShort[] = {{"012345678", 2}, {"01234567", 3}, {"0123456", 4}};
    for (const auto& c : tooShort) {
        SCOPED_TRACE(c.set);
        EXPECT_THROW_MSG(PitchSet(c.set).permutations(c.segment, out), std::out_of_range,
                         "basic_string::substr");
    }
    EXPECT_TRUE(out.empty());
    // A last piece starting right at the end is empty, not an error.
    EXPECT_EQ(PitchSet("01234567").permutations(4, out), 6);
}

// Over every set of pitch classes, in a scrambled order.
TEST(PitchSet, FormsHoldForAllSubsets) {
    // Each nonempty set, read scrambled, must give a normal form starting on 0 and strictly
    // ascending. Both forms must come out the same when applied again, and the prime form must
    // keep the interval vector.
    for (unsigned int mask = 1; mask < kAllSubsets; ++mask) {
        PitchSet normal = scrambled(mask);
        normal.normalForm();
        ASSERT_EQ(normal.get(0).get(), 0u) << mask;
        for (unsigned int k = 1; k < normal.cardinality(); ++k) {
            ASSERT_LT(normal.get(k - 1).get(), normal.get(k).get()) << mask;
        }
        PitchSet again = normal;
        again.normalForm();
        ASSERT_EQ(again.print(), normal.print()) << mask;

        PitchSet prime = scrambled(mask);
        prime.primeForm();
        PitchSet primeAgain = prime;
        primeAgain.primeForm();
        ASSERT_EQ(primeAgain.print(), prime.print()) << mask;

        std::vector<unsigned int> ivSet;
        std::vector<unsigned int> ivPrime;
        subset(mask).iv(ivSet);
        prime.iv(ivPrime);
        ASSERT_EQ(ivSet, ivPrime) << mask;
    }
}

// The trichordal generator search relies on the prime form being one per set class.
TEST(PitchSet, PrimeFormIsTheSameForEveryTranspositionAndInversion) {
    // Every one of the 24 transpositions and inversions of each set, in scrambled order, must
    // reach the prime form of its ascending order.
    for (unsigned int mask = 1; mask < kAllSubsets; ++mask) {
        PitchSet expected = subset(mask);
        expected.primeForm();
        for (int t = 0; t < 12; ++t) {
            for (bool inverted : {false, true}) {
                PitchSet s = scrambled(mask);
                if (inverted) {
                    s.invert();
                }
                s.transpose(t);
                s.primeForm();
                ASSERT_EQ(s.print(), expected.print()) << mask << " t" << t << " " << inverted;
            }
        }
    }
}

}  // namespace
