// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/message_board.h"

wxIMPLEMENT_DYNAMIC_CLASS(MessageBoard, wxListBox);

MessageBoard::MessageBoard(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           int n, const wxString choices[], long style)
    : wxListBox(parent, id, pos, size, n, choices, style, wxDefaultValidator, "listBox") {
    // A fixed-width font family at 10 points, chosen over the list box's default font.
    SetFont(wxFont(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                   wxEmptyString, wxFONTENCODING_DEFAULT));
}

void MessageBoard::AddMessage(const wxString& text) {
    // Append returns the new line's index, which EnsureVisible then scrolls into view.
    EnsureVisible(Append(text));
}
