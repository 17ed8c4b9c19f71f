// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_frame.h"

#include "app/preference_dlg.h"
#include "editor/edit.h"

#include <wx/intl.h>

// The preferences command: runs the preferences dialog, then re-applies the preferences to the
// report pane (m_edit->InitializePrefs) whatever button closed it.

void AppFrame::OnPreferences(wxCommandEvent&) {
    { PreferenceDlg dialog(this, 0); }
    m_edit->InitializePrefs(_("tfParse"));
}
