#include "app/app_frame.h"

// The pitch class spelling command: reads a groups file chosen in a file dialog and writes the
// spelling report and the score; a failure becomes one line of m_msgBoard.

void AppFrame::OnSpell(wxCommandEvent&) {}
