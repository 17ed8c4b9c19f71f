// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/gui_test_support.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/app_frame.h"
#include "app/print_settings.h"
#include "settings/app_info.h"
#include "settings/common_prefs.h"

namespace guitest {

// XDG_CONFIG_HOME counts only when it is set and absolute; otherwise the file lies under
// ~/.config.
wxString SettingsPath() {
    wxString folder;
    if (!wxGetEnv("XDG_CONFIG_HOME", &folder) || !wxIsAbsolutePath(folder))
        folder = wxGetHomeDir() + "/.config";
    return folder + "/" + APP_NAME + "/" + APP_NAME + ".conf";
}

wxString EarlierSettingsPath() {
    return wxGetHomeDir() + "/." + APP_NAME;
}

std::string SettingsText() {
    // For a missing file the stream opens nothing, inserting its empty buffer only sets failbit on
    // text, and the returned string stays empty.
    std::ifstream in(SettingsPath().utf8_string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ResetSettings() {
    // std::remove's result is ignored, so a file that is already absent is no failure.
    std::remove(SettingsPath().utf8_string().c_str());
    std::remove(EarlierSettingsPath().utf8_string().c_str());
    // Clears the in-memory values too, so a test does not start from what an earlier test loaded
    // or applied.
    g_CommonPrefs = g_CommonPrefsDefault;
}

void WriteSettings(const std::string& text) {
    // ofstream creates no folders, so the whole path is made first, owner-only.
    wxFileName::Mkdir(wxFileName(SettingsPath()).GetPath(), 0700, wxPATH_MKDIR_FULL);
    std::ofstream(SettingsPath().utf8_string()) << text;
}

AppFrame* NewFrame() {
    auto* frame = new AppFrame(*g_appname);
    frame->Layout();
    frame->Show(true);
    return frame;
}

void DestroyFrame(AppFrame* frame) {
    // A frame the test already closed is only waiting for deletion; destroying it again is
    // skipped.
    if (frame && !wxTheApp->IsScheduledForDestruction(frame)) {
        frame->Destroy();
    }
    ProcessIdle();
}

void ProcessIdle() {
    wxTheApp->ProcessIdle();
}

}  // namespace guitest
