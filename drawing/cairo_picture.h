// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

// What `draw(cr)` draws on a picture of `width` by `height` pixels, as the bytes of an SVG file
// (measured in pixels) or of an opaque PNG file. Throws std::runtime_error ("drawing failed:
// ...") when cairo fails.
std::string cairoSvg(int width, int height, const std::function<void(cairo_t*)>& draw);
std::string cairoPng(int width, int height, const std::function<void(cairo_t*)>& draw);
