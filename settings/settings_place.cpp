// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_place.h"

#include <sys/stat.h>

#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace {

wxString ConfigurationFolder() {
    wxString folder;
    if (wxGetEnv("XDG_CONFIG_HOME", &folder) && wxIsAbsolutePath(folder))
        return folder;
    return wxFileName::GetHomeDir() + "/.config";
}

bool MakeFolder(const wxString& folder) {
    // 0700 as the XDG rules ask: the store holds the user's recent searches.
    return wxDirExists(folder) || ::mkdir(folder.fn_str(), 0700) == 0;
}

}  // namespace

wxString SettingsFilePath(const wxString& appName) {
    return ConfigurationFolder() + "/" + appName + "/" + appName + ".conf";
}

wxString EarlierSettingsFilePath(const wxString& appName) {
    // The toolkit's classic layout, the one it uses unless told otherwise.
    return wxFileConfig::GetLocalFileName(appName, wxCONFIG_USE_LOCAL_FILE);
}

bool MakeSettingsFolder(const wxString& settingsFile) {
    const wxString folder = wxFileName(settingsFile).GetPath();
    return MakeFolder(wxFileName(folder).GetPath()) && MakeFolder(folder);
}
