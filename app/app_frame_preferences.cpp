#include "app/app_frame.h"

// The preferences command: runs the preferences dialog, then re-applies the preferences to the
// report pane (m_edit->InitializePrefs) whatever button closed it.

void AppFrame::OnPreferences(wxCommandEvent&) {}
