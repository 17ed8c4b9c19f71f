// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "geometry/window_rect.h"

// Page geometry of a printout, in screen-resolution pixels. Kept free of wx so the arithmetic
// can be checked without a display or a printer.
struct PageLayout {
    int pageWidth = 0;
    int pageHeight = 0;
    int printLeft = 0;
    int printTop = 0;
    int printWidth = 0;
    int printHeight = 0;
};

// The page of paperWidthMm by paperHeightMm at ppiX by ppiY dots per inch, with the fixed
// margins of the printout (20 mm left and right, 25 mm top and bottom).
PageLayout pageLayoutFor(int ppiX, int ppiY, int paperWidthMm, int paperHeightMm);

// The four results of wxPrintout::GetPageInfo.
struct PageRange {
    int minPage = 0;
    int maxPage = 0;
    int fromPage = 0;
    int toPage = 0;
};

// The page range of a printout of `pages` pages: 1 to pages, or all 0 without a page.
PageRange pageRangeOf(int pages);

// Lays the text out page after page: layOutPageFrom(start) returns the position at which the
// next page starts. Counting stops at the end of the text, and also when a page takes no text
// at all (a page too small for one line), which would otherwise repeat forever.
PageRange countPages(int textLength, const std::function<int(int start)>& layOutPageFrom);

// Where the print preview window opens: 16 pixels below and right of the main window, as large
// as the main window but never reaching past the display's right and bottom edges.
WindowRect previewWindowRect(int displayWidth, int displayHeight, const WindowRect& mainWindow);
