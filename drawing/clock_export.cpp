// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_export.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cstring>
#include <list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "files/pending_output.h"

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void checkSize(int size) {
    if (size < 1 || size > kMaxClockPictureSize)
        throw std::runtime_error("the picture size must be 1 to " +
                                 std::to_string(kMaxClockPictureSize) + " pixels, not " +
                                 std::to_string(size));
}

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
}

void draw(cairo_surface_t* surface, PitchMask set, const std::vector<std::string>& caption,
          int size, const ClockDrawingOptions& options) {
    check(cairo_surface_status(surface));
    Context cr(cairo_create(surface));
    drawClockFace(cr.get(), set, caption, size, size, options);
    check(cairo_status(cr.get()));
}

[[noreturn]] void cannotWrite(const std::string& path, const std::string& reason) {
    throw std::runtime_error("cannot write " + path + ": " + reason);
}

struct PictureFile {
    std::string path;
    std::string bytes;
    PendingOutput output;

    void check(bool done) const {
        if (!done)
            cannotWrite(path, std::strerror(output.error()));
    }
};

// Drawing comes first, so a picture that cannot be drawn never touches a file.
template <typename Render>
void addPicture(std::list<PictureFile>& pictures, const std::string& path, Render render) {
    PictureFile& picture = pictures.emplace_back();
    picture.path = path;
    try {
        picture.bytes = render();
    } catch (const std::runtime_error& error) {
        cannotWrite(path, error.what());
    }
}

// Every picture is complete on disk before any of them reaches its file, so that a late failure
// leaves the earlier files as they were.
void writePictures(std::list<PictureFile>& pictures) {
    for (PictureFile& picture : pictures)
        picture.check(picture.output.open(picture.path));
    // Otherwise the second picture would silently take the first one's place.
    if (pictures.size() == 2 && pictures.front().output.sameFileAs(pictures.back().output))
        cannotWrite(pictures.back().path, "the SVG and the PNG picture name the same file");
    std::vector<PendingOutput*> outputs;
    for (PictureFile& picture : pictures) {
        picture.check(picture.output.append(picture.bytes));
        outputs.push_back(&picture.output);
    }
    if (const PendingOutput* failed = finishTogether(outputs)) {
        for (const PictureFile& picture : pictures) {
            if (&picture.output == failed)
                picture.check(false);
        }
    }
}

void checkName(const std::string& path) {
    if (path.empty())
        throw std::runtime_error("cannot write a file without a name");
}

}  // namespace

std::string clockFaceSvg(PitchMask set, const std::vector<std::string>& caption, int size,
                         const ClockDrawingOptions& options) {
    checkSize(size);
    std::string bytes;
    Surface surface(cairo_svg_surface_create_for_stream(appendToString, &bytes, size, size));
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    draw(surface.get(), set, caption, size, options);
    // The document is complete only once the surface is finished.
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
    return bytes;
}

std::string clockFacePng(PitchMask set, const std::vector<std::string>& caption, int size,
                         const ClockDrawingOptions& options) {
    checkSize(size);
    // Opaque: a picture for print and for documents has no use for transparency.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size));
    draw(surface.get(), set, caption, size, options);
    std::string bytes;
    check(cairo_surface_write_to_png_stream(surface.get(), appendToString, &bytes));
    return bytes;
}

void writeClockFaces(const ClockFiles& files, PitchMask set,
                     const std::vector<std::string>& caption, int size,
                     const ClockDrawingOptions& options) {
    std::list<PictureFile> pictures;
    if (!files.svgPath.empty())
        addPicture(pictures, files.svgPath,
                   [&] { return clockFaceSvg(set, caption, size, options); });
    if (!files.pngPath.empty())
        addPicture(pictures, files.pngPath,
                   [&] { return clockFacePng(set, caption, size, options); });
    writePictures(pictures);
}

void writeClockFaceSvg(const std::string& path, PitchMask set,
                       const std::vector<std::string>& caption, int size,
                       const ClockDrawingOptions& options) {
    checkName(path);
    writeClockFaces({path, ""}, set, caption, size, options);
}

void writeClockFacePng(const std::string& path, PitchMask set,
                       const std::vector<std::string>& caption, int size,
                       const ClockDrawingOptions& options) {
    checkName(path);
    writeClockFaces({"", path}, set, caption, size, options);
}
