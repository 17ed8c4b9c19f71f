// SPDX-License-Identifier: GPL-3.0-or-later
// The cairo functions the pictures draw with, defined here so that tonfeld-cli maps cairo and
// the X11 libraries beneath it only when it draws (see on_demand_library.h). A function the
// drawing code starts to use must be added here, or cairo is linked at start-up again; the CLI
// test of the program's libraries says so.
#include <cairo-svg.h>
#include <cairo.h>

#include "cli/on_demand_library.h"

namespace {

// A function-local static, so the library object is constructed on the first call of any wrapper
// below, that is, the first time a picture is drawn, and is shared by all the wrappers after that.
// It is given the library's file name "libcairo.so.2" and two further strings, whose use lies in
// OnDemandLibrary.
OnDemandLibrary& cairoLibrary() {
    static OnDemandLibrary library("libcairo.so.2", "libcairo2", "drawing a picture");
    return library;
}

}  // namespace

// Each wrapper repeats the signature from cairo.h. The header is included, so a wrapper whose
// types drift from cairo's declaration fails to compile instead of linking wrongly. Each one
// passes its arguments and the function's name to TONFELD_FORWARD with the shared library.
cairo_surface_t* cairo_image_surface_create(cairo_format_t format, int width, int height) {
    TONFELD_FORWARD(cairoLibrary(), cairo_image_surface_create, format, width, height);
}
// The SVG and PNG writers go through caller-supplied write callbacks and closures, which are
// forwarded as given.
cairo_surface_t* cairo_svg_surface_create_for_stream(cairo_write_func_t write, void* closure,
                                                     double width, double height) {
    TONFELD_FORWARD(cairoLibrary(), cairo_svg_surface_create_for_stream, write, closure, width,
                    height);
}
void cairo_svg_surface_set_document_unit(cairo_surface_t* surface, cairo_svg_unit_t unit) {
    TONFELD_FORWARD(cairoLibrary(), cairo_svg_surface_set_document_unit, surface, unit);
}
cairo_status_t cairo_surface_write_to_png_stream(cairo_surface_t* surface, cairo_write_func_t write,
                                                 void* closure) {
    TONFELD_FORWARD(cairoLibrary(), cairo_surface_write_to_png_stream, surface, write, closure);
}
// The status calls let drawing code check for errors after creating or writing a surface.
// cairo_status_to_string returns a string owned by cairo.
cairo_status_t cairo_surface_status(cairo_surface_t* surface) {
    TONFELD_FORWARD(cairoLibrary(), cairo_surface_status, surface);
}
// Cairo expects a surface to be finished, flushing its output, before its last reference is
// dropped with cairo_surface_destroy.
void cairo_surface_finish(cairo_surface_t* surface) {
    TONFELD_FORWARD(cairoLibrary(), cairo_surface_finish, surface);
}
void cairo_surface_destroy(cairo_surface_t* surface) {
    TONFELD_FORWARD(cairoLibrary(), cairo_surface_destroy, surface);
}
const char* cairo_status_to_string(cairo_status_t status) {
    TONFELD_FORWARD(cairoLibrary(), cairo_status_to_string, status);
}

// Context calls. A cairo_save must be matched by a cairo_restore for the graphics state to unwind.
cairo_t* cairo_create(cairo_surface_t* target) {
    TONFELD_FORWARD(cairoLibrary(), cairo_create, target);
}
void cairo_destroy(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_destroy, cr);
}
cairo_status_t cairo_status(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_status, cr);
}
void cairo_save(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_save, cr);
}
void cairo_restore(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_restore, cr);
}

