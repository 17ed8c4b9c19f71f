// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/page_layout.h"

#include <algorithm>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kSideMarginMm = 20;
constexpr int kTopBottomMarginMm = 25;

// ppi * mm is an int product before the division, and the cast truncates: 96 ppi and 20 mm give
// 75.59, so 75.
int mmToPixels(int ppi, int mm) {
    return static_cast<int>(ppi * mm / kMmPerInch);
}

}  // namespace

PageLayout pageLayoutFor(int ppiX, int ppiY, int paperWidthMm, int paperHeightMm) {
    PageLayout page;
    page.pageWidth = mmToPixels(ppiX, paperWidthMm);
    page.pageHeight = mmToPixels(ppiY, paperHeightMm);
    page.printLeft = mmToPixels(ppiX, kSideMarginMm);
    page.printTop = mmToPixels(ppiY, kTopBottomMarginMm);
    // The margins are equal on both sides, so the print area is the page less two margins.
    page.printWidth = page.pageWidth - 2 * page.printLeft;
    page.printHeight = page.pageHeight - 2 * page.printTop;
    return page;
}

// The callback lays out one page from a text offset and returns the offset after it. A page that
// makes no progress is still counted, then the count stops. An empty text counts 0 pages.
PageRange countPages(int textLength, const std::function<int(int start)>& layOutPageFrom) {
    int pages = 0;
    int printed = 0;
    while (printed < textLength) {
        const int next = layOutPageFrom(printed);
        ++pages;
        if (next <= printed) {
            break;
        }
        printed = next;
    }
    return pageRangeOf(pages);
}

// 3 pages give min 1, max 3 and from 1 to 3; 0 pages give all zeros.
PageRange pageRangeOf(int pages) {
    PageRange range;
    range.minPage = pages > 0 ? 1 : 0;
    range.maxPage = pages;
    range.fromPage = range.minPage;
    range.toPage = pages;
    return range;
}

WindowRect previewWindowRect(int displayWidth, int displayHeight, const WindowRect& mainWindow) {
    constexpr int kOffset = 16;
    WindowRect preview;
    preview.x = mainWindow.x + kOffset;
    preview.y = mainWindow.y + kOffset;
    // The preview is clipped at the display edge. A main window at x 900 and 600 wide on a 1024
    // display gives 1024 - 916, so 108.
    preview.width = std::min(mainWindow.width, displayWidth - preview.x);
    preview.height = std::min(mainWindow.height, displayHeight - preview.y);
    return preview;
}
