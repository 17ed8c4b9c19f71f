// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/window_rect.h"

// The main window's rectangle, as plain arithmetic on the display size so that any display can
// be tested. A 600 x 400 window centred on the display, or 40 pixels narrower than a display of
// 640 pixels or less.
WindowRect DefaultFrameRect(int displayWidth, int displayHeight);

// Keeps a stored rectangle on the display: negative values are taken as their magnitude, the
// window is at least 100 x 200 and its far edges stop at the display's.
WindowRect ClampFrameRect(long x, long y, long width, long height, int displayWidth,
                          int displayHeight);

// The same within `area`, the part of a display that windows may take (the display less its
// panels and docks): the window starts inside it and its far edges stop at the area's, so that
// none of it is hidden under a panel or past the bottom of the screen.
WindowRect ClampFrameRectToArea(long x, long y, long width, long height, const WindowRect& area);
