// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_frame.h"
#include "app/chart_pane.h"

// The set-class chart pane: hidden until an analysis of several scores gives it frequencies to
// show; the docking manager keeps whether it is shown, with the rest of the layout.

void AppFrame::ShowSetClassChart(std::vector<ChartBar> frequencies, std::string title) {
    m_chartPane->SetFrequencies(std::move(frequencies), std::move(title));
    wxAuiPaneInfo& pane = m_layoutMgr.GetPane(m_chartPane);
    if (!pane.IsShown()) {
        pane.Show();
        m_layoutMgr.Update();
    }
}
