// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens: the default rectangle and a stored one kept on the display.
#include "geometry/frame_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

std::ostream& operator<<(std::ostream& out, const WindowRect& r) {
    return out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

namespace {

struct Display {
    int width;
    int height;
};

TEST(FrameGeometry, DefaultWindowIsCentredOrFillsASmallDisplay) {
    const struct {
        Display display;
        WindowRect want;
    } cases[] = {
        {{1280, 1024}, {340, 312, 600, 400}},
        {{641, 480}, {20, 40, 600, 400}},
        {{640, 480}, {20, 40, 600, 400}},  // 40 narrower than the display
        {{320, 240}, {20, -80, 280, 400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultFrameRect(c.display.width, c.display.height), c.want)
            << c.display.width << "x" << c.display.height;
    }
}

TEST(FrameGeometry, StoredRectanglesAreClampedToTheDisplay) {
    const Display display{1280, 1024};
    const struct {
        long x, y, w, h;
        WindowRect want;
    } cases[] = {
        {340, 312, 600, 400, {340, 312, 600, 400}},
        {-50, 10, 600, 400, {50, 10, 600, 400}},        // negative position made positive
        {10, -20, -700, -300, {10, 20, 700, 300}},      // negative size made positive
        {10, 10, 30, 50, {10, 10, 100, 200}},           // too small
        {100, 10, 5000, 400, {100, 10, 1180, 400}},     // wider than the display: W - x
        {10, 100, 600, 5000, {10, 100, 600, 924}},      // taller than the display: H - y
        {5000, 5000, 600, 400, {1180, 824, 100, 200}},  // off the display
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampFrameRect(c.x, c.y, c.w, c.h, display.width, display.height), c.want)
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
    // The clamping applies to the default rectangle of a tiny display too.
    const Display tiny{320, 240};
    const WindowRect def = DefaultFrameRect(tiny.width, tiny.height);
    EXPECT_EQ(ClampFrameRect(def.x, def.y, def.width, def.height, tiny.width, tiny.height),
              (WindowRect{20, 40, 280, 200}));
}

// A display's panels take part of it: a window restored there is kept to the rest, so that its
// bottom does not run under a dock or off the screen. A display whose area is all of it gives
// what ClampFrameRect gives.
TEST(FrameGeometry, StoredRectanglesAreKeptToTheDisplaysFreeArea) {
    const struct {
        long x, y, w, h;
        WindowRect area;
        WindowRect want;
    } cases[] = {
        // 1200 x 900 at y = 115 on a display 1000 high with a dock of 40 at the bottom.
        {40, 115, 1200, 900, {0, 0, 1280, 960}, {40, 115, 1200, 845}},
        // A panel of 30 at the top: the window starts below it.
        {40, 10, 1200, 900, {0, 30, 1280, 970}, {40, 30, 1200, 900}},
        // A second display to the right of the first.
        {1500, 115, 1200, 900, {1280, 0, 1920, 1040}, {1500, 115, 1200, 900}},
        {5000, 5000, 600, 400, {1280, 0, 1920, 1040}, {3100, 840, 100, 200}},
        {340, 312, 600, 400, {0, 0, 1280, 1024}, {340, 312, 600, 400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampFrameRectToArea(c.x, c.y, c.w, c.h, c.area), c.want)
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

}  // namespace
