/*
 * Works out the main frame's rectangle from the display size: either a default centred one, or a
 * stored one clamped onto the display.
 */
#include "settings/frame_geometry.h"

#include <algorithm>
#include <cstdlib>

wxRect DefaultFrameRect(const wxSize& display) {
    const int w = display.x;
    const int h = display.y;
    wxRect r;
    if (w > 640) {
        r.width = 600;
        r.x = (w - 600) / 2;
    } else {
        r.x = 20;
        r.width = w - 40;
    }
    r.height = 400;
    r.y = (h - 400) / 2;
    return r;
}

wxRect ClampFrameRect(long x, long y, long width, long height, const wxSize& display) {
    const long w = display.x;
    const long h = display.y;
    // For example, on an 800×600 display, stored values (-50, 500, 900, 50) become x 50, y 400,
    // width 750 and height 200.
    x = std::min(std::labs(x), w - 100);
    y = std::min(std::labs(y), h - 200);
    width = std::max(std::labs(width), 100L);
    width = std::min(width, w - x);
    height = std::max(std::labs(height), 200L);
    height = std::min(height, h - y);
    return wxRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                  static_cast<int>(height));
}
