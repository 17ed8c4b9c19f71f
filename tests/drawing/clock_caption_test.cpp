// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_caption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/pitch_set.h"

namespace {

using Lines = std::vector<std::string>;

// 047 and 037 share a prime form and a vector, so only the A or B of the Tn-type tells them apart.
// "b0" wraps past b yet still gives prime form 01. The aggregate's vector switches to
// comma-separated two-digit entries.
TEST(ClockCaptionTest, NamesTheTnTypePrimeFormAndVector) {
    const struct {
        const char* set;
        Lines want;
    } cases[] = {
        {"047", {"Tn-type 3-11B", "prime form 037", "interval vector 001110"}},
        {"037", {"Tn-type 3-11A", "prime form 037", "interval vector 001110"}},
        // Symmetric classes have one Tn-type, named as the class.
        {"0369", {"Tn-type 4-28", "prime form 0369", "interval vector 004002"}},
        {"b0", {"Tn-type 2-1", "prime form 01", "interval vector 100000"}},
        {"5", {"Tn-type 1-1", "prime form 0", "interval vector 000000"}},
        // Forte's prime form, where Rahn's differs (01568 by Rahn's rule).
        {"01378", {"Tn-type 5-20A", "prime form 01378", "interval vector 211231"}},
        {"0123456789ab",
         {"Tn-type 12-1", "prime form 0123456789ab", "interval vector 12,12,12,12,12,6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_EQ(clockCaption(PitchMask::fromSet(PitchSet(c.set))), c.want);
    }
}

// An empty mask yields no lines at all, not three lines with empty values.
TEST(ClockCaptionTest, TheEmptySetHasNoCaption) {
    EXPECT_EQ(clockCaption(PitchMask()), Lines{});
}

}  // namespace
