// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_frame.h"
#include "app/clock_pane.h"

// The clock face pane: a check item in the Tools menu shows and hides it; the docking manager
// keeps whether it is shown, with the rest of the layout.

void AppFrame::OnClockFace(wxCommandEvent&) {
    TogglePaneWithRoom(m_clockPane);
}

void AppFrame::OnClockFaceUI(wxUpdateUIEvent& event) {
    event.Check(m_layoutMgr.GetPane(m_clockPane).IsShown());
}
