// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance_lock.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <vector>

wxSingleInstanceChecker* CreateInstanceChecker(const wxString& name) {
    // The toolkit reports a lock file it cannot make in a message box of its own.
    const wxLogNull quiet;
    std::vector<wxString> folders;
    wxString runtimeFolder;
    if (wxGetEnv("XDG_RUNTIME_DIR", &runtimeFolder) && wxIsAbsolutePath(runtimeFolder) &&
        wxDirExists(runtimeFolder))
        folders.push_back(runtimeFolder);
    // An empty folder is the toolkit's default, the home folder.
    folders.push_back(wxString());
    for (const wxString& folder : folders) {
        auto* checker = new wxSingleInstanceChecker;
        if (checker->Create(name, folder))
            return checker;
        delete checker;
    }
    return nullptr;
}
