// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/set_class_chart.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "drawing/cairo_picture.h"

namespace {

// A generic family name, so cairo picks whatever sans-serif face the system provides.
const char kFontFamily[] = "sans-serif";
const char kNothingToShow[] = "no set classes to show";

// Everything is measured in font sizes: a row is two, the title four (one and a half of space
// above and below a slightly larger line).
constexpr double kRowFonts = 2;
constexpr double kTitleFonts = 4;
constexpr double kTitleScale = 1.15;
// With a row of two fonts, a bar is 1.4 fonts high and 0.3 fonts of space sit above and below it.
constexpr double kBarShare = 0.7;  // of a row
// The widest Forte name ("6-Z10B" as a Tn-type, "12-1") and count leave these many fonts.
constexpr double kNameFonts = 4;
constexpr double kCountFonts = 5;
constexpr double kGapFonts = 0.6;
// A file's text size; a window's chart never grows its text beyond it either.
constexpr double kFontSize = 14;
// The floor for small areas; below this the rows may no longer fit the height and run off the
// bottom.
constexpr double kMinFontSize = 6;
constexpr double kMargin = 16;
const double kBarGrey = 0.35;

// Keeps room for one row even with no bars, for the line saying there is nothing to show. Three
// bars with a title need 2 × 3 + 4 = 10 font heights.
double rowsOf(std::size_t bars, bool titled) {
    return kRowFonts * static_cast<double>(std::max<std::size_t>(bars, 1)) +
           (titled ? kTitleFonts : 0);
}

// The advance rather than the ink width, so right-aligning by it lines up where the pen stops.
double textWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// Text whose ink is centred vertically on `middle`, the height of a digit taken as its height.
void showText(cairo_t* cr, const std::string& text, double x, double middle) {
    // Measured in the context's current font size, so callers set the size first.
    cairo_text_extents_t digit;
    cairo_text_extents(cr, "0", &digit);
    // Starts a fresh path so the text does not join anything left over from the last drawing.
    cairo_new_path(cr);
    cairo_move_to(cr, x, middle + digit.height / 2);
    cairo_show_text(cr, text.c_str());
}

// Counts bars after chartBars filters and caps them, so the picture's height matches what is
// drawn.
int heightOf(const std::vector<ChartBar>& frequencies, const std::string& title) {
    return chartPictureHeight(chartBars(frequencies).size(), !title.empty());
}

}  // namespace

std::vector<ChartBar> chartBars(const std::vector<ChartBar>& frequencies) {
    std::vector<ChartBar> bars;
    for (const ChartBar& bar : frequencies) {
        if (bar.count > 0)
            bars.push_back(bar);
    }
    // stable_sort keeps equal counts in their input order, which the header promises.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const ChartBar& a, const ChartBar& b) { return a.count > b.count; });
    if (bars.size() > kMaxChartBars)
        bars.resize(kMaxChartBars);
    return bars;
}

int chartPictureHeight(std::size_t bars, bool titled) {
    // Truncated to int. Three bars with a title give 2 × 16 + 14 × 10 = 172 pixels.
    return static_cast<int>(2 * kMargin + kFontSize * rowsOf(bars, titled));
}

ChartLayout chartLayout(const std::vector<ChartBar>& bars, const std::string& title, double width,
                        double height) {
    ChartLayout layout;
    const bool titled = !title.empty();
    // The margin shrinks to 4% of the shorter side for small areas and never exceeds kMargin; at
    // 800 × 172 it is 6.88.
    const double margin = std::min(kMargin, 0.04 * std::max(0.0, std::min(width, height)));
    // The font that fits every row into the height between the margins, held between the minimum
    // and file sizes: at 800 × 172 with three bars and a title, (172 − 13.76) / 10 ≈ 15.8, clamped
    // to 14.
    layout.fontSize =
        std::clamp((height - 2 * margin) / rowsOf(bars.size(), titled), kMinFontSize, kFontSize);
    const double font = layout.fontSize;
    double top = margin;
    if (titled) {
        layout.titleBaseline = top + 2.5 * font;
        top += kTitleFonts * font;
    }
    layout.nameRight = margin + kNameFonts * font;
    const double barLeft = layout.nameRight + kGapFonts * font;
    // The room left after the names, the gap, the counts' space and the right margin; held at 0 so
    // a very narrow area gives zero-width bars rather than negative ones.
    const double longest = std::max(0.0, width - margin - kCountFonts * font - barLeft);
    // bars arrive most frequent first, so front() holds the largest count and the longest bar; 1
    // only keeps the division defined when there are none.
    const double most = bars.empty() ? 1.0 : static_cast<double>(bars.front().count);
    const double row = kRowFonts * font;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        ChartBox box;
        box.x = barLeft;
        // Bars scale linearly with their counts: with a largest count of 10, a count of 5 gets
        // half the longest bar.
        box.width = longest * static_cast<double>(bars[i].count) / most;
        box.height = kBarShare * row;
        // Centres the bar in its row.
        box.y = top + static_cast<double>(i) * row + (row - box.height) / 2;
        layout.bars.push_back(box);
    }
    return layout;
}

