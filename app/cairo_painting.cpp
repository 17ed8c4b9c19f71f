// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cairo_painting.h"

#include <algorithm>
#include <memory>

// Asks for the cairo renderer by name. When no context can be made from `dc`, nothing is drawn.
void PaintWithCairo(wxDC& dc, wxSize size, const CairoDrawing& draw) {
    std::unique_ptr<wxGraphicsContext> gc(
        wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromUnknownDC(dc));
    if (gc)
        draw(*gc, size);
}

wxImage PictureWithCairo(wxSize size, const CairoDrawing& draw) {
    // Each side is at least one pixel, so a collapsed pane (0×300) still gives a 1×300 image.
    // `draw` still receives the original size.
    wxImage image(std::max(size.x, 1), std::max(size.y, 1));
    {
        std::unique_ptr<wxGraphicsContext> gc(
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromImage(image));
        draw(*gc, size);
    }  // the image holds the picture once the context is gone
    return image;
}
