#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawing/clock_export.h"
#include "model/pitch_set.h"
#include "tests/spelling/temp_folder.h"

namespace {

// A PNG file read back as pixels.
class Png {
public:
    explicit Png(const std::string& path)
        : m_surface(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy) {}

    bool ok() const { return cairo_surface_status(m_surface.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(m_surface.get()); }
    int height() const { return cairo_image_surface_get_height(m_surface.get()); }

    // 0 black to 255 white, the darkest channel of the pixel holding the point.
    int lightness(ClockPoint p) const {
        cairo_surface_flush(m_surface.get());
        int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        const unsigned char* row = cairo_image_surface_get_data(m_surface.get()) +
                                   y * cairo_image_surface_get_stride(m_surface.get());
        std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
        int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
        return std::min(r, std::min(g, b));
    }

    // Pixels darker than mid-grey in rows [top, bottom).
    int darkPixelsInRows(int top, int bottom) const {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width(); ++x)
                count += lightness({x + 0.5, y + 0.5}) < 128;
        return count;
    }

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
};

const int kDark = 64;
const int kWhite = 255;

TEST(ClockPngTest, HasTheAskedSizeAndDefaultsTo512) {
    TempFolder folder;
    for (int size : {1, 200, 1000}) {
        std::string path = folder.file(std::to_string(size) + ".png");
        writeClockFacePng(path, 0x091, {"3-11B"}, size);
        Png png(path);
        ASSERT_TRUE(png.ok());
        EXPECT_EQ(png.width(), size);
        EXPECT_EQ(png.height(), size);
    }
    writeClockFacePng(folder.file("default.png"), 0x091, {});
    Png png(folder.file("default.png"));
    EXPECT_EQ(png.width(), 512);
    EXPECT_EQ(png.height(), 512);
}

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
        PitchClassBits set = pitchClassBits(PitchSet(c.set));
        std::vector<std::string> caption(c.captionLines, "prime form 0369");
        std::string path = folder.file("clock.png");
        writeClockFacePng(path, set, caption, c.size);
        Png png(path);
        ASSERT_TRUE(png.ok());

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
        EXPECT_EQ(png.lightness({0.5, 0.5}), kWhite);
        EXPECT_EQ(png.lightness({c.size - 0.5, c.size - 0.5}), kWhite);

        int captionTop = static_cast<int>(std::ceil(layout.captionTop));
        int captionDark = png.darkPixelsInRows(captionTop, c.size);
        if (c.captionLines > 0)
            EXPECT_GT(captionDark, 0);
        else
            EXPECT_EQ(captionDark, 0);
    }
}

}  // namespace
