#include "app/app_frame.h"

#include "geometry/frame_geometry.h"
#include "settings/common_prefs.h"
#include "settings/settings_store.h"

#include <wx/display.h>

namespace {

wxString LocationKey(const char* key) {
    return wxString(LOCATION) + "/" + key;
}

}  // namespace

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
    long x = def.x, y = def.y, width = def.width, height = def.height;
    const QuietSettings cfg;
    if (cfg->HasGroup(LOCATION) || cfg->HasEntry(LOCATION)) {
        x = cfg->Read(LocationKey(LOCATION_X), x);
        y = cfg->Read(LocationKey(LOCATION_Y), y);
        width = cfg->Read(LocationKey(LOCATION_W), width);
        height = cfg->Read(LocationKey(LOCATION_H), height);
    }
    const WindowRect r = ClampFrameRect(x, y, width, height, display.x, display.y);
    return wxRect(r.x, r.y, r.width, r.height);
}
