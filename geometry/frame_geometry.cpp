// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/frame_geometry.h"

#include <algorithm>
#include <cstdlib>

// On a display wider than 640, 1024 gives x 212. At 640 or less, margins are 20 on each side: 640
// gives x 20 and width 600. A display under 400 high gives a negative y: 300 gives -50.
WindowRect DefaultFrameRect(int displayWidth, int displayHeight) {
    WindowRect r;
    if (displayWidth > 640) {
        r.width = 600;
        r.x = (displayWidth - 600) / 2;
    } else {
        r.x = 20;
        r.width = displayWidth - 40;
    }
    r.height = 400;
    r.y = (displayHeight - 400) / 2;
    return r;
}

WindowRect ClampFrameRect(long x, long y, long width, long height, int displayWidth,
                          int displayHeight) {
    return ClampFrameRectToArea(x, y, width, height, {0, 0, displayWidth, displayHeight});
}

WindowRect ClampFrameRectToArea(long x, long y, long width, long height, const WindowRect& area) {
    const long left = area.x;
    const long top = area.y;
    const long right = left + area.width;
    const long bottom = top + area.height;
    // x is capped 100 short of the right edge, then raised to the left edge. Example: area 0 to
    // 1024, x -2000 gives 2000, then 924.
    x = std::max(std::min(std::labs(x), right - 100), left);
    y = std::max(std::min(std::labs(y), bottom - 200), top);
    width = std::max(std::labs(width), 100L);
    // The cap comes after the floor and wins: at x 924 the width is 100, and in an area 50 wide it
    // is 50.
    width = std::min(width, right - x);
    height = std::max(std::labs(height), 200L);
    height = std::min(height, bottom - y);
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
            static_cast<int>(height)};
}
