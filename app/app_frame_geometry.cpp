// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_frame.h"

#include "geometry/frame_geometry.h"
#include "settings/common_prefs.h"
#include "settings/settings_store.h"

#include <wx/display.h>

#include <cstdlib>

namespace {

// Every frame-geometry key sits under the LOCATION group, for example LOCATION + "/" + LOCATION_X;
// StoreFrameSize writes the same four keys that DetermineFrameSize reads.
wxString LocationKey(const char* key) {
    return wxString(LOCATION) + "/" + key;
}

}  // namespace

// Writes the rectangle as given, with no check, because DetermineFrameSize fits it to a display
// when it is read back.
void AppFrame::StoreFrameSize(wxRect rect) {
    const QuietSettings cfg;
    cfg->Write(LocationKey(LOCATION_X), rect.x);
    cfg->Write(LocationKey(LOCATION_Y), rect.y);
    cfg->Write(LocationKey(LOCATION_W), rect.width);
    cfg->Write(LocationKey(LOCATION_H), rect.height);
}

wxRect AppFrame::DetermineFrameSize() {
    const wxSize display = wxGetDisplaySize();
    const WindowRect def = DefaultFrameRect(display.x, display.y);
    // The defaults come from the primary display's size. They stay in use when nothing is stored,
    // and each Read below falls back to them for any key that is missing.
    long x = def.x, y = def.y, width = def.width, height = def.height;
    const QuietSettings cfg;
    // A first run, with no LOCATION group or entry yet, keeps the defaults unchanged.
    if (cfg->HasGroup(LOCATION) || cfg->HasEntry(LOCATION)) {
        x = cfg->Read(LocationKey(LOCATION_X), x);
        y = cfg->Read(LocationKey(LOCATION_Y), y);
        width = cfg->Read(LocationKey(LOCATION_W), width);
        height = cfg->Read(LocationKey(LOCATION_H), height);
    }
    // On the display the window was on, less its panels and docks; the first display when
    // that one is gone.
    const int index = wxDisplay::GetFromPoint(
        wxPoint(static_cast<int>(std::labs(x)), static_cast<int>(std::labs(y))));
    // Negative stored coordinates are made positive before the display lookup. When no display
    // holds the point, GetFromPoint gives wxNOT_FOUND and display 0 is used.
    const wxRect area =
        wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    // The chosen display's client area is passed as the bounds, so the stored rectangle is checked
    // against the screen as it is now, not as it was when saved.
    const WindowRect r =
        ClampFrameRectToArea(x, y, width, height, {area.x, area.y, area.width, area.height});
    return wxRect(r.x, r.y, r.width, r.height);
}
