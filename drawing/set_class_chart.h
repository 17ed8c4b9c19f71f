// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <cstddef>
#include <string>
#include <vector>

// A bar chart of how often set classes occur: one horizontal bar a class, most frequent on top,
// its Forte name to the left and its count at the bar's end. It takes the frequencies as a
// plain list, so a score, a corpus or anything else that counts classes can draw it.

struct ChartBar {
    std::string name;  // a Forte name such as "3-11"
    std::size_t count = 0;
};

// Past this many classes the bars grow too thin to read; the rest are left out.
inline constexpr std::size_t kMaxChartBars = 20;
// A file's picture is this wide, and as high as its bars need.
inline constexpr int kChartPictureWidth = 800;

// The bars the chart shows: the kMaxChartBars most frequent of `frequencies`, most frequent
// first, equal counts in the order given; classes counted 0 times are left out.
std::vector<ChartBar> chartBars(const std::vector<ChartBar>& frequencies);

struct ChartBox {
    double x = 0, y = 0, width = 0, height = 0;
};

// Where everything goes in a width × height area.
struct ChartLayout {
    double fontSize = 0;
    double titleBaseline = 0;    // 0 when there is no title
    double nameRight = 0;        // the names end here, right-aligned
    std::vector<ChartBox> bars;  // one a bar, in the order of chartBars
};

ChartLayout chartLayout(const std::vector<ChartBar>& bars, const std::string& title, double width,
                        double height);

// The height of a file's picture of `bars`: room for each bar and the title.
int chartPictureHeight(std::size_t bars, bool titled);

// The chart of `frequencies` (through chartBars) on a white width × height area whose top left
// corner is the context's origin, with `title` above the bars when it is not empty, and after it
// how many classes the bars show of how many when they leave some out. An empty list draws the
// title and a line saying there is nothing to show.
void drawSetClassChart(cairo_t* cr, const std::vector<ChartBar>& frequencies,
                       const std::string& title, double width, double height);

// The picture as the bytes of an SVG or PNG file, kChartPictureWidth wide and
// chartPictureHeight high. Throw std::runtime_error when cairo fails.
std::string setClassChartSvg(const std::vector<ChartBar>& frequencies, const std::string& title);
std::string setClassChartPng(const std::vector<ChartBar>& frequencies, const std::string& title);

// Which kind of picture a file name asks for: its extension, ".svg" or ".png" in any case.
enum class ChartFileKind { Svg, Png, Unknown };
ChartFileKind chartFileKind(const std::string& path);
