#pragma once

#include <wx/defs.h>  // before snglinst.h, which tests a setting of defs.h
#include <wx/snglinst.h>
#include <wx/string.h>

// The single-instance lock named `name`, held in the home folder, or, where no lock file can be
// made there (a read-only home), in the user's runtime folder (XDG_RUNTIME_DIR). Nothing when
// neither can hold it: the program then starts unguarded rather than not at all, and says
// nothing about it. The caller owns the result.
wxSingleInstanceChecker* CreateInstanceChecker(const wxString& name);
