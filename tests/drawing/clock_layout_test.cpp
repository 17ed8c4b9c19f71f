// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "drawing/clock_drawing.h"

namespace {

// With no caption the face is a square as wide as the shorter side, centred along the longer one.
// For 800x400 the size is 400 and x is (800 - 400) / 2 = 200.
TEST(ClockLayoutTest, WithoutCaptionTheFaceFillsTheShorterSideCentred) {
    struct Case {
        double width, height;
        ClockPoint topLeft;
        double size;
    } cases[] = {
        {512, 512, {0, 0}, 512},
        {800, 400, {200, 0}, 400},
        {300, 500, {0, 100}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        ClockLayout layout = clockLayout(c.width, c.height, 0);
        EXPECT_DOUBLE_EQ(layout.clockSize, c.size);
        EXPECT_DOUBLE_EQ(layout.clockTopLeft.x, c.topLeft.x);
        EXPECT_DOUBLE_EQ(layout.clockTopLeft.y, c.topLeft.y);
    }
}

// Captions must fit below the face and inside the area. Each line is at least one font size tall,
// and the font stays between 10 and 10 plus 5% of the longer side. The 200x200 case with 12 lines
// strains the height.
TEST(ClockLayoutTest, TheCaptionGoesUnderTheFaceAndInsideTheArea) {
    struct Case {
        double width, height;
        std::size_t lines;
    } cases[] = {{200, 200, 3},  {512, 512, 1},  {512, 512, 3}, {1000, 1000, 3},
                 {1000, 300, 3}, {300, 1000, 3}, {200, 200, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << ", " << c.lines);
        ClockLayout layout = clockLayout(c.width, c.height, c.lines);
        EXPECT_GE(layout.clockSize, 0);
        EXPECT_GE(layout.clockTopLeft.x, 0);
        EXPECT_GE(layout.clockTopLeft.y, 0);
        EXPECT_LE(layout.clockTopLeft.x + layout.clockSize, c.width + 1e-9);
        EXPECT_GE(layout.captionTop, layout.clockTopLeft.y + layout.clockSize);
        EXPECT_LE(layout.captionTop + c.lines * layout.captionLineHeight, c.height + 1e-9);
        EXPECT_GE(layout.captionLineHeight, layout.captionFontSize);
        // Legible on a small picture, in proportion on a large one.
        EXPECT_GE(layout.captionFontSize, 10);
        EXPECT_LE(layout.captionFontSize, 0.05 * std::max(c.width, c.height) + 10);
    }
}

// In a square, three caption lines still leave the face more than 70% of the side.
TEST(ClockLayoutTest, ThreeCaptionLinesLeaveMostOfASquareToTheFace) {
    for (double size : {200.0, 512.0, 1000.0}) {
        SCOPED_TRACE(size);
        EXPECT_GT(clockLayout(size, size, 3).clockSize, 0.7 * size);
    }
}

// A zero or negative width gives no face, and so does a caption of three lines in a 100x20 area,
// which leaves no height for it.
TEST(ClockLayoutTest, AnEmptyAreaLeavesNoFace) {
    EXPECT_EQ(clockLayout(0, 0, 0).clockSize, 0);
    EXPECT_EQ(clockLayout(-5, 100, 0).clockSize, 0);
    EXPECT_EQ(clockLayout(100, 20, 3).clockSize, 0);
}

}  // namespace
