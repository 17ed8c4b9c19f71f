// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_drawing.h"

#include <algorithm>
#include <cmath>

namespace {

const char kFontFamily[] = "sans-serif";
const double kFullTurn = 2 * std::acos(-1.0);

// The caption is sized by the whole area, not by the face, so that it stays legible when a
// wide caption leaves a small face.
constexpr double kCaptionFontSize = 0.04;
constexpr double kMinCaptionFontSize = 10;
constexpr double kCaptionLineHeight = 1.35;
// Space between the face and the caption, and under the caption, in caption lines.
constexpr double kCaptionGap = 0.25;
// Text never runs closer than this share of the width to the side edges.
constexpr double kCaptionWidthUsed = 0.94;

// Lines finer than one device pixel fade to grey on a screen.
double atLeastOne(double width) {
    return std::max(1.0, width);
}

void setBlack(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0, 0, 0);
}

void setWhite(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
}

void drawCircle(cairo_t* cr, const ClockFace& face) {
    cairo_new_path(cr);
    cairo_arc(cr, face.centre.x, face.centre.y, face.radius, 0, kFullTurn);
    cairo_set_line_width(cr, atLeastOne(0.4 * face.lineWidth));
    setBlack(cr);
    cairo_stroke(cr);
}

void drawAxes(cairo_t* cr, const ClockFace& face) {
    const double dashes[] = {0.022 * face.size, 0.014 * face.size};
    const double period = dashes[0] + dashes[1];
    cairo_save(cr);
    cairo_set_line_width(cr, atLeastOne(0.5 * face.lineWidth));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setBlack(cr);
    for (const SymmetryAxis& axis : face.axes) {
        // A dash centred on the centre, so that the axes visibly cross there and both halves of
        // an axis look alike.
        double toCentre = std::hypot(face.centre.x - axis.from.x, face.centre.y - axis.from.y);
        double offset = std::fmod(dashes[0] / 2 - toCentre, period);
        cairo_set_dash(cr, dashes, 2, offset < 0 ? offset + period : offset);
        cairo_new_path(cr);
        cairo_move_to(cr, axis.from.x, axis.from.y);
        cairo_line_to(cr, axis.to.x, axis.to.y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawPolygon(cairo_t* cr, const ClockFace& face) {
    if (face.polygon.size() < 2)
        return;
    cairo_new_path(cr);
    cairo_move_to(cr, face.polygon.front().x, face.polygon.front().y);
    for (std::size_t i = 1; i < face.polygon.size(); ++i)
        cairo_line_to(cr, face.polygon[i].x, face.polygon[i].y);
    // Two points make a segment; closing it would only draw it twice.
    if (face.polygon.size() > 2)
        cairo_close_path(cr);
    cairo_save(cr);
    cairo_set_line_width(cr, atLeastOne(face.lineWidth));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setBlack(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawDots(cairo_t* cr, const ClockFace& face) {
    for (const ClockPosition& position : face.positions) {
        cairo_new_path(cr);
        cairo_arc(cr, position.centre.x, position.centre.y, face.dotRadius, 0, kFullTurn);
        cairo_close_path(cr);
        if (position.filled) {
            setBlack(cr);
            cairo_fill(cr);
        } else {
            // White inside, so that an axis under a hollow dot does not make it look filled.
            setWhite(cr);
            cairo_fill_preserve(cr);
            setBlack(cr);
            cairo_set_line_width(cr, atLeastOne(0.6 * face.lineWidth));
            cairo_stroke(cr);
        }
    }
}

// Centres the text's ink horizontally on x and the height of a digit vertically on y, so that
// labels with and without ascenders or sharps sit on one circle.
void showCentred(cairo_t* cr, const std::string& text, double x, double y, double digitHeight) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - extents.x_bearing - extents.width / 2, y + digitHeight / 2);
    cairo_show_text(cr, text.c_str());
}

void drawLabels(cairo_t* cr, const ClockFace& face) {
    cairo_save(cr);
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, face.labelFontSize);
    setBlack(cr);
    cairo_text_extents_t digit;
    cairo_text_extents(cr, "0", &digit);
    for (const ClockPosition& position : face.positions) {
        cairo_new_path(cr);
        showCentred(cr, position.label, position.labelCentre.x, position.labelCentre.y,
                    digit.height);
    }
    cairo_restore(cr);
}

void drawCaption(cairo_t* cr, const std::vector<std::string>& caption, const ClockLayout& layout,
                 double width) {
    cairo_save(cr);
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    double fontSize = layout.captionFontSize;
    cairo_set_font_size(cr, fontSize);
    double widest = 0;
    for (const std::string& line : caption) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, line.c_str(), &extents);
        widest = std::max(widest, extents.width);
    }
    if (widest > kCaptionWidthUsed * width) {
        fontSize *= kCaptionWidthUsed * width / widest;
        cairo_set_font_size(cr, fontSize);
    }
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    setBlack(cr);
    // The lines keep the spacing of the full size, so a shrunk caption stays where it was laid out.
    double baseline = layout.captionTop + font.ascent;
    for (const std::string& line : caption) {
        if (!line.empty()) {
            cairo_text_extents_t extents;
            cairo_text_extents(cr, line.c_str(), &extents);
            cairo_new_path(cr);
            cairo_move_to(cr, width / 2 - extents.x_bearing - extents.width / 2, baseline);
            cairo_show_text(cr, line.c_str());
        }
        baseline += layout.captionLineHeight;
    }
    cairo_restore(cr);
}

}  // namespace

ClockLayout clockLayout(double width, double height, std::size_t captionLines) {
    ClockLayout layout;
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    layout.captionFontSize =
        std::max(kMinCaptionFontSize, kCaptionFontSize * std::min(width, height));
    layout.captionLineHeight = kCaptionLineHeight * layout.captionFontSize;
    double captionHeight =
        captionLines == 0 ? 0 : (captionLines + 2 * kCaptionGap) * layout.captionLineHeight;
    layout.clockSize = std::max(0.0, std::min(width, height - captionHeight));
    double top = std::max(0.0, (height - layout.clockSize - captionHeight) / 2);
    layout.clockTopLeft = {(width - layout.clockSize) / 2, top};
    layout.captionTop = top + layout.clockSize + kCaptionGap * layout.captionLineHeight;
    return layout;
}

void drawClockFace(cairo_t* cr, const ClockFace& face) {
    if (face.size <= 0)
        return;
    cairo_save(cr);
    drawCircle(cr, face);
    drawAxes(cr, face);
    drawPolygon(cr, face);
    drawDots(cr, face);
    drawLabels(cr, face);
    cairo_restore(cr);
}

void drawClockFace(cairo_t* cr, PitchMask set, const std::vector<std::string>& caption,
                   double width, double height, const ClockDrawingOptions& options) {
    if (width <= 0 || height <= 0)
        return;
    cairo_save(cr);
    if (options.paintBackground) {
        cairo_rectangle(cr, 0, 0, width, height);
        setWhite(cr);
        cairo_fill(cr);
    }
    ClockLayout layout = clockLayout(width, height, caption.size());
    drawClockFace(cr, clockFace(set, layout.clockSize, options.labels, layout.clockTopLeft));
    if (!caption.empty())
        drawCaption(cr, caption, layout, width);
    cairo_restore(cr);
}
