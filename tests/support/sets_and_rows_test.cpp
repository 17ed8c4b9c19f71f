// SPDX-License-Identifier: GPL-3.0-or-later
// The sets and rows the rules are checked over: every set exactly once under its mask, and rows
// that are rows, the same on every run, with the shapes their names promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/pitch_set.h"
#include "model/twelve_tone_row.h"
#include "tests/support/random_rows.h"
#include "tests/support/subsets.h"

namespace {

TEST(Subsets, NameEachSetByItsMask) {
    const struct {
        unsigned int mask;
        const char* text;
    } cases[] = {
        {0x000, ""},  {0x001, "0"},   {0x091, "047"},
        {0x800, "b"}, {0xc01, "0ab"}, {0xfff, "0123456789ab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(subsetText(c.mask), c.text);
        EXPECT_EQ(subset(c.mask).print(), c.text);
    }
    EXPECT_EQ(scrambled(0xfff).print(), "705a3816b492") << "an order far from ascending";

    std::set<std::string> texts;
    for (unsigned int mask = 0; mask < kAllSubsets; ++mask) {
        std::string sorted = scrambled(mask).print();
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, subsetText(mask));
        texts.insert(subsetText(mask));
    }
    EXPECT_EQ(texts.size(), kAllSubsets);
}

// Rows are built through the checked constructor, so a row that is no row would throw.
TEST(RandomRows, AreTheSameRowsOnEveryRunAndReachEveryFirstPitchClass) {
    const std::vector<TwelveToneRow> rows = randomRows(200);
    EXPECT_EQ(rows, randomRows(200));
    EXPECT_NE(rows, randomRows(200, 15));
    const std::vector<TwelveToneRow> few = randomRows(5);
    EXPECT_EQ(few, std::vector<TwelveToneRow>(rows.begin(), rows.begin() + 5));

    std::set<std::string> distinct;
    std::set<unsigned int> firsts;
    for (const TwelveToneRow& row : rows) {
        distinct.insert(row.print());
        firsts.insert(row.first());
    }
    EXPECT_EQ(distinct.size(), rows.size());
    EXPECT_EQ(firsts.size(), 12u);
}

TEST(TilingRows, RepeatOneSegmentTransposedAlongTheRow) {
    for (unsigned int size : {3u, 4u}) {
        SCOPED_TRACE(size);
        const std::vector<TwelveToneRow> rows = tilingRows(50, size);
        EXPECT_EQ(rows, tilingRows(50, size));
        std::set<std::string> distinct;
        for (const TwelveToneRow& row : rows) {
            distinct.insert(row.print());
            std::set<unsigned int> residues;
            for (unsigned int k = 0; k < size; ++k)
                residues.insert(row[k] % size);
            EXPECT_EQ(residues.size(), size) << row.print();
            for (unsigned int k = size; k < 12; ++k)
                EXPECT_EQ(row[k], (row[k - size] + size) % 12) << row.print();
        }
        EXPECT_GT(distinct.size(), 10u);
    }
}

}  // namespace
