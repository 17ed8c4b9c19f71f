// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch_set_collection.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/expect_throw_msg.h"
#include "tests/support/subsets.h"

namespace {

// Tests tell members with the same pitch classes apart by the comment this attaches.
PitchSet labelled(const char* text, const char* comment) {
    PitchSet s(text);
    s.comment(comment);
    return s;
}

// Texts and comments of all members, in order.
std::vector<std::string> contents(const PitchSetCollection& c) {
    // Each member becomes "text|comment", for example "047|first", so a single comparison checks
    // both order and labels.
    std::vector<std::string> lines;
    for (const PitchSet& s : c.elements) {
        lines.push_back(s.print() + "|" + s.comment());
    }
    return lines;
}

// Lookup matches the printed text exactly, so "740" is not found as "047". With repeated texts it
// returns the first position, and -1 when nothing matches. The empty set is found only once it has
// been added.
TEST(PitchSetCollection, FindComparesCompactTextsOnly) {
    PitchSetCollection c;
    PitchSet major("047");
    EXPECT_EQ(c.find(major), -1);
    c.add(labelled("047", "first")).add(labelled("740", "reordered"));
    c.add(labelled("047", "second"));
    EXPECT_EQ(c.cardinality(), 3u);
    EXPECT_EQ(c.find(major), 0);
    EXPECT_EQ(c.find(PitchSet("740")), 1);
    EXPECT_EQ(c.find(PitchSet("04")), -1);
    EXPECT_EQ(c.find(PitchSet("0478")), -1);
    EXPECT_EQ(c.find(PitchSet("")), -1);
    c.add(PitchSet(""));
    EXPECT_EQ(c.find(PitchSet("")), 3);
}

// A unique add compares texts only, so the second "047" is dropped and its new comment is lost. A
// plain add, or one with false, appends duplicates.
TEST(PitchSetCollection, UniqueAddKeepsTheFirstMemberAndItsComment) {
    PitchSetCollection c;
    PitchSet s = labelled("047", "first");
    c.add(s, true);
    s.comment("second");
    c.add(s, true);
    EXPECT_EQ(contents(c), (std::vector<std::string>{"047|first"}));
    c.add(s);
    c.add(s, false);
    EXPECT_EQ(contents(c), (std::vector<std::string>{"047|first", "047|second", "047|second"}));
}

// Both add and get work on copies: transposing the original to "158" neither changes the member
// nor makes "158" findable.
TEST(PitchSetCollection, MembersAreCopies) {
    PitchSetCollection c;
    PitchSet s("047");
    c.add(s);
    s.transpose(1);
    PitchSet got = c.get(0);
    got.transpose(2);
    EXPECT_EQ(c.get(0).print(), "047");
    EXPECT_EQ(c.find(s), -1);
}

// The failed get names the bad position and leaves the collection as it was.
TEST(PitchSetCollection, GetChecksThePosition) {
    PitchSetCollection c;
    c.add(PitchSet("0"));
    EXPECT_THROW_MSG(c.get(1), std::runtime_error,
                     "PitchSetCollection::get - invalid position specified: 1\n\n");
    EXPECT_EQ(c.cardinality(), 1u);
}

// The argument is transposed in place twelve times, each time adding a copy labelled tN(original)
// with the element order kept. For example, t10 of 047 gives 10, 14→2, 17→5, printed "a25". After
// the twelfth step the argument is back at 047 but keeps the last label.
TEST(PitchSetCollection, TransposeAndAddLabelsTwelveTranspositions) {
    PitchSetCollection c;
    PitchSet s("047");
    c.transposeAndAdd(s, true);
    ASSERT_EQ(c.cardinality(), 12u);
    EXPECT_EQ(contents(c)[0], "047|t0(047)");
    EXPECT_EQ(contents(c)[2], "269|t2(047)");
    EXPECT_EQ(contents(c)[10], "a25|t10(047)");
    EXPECT_EQ(contents(c)[11], "b36|t11(047)");
    EXPECT_EQ(s.print(), "047");
    EXPECT_EQ(s.comment(), "t11(047)");

    // Only the transpositions already present are skipped; a set that some transposition maps
    // onto itself still gives twelve differently ordered members.
    PitchSet again("269");
    // All twelve transpositions of 269 are already present, so nothing is added and its comment
    // stays as set.
    again.comment("kept");
    c.transposeAndAdd(again, true);
    EXPECT_EQ(c.cardinality(), 12u);
    EXPECT_EQ(again.comment(), "kept");
    PitchSetCollection diminished;
    PitchSet d("0369");
    diminished.transposeAndAdd(d, true);
    EXPECT_EQ(diminished.cardinality(), 12u);
    EXPECT_EQ(contents(diminished)[3], "3690|t3(0369)");
}

// Transposition reduction rewrites each kept member to start on 0: "740" by 5 gives "095", and
// "308" by 9 gives the same "095" and is dropped. Inversion reduction, in these cases, keeps the
// text as given ("16" stays "16"). In both, member order matters, so "047" and "740" stay
// distinct.
TEST(PitchSetCollection, ReductionsKeepFirstOccurrences) {
    const struct {
        std::vector<const char*> members;
        bool byInversion;
        std::vector<std::string> kept;
    } cases[] = {
        {{"269", "047", "158"}, false, {"047|a"}},
        {{"740", "047", "308"}, false, {"095|a", "047|b"}},
        {{"", "1", "0"}, false, {"|a", "0|b"}},
        {{"047", "085"}, true, {"047|a"}},
        {{"047", "037"}, true, {"047|a", "037|b"}},
        {{"047", "047", "085", "16"}, true, {"047|a", "16|d"}},
    };
    for (const auto& c : cases) {
        PitchSetCollection collection;
        char comment = 'a';
        for (const char* member : c.members) {
            collection.add(labelled(member, std::string(1, comment++).c_str()));
        }
        if (c.byInversion) {
            collection.reduceByInversion();
        } else {
            collection.reduceByTransposition();
        }
        EXPECT_EQ(contents(collection), c.kept) << c.members.front();
        // After reduction each survivor is found at its own position, so the lookup follows the
        // shorter list.
        for (unsigned int k = 0; k < collection.cardinality(); ++k) {
            EXPECT_EQ(collection.find(collection.get(k)), static_cast<int>(k));
        }
    }
}

// `elements` is public, so the lookup must follow whatever was done to it.
TEST(PitchSetCollection, FindFollowsChangesMadeThroughElements) {
    PitchSetCollection c;
    c.add(PitchSet("01")).add(PitchSet("02"));
    ASSERT_EQ(c.find(PitchSet("02")), 1);

    // Before this, "01" and "02" are at positions 0 and 1. After the push, erase and assignment
    // the list reads 09, 03, and the in-place transpose turns 03 into 14 before reindex is called.
    c.elements.push_back(PitchSet("03"));
    EXPECT_EQ(c.find(PitchSet("03")), 2);

    c.elements.erase(c.elements.begin());
    EXPECT_EQ(c.find(PitchSet("02")), 0);
    EXPECT_EQ(c.find(PitchSet("01")), -1);

    c.elements[0] = PitchSet("09");
    EXPECT_EQ(c.find(PitchSet("02")), -1);
    EXPECT_EQ(c.find(PitchSet("09")), 0);

    c.elements[1].transpose(1);
    c.reindex();
    EXPECT_EQ(c.find(PitchSet("14")), 1);

    c.clear();
    EXPECT_EQ(c.find(PitchSet("09")), -1);
    c.add(PitchSet("09"), true).add(PitchSet("09"), true);
    EXPECT_EQ(c.cardinality(), 1u);

    // The copy's lookup is separate from the original's.
    PitchSetCollection copy = c;
    copy.add(PitchSet("0a"), true);
    EXPECT_EQ(copy.find(PitchSet("0a")), 1);
    EXPECT_EQ(c.find(PitchSet("0a")), -1);
}

// Many members: every set of pitch classes in two orders, each found at its first position.
TEST(PitchSetCollection, FindsTheFirstPositionAmongThousands) {
    PitchSetCollection c;
    for (unsigned int mask = 0; mask < kAllSubsets; ++mask) {
        // Ascending and scrambled orders print the same only for sets of zero or one member, so
        // those add one member and the others add two.
        c.add(subset(mask), true).add(scrambled(mask), true);
    }
    unsigned int position = 0;
    for (unsigned int mask = 0; mask < kAllSubsets; ++mask) {
        const bool same = subset(mask).print() == scrambled(mask).print();
        ASSERT_EQ(c.find(subset(mask)), static_cast<int>(position)) << mask;
        ASSERT_EQ(c.find(scrambled(mask)), static_cast<int>(same ? position : position + 1));
        position += same ? 1 : 2;
    }
    EXPECT_EQ(c.cardinality(), position);
}

}  // namespace
