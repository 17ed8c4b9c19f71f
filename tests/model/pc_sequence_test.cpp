// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pc_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/twelve_tone_row.h"
#include "tests/support/subsets.h"

namespace {

std::string textOf(const std::vector<unsigned int>& pitchClasses) {
    // Going through the factory that drops repeats lets the cases compare text alone.
    return PcSequence::of(pitchClasses).text();
}

}  // namespace

// Every way in must keep the first place of a repeat: the marks and the profile show a set in
// the order it was typed.
TEST(PcSequence, DropsRepeatsKeepingTheFirstPlace) {
    const struct {
        std::vector<unsigned int> in;
        const char* want;
    } cases[] = {
        {{}, ""},
        {{7, 4, 0}, "740"},
        {{7, 4, 7, 0, 4}, "740"},
        {{12, 0, 23, 11}, "0b"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}, "0123456789ab"},
    };
    // Numbers are taken modulo twelve before the repeat check. 12 becomes 0 and 23 becomes b, so
    // the later 0 and 11 are dropped.
    for (const auto& c : cases) {
        EXPECT_EQ(textOf(c.in), c.want);
        PcSequence pushed;
        for (unsigned int pc : c.in)
            pushed.push(pc);
        EXPECT_EQ(pushed.text(), c.want);
        // size counts the members left once repeats are dropped, so it matches the text length.
        EXPECT_EQ(pushed.size(), std::string(c.want).size());
    }
    EXPECT_EQ(PcSequence::of(PitchSet("7400")).text(), "740");
    EXPECT_EQ(PcSequence::of(TwelveToneRow({0, 11, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2})).text(),
              "0b3456789a12");
}

TEST(PcSequence, AgreesWithItsMaskForEverySet) {
    for (unsigned int bits = 0; bits < kAllSubsets; ++bits) {
        const PitchMask mask(bits);
        const PcSequence ascending = PcSequence::ascending(mask);
        // In ascending order a sequence must print like its mask, and reversing twice, or rotating
        // by size − 1 and then by 1, must give it back.
        ASSERT_EQ(ascending.mask(), mask);
        ASSERT_EQ(ascending.text(), mask.print());
        ASSERT_EQ(ascending.size(), mask.count());
        ASSERT_EQ(ascending.reversed().reversed(), ascending);
        if (!ascending.empty()) {
            ASSERT_EQ(ascending.rotated(ascending.size() - 1).rotated(1), ascending);
        }
    }
}

TEST(PcSequence, MapsRotatesAndToggles) {
    const PcSequence set{7, 4, 0};
    // Mapped values are reduced modulo twelve: 7 + 5 = 12 gives 0, so the result is 095.
    EXPECT_EQ(set.mapped([](unsigned int pc) { return pc + 5; }).text(), "095");
    EXPECT_EQ(set.mapped([](unsigned int pc) { return 12 - pc; }).text(), "580");
    // Two sent to one: the first place wins.
    EXPECT_EQ(set.mapped([](unsigned int pc) { return pc / 4; }).text(), "10");
    EXPECT_EQ(set.rotated(1).text(), "407");
    EXPECT_EQ(set.reversed().text(), "047");
    // toggled removes a member that is present and appends an absent one at the end. Toggling 4
    // twice therefore moves it from second place to last.
    EXPECT_EQ(set.toggled(4).text(), "70");
    EXPECT_EQ(set.toggled(11).text(), "740b");
    EXPECT_EQ(set.toggled(4).toggled(4).text(), "704");
}

TEST(PcSequence, ComparesOrderAndMembers) {
    EXPECT_EQ((PcSequence{0, 4, 7}), PcSequence::of(std::vector<unsigned int>{0, 4, 4, 7}));
    // Equality depends on order as well as on the members.
    EXPECT_NE((PcSequence{0, 4, 7}), (PcSequence{0, 7, 4}));
    EXPECT_NE((PcSequence{0, 4}), (PcSequence{0, 4, 7}));
    // A sequence emptied by toggling equals one never filled.
    EXPECT_EQ((PcSequence{3}).toggled(3), PcSequence());
}
