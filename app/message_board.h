// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/listbox.h>

// The Messages pane: one line per failed command, oldest first. Commands only append; the
// board is emptied by "Clear messages" and never saved.
class MessageBoard : public wxListBox {
public:
    MessageBoard(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
                 const wxString choices[], long style);

    // Appends one line and scrolls the list to it: at its default height the pane shows about
    // one entry, and a failure landing out of view would look like nothing had happened.
    void AddMessage(const wxString& text);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(MessageBoard);
    MessageBoard() = default;  // for the run-time class information only
};