// Source colour and stroke style take effect on the next fill or stroke, not on paths already
// drawn.
void cairo_set_source_rgb(cairo_t* cr, double red, double green, double blue) {
    TONFELD_FORWARD(cairoLibrary(), cairo_set_source_rgb, cr, red, green, blue);
}
void cairo_set_source_rgba(cairo_t* cr, double red, double green, double blue, double alpha) {
    TONFELD_FORWARD(cairoLibrary(), cairo_set_source_rgba, cr, red, green, blue, alpha);
}
void cairo_set_line_width(cairo_t* cr, double width) {
    TONFELD_FORWARD(cairoLibrary(), cairo_set_line_width, cr, width);
}
void cairo_set_line_cap(cairo_t* cr, cairo_line_cap_t cap) {
    TONFELD_FORWARD(cairoLibrary(), cairo_set_line_cap, cr, cap);
}
void cairo_set_line_join(cairo_t* cr, cairo_line_join_t join) {
    TONFELD_FORWARD(cairoLibrary(), cairo_set_line_join, cr, join);
}
void cairo_set_dash(cairo_t* cr, const double* dashes, int count, double offset) {
    TONFELD_FORWARD(cairoLibrary(), cairo_set_dash, cr, dashes, count, offset);
}
// Translate, scale and rotate change the user coordinates of everything drawn afterwards. Rotation
// angles are in radians.
void cairo_translate(cairo_t* cr, double tx, double ty) {
    TONFELD_FORWARD(cairoLibrary(), cairo_translate, cr, tx, ty);
}
void cairo_scale(cairo_t* cr, double sx, double sy) {
    TONFELD_FORWARD(cairoLibrary(), cairo_scale, cr, sx, sy);
}
void cairo_rotate(cairo_t* cr, double angle) {
    TONFELD_FORWARD(cairoLibrary(), cairo_rotate, cr, angle);
}

// Path building. The relative moves and lines are offsets from the current point.
void cairo_new_path(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_new_path, cr);
}
void cairo_close_path(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_close_path, cr);
}
void cairo_move_to(cairo_t* cr, double x, double y) {
    TONFELD_FORWARD(cairoLibrary(), cairo_move_to, cr, x, y);
}
void cairo_line_to(cairo_t* cr, double x, double y) {
    TONFELD_FORWARD(cairoLibrary(), cairo_line_to, cr, x, y);
}
void cairo_rel_move_to(cairo_t* cr, double dx, double dy) {
    TONFELD_FORWARD(cairoLibrary(), cairo_rel_move_to, cr, dx, dy);
}
void cairo_rel_line_to(cairo_t* cr, double dx, double dy) {
    TONFELD_FORWARD(cairoLibrary(), cairo_rel_line_to, cr, dx, dy);
}
// Arc angles are in radians, measured from the positive x axis.
void cairo_arc(cairo_t* cr, double xc, double yc, double radius, double angle1, double angle2) {
    TONFELD_FORWARD(cairoLibrary(), cairo_arc, cr, xc, yc, radius, angle1, angle2);
}
void cairo_rectangle(cairo_t* cr, double x, double y, double width, double height) {
    TONFELD_FORWARD(cairoLibrary(), cairo_rectangle, cr, x, y, width, height);
}
// The _preserve variants keep the current path, so one path can be both filled and stroked.
void cairo_paint(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_paint, cr);
}
void cairo_fill(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_fill, cr);
}
void cairo_fill_preserve(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_fill_preserve, cr);
}
void cairo_stroke(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_stroke, cr);
}
void cairo_stroke_preserve(cairo_t* cr) {
    TONFELD_FORWARD(cairoLibrary(), cairo_stroke_preserve, cr);
}

// The text calls use cairo's simple font interface: select a face, set a size, measure, then show.
void cairo_select_font_face(cairo_t* cr, const char* family, cairo_font_slant_t slant,
                            cairo_font_weight_t weight) {
    TONFELD_FORWARD(cairoLibrary(), cairo_select_font_face, cr, family, slant, weight);
}
void cairo_set_font_size(cairo_t* cr, double size) {
    TONFELD_FORWARD(cairoLibrary(), cairo_set_font_size, cr, size);
}
void cairo_font_extents(cairo_t* cr, cairo_font_extents_t* extents) {
    TONFELD_FORWARD(cairoLibrary(), cairo_font_extents, cr, extents);
}
void cairo_text_extents(cairo_t* cr, const char* utf8, cairo_text_extents_t* extents) {
    TONFELD_FORWARD(cairoLibrary(), cairo_text_extents, cr, utf8, extents);
}
void cairo_show_text(cairo_t* cr, const char* utf8) {
    TONFELD_FORWARD(cairoLibrary(), cairo_show_text, cr, utf8);
}
