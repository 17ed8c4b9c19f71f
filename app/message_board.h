#pragma once

#include <wx/listbox.h>

// The Messages pane: one line per failed command, oldest first. Commands only append; the
// board is emptied by "Clear messages" and never saved.
class MessageBoard : public wxListBox {
public:
    MessageBoard(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
                 const wxString choices[], long style);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(MessageBoard);
    MessageBoard() = default;  // for the run-time class information only
};
