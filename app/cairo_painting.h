// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <functional>

// The panes draw with the drawing library, which draws with cairo. On GTK wx draws with cairo
// anyway; asking for its renderer by name keeps it so whatever the default renderer is.

// Draws what `draw(gc, size)` draws on a window's paint `dc`, over `size`.
using CairoDrawing = std::function<void(wxGraphicsContext& gc, wxSize size)>;
void PaintWithCairo(wxDC& dc, wxSize size, const CairoDrawing& draw);

// The same drawing as an image of `size` (at least one pixel each way): what a pane shows, for
// its tests and for copying.
wxImage PictureWithCairo(wxSize size, const CairoDrawing& draw);
