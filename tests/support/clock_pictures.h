// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the clock face's SVG and PNG pictures back, for the drawing library's tests and the
// command line's.
//
// cairo writes every drawing operation as one <path> with absolute coordinates, and glyphs as
// <use> of shapes kept in <defs>. The drawing makes each dot, axis and label one operation, so
// the file is read back by where its shapes lie: a dot is the path that runs round the dot's
// circle, an axis a straight line through the centre longer than the circle's diameter.

#include <cairo.h>
#include <pugixml.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "drawing/clock_drawing.h"
#include "drawing/clock_geometry.h"

struct SvgPath {
    std::vector<ClockPoint> points;  // on the outline, in order
    bool straightLine = false;       // exactly "M x y L x y"
    std::string fill, stroke, dashes;
};

struct SvgPicture {
    pugi::xml_document document;
    std::vector<SvgPath> paths;  // outside <defs>, in drawing order
    int glyphs = 0;              // <use> outside <defs>
};

bool isBlack(const std::string& colour);
bool isWhite(const std::string& colour);

// Reads `svg` into `picture`; a document that is no XML is a test failure.
void parse(const std::string& svg, SvgPicture& picture);

// A dot is a closed curve whose every point on the outline lies on the dot's circle (cairo
// writes a small circle as two half circles, a large one as four quarters).
bool isDotAt(const SvgPath& path, ClockPoint centre, double radius);
bool isAxisOf(const SvgPath& path, const ClockFace& face);

// The face as the exporter lays it out in a square picture.
ClockFace exportedFace(PitchMask set, int size, std::size_t captionLines,
                       ClockLabels labels = ClockLabels::Notation);

// A PNG file read back as pixels.
class Png {
public:
    explicit Png(const std::string& path);

    bool ok() const;
    int width() const;
    int height() const;
    // 0 black to 255 white, the darkest channel of the pixel holding the point.
    int lightness(ClockPoint p) const;
    // Pixels darker than mid-grey in rows [top, bottom).
    int darkPixelsInRows(int top, int bottom) const;

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
};