void drawSetClassChart(cairo_t* cr, const std::vector<ChartBar>& frequencies,
                       const std::string& title, double width, double height) {
    if (width <= 0 || height <= 0)
        return;
    const std::vector<ChartBar> bars = chartBars(frequencies);
    const ChartLayout layout = chartLayout(bars, title, width, height);
    const double font = layout.fontSize;
    // Saved and restored so that the colour and font set here do not leak to the caller's context.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    // A title always puts its baseline at least 2.5 fonts below the top, so a positive baseline
    // means there is a title.
    if (layout.titleBaseline > 0) {
        std::size_t counted = 0;
        // Counts every class with a non-zero count, including those past kMaxChartBars: 25 counted
        // against 20 shown adds "(the 20 most frequent of 25)".
        for (const ChartBar& bar : frequencies)
            counted += bar.count > 0 ? 1 : 0;
        // A chart that leaves classes out says so.
        const std::string shown = counted > bars.size()
                                      ? title + " (the " + std::to_string(bars.size()) +
                                            " most frequent of " + std::to_string(counted) + ")"
                                      : title;
        // A long file name shrinks to the width rather than run off the picture.
        const double left = layout.nameRight - kNameFonts * font;
        cairo_set_font_size(cr, kTitleScale * font);
        const double room = width - 2 * left;
        const double wide = textWidth(cr, shown);
        // Shrinks in proportion to fit the room exactly; a room of zero or less leaves the size
        // alone.
        if (wide > room && room > 0)
            cairo_set_font_size(cr, kTitleScale * font * room / wide);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, left, layout.titleBaseline);
        cairo_show_text(cr, shown.c_str());
    }
    // Resets the size after a title that may have shrunk, before any body text is measured.
    cairo_set_font_size(cr, font);
    if (bars.empty()) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        // Without a title the message's middle sits one font below the top edge, with one, 2.5
        // fonts below the title's baseline.
        const double top = layout.titleBaseline > 0 ? layout.titleBaseline + 1.5 * font : 0;
        showText(cr, kNothingToShow, layout.nameRight - kNameFonts * font, top + font);
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const ChartBox& box = layout.bars[i];
        const double middle = box.y + box.height / 2;
        cairo_set_source_rgb(cr, 0, 0, 0);
        // Names end at nameRight, right-aligned by their advance.
        showText(cr, bars[i].name, layout.nameRight - textWidth(cr, bars[i].name), middle);

        cairo_new_path(cr);
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_set_source_rgb(cr, kBarGrey, kBarGrey, kBarGrey);
        cairo_fill(cr);

        // Inside the bar's end where it fits, just after a bar too short to hold it.
        const std::string count = std::to_string(bars[i].count);
        const double countWidth = textWidth(cr, count);
        const double pad = 0.4 * font;
        // The count goes inside only when it fits with padding on both sides, in white on the grey
        // bar; otherwise it is drawn in black just past the bar's end.
        if (box.width >= countWidth + 2 * pad) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            showText(cr, count, box.x + box.width - pad - countWidth, middle);
        } else {
            cairo_set_source_rgb(cr, 0, 0, 0);
            showText(cr, count, box.x + box.width + pad, middle);
        }
    }
    cairo_restore(cr);
}

std::string setClassChartSvg(const std::vector<ChartBar>& frequencies, const std::string& title) {
    // The height comes from the same filtering the drawing does, so the surface is exactly as tall
    // as the rows drawn on it.
    const int height = heightOf(frequencies, title);
    return cairoSvg(kChartPictureWidth, height, [&](cairo_t* cr) {
        drawSetClassChart(cr, frequencies, title, kChartPictureWidth, height);
    });
}

std::string setClassChartPng(const std::vector<ChartBar>& frequencies, const std::string& title) {
    const int height = heightOf(frequencies, title);
    return cairoPng(kChartPictureWidth, height, [&](cairo_t* cr) {
        drawSetClassChart(cr, frequencies, title, kChartPictureWidth, height);
    });
}

ChartFileKind chartFileKind(const std::string& path) {
    // Only the last extension counts, lowercased byte by byte: "chart.SVG" is Svg, "chart.svg.png"
    // is Png, and a name with no extension is Unknown.
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".svg")
        return ChartFileKind::Svg;
    if (extension == ".png")
        return ChartFileKind::Png;
    return ChartFileKind::Unknown;
}
