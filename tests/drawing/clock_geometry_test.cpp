// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/pitch_set.h"

namespace {

// Parses a text of pitch-class characters into a mask, with bit k set for class k. For example,
// "047" sets bits 0, 4 and 7, which is 0x001 + 0x010 + 0x080 = 0x091.
PitchMask bits(const char* text) {
    return PitchMask::fromSet(PitchSet(text));
}

// Euclidean distance between two points in device units.
double distance(ClockPoint a, ClockPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The mirror image of p in the line through a and b.
ClockPoint reflect(ClockPoint p, ClockPoint a, ClockPoint b) {
    // Projects p onto the line: t is the dot product of (p - a) with the direction, over the
    // squared length of the direction. The foot is the nearest point on the line, and 2 * foot - p
    // lies as far beyond it as p lies before it. The points a and b must differ, or the divisor is
    // zero.
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    ClockPoint foot{a.x + t * dx, a.y + t * dy};
    return {2 * foot.x - p.x, 2 * foot.y - p.y};
}

// The foot of the perpendicular lies midway between p and its mirror image, so half that distance
// is the distance to the line. It is zero exactly when p lies on the line.
double distanceToLine(ClockPoint p, ClockPoint a, ClockPoint b) {
    return distance(p, reflect(p, a, b)) / 2;
}

// The order of the characters does not matter, and 'a' and 'b' stand for classes 10 and 11 (0x400
// + 0x800 = 0xc00). The empty text gives the empty mask, and all twelve characters give the
// aggregate.
TEST(ClockGeometryTest, ReadsSetsWhateverTheirOrder) {
    EXPECT_EQ(bits("047"), PitchMask(0x091));
    EXPECT_EQ(bits("740"), PitchMask(0x091));
    EXPECT_EQ(bits("ba"), PitchMask(0xc00));
    EXPECT_EQ(bits(""), PitchMask());
    EXPECT_EQ(bits("0123456789ab"), PitchMask::aggregate());
}

// T_nI sends x to (n - x) mod 12. For "0158" with n = 1: 0→1, 1→0, 5→8 and 8→5, so only n = 1
// holds. For "5", n - 5 = 5 gives n = 10. For "047", no n maps {n, n-4, n-7} back onto {0, 4, 7}.
// The empty set and the aggregate are fixed by every n.
TEST(ClockGeometryTest, FillsMembersAndFindsTheAxesOfWorkedSets) {
    struct Case {
        const char* set;             // ascending, as the positions are visited
        std::vector<unsigned> axes;  // n of each T_nI that maps the set onto itself
    } cases[] = {
        {"0369", {0, 3, 6, 9}},
        {"047", {}},
        {"0158", {1}},
        {"012345", {5}},
        {"0123456789ab", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"06", {0, 6}},
        {"5", {10}},
    };
    // The filled classes, read in position order, must spell the case's text, so each text is
    // written in ascending order. Together the filled and hollow positions must cover all twelve.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        PitchMask set = bits(c.set);
        ClockFace face = clockFace(set, 300);
        std::string filled, hollow;
        for (const ClockPosition& position : face.positions)
            (position.filled ? filled : hollow) += PitchClass(position.pitchClass).print();
        EXPECT_EQ(filled, c.set);
        EXPECT_EQ(filled.size() + hollow.size(), 12u);

        // The axes the face draws must list the same n, in the same ascending order, as the
        // arithmetic in inversionalSymmetries.
        std::vector<unsigned> axes;
        for (const SymmetryAxis& axis : face.axes)
            axes.push_back(axis.n);
        EXPECT_EQ(axes, c.axes);
        EXPECT_EQ(inversionalSymmetries(set), c.axes);
    }
}

// The two extremes: the aggregate gives a polygon through all twelve dots, and the empty set gives
// no polygon at all.
TEST(ClockGeometryTest, TheAggregateHasNoHollowDotAndTheEmptySetNoFilledOne) {
    ClockFace aggregate = clockFace(PitchMask::aggregate(), 100);
    ClockFace empty = clockFace(PitchMask(), 100);
    for (unsigned k = 0; k < 12; ++k) {
        EXPECT_TRUE(aggregate.positions[k].filled);
        EXPECT_FALSE(empty.positions[k].filled);
    }
    EXPECT_EQ(aggregate.polygon.size(), 12u);
    EXPECT_TRUE(empty.polygon.empty());
}

// The centre is the top-left offset plus half the size: 10 + 100 = 110 and 20 + 100 = 120.
// Position k sits 30k degrees clockwise from the top, at (cx + r sin, cy - r cos). For k = 1 that
// is (110 + r/2, 120 - h), where h = r√3/2.
TEST(ClockGeometryTest, PlacesZeroAtTheTopAndGoesClockwise) {
    ClockFace face = clockFace(PitchMask(), 200, ClockLabels::Notation, {10, 20});
    ASSERT_DOUBLE_EQ(face.centre.x, 110);
    ASSERT_DOUBLE_EQ(face.centre.y, 120);
    const double r = face.radius;
    const double h = r * std::sqrt(3.0) / 2;
    // Device y grows downwards: the top of the clock has the smallest y.
    const ClockPoint expected[12] = {
        {110, 120 - r}, {110 + r / 2, 120 - h}, {110 + h, 120 - r / 2},
        {110 + r, 120}, {110 + h, 120 + r / 2}, {110 + r / 2, 120 + h},
        {110, 120 + r}, {110 - r / 2, 120 + h}, {110 - h, 120 + r / 2},
        {110 - r, 120}, {110 - h, 120 - r / 2}, {110 - r / 2, 120 - h},
    };
    for (unsigned k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        // Positions are stored in pitch-class order, so index k holds class k.
        EXPECT_EQ(face.positions[k].pitchClass, k);
        EXPECT_NEAR(face.positions[k].centre.x, expected[k].x, 1e-9);
        EXPECT_NEAR(face.positions[k].centre.y, expected[k].y, 1e-9);
    }
}

// Adjacent dot centres lie more than three dot radii apart, which leaves at least one radius of
// paper between the dots' edges. Each label, treated as a box 1.5 font sizes wide and one high,
// starts outside the dots' outer edge and stays inside the square.
TEST(ClockGeometryTest, KeepsDotsApartAndLabelsInsideTheSquareClearOfTheDots) {
    for (double size : {200.0, 1000.0}) {
        SCOPED_TRACE(size);
        ClockFace face = clockFace(PitchMask(), size);
        EXPECT_GT(distance(face.positions[0].centre, face.positions[1].centre), 3 * face.dotRadius);
        // Room for half a two-character label (about 1.5 font sizes wide) on every side.
        const double halfWidth = 0.75 * face.labelFontSize;
        const double halfHeight = 0.5 * face.labelFontSize;
        for (const ClockPosition& position : face.positions) {
            EXPECT_NEAR(distance(position.labelCentre, face.centre), face.labelRadius, 1e-9);
            EXPECT_GT(face.labelRadius - halfHeight, face.radius + face.dotRadius);
            EXPECT_GT(position.labelCentre.x - halfWidth, 0);
            EXPECT_LT(position.labelCentre.x + halfWidth, size);
            EXPECT_GT(position.labelCentre.y - halfHeight, 0);
            EXPECT_LT(position.labelCentre.y + halfHeight, size);
        }
    }
}

// Notation labels use 'a' and 'b' for ten and eleven. Note names are lower case and spell every
// black key as a sharp.
TEST(ClockGeometryTest, LabelsInTheNotationOrWithNoteNames) {
    std::string notation, names;
    for (const ClockPosition& position :
         clockFace(PitchMask(), 100, ClockLabels::Notation).positions)
        notation += position.label + " ";
    for (const ClockPosition& position :
         clockFace(PitchMask(), 100, ClockLabels::NoteNames).positions)
        names += position.label + " ";
    EXPECT_EQ(notation, "0 1 2 3 4 5 6 7 8 9 a b ");
    EXPECT_EQ(names, "c c# d d# e f f# g g# a a# b ");
}

// For "0369" the axes are n = 0, 3, 6 and 9. An even n has fixed points where 2x ≡ n (mod 12), so
// the axis runs through two dots: n = 0 meets 0 and 6. An odd n has no fixed point, so the axis
// runs between dots: n = 3 passes between 1 and 2 and between 7 and 8.
TEST(ClockGeometryTest, AxesOfEvenInversionsMeetPositionsAndOfOddOnesPassBetween) {
    ClockFace face = clockFace(bits("0369"), 400);
    ASSERT_EQ(face.axes.size(), 4u);
    // The positions at the two ends of each axis, or the first of the two an end passes between.
    struct Expected {
        unsigned n, from, to;
    } expected[] = {{0, 0, 6}, {3, 1, 7}, {6, 3, 9}, {9, 4, 10}};
    for (std::size_t i = 0; i < face.axes.size(); ++i) {
        const SymmetryAxis& axis = face.axes[i];
        SCOPED_TRACE(axis.n);
        EXPECT_EQ(axis.n, expected[i].n);
        EXPECT_EQ(axis.throughPositions, axis.n % 2 == 0);
        ClockPoint from = face.positions[expected[i].from].centre;
        ClockPoint to = face.positions[expected[i].to].centre;
        // For an axis that passes between dots, the expected ends are the midpoints of each pair
        // of neighbouring dot centres. The % 12 handles the wrap from position 11 back to 0,
        // although the from index here is at most 4, so from + 1 stays in range.
        if (!axis.throughPositions) {
            const ClockPoint& nextFrom = face.positions[expected[i].from + 1].centre;
            const ClockPoint& nextTo = face.positions[(expected[i].to + 1) % 12].centre;
            from = {(from.x + nextFrom.x) / 2, (from.y + nextFrom.y) / 2};
            to = {(to.x + nextTo.x) / 2, (to.y + nextTo.y) / 2};
        }
        EXPECT_NEAR(distanceToLine(from, axis.from, axis.to), 0, 1e-9);
        EXPECT_NEAR(distanceToLine(to, axis.from, axis.to), 0, 1e-9);
        // The direction of the axis is fixed: axis.from must be the end nearer the expected 'from'
        // position.
        EXPECT_LT(distance(axis.from, from), distance(axis.from, to));
    }
}

// The geometry against the arithmetic, over every set: each axis is a true mirror of the
// drawn dots, the polygon runs clockwise through the members, and a set and its complement
// share their axes.
TEST(ClockGeometryTest, EverySetIsItsOwnMirrorImageInEachOfItsAxes) {
    // Every mask from 0 to the aggregate's bits is checked, which is all 4096 subsets. The face is
    // drawn with a nonzero top-left offset so that any reliance on the origin would show.
    for (unsigned value = 0; value <= PitchMask::aggregate().bits(); ++value) {
        const PitchMask set(value);
        ClockFace face = clockFace(set, 500, ClockLabels::Notation, {3, 7});
        SCOPED_TRACE(value);

        // The polygon has one corner per member.
        std::size_t count = 0;
        for (unsigned k = 0; k < 12; ++k)
            count += set.has(k);
        ASSERT_EQ(face.polygon.size(), count);
        // Each angle is measured clockwise from the top, as atan2(dx, -dy) with y growing down,
        // and negative angles are wrapped into [0, 2π). Starting lastAngle at -1 lets an angle of
        // exactly 0 pass. Strictly rising angles mean clockwise order starting nearest class 0.
        double lastAngle = -1;
        for (const ClockPoint& p : face.polygon) {
            double angle = std::atan2(p.x - face.centre.x, face.centre.y - p.y);
            if (angle < 0)
                angle += 2 * std::acos(-1.0);
            ASSERT_GT(angle, lastAngle);
            lastAngle = angle;
        }

        // The model's own inversion and transposition name the same axes.
        PitchSet members("");
        for (unsigned k = 0; k < 12; ++k)
            if (set.has(k))
                members.add(k);
        std::vector<unsigned> byTheModel;
        for (int n = 0; n < 12; ++n) {
            PitchSet image = members;
            image.invert();
            image.transpose(n);
            if (PitchMask::fromSet(image) == set)
                byTheModel.push_back(static_cast<unsigned>(n));
        }
        std::vector<unsigned> drawn;
        for (const SymmetryAxis& axis : face.axes)
            drawn.push_back(axis.n);
        ASSERT_EQ(drawn, byTheModel);
        // Each T_nI is a bijection of the twelve classes, so if it maps a set onto itself it also
        // maps the complement onto itself.
        ASSERT_EQ(inversionalSymmetries(set), inversionalSymmetries(set.complement()));

        for (const SymmetryAxis& axis : face.axes) {
            // Each axis segment is centred on the face centre, and its ends lie in the ring
            // between the dots' outer edge and the labels' inner edge.
            ClockPoint middle{(axis.from.x + axis.to.x) / 2, (axis.from.y + axis.to.y) / 2};
            ASSERT_NEAR(distance(middle, face.centre), 0, 1e-9);
            // Past the dots, short of the labels.
            ASSERT_GT(distance(axis.from, face.centre), face.radius + face.dotRadius);
            ASSERT_LT(distance(axis.from, face.centre), face.labelRadius - face.labelFontSize / 2);
            bool meetsAPosition = false;
            for (const ClockPosition& position : face.positions) {
                // The image of class k under T_nI is (n - k) mod 12. Adding 12 keeps the unsigned
                // difference from wrapping: n = 3, k = 5 gives 10. Reflecting a dot across the
                // axis must land on its image, and both must have the same fill.
                const ClockPosition& image =
                    face.positions[(axis.n + 12 - position.pitchClass) % 12];
                ASSERT_NEAR(distance(reflect(position.centre, axis.from, axis.to), image.centre), 0,
                            1e-9);
                ASSERT_EQ(position.filled, image.filled);
                meetsAPosition |= distanceToLine(position.centre, axis.from, axis.to) < 1e-9;
            }
            // throughPositions must be true exactly when some dot centre lies on the axis.
            ASSERT_EQ(axis.throughPositions, meetsAPosition);
        }
    }
}

}  // namespace
