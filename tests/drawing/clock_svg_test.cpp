// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/clock_export.h"
#include "model/pitch_set.h"
#include "tests/support/clock_pictures.h"

namespace {

// A three-line caption is drawn in most tests here, so dots and axes are checked with the face
// moved up to make room for it.
const std::vector<std::string> kCaption = {"4-28", "prime form 0369", "interval vector 004002"};

// The width and height attributes carry a px unit, and the viewBox spans the same size from the
// origin.
TEST(ClockSvgTest, IsAnSvgDocumentOfTheAskedSize) {
    SvgPicture picture;
    parse(clockFaceSvg(PitchMask(0x091), kCaption, 300), picture);
    pugi::xml_node svg = picture.document.child("svg");
    ASSERT_TRUE(svg);
    EXPECT_STREQ(svg.attribute("width").value(), "300px");
    EXPECT_STREQ(svg.attribute("height").value(), "300px");
    EXPECT_STREQ(svg.attribute("viewBox").value(), "0 0 300 300");
}

// The expected axis counts match the inversional symmetries checked in the geometry tests. For
// instance, "0369" has axes n = 0, 3, 6 and 9.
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
        PitchMask set = PitchMask::fromSet(PitchSet(c.set));
        SvgPicture picture;
        parse(clockFaceSvg(set, kCaption, c.size), picture);
        // The face geometry for the same set, size and caption line count, used to find where each
        // dot should be in the SVG.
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
            // A member is a black disc with no black outline. A non-member is a white disc with a
            // black outline.
            EXPECT_EQ(blackInside, position.filled);
            EXPECT_EQ(whiteInside, !position.filled);
            EXPECT_EQ(outlined, !position.filled);
        }

        // Each axis is a black stroke with a dash pattern. A dashes value of "none" counts as
        // undashed.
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

// "b40" gives the same set as "04b". Its polygon corners still follow circle order, not the order
// of the text.
TEST(ClockSvgTest, JoinsTheMembersInCircleOrder) {
    struct Case {
        const char* set;
        std::size_t corners;  // 0: no polygon; 2: a segment
    } cases[] = {{"047", 3}, {"b40", 3}, {"0158", 4}, {"06", 2}, {"5", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        PitchMask set = PitchMask::fromSet(PitchSet(c.set));
        SvgPicture picture;
        parse(clockFaceSvg(set, {}, 400), picture);
        ClockFace face = exportedFace(set, 400, 0);
        std::size_t found = 0;
        // Only black, solid paths long enough to hold the polygon are candidates, which leaves out
        // the dashed axes. Their first points must match the corners within 0.05.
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
        // There is exactly one matching path when the set has two or more members, and none for a
        // single member or the empty set.
        EXPECT_EQ(found, c.corners == 0 ? 0u : 1u);
        EXPECT_EQ(face.polygon.size() >= 2 ? face.polygon.size() : 0u, c.corners);
    }
}

// Note names have seven single-letter naturals and five two-character sharps, giving 7 + 2 × 5 =
// 17 glyphs. The caption "3-11B" adds one glyph per character.
TEST(ClockSvgTest, LabelsEveryPositionOnce) {
    // One glyph per character: twelve in the notation, five more for the sharps of note names.
    SvgPicture notation, names;
    parse(clockFaceSvg(PitchMask(0x091), {}, 512), notation);
    ClockDrawingOptions withNames;
    withNames.labels = ClockLabels::NoteNames;
    parse(clockFaceSvg(PitchMask(0x091), {}, 512, withNames), names);
    EXPECT_EQ(notation.glyphs, 12);
    EXPECT_EQ(names.glyphs, 17);

    SvgPicture captioned;
    parse(clockFaceSvg(PitchMask(0x091), {"3-11B"}, 512), captioned);
    EXPECT_EQ(captioned.glyphs, 12 + 5);
}

}  // namespace
