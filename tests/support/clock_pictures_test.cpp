// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the clock pictures, on small pictures made here: an SVG written by hand in the
// shapes cairo writes, and a PNG painted pixel by pixel.
#include "tests/support/clock_pictures.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

// Each colour is accepted in all four notations the loops list, and black and white never both
// match one text. An empty text, "none", a mid grey and "#010101", one step above black in every
// channel, must count as neither.
TEST(ClockPictures, NamesBlackAndWhiteInEveryNotation) {
    for (const char* black : {"rgb(0%,0%,0%)", "#000000", "#000", "black"}) {
        EXPECT_TRUE(isBlack(black)) << black;
        EXPECT_FALSE(isWhite(black)) << black;
    }
    for (const char* white : {"rgb(100%,100%,100%)", "#ffffff", "#fff", "white"}) {
        EXPECT_TRUE(isWhite(white)) << white;
        EXPECT_FALSE(isBlack(white)) << white;
    }
    for (const char* other : {"", "none", "rgb(50%,50%,50%)", "#010101"}) {
        EXPECT_FALSE(isBlack(other)) << other;
        EXPECT_FALSE(isWhite(other)) << other;
    }
}

// A dot of radius 5 round (50, 20) as two half circles, an axis, a short line, a glyph, and
// shapes inside <defs> that are no part of the picture.
const char kSvg[] = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
<defs><g id="glyph-0"><path d="M 0 0 L 1 1 Z"/></g><use xlink:href="#glyph-0"/></defs>
<g id="surface1">
<path style="fill:none;stroke-width:1;stroke:rgb(0%,0%,0%);stroke-dasharray:2, 1;" d="M 50 -20 L 50 60 "/>
<path fill="rgb(0%, 0%, 0%)" d="M 55 20 C 55 22.76 52.76 25 50 25 C 47.24 25 45 22.76 45 20 C 45 17.24 47.24 15 50 15 C 52.76 15 55 17.24 55 20 Z"/>
<path style="fill: #fff" d="M 0,0 L 3,4"/>
<g><use xlink:href="#glyph-0" x="10" y="10"/><use xlink:href="#glyph-0" x="20" y="10"/></g>
</g>
</svg>
)svg";

// Only the paths of the "surface1" group are read: the path inside <defs> is left out. Only the
// two glyph uses outside <defs> count, not the one within it.
TEST(ClockPictures, ReadsThePathsOutsideTheDefinitionsInDrawingOrder) {
    SvgPicture picture;
    parse(kSvg, picture);
    ASSERT_EQ(picture.paths.size(), 3u);
    EXPECT_EQ(picture.glyphs, 2);

    const SvgPath& axis = picture.paths[0];
    EXPECT_TRUE(axis.straightLine);
    EXPECT_EQ(axis.fill, "none");
    EXPECT_EQ(axis.stroke, "rgb(0%,0%,0%)");
    // The style wrote "2, 1", so the space after the comma is dropped on reading.
    EXPECT_EQ(axis.dashes, "2,1");
    ASSERT_EQ(axis.points.size(), 2u);
    EXPECT_DOUBLE_EQ(axis.points[1].y, 60);

    // The fill is written with spaces after the commas, yet isBlack still takes it. A path with no
    // stroke attribute reads its stroke as an empty text.
    const SvgPath& dot = picture.paths[1];
    EXPECT_FALSE(dot.straightLine);
    EXPECT_TRUE(isBlack(dot.fill));
    EXPECT_EQ(dot.stroke, "");
    EXPECT_EQ(dot.points.size(), 5u) << "the ends of M and each C, not the control points";

    // This path gives its fill inside a style, with a space after the colon and in short hex. Its
    // points are separated by commas instead of spaces.
    EXPECT_TRUE(picture.paths[2].straightLine);
    EXPECT_TRUE(isWhite(picture.paths[2].fill));

    // The path element is never closed, and parse must fail with a fatal assertion. The empty text
    // matches any message. The broken picture is declared inside the block because
    // EXPECT_FATAL_FAILURE cannot use local variables of the enclosing scope.
    EXPECT_FATAL_FAILURE(
        {
            SvgPicture broken;
            parse("<svg><path d='M 0 0'></svg>", broken);
        },
        "");
}

