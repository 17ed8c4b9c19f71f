// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_segments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/row_forms.h"
#include "tests/support/random_rows.h"

namespace {

// Dereferences the parse result without checking it, so each text passed here must be a valid row.
TwelveToneRow rowOf(const char* text) {
    return *parseRow(text).row;
}

// The stretches of a list of segments as the row shows them, separated by spaces.
template <typename Segments>
std::string texts(const TwelveToneRow& row, const Segments& segments) {
    // Takes any range of RowSegment and joins their stretches of the row with single spaces.
    std::string out;
    for (const RowSegment& s : segments) {
        out += (out.empty() ? "" : " ") + row.segmentText(s.start, s.size);
    }
    return out;
}

TEST(RowSegments, CutsTheAllIntervalRow) {
    const TwelveToneRow row = rowOf("5409728136ab");
    // Discrete segments cut the row into 12/size consecutive runs that do not overlap.
    EXPECT_EQ(texts(row, discreteSegments(row, 3)), "540 972 813 6ab");
    EXPECT_EQ(texts(row, discreteSegments(row, 4)), "5409 7281 36ab");
    EXPECT_EQ(texts(row, discreteSegments(row, 6)), "540972 8136ab");
    // Imbricated segments start one at each of the twelve positions and wrap past the end, so the
    // last ones read "ab5" and "b54".
    EXPECT_EQ(texts(row, imbricatedSegments(row, 3)),
              "540 409 097 972 728 281 813 136 36a 6ab ab5 b54");
    EXPECT_EQ(texts(row, imbricatedSegments(row, 6)),
              "540972 409728 097281 972813 728136 28136a 8136ab 136ab5 36ab54 6ab540 ab5409 "
              "b54097");
    // Bit n is set for each pitch class n in a segment: "540" sets bits 0, 4 and 5, so 1+16+32 =
    // 0x031.
    const std::vector<unsigned int> want = {0x031, 0x284, 0x10a, 0xc40};
    std::vector<unsigned int> masks;
    for (const RowSegment& s : discreteSegments(row, 3)) {
        masks.push_back(s.pitchClasses.bits());
    }
    EXPECT_EQ(masks, want);
}

TEST(RowSegments, RefusesSizesThatDoNotCutTheRow) {
    // Only the segment size is under test here.
    const TwelveToneRow row;
    for (unsigned int size : {0u, 5u, 7u, 13u}) {
        // A discrete size must divide 12, so 5 and 7 are refused along with 0 and 13.
        EXPECT_THROW(discreteSegments(row, size), std::invalid_argument) << size;
    }
    for (unsigned int size : {0u, 13u}) {
        // Imbricated segments take any size from 1 to 12, as the loop over random rows below
        // relies on.
        EXPECT_THROW(imbricatedSegments(row, size), std::invalid_argument) << size;
    }
}

TEST(RowSegments, ReadsTheIntervalSuccession) {
    // Each interval is the rising distance mod 12 from one note to the next: 5 to 4 gives 11 and 4
    // to 0 gives 8. A row is all-interval when its eleven intervals are 1 to 11, each once.
    const struct {
        const char* row;
        std::array<unsigned int, 11> intervals;
        bool allInterval;
    } cases[] = {
        {"5409728136ab", {11, 8, 9, 10, 7, 6, 5, 2, 3, 4, 1}, true},
        {"0b1a29384756", {11, 2, 9, 4, 7, 6, 5, 8, 3, 10, 1}, true},
        {"0123456789ab", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
        {"219a5340876b", {11, 8, 1, 7, 10, 1, 8, 8, 11, 11, 5}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(intervalSuccession(rowOf(c.row)), c.intervals) << c.row;
        EXPECT_EQ(isAllInterval(rowOf(c.row)), c.allInterval) << c.row;
    }
}

TEST(RowSegments, SegmentsCoverTheRowOverRandomRows) {
    for (const TwelveToneRow& row : randomRows(300)) {
        for (unsigned int size : {1u, 2u, 3u, 4u, 6u, 12u}) {
            // Accumulates the union of the segments' bits; the test before each OR shows the
            // segments share no pitch class.
            unsigned int together = 0;
            for (const RowSegment& s : discreteSegments(row, size)) {
                EXPECT_EQ(together & s.pitchClasses.bits(), 0u) << row.print() << " " << size;
                EXPECT_EQ(std::bitset<12>(s.pitchClasses.bits()).count(), size);
                together |= s.pitchClasses.bits();
            }
            // The union must be the full twelve-bit mask 0xfff.
            EXPECT_EQ(together, 0xfffu);
        }
        for (unsigned int size = 1; size <= 12; ++size) {
            // Each pitch class lies in as many of the twelve segments as one segment is long.
            unsigned int count[12] = {};
            for (const RowSegment& s : imbricatedSegments(row, size)) {
                EXPECT_EQ(std::bitset<12>(s.pitchClasses.bits()).count(), size);
                for (unsigned int pc = 0; pc < 12; ++pc) {
                    count[pc] += (s.pitchClasses.bits() >> pc) & 1u;
                }
            }
            for (unsigned int pc = 0; pc < 12; ++pc) {
                EXPECT_EQ(count[pc], size) << row.print() << " " << size;
            }
        }
    }
}

// Appends every all-interval row that begins on 0 and starts with `prefix`.
void allIntervalRows(std::vector<unsigned int>& prefix, unsigned int usedPitchClasses,
                     unsigned int usedIntervals, std::vector<TwelveToneRow>& out) {
    // Once the prefix holds twelve notes, every interval 1 to 11 has been used exactly once, so
    // the row is recorded.
    if (prefix.size() == 12) {
        TwelveToneRow::Order order{};
        std::copy(prefix.begin(), prefix.end(), order.begin());
        out.emplace_back(order);
        return;
    }
    // Depth-first search. A step is skipped if its interval was already used or it lands on a
    // pitch class already in the prefix; both are tracked as bit masks.
    for (unsigned int interval = 1; interval < 12; ++interval) {
        const unsigned int next = (prefix.back() + interval) % 12;
        if ((usedIntervals >> interval) & 1u || (usedPitchClasses >> next) & 1u)
            continue;
        prefix.push_back(next);
        allIntervalRows(prefix, usedPitchClasses | 1u << next, usedIntervals | 1u << interval, out);
        // Removes the note just tried so the next interval extends the same prefix.
        prefix.pop_back();
    }
}

// There are 3856 all-interval rows beginning on 0 (found here by search, interval by interval):
// a row is all-interval exactly when its P0 is one of them.
TEST(RowSegments, KnowsTheAllIntervalRows) {
    std::vector<unsigned int> prefix = {0};
    std::vector<TwelveToneRow> rows;
    // The first note is 0, so pitch class 0 is already marked used and no interval is used yet.
    allIntervalRows(prefix, 1u, 0u, rows);
    ASSERT_EQ(rows.size(), 3856u);
    std::set<std::string> known;
    for (const TwelveToneRow& row : rows) {
        known.insert(row.print());
    }

    std::vector<TwelveToneRow> candidates = randomRows(1000);
    // Takes every seventh known row, 551 in all. From each it adds every fifth index (0, 5, …, 45)
    // under multipliers 1 and 5, which is 20 forms, plus one copy with two neighbouring notes
    // swapped.
    for (std::size_t i = 0; i < rows.size(); i += 7) {
        // Every form of an all-interval row, M5 forms included, and near misses.
        for (unsigned int multiplier : {1u, 5u}) {
            for (unsigned int index = 0; index < kRowFormCount; index += 5) {
                candidates.push_back(rowForm(rows[i], rowFormAt(index, multiplier)));
            }
        }
        TwelveToneRow::Order swapped = rows[i].order();
        // i % 11 is at most 10, so the swap with the next position stays inside the twelve notes.
        std::swap(swapped[i % 11], swapped[i % 11 + 1]);
        candidates.emplace_back(swapped);
    }
    unsigned int allInterval = 0;
    for (const TwelveToneRow& row : candidates) {
        // The expected answer comes from the search, not from isAllInterval: a row counts as
        // all-interval when its P0 form is among the rows found.
        const bool want = known.count(rowForm(row, {RowOperation::P, 0}).print()) > 0;
        EXPECT_EQ(isAllInterval(row), want) << row.print();
        allInterval += want ? 1 : 0;
    }
    // Multiplying by 5 turns the eleven intervals 1 to 11 into 1 to 11 again, in another order. So
    // all 551*20 = 11020 added forms should count, well above 5000.
    EXPECT_GT(allInterval, 5000u);
}

}  // namespace
