// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/clock_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// A property from its attribute or from the style attribute, spaces removed.
std::string property(const pugi::xml_node& node, const std::string& name) {
    // The attribute wins. The style is searched only when the attribute is empty. Keys lose
    // leading spaces only. Example: style "fill: #000; stroke:none" with name "fill" gives "#000".
    std::string value = node.attribute(name.c_str()).value();
    std::string style = node.attribute("style").value();
    std::string::size_type start = 0;
    while (value.empty() && start < style.size()) {
        std::string::size_type end = style.find(';', start);
        if (end == std::string::npos)
            end = style.size();
        std::string item = style.substr(start, end - start);
        std::string::size_type colon = item.find(':');
        std::string key = item.substr(0, colon);
        key.erase(0, key.find_first_not_of(' '));
        if (colon != std::string::npos && key == name)
            value = item.substr(colon + 1);
        start = end + 1;
    }
    std::string compact;
    for (char c : value)
        if (c != ' ')
            compact += c;
    return compact;
}

// Letters are commands, and everything else between spaces or commas is read as a number. Each
// command's last coordinate pair becomes a point. Example: "M 1 2 L 3 4" gives points (1,2) and
// (3,4), with commands "ML", so straightLine is true. "Z" carries no numbers and adds no point.
SvgPath readPath(const pugi::xml_node& node) {
    SvgPath path;
    std::string d = node.attribute("d").value();
    std::string commands;
    std::vector<double> numbers;
    const char* p = d.c_str();
    auto endSegment = [&] {
        // The last point of M, L and C lies on the drawn outline; control points do not.
        if (numbers.size() >= 2)
            path.points.push_back({numbers[numbers.size() - 2], numbers.back()});
        numbers.clear();
    };
    while (*p) {
        if (std::isalpha(static_cast<unsigned char>(*p))) {
            endSegment();
            commands += *p++;
        } else if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
            ++p;
        } else {
            char* end = nullptr;
            numbers.push_back(std::strtod(p, &end));
            p = end;
        }
    }
    endSegment();
    path.straightLine = commands == "ML";
    path.fill = property(node, "fill");
    path.stroke = property(node, "stroke");
    path.dashes = property(node, "stroke-dasharray");
    return path;
}

// The search is depth first in document order. A <defs> subtree is skipped whole, so glyph shapes
// are never taken for drawn paths.
void collect(const pugi::xml_node& node, SvgPicture& picture) {
    for (const pugi::xml_node& child : node.children()) {
        std::string name = child.name();
        if (name == "defs")
            continue;
        if (name == "path")
            picture.paths.push_back(readPath(child));
        else if (name == "use")
            ++picture.glyphs;
        collect(child, picture);
    }
}

}  // namespace

// These exact spellings are matched against text that property has already stripped of spaces.
bool isBlack(const std::string& colour) {
    return colour == "rgb(0%,0%,0%)" || colour == "#000000" || colour == "#000" ||
           colour == "black";
}

bool isWhite(const std::string& colour) {
    return colour == "rgb(100%,100%,100%)" || colour == "#ffffff" || colour == "#fff" ||
           colour == "white";
}

// A failed ASSERT here returns from parse only; callers should check HasFatalFailure before going
// on.
void parse(const std::string& svg, SvgPicture& picture) {
    pugi::xml_parse_result result = picture.document.load_string(svg.c_str());
    ASSERT_TRUE(result) << result.description() << " at " << result.offset;
    collect(picture.document, picture);
}

// A circle drawn as two half circles yields three outline points (the start and two ends), so
// fewer cannot be a dot. Each point must lie within 0.05 of the radius.
bool isDotAt(const SvgPath& path, ClockPoint centre, double radius) {
    if (path.points.size() < 3)
        return false;
    for (const ClockPoint& p : path.points)
        if (std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) > 0.05)
            return false;
    return true;
}

// An axis's midpoint must lie within 0.05 of the centre, and its length must exceed the face's
// diameter including the dots.
bool isAxisOf(const SvgPath& path, const ClockFace& face) {
    if (!path.straightLine)
        return false;
    ClockPoint a = path.points[0], b = path.points[1];
    double length = std::hypot(b.x - a.x, b.y - a.y);
    return std::hypot((a.x + b.x) / 2 - face.centre.x, (a.y + b.y) / 2 - face.centre.y) < 0.05 &&
           length > 2 * (face.radius + face.dotRadius);
}

ClockFace exportedFace(PitchMask set, int size, std::size_t captionLines, ClockLabels labels) {
    ClockLayout layout = clockLayout(size, size, captionLines);
    return clockFace(set, layout.clockSize, labels, layout.clockTopLeft);
}

// If loading fails, cairo returns a surface in an error state rather than null, so ok() tests its
// status.
Png::Png(const std::string& path)
    : m_surface(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy) {}

bool Png::ok() const {
    return cairo_surface_status(m_surface.get()) == CAIRO_STATUS_SUCCESS;
}

int Png::width() const {
    return cairo_image_surface_get_width(m_surface.get());
}

int Png::height() const {
    return cairo_image_surface_get_height(m_surface.get());
}

// The flush makes pending drawing visible in the data. Each pixel is read as a native 32-bit word
// with red, green and blue in bits 16, 8 and 0. The darkest of the three channels is returned.
int Png::lightness(ClockPoint p) const {
    cairo_surface_flush(m_surface.get());
    int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const unsigned char* row = cairo_image_surface_get_data(m_surface.get()) +
                               y * cairo_image_surface_get_stride(m_surface.get());
    std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
    return std::min(r, std::min(g, b));
}

// Each pixel is sampled at its centre, and only those below 128 are counted.
int Png::darkPixelsInRows(int top, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < width(); ++x)
            count += lightness({x + 0.5, y + 0.5}) < 128;
    return count;
}
