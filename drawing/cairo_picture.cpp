// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/cairo_picture.h"

#include <cairo-svg.h>

#include <memory>
#include <stdexcept>

namespace {

// The surface and the context are destroyed on every exit, including when `draw` or check throws.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
}

// This stream callback serves both formats: `closure` is the std::string being filled, and each
// chunk cairo emits is appended in order.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The surface status is checked first, because cairo reports a failed creation only through it.
// The context is checked after drawing, because cairo records drawing errors in the context
// instead of failing the calls.
void drawOn(cairo_surface_t* surface, const std::function<void(cairo_t*)>& draw) {
    check(cairo_surface_status(surface));
    Context cr(cairo_create(surface));
    draw(cr.get());
    check(cairo_status(cr.get()));
}

}  // namespace

std::string cairoSvg(int width, int height, const std::function<void(cairo_t*)>& draw) {
    std::string bytes;
    Surface surface(cairo_svg_surface_create_for_stream(appendToString, &bytes, width, height));
    // With pixels as the document unit, the SVG's stated size matches the PNG's pixel size for the
    // same width and height.
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    drawOn(surface.get(), draw);
    // The document is complete only once the surface is finished.
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
    return bytes;
}

std::string cairoPng(int width, int height, const std::function<void(cairo_t*)>& draw) {
    // Opaque: a picture for print and for documents has no use for transparency.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    drawOn(surface.get(), draw);
    std::string bytes;
    // The PNG is encoded from the finished image surface straight into `bytes`; an encoding
    // failure throws through check.
    check(cairo_surface_write_to_png_stream(surface.get(), appendToString, &bytes));
    return bytes;
}
