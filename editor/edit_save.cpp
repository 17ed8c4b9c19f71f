// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the report pane's text to a file.
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "editor/edit.h"

namespace {

// Something that is not a plain file (a device, a pipe) is written into: a rename would
// replace it instead.
bool WriteInto(const wxString& fileName, const wxCharBuffer& text) {
    wxFile file;
    return file.Create(fileName, /*overwrite=*/true) &&
           file.Write(text.data(), text.length()) == text.length() && file.Close();
}

// Written beside the file and then moved into place, so that a failing write (a full disk)
// never leaves a half-written file where the old one stood.
bool WriteReplacing(const wxString& fileName, const wxCharBuffer& text) {
    if (wxFileName::Exists(fileName, wxFILE_EXISTS_REGULAR) &&
        !wxFileName::IsFileWritable(fileName)) {
        return false;
    }
    wxTempFile file(fileName);
    return file.IsOpened() && file.Write(text.data(), text.length()) && file.Commit();
}

}  // namespace

bool Edit::DoSaveFile(const wxString& fileName, int /*fileType*/) {
    // The callers tell the user about a failure in their own words; the toolkit's log
    // messages would only repeat it in a second box.
    wxLogNull quiet;
    const wxCharBuffer text = GetTextRaw();
    const bool special =
        wxFileName::Exists(fileName) && !wxFileName::Exists(fileName, wxFILE_EXISTS_REGULAR);
    const bool saved = special ? WriteInto(fileName, text) : WriteReplacing(fileName, text);
    if (saved) {
        SetSavePoint();
    }
    return saved;
}
