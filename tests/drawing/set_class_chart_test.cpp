// SPDX-License-Identifier: GPL-3.0-or-later
// The set-class chart: which bars it shows, where they go, and its SVG and PNG pictures read back
// with the shared picture readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/set_class_chart.h"
#include "tests/support/clock_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

// Joins each bar as "name:count", separated by single spaces, so a whole list compares as one
// string.
std::string names(const std::vector<ChartBar>& bars) {
    std::string text;
    for (const ChartBar& bar : bars)
        text += (text.empty() ? "" : " ") + bar.name + ":" + std::to_string(bar.count);
    return text;
}

// 25 classes counted 25 down to 1 time, given least frequent first.
std::vector<ChartBar> manyClasses() {
    // Bar i is named "c" followed by i and counted i times, so c25 is the most frequent.
    std::vector<ChartBar> bars;
    for (int i = 1; i <= 25; ++i)
        bars.push_back({"c" + std::to_string(i), static_cast<std::size_t>(i)});
    return bars;
}

// Classes counted zero times are dropped, bars are sorted by count with the largest first, and
// only twenty remain. The two classes counted 2 come out as 3-4 and then 4-27.
TEST(SetClassChartTest, ShowsTheTwentyMostFrequentMostFrequentFirst) {
    const struct {
        std::vector<ChartBar> frequencies;
        const char* want;
    } cases[] = {
        {{}, ""},
        {{{"3-11", 0}}, ""},
        {{{"3-4", 2}, {"3-11", 5}, {"4-27", 2}, {"2-4", 0}, {"4-26", 3}},
         "3-11:5 4-26:3 3-4:2 4-27:2"},
        {manyClasses(),
         "c25:25 c24:24 c23:23 c22:22 c21:21 c20:20 c19:19 c18:18 c17:17 c16:16 c15:15 c14:14 "
         "c13:13 c12:12 c11:11 c10:10 c9:9 c8:8 c7:7 c6:6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(chartBars(c.frequencies)), c.want);
}

// The font is 14 at a file's own height and in a tall window, and 6 in a 400x200 window. At
// 500x600 it is (600 - 32) / 44 ≈ 12.91.
TEST(SetClassChartTest, BarsStackDownwardsAsLongAsTheirCountsAllow) {
    const std::vector<ChartBar> bars = chartBars(manyClasses());
    const struct {
        double width, height;
        double font;
    } cases[] = {
        {800, static_cast<double>(chartPictureHeight(20, true)), 14},
        {1200, 2000, 14},  // a tall window: the text keeps a file's size
        {400, 200, 6},     // a small one: the text as small as is still legible
        {500, 600, 600.0 / 44 - 32.0 / 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const ChartLayout layout = chartLayout(bars, "title", c.width, c.height);
        EXPECT_NEAR(layout.fontSize, c.font, 1e-9);
        ASSERT_EQ(layout.bars.size(), bars.size());
        // The longest bar ends at the width, minus a margin of min(16, 4% of the shorter side),
        // minus five font sizes. At 400x200 the margin is min(16, 8) = 8, so the bar ends at 400 -
        // 8 - 30 = 362.
        const ChartBox& first = layout.bars.front();
        // The longest bar leaves room for a count of five digits after it.
        EXPECT_NEAR(
            first.x + first.width,
            c.width - std::min(16.0, 0.04 * std::min(c.width, c.height)) - 5 * layout.fontSize,
            1e-9);
        EXPECT_GT(first.y, layout.titleBaseline);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const ChartBox& box = layout.bars[i];
            EXPECT_EQ(box.x, first.x);
            // Widths are proportional to counts, all bars start at the same x, and each bar begins
            // strictly below the end of the one before it.
            EXPECT_NEAR(box.width / first.width,
                        static_cast<double>(bars[i].count) / static_cast<double>(bars[0].count),
                        1e-9);
            if (i > 0) {
                EXPECT_GT(box.y, layout.bars[i - 1].y + layout.bars[i - 1].height);
            }
        }
    }
}

// The grey bars of an SVG picture, as boxes.
std::vector<ChartBox> svgBars(const SvgPicture& picture) {
    std::vector<ChartBox> boxes;
    for (const SvgPath& path : picture.paths) {
        if (path.fill != "rgb(35%,35%,35%)")
            continue;
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (const ClockPoint& p : path.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        boxes.push_back({left, top, right - left, bottom - top});
    }
    return boxes;
}

// cairo writes a glyph for a space too.
std::size_t glyphsOf(const std::string& text) {
    return text.size();
}

// The picture is 800 wide, and its height is chartPictureHeight with a title, for four bars. The
// drawn boxes match the layout within 0.01.
TEST(SetClassChartTest, TheSvgHasABarAndTheTextOfEachClass) {
    const std::vector<ChartBar> frequencies = {{"3-11", 41}, {"4-27", 14}, {"3-9", 4}, {"2-4", 1}};
    const std::string title = "BWV 4.8, by onsets";
    SvgPicture picture;
    parse(setClassChartSvg(frequencies, title), picture);
    const pugi::xml_node svg = picture.document.child("svg");
    EXPECT_STREQ(svg.attribute("width").value(), "800px");
    EXPECT_EQ(svg.attribute("height").value(), std::to_string(chartPictureHeight(4, true)) + "px");

    const ChartLayout layout = chartLayout(frequencies, title, 800, chartPictureHeight(4, true));
    const std::vector<ChartBox> boxes = svgBars(picture);
    ASSERT_EQ(boxes.size(), 4u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_NEAR(boxes[i].x, layout.bars[i].x, 0.01);
        EXPECT_NEAR(boxes[i].y, layout.bars[i].y, 0.01);
        EXPECT_NEAR(boxes[i].width, layout.bars[i].width, 0.01);
        EXPECT_NEAR(boxes[i].height, layout.bars[i].height, 0.01);
    }
    // A glyph for every letter of the title, the names and the counts.
    std::size_t letters = glyphsOf(title);
    for (const ChartBar& bar : frequencies)
        letters += glyphsOf(bar.name) + glyphsOf(std::to_string(bar.count));
    EXPECT_EQ(static_cast<std::size_t>(picture.glyphs), letters);
}

// With nothing to count there are no bars, only the title and a fixed message. The picture is as
// tall as one with a single bar.
TEST(SetClassChartTest, NothingToCountDrawsTheTitleAndSaysSo) {
    SvgPicture picture;
    parse(setClassChartSvg({}, "Empty"), picture);
    EXPECT_TRUE(svgBars(picture).empty());
    EXPECT_EQ(static_cast<std::size_t>(picture.glyphs),
              glyphsOf("Empty") + glyphsOf("no set classes to show"));
    EXPECT_EQ(chartPictureHeight(0, true), chartPictureHeight(1, true));
}

// Scanning starts at the first pixel centre inside each bar, two units below its top, and moves
// right while the pixel is dark (below 128). The first light pixel must fall within 1.5 of the
// bar's right edge.
TEST(SetClassChartTest, ThePngShowsEachBarAtItsLength) {
    TempFolder folder;
    const std::vector<ChartBar> frequencies = {{"3-11", 41}, {"4-27", 14}, {"3-9", 4}, {"2-4", 1}};
    writeFile(folder.file("c.png"), setClassChartPng(frequencies, ""));
    const Png png(folder.file("c.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), kChartPictureWidth);
    EXPECT_EQ(png.height(), chartPictureHeight(4, false));
    const ChartLayout layout = chartLayout(frequencies, "", png.width(), png.height());
    for (const ChartBox& box : layout.bars) {
        double x = std::ceil(box.x) + 0.5;
        while (png.lightness({x, box.y + 2}) < 128)
            ++x;
        EXPECT_NEAR(x - box.x, box.width, 1.5);
    }
}

// Only the last path component's extension counts, in any letter case. A name that is only an
// extension (".png"), has no extension ("svg"), or has an empty one ("c.") is Unknown.
TEST(SetClassChartTest, TheFileNameSaysWhichPicture) {
    const struct {
        const char* path;
        ChartFileKind want;
    } cases[] = {
        {"c.svg", ChartFileKind::Svg},   {"dir.png/C.SVG", ChartFileKind::Svg},
        {"c.PNG", ChartFileKind::Png},   {"c.svg.pdf", ChartFileKind::Unknown},
        {"svg", ChartFileKind::Unknown}, {".png", ChartFileKind::Unknown},
        {"c.", ChartFileKind::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chartFileKind(c.path), c.want) << c.path;
}

}  // namespace
