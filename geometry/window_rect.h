// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's position and size on the display, in pixels. Plain numbers, so that where a window
// goes can be worked out, and tested, without a display.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

inline bool operator==(const WindowRect& a, const WindowRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
