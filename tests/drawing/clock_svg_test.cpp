#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/clock_export.h"
#include "model/pitch_set.h"

// cairo writes every drawing operation as one <path> with absolute coordinates, and glyphs as
// <use> of shapes kept in <defs>. The drawing makes each dot, axis and label one operation, so
// the file is read back by where its shapes lie: a dot is the path that runs round the dot's
// circle, an axis a straight line through the centre longer than the circle's diameter.

namespace {

struct SvgPath {
    std::vector<ClockPoint> points;  // on the outline, in order
    bool straightLine = false;       // exactly "M x y L x y"
    std::string fill, stroke, dashes;
};

// A property from its attribute or from the style attribute, spaces removed.
std::string property(const pugi::xml_node& node, const std::string& name) {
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

bool isBlack(const std::string& colour) {
    return colour == "rgb(0%,0%,0%)" || colour == "#000000" || colour == "#000" ||
           colour == "black";
}

bool isWhite(const std::string& colour) {
    return colour == "rgb(100%,100%,100%)" || colour == "#ffffff" || colour == "#fff" ||
           colour == "white";
}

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

struct SvgPicture {
    pugi::xml_document document;
    std::vector<SvgPath> paths;  // outside <defs>, in drawing order
    int glyphs = 0;              // <use> outside <defs>
};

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

void parse(const std::string& svg, SvgPicture& picture) {
    pugi::xml_parse_result result = picture.document.load_string(svg.c_str());
    ASSERT_TRUE(result) << result.description() << " at " << result.offset;
    collect(picture.document, picture);
}

// A dot is a closed curve whose every point on the outline lies on the dot's circle (cairo
// writes a small circle as two half circles, a large one as four quarters).
bool isDotAt(const SvgPath& path, ClockPoint centre, double radius) {
    if (path.points.size() < 3)
        return false;
    for (const ClockPoint& p : path.points)
        if (std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) > 0.05)
            return false;
    return true;
}

bool isAxisOf(const SvgPath& path, const ClockFace& face) {
    if (!path.straightLine)
        return false;
    ClockPoint a = path.points[0], b = path.points[1];
    double length = std::hypot(b.x - a.x, b.y - a.y);
    return std::hypot((a.x + b.x) / 2 - face.centre.x, (a.y + b.y) / 2 - face.centre.y) < 0.05 &&
           length > 2 * (face.radius + face.dotRadius);
}

// The face as the exporter lays it out in a square picture.
ClockFace exportedFace(PitchClassBits set, int size, std::size_t captionLines,
                       ClockLabels labels = ClockLabels::Notation) {
    ClockLayout layout = clockLayout(size, size, captionLines);
    return clockFace(set, layout.clockSize, labels, layout.clockTopLeft);
}

const std::vector<std::string> kCaption = {"4-28", "prime form 0369", "interval vector 004002"};

TEST(ClockSvgTest, IsAnSvgDocumentOfTheAskedSize) {
    SvgPicture picture;
    parse(clockFaceSvg(0x091, kCaption, 300), picture);
    pugi::xml_node svg = picture.document.child("svg");
    ASSERT_TRUE(svg);
    EXPECT_STREQ(svg.attribute("width").value(), "300px");
    EXPECT_STREQ(svg.attribute("height").value(), "300px");
    EXPECT_STREQ(svg.attribute("viewBox").value(), "0 0 300 300");
}

TEST(ClockSvgTest, DrawsTwelveDotsTheMembersFilledAndEveryAxis) {
    struct Case {
        const char* set;
        int size;
        std::size_t axes;
    } cases[] = {
        {"047", 512, 0},           {"0369", 512, 4}, {"0158", 200, 1}, {"012345", 1000, 1},
        {"0123456789ab", 512, 12}, {"", 512, 12},    {"06", 512, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        PitchClassBits set = pitchClassBits(PitchSet(c.set));
        SvgPicture picture;
        parse(clockFaceSvg(set, kCaption, c.size), picture);
        ClockFace face = exportedFace(set, c.size, kCaption.size());

        for (const ClockPosition& position : face.positions) {
            SCOPED_TRACE(position.pitchClass);
            std::vector<const SvgPath*> dots;
            for (const SvgPath& path : picture.paths)
                if (isDotAt(path, position.centre, face.dotRadius))
                    dots.push_back(&path);
            // One path, or two where a cairo version writes fill and outline apart.
            ASSERT_GE(dots.size(), 1u);
            ASSERT_LE(dots.size(), 2u);
            bool blackInside = false, whiteInside = false, outlined = false;
            for (const SvgPath* dot : dots) {
                blackInside |= isBlack(dot->fill);
                whiteInside |= isWhite(dot->fill);
                outlined |= isBlack(dot->stroke);
            }
            EXPECT_EQ(blackInside, position.filled);
            EXPECT_EQ(whiteInside, !position.filled);
            EXPECT_EQ(outlined, !position.filled);
        }

        std::size_t axes = 0;
        for (const SvgPath& path : picture.paths) {
            if (isAxisOf(path, face)) {
                ++axes;
                EXPECT_TRUE(isBlack(path.stroke));
                EXPECT_FALSE(path.dashes.empty() || path.dashes == "none");
            }
        }
        EXPECT_EQ(axes, c.axes);
    }
}

TEST(ClockSvgTest, JoinsTheMembersInCircleOrder) {
    struct Case {
        const char* set;
        std::size_t corners;  // 0: no polygon; 2: a segment
    } cases[] = {{"047", 3}, {"b40", 3}, {"0158", 4}, {"06", 2}, {"5", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        PitchClassBits set = pitchClassBits(PitchSet(c.set));
        SvgPicture picture;
        parse(clockFaceSvg(set, {}, 400), picture);
        ClockFace face = exportedFace(set, 400, 0);
        std::size_t found = 0;
        for (const SvgPath& path : picture.paths) {
            if (path.points.size() < face.polygon.size() || face.polygon.size() < 2 ||
                !isBlack(path.stroke) || !path.dashes.empty())
                continue;
            bool same = true;
            for (std::size_t i = 0; i < face.polygon.size(); ++i)
                same = same && std::hypot(path.points[i].x - face.polygon[i].x,
                                          path.points[i].y - face.polygon[i].y) < 0.05;
            found += same;
        }
        EXPECT_EQ(found, c.corners == 0 ? 0u : 1u);
        EXPECT_EQ(face.polygon.size() >= 2 ? face.polygon.size() : 0u, c.corners);
    }
}

TEST(ClockSvgTest, LabelsEveryPositionOnce) {
    // One glyph per character: twelve in the notation, five more for the sharps of note names.
    SvgPicture notation, names;
    parse(clockFaceSvg(0x091, {}, 512), notation);
    ClockDrawingOptions withNames;
    withNames.labels = ClockLabels::NoteNames;
    parse(clockFaceSvg(0x091, {}, 512, withNames), names);
    EXPECT_EQ(notation.glyphs, 12);
    EXPECT_EQ(names.glyphs, 17);

    SvgPicture captioned;
    parse(clockFaceSvg(0x091, {"3-11B"}, 512), captioned);
    EXPECT_EQ(captioned.glyphs, 12 + 5);
}

}  // namespace
