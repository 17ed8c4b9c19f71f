#include "geometry/frame_geometry.h"

#include <algorithm>
#include <cstdlib>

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
    const long w = displayWidth;
    const long h = displayHeight;
    x = std::min(std::labs(x), w - 100);
    y = std::min(std::labs(y), h - 200);
    width = std::max(std::labs(width), 100L);
    width = std::min(width, w - x);
    height = std::max(std::labs(height), 200L);
    height = std::min(height, h - y);
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
            static_cast<int>(height)};
}
