// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_pane.h"

#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/intl.h>

#include <utility>

#include "app/cairo_painting.h"

// Creates the pane with the window name "setClassChart".
ChartPane::ChartPane(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE, "setClassChart") {
    // Every pixel is painted by OnPaint; erasing first would only flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ChartPane::OnPaint, this);
    Bind(wxEVT_SIZE, &ChartPane::OnSize, this);
}

// From now on m_analysed stays true, so even an empty list shows `title` rather than the hint.
void ChartPane::SetFrequencies(std::vector<ChartBar> frequencies, std::string title) {
    m_frequencies = std::move(frequencies);
    m_title = std::move(title);
    m_analysed = true;
    Refresh();
}

// Repaints on every resize. Skip lets wx's default size handling run as well.
void ChartPane::OnSize(wxSizeEvent& event) {
    Refresh();
    event.Skip();
}

void ChartPane::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // Counts each paint event, whether or not the cairo context could be made.
    ++m_paintCount;
    PaintWithCairo(dc, GetClientSize(),
                   [this](wxGraphicsContext& gc, wxSize size) { Draw(gc, size); });
}

// Runs the same Draw as OnPaint, at the same client size, so the picture matches what the pane
// shows.
wxImage ChartPane::Picture() const {
    return PictureWithCairo(GetClientSize(),
                            [this](wxGraphicsContext& gc, wxSize size) { Draw(gc, size); });
}

void ChartPane::Draw(wxGraphicsContext& gc, wxSize size) const {
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    // Before any analysis the pane says what fills it rather than that nothing was found.
    const std::string title =
        m_analysed
            ? m_title
            : std::string(_("Analyse a folder of scores to chart its set classes.").utf8_str());
    // Until SetFrequencies is first called, m_frequencies is empty and the hint stands as the
    // title.
    drawSetClassChart(cr, m_frequencies, title, size.x, size.y);
}
