// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/defs.h>  // before snglinst.h, which tests a setting of defs.h
#include <wx/snglinst.h>
#include <wx/string.h>

// The single-instance lock named `name`, held in the user's runtime folder (XDG_RUNTIME_DIR,
// when that is an absolute path to a folder: private to the user, and emptied at logout, so a
// lock left by a crash does not outlive the session), else in the home folder as the dot-file
// ".NAME". Where neither
// can hold it (a read-only home, no runtime folder), nothing: the program then starts unguarded
// rather than not at all, and says nothing about it. The caller owns the result.
wxSingleInstanceChecker* CreateInstanceChecker(const wxString& name);