// The dot drawn with radius 5 about (50, 20) matches only those values: 0.2 off in the radius or
// in the centre is already refused.
TEST(ClockPictures, TellsDotsAndAxesByWhereTheyLie) {
    SvgPicture picture;
    parse(kSvg, picture);
    const SvgPath& axis = picture.paths[0];
    const SvgPath& dot = picture.paths[1];
    EXPECT_TRUE(isDotAt(dot, {50, 20}, 5));
    EXPECT_FALSE(isDotAt(dot, {50, 20}, 5.2));
    EXPECT_FALSE(isDotAt(dot, {50.2, 20}, 5));
    EXPECT_FALSE(isDotAt(axis, {50, 20}, 40)) << "two points make no dot";

    // The axis runs along x = 50 from y = −20 to 60. With radius 30 and dotRadius 5, dots at 20 ±
    // 30 reach out to −15 and 55, inside the line. At radius 36 they reach −21 and 61. The line's
    // midpoint is (50, 20), and moving the centre one unit below it fails, although the line would
    // still cover both dots.
    ClockFace face;
    face.centre = {50, 20};
    face.radius = 30;
    face.dotRadius = 5;
    EXPECT_TRUE(isAxisOf(axis, face));
    face.radius = 36;  // the line no longer reaches past both dots
    EXPECT_FALSE(isAxisOf(axis, face));
    face.radius = 30;
    face.centre = {50, 21};
    EXPECT_FALSE(isAxisOf(axis, face));
    EXPECT_FALSE(isAxisOf(dot, face));
}

// The third argument is 0 for a face alone and 3 for a face with a caption. Either way the label
// circle must stay inside the 200-unit height and be centred across the width. The caption makes
// the face smaller and moves it up.
TEST(ClockPictures, TheExportedFaceFillsThePictureAboveItsCaption) {
    const ClockFace alone = exportedFace(PitchMask(0x091), 200, 0);
    const ClockFace captioned = exportedFace(PitchMask(0x091), 200, 3);
    for (const ClockFace* face : {&alone, &captioned}) {
        EXPECT_GE(face->centre.y - face->labelRadius, 0);
        EXPECT_LE(face->centre.y + face->labelRadius, 200);
        EXPECT_DOUBLE_EQ(face->centre.x, 100);
        EXPECT_TRUE(face->positions[4].filled);
        EXPECT_FALSE(face->positions[5].filled);
    }
    EXPECT_LT(captioned.radius, alone.radius);
    EXPECT_LT(captioned.centre.y, alone.centre.y);
    // With note names the labels come from the position alone, even with an empty PitchMask.
    EXPECT_EQ(exportedFace(PitchMask(), 200, 0, ClockLabels::NoteNames).positions[1].label, "c#");
}

// The picture is a white image 20 by 10 with a black rectangle from x 2 to 7 and y 3 to 5. That
// covers 5 columns by 2 rows, 10 pixels, plus one coloured pixel at (15, 8).
TEST(ClockPictures, ReadsAPngPixelByPixel) {
    const TempFolder folder;
    const std::string path = folder.file("picture.png");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 20, 10);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, 2, 3, 5, 2);  // rows 3 and 4, columns 2 to 6
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.8, 0.6, 1);
    cairo_rectangle(cr, 15, 8, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    // The PNG is written before the surface is destroyed, and Png reads only from the file.
    ASSERT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);

    const Png png(path);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 20);
    EXPECT_EQ(png.height(), 10);
    // Fractional points fall inside a pixel: (15.9, 8.1) reads pixel (15, 8).
    EXPECT_EQ(png.lightness({2.5, 3.5}), 0);
    EXPECT_EQ(png.lightness({1.5, 3.5}), 255);
    EXPECT_EQ(png.lightness({15.9, 8.1}), 153) << "the darkest channel, 0.6 of 255";
    // The rows run from the first up to, not including, the last. (3, 5) covers rows 3 and 4. The
    // whole picture still counts 10, so the pixel at lightness 153 is not dark.
    EXPECT_EQ(png.darkPixelsInRows(0, 3), 0);
    EXPECT_EQ(png.darkPixelsInRows(3, 5), 10);
    EXPECT_EQ(png.darkPixelsInRows(0, 10), 10);

    // A missing file gives a Png that reports not ok instead of throwing.
    EXPECT_FALSE(Png(folder.file("absent.png")).ok());
}

}  // namespace
