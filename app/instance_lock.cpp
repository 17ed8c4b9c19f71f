// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance_lock.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <utility>
#include <vector>

wxSingleInstanceChecker* CreateInstanceChecker(const wxString& name) {
    // The toolkit reports a lock file it cannot make in a message box of its own.
    const wxLogNull quiet;
    // Each place with the lock's name there: in the home folder a dot-file, kept out of the
    // user's sight like every other file a program keeps there.
    std::vector<std::pair<wxString, wxString>> places;
    wxString runtimeFolder;
    if (wxGetEnv("XDG_RUNTIME_DIR", &runtimeFolder) && wxIsAbsolutePath(runtimeFolder) &&
        wxDirExists(runtimeFolder))
        places.emplace_back(runtimeFolder, name);
    // An empty folder is the toolkit's default, the home folder.
    places.emplace_back(wxString(), "." + name);
    for (const auto& [folder, file] : places) {
        auto* checker = new wxSingleInstanceChecker;
        if (checker->Create(file, folder))
            return checker;
        delete checker;
    }
    return nullptr;
}
