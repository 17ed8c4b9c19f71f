// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_pane.h"

#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/intl.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// As for the clock pane: the drawing library draws with cairo, so the pane asks for wx's cairo
// renderer whatever the default one is.
wxGraphicsRenderer* CairoRenderer() {
    return wxGraphicsRenderer::GetCairoRenderer();
}

}  // namespace

ChartPane::ChartPane(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE, "setClassChart") {
    // Every pixel is painted by OnPaint; erasing first would only flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ChartPane::OnPaint, this);
    Bind(wxEVT_SIZE, &ChartPane::OnSize, this);
}

void ChartPane::SetFrequencies(std::vector<ChartBar> frequencies, std::string title) {
    m_frequencies = std::move(frequencies);
    m_title = std::move(title);
    m_analysed = true;
    Refresh();
}

void ChartPane::OnSize(wxSizeEvent& event) {
    Refresh();
    event.Skip();
}

void ChartPane::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    ++m_paintCount;
    std::unique_ptr<wxGraphicsContext> gc(CairoRenderer()->CreateContextFromUnknownDC(dc));
    if (gc)
        Draw(*gc, GetClientSize());
}

wxImage ChartPane::Picture() const {
    const wxSize size = GetClientSize();
    wxImage image(std::max(size.x, 1), std::max(size.y, 1));
    {
        std::unique_ptr<wxGraphicsContext> gc(CairoRenderer()->CreateContextFromImage(image));
        Draw(*gc, size);
    }  // the image holds the picture once the context is gone
    return image;
}

void ChartPane::Draw(wxGraphicsContext& gc, wxSize size) const {
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    // Before any analysis the pane says what fills it rather than that nothing was found.
    const std::string title =
        m_analysed
            ? m_title
            : std::string(_("Analyse a folder of scores to chart its set classes.").utf8_str());
    drawSetClassChart(cr, m_frequencies, title, size.x, size.y);
}
