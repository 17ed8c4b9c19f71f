// SPDX-License-Identifier: GPL-3.0-or-later
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/clock_export.h"
#include "model/pitch_set.h"
#include "tests/support/clock_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

// Sampled lightness must be below kDark for ink and exactly kWhite for paper.
const int kDark = 64;
const int kWhite = 255;

// The picture is square with the requested side, from 1 to 1000. When no size is passed, the side
// is 512.
TEST(ClockPngTest, HasTheAskedSizeAndDefaultsTo512) {
    TempFolder folder;
    for (int size : {1, 200, 1000}) {
        std::string path = folder.file(std::to_string(size) + ".png");
        writeClockFacePng(path, PitchMask(0x091), {"3-11B"}, size);
        Png png(path);
        ASSERT_TRUE(png.ok());
        EXPECT_EQ(png.width(), size);
        EXPECT_EQ(png.height(), size);
    }
    writeClockFacePng(folder.file("default.png"), PitchMask(0x091), {});
    Png png(folder.file("default.png"));
    EXPECT_EQ(png.width(), 512);
    EXPECT_EQ(png.height(), 512);
}

// "047" and "013" have no axis and no tritone, so their centre stays white. The empty set has
// every axis, so its centre is dark even with no members.
TEST(ClockPngTest, IsDarkAtTheMembersAndWhiteInTheHollowDotsAndAround) {
    struct Case {
        const char* set;
        int size;
        std::size_t captionLines;
        bool darkCentre;  // an axis or a tritone crosses the centre
    } cases[] = {
        {"047", 200, 3, false},  {"047", 512, 0, false},         {"0369", 200, 3, true},
        {"0369", 1000, 3, true}, {"0123456789ab", 512, 1, true}, {"", 512, 0, true},
        {"013", 512, 0, false},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set << " at " << c.size);
        PitchMask set = PitchMask::fromSet(PitchSet(c.set));
        std::vector<std::string> caption(c.captionLines, "prime form 0369");
        std::string path = folder.file("clock.png");
        writeClockFacePng(path, set, caption, c.size);
        Png png(path);
        ASSERT_TRUE(png.ok());

        // The layout and face are recomputed from the same size and caption line count, to find
        // where each dot and the centre fall in the picture.
        ClockLayout layout = clockLayout(c.size, c.size, caption.size());
        ClockFace face =
            clockFace(set, layout.clockSize, ClockLabels::Notation, layout.clockTopLeft);
        for (const ClockPosition& position : face.positions) {
            SCOPED_TRACE(position.pitchClass);
            int lightness = png.lightness(position.centre);
            if (position.filled)
                EXPECT_LT(lightness, kDark);
            else
                EXPECT_EQ(lightness, kWhite);
            // Between the dot and its label there is only paper.
            double between = (face.radius + face.dotRadius + face.labelRadius) / 2 - 1;
            double angle = 2 * std::acos(-1.0) * position.pitchClass / 12 + 0.13;
            EXPECT_EQ(png.lightness({face.centre.x + between * std::sin(angle),
                                     face.centre.y - between * std::cos(angle)}),
                      kWhite);
        }
        if (c.darkCentre)
            EXPECT_LT(png.lightness(face.centre), kDark);
        else
            EXPECT_EQ(png.lightness(face.centre), kWhite);
        // The outermost corner pixels are paper.
        EXPECT_EQ(png.lightness({0.5, 0.5}), kWhite);
        EXPECT_EQ(png.lightness({c.size - 0.5, c.size - 0.5}), kWhite);

        // The caption's top is rounded up to a whole row, and dark pixels are counted from there
        // down to the picture's last row. Only a picture with caption lines may have ink there.
        int captionTop = static_cast<int>(std::ceil(layout.captionTop));
        int captionDark = png.darkPixelsInRows(captionTop, c.size);
        if (c.captionLines > 0)
            EXPECT_GT(captionDark, 0);
        else
            EXPECT_EQ(captionDark, 0);
    }
}

}  // namespace
