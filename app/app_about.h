// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

// The About box: logo, version, author, licence, copyright and web address. It runs modally
// inside its constructor; with a display time it closes itself (the start-up splash).
class AppAbout : public wxDialog {
public:
    AppAbout(wxWindow* parent, int milliseconds);
    ~AppAbout() override;

    // The auto-close timer, null without a display time or once deleted. Public because the
    // caller deletes a timer that did not fire before destroying the box.
    wxTimer* m_timer;

private:
    void OnTimerEvent(wxTimerEvent& event);

    wxDECLARE_EVENT_TABLE();
};
