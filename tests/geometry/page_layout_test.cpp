// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/page_layout.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PageLayout, MarginsAndPageInPixelsOfEachAxis) {
    const struct {
        const char* paper;
        int ppiX, ppiY, widthMm, heightMm;
        PageLayout want;  // page width and height, print left, top, width and height
    } cases[] = {
        {"A4 at screen resolution", 96, 96, 210, 297, {793, 1122, 75, 94, 643, 934}},
        // Each axis uses its own resolution.
        {"Letter at 72 by 144 dpi", 72, 144, 216, 279, {612, 1581, 56, 141, 500, 1299}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        const PageLayout page = pageLayoutFor(c.ppiX, c.ppiY, c.widthMm, c.heightMm);
        EXPECT_EQ(page.pageWidth, c.want.pageWidth);
        EXPECT_EQ(page.pageHeight, c.want.pageHeight);
        EXPECT_EQ(page.printLeft, c.want.printLeft);
        EXPECT_EQ(page.printTop, c.want.printTop);
        EXPECT_EQ(page.printWidth, c.want.printWidth);
        EXPECT_EQ(page.printHeight, c.want.printHeight);
    }
}

// A formatter that fits a fixed number of characters on a page and records where each page began.
struct FixedPages {
    // The number of characters each call advances; zero makes every call return its own start.
    int perPage;
    std::vector<int> starts;
    // Records the start it is given and returns where the next page would begin.
    int operator()(int start) {
        starts.push_back(start);
        return start + perPage;
    }
};

TEST(PageCount, EmptyTextHasNoPages) {
    FixedPages formatter{100, {}};
    // std::ref makes countPages call this very object, so its recorded starts can be read
    // afterwards.
    const PageRange range = countPages(0, std::ref(formatter));
    EXPECT_EQ(range.minPage, 0);
    EXPECT_EQ(range.maxPage, 0);
    EXPECT_EQ(range.fromPage, 0);
    EXPECT_EQ(range.toPage, 0);
    // A length of zero gives an all-zero range without a single call to the formatter.
    EXPECT_TRUE(formatter.starts.empty());
}

TEST(PageCount, PagesFollowEachOther) {
    const struct {
        int length;
        int perPage;
        int pages;
    } cases[] = {{1, 100, 1}, {100, 100, 1}, {101, 100, 2}, {250, 100, 3}};
    for (const auto& c : cases) {
        FixedPages formatter{c.perPage, {}};
        const PageRange range = countPages(c.length, std::ref(formatter));
        EXPECT_EQ(range.minPage, 1) << c.length;
        EXPECT_EQ(range.maxPage, c.pages) << c.length;
        EXPECT_EQ(range.fromPage, 1) << c.length;
        EXPECT_EQ(range.toPage, c.pages) << c.length;
        // 250 characters at 100 a page give calls at 0, 100 and 200, and the third page holds the
        // last 50.
        ASSERT_EQ(int(formatter.starts.size()), c.pages);
        for (int i = 0; i < c.pages; ++i) {
            EXPECT_EQ(formatter.starts[i], i * c.perPage);
        }
    }
}

TEST(PageCount, EndsWhenAPageTakesNoText) {
    // A paper too small for one line: the formatter keeps returning where it started.
    FixedPages formatter{0, {}};
    const PageRange range = countPages(500, std::ref(formatter));
    EXPECT_EQ(range.maxPage, 1);
    EXPECT_EQ(formatter.starts.size(), 1u);

    int calls = 0;
    // Advances from 0 to 100 to 200, then stays at 200. The call that makes no progress still
    // counts as a page and ends the count: 3 pages, 3 calls.
    const PageRange stuck = countPages(500, [&](int start) {
        ++calls;
        return start < 200 ? start + 100 : start;
    });
    EXPECT_EQ(stuck.maxPage, 3);
    EXPECT_EQ(calls, 3);
}

TEST(PreviewWindow, OffsetAndKeptOnTheDisplay) {
    const struct {
        WindowRect main;
        WindowRect want;
    } cases[] = {
        {{100, 50, 800, 600}, {116, 66, 800, 600}},
        // Near the bottom-right corner: only the space up to the display's edges.
        {{1000, 900, 800, 600}, {1016, 916, 264, 108}},
    };
    for (const auto& c : cases) {
        // The expected values agree with the main window moved 16 both ways and the size cut at
        // the display's edge: 1280 − 1016 = 264 and 1024 − 916 = 108.
        const WindowRect got = previewWindowRect(1280, 1024, c.main);
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
        EXPECT_EQ(got.width, c.want.width);
        EXPECT_EQ(got.height, c.want.height);
    }
}
