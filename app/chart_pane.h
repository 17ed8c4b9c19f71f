// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/window.h>

#include <string>
#include <vector>

#include "drawing/set_class_chart.h"

class wxGraphicsContext;

// The "Set-class chart" pane: the bar chart of how often set classes occur in the scores last
// analysed together, drawn by the drawing library (the command line's --chart pictures are the
// same drawing) on the cairo context behind the pane's graphics context, as large as the pane
// allows. Hidden until an analysis gives it something to show.
class ChartPane : public wxWindow {
public:
    explicit ChartPane(wxWindow* parent);

    // The classes and their counts to draw, most frequent first or in any order.
    void SetFrequencies(std::vector<ChartBar> frequencies, std::string title);

    const std::vector<ChartBar>& Frequencies() const { return m_frequencies; }
    const std::string& Title() const { return m_title; }
    // How often the pane has painted itself since it was made.
    unsigned long PaintCount() const { return m_paintCount; }
    // What the pane paints at its present size, drawn into an image of that size.
    wxImage Picture() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void Draw(wxGraphicsContext& gc, wxSize size) const;

    std::vector<ChartBar> m_frequencies;
    std::string m_title;
    bool m_analysed = false;
    unsigned long m_paintCount = 0;
};
