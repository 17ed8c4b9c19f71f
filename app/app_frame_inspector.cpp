// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_frame.h"
#include "app/set_inspector.h"

#include <wx/display.h>

#include <algorithm>

// The set inspector pane: a check item in the Tools menu shows and hides it; the docking manager
// keeps whether it is shown, with the rest of the layout.

void AppFrame::OnSetInspector(wxCommandEvent&) {
    TogglePaneWithRoom(m_setInspector);
}

void AppFrame::OnSetInspectorUI(wxUpdateUIEvent& event) {
    event.Check(m_layoutMgr.GetPane(m_setInspector).IsShown());
}

// The docking manager cannot give a pane its minimum size in a window smaller than that, and a
// clock squeezed below it no longer reads: the window grows instead, as far as its display's
// free area allows.
void AppFrame::TogglePaneWithRoom(wxWindow* window) {
    wxAuiPaneInfo& pane = m_layoutMgr.GetPane(window);
    pane.Show(!pane.IsShown());
    m_layoutMgr.Update();
    if (!pane.IsShown() || IsMaximized() || IsFullScreen())
        return;
    const wxSize lacking(std::max(0, pane.min_size.x - window->GetSize().x),
                         std::max(0, pane.min_size.y - window->GetSize().y));
    if (lacking == wxSize(0, 0))
        return;
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    wxRect rect = GetRect();
    rect.width = std::min(rect.width + lacking.x, area.width);
    rect.height = std::min(rect.height + lacking.y, area.height);
    rect.x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
    rect.y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
    SetSize(rect);
    m_layoutMgr.Update();
}
