// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/panel.h>

#include <cstddef>
#include <functional>
#include <string>

#include "commands/sets/set_inspection.h"

class wxButton;
class wxSizer;
class wxStaticText;
class wxStyledTextCtrl;
class wxStyledTextEvent;
class wxTextCtrl;
class InspectorClock;
class WorkspaceMarks;

// The "Set inspector" pane: a set typed (compact notation or note names), clicked on the clock
// or found under the Workspace caret, with every fact of its profile, updated on each change.
// Nothing here opens a dialog: what cannot be read is said under the entry field.
class SetInspector : public wxPanel {
public:
    // `appendProfile` appends the profile report of a set in the compact notation to the
    // Workspace, as the profile command does.
    // The Workspace caret shows the set that `marks` say it stands on.
    SetInspector(wxWindow* parent, wxStyledTextCtrl* workspace, const WorkspaceMarks& marks,
                 std::function<void(const std::string&)> appendProfile);

    // The set shown, in its order.
    const PcSequence& Set() const { return m_set; }
    // Shows `set` and writes it into the entry field.
    void ShowSet(const PcSequence& set);
    // Toggles pitch class `pc`, as a click on its clock position does.
    void TogglePitchClass(unsigned int pc);

    wxTextCtrl* Entry() const { return m_entry; }
    wxStaticText* Message() const { return m_message; }
    wxTextCtrl* Facts() const { return m_facts; }
    wxWindow* Clock() const;
    // Where pitch class `pc` is drawn on the clock, in the clock window's coordinates.
    wxPoint ClockPosition(unsigned int pc) const;

private:
    void OnEntryText(wxCommandEvent& event);
    void OnWorkspaceUpdate(wxStyledTextEvent& event);
    void OnAppend(wxCommandEvent& event);
    void Present(const PcSequence& set);
    wxButton* AddButton(wxSizer* sizer, const wxString& label, const wxString& tip,
                        std::function<void()> action);

    wxStyledTextCtrl* m_workspace;
    const WorkspaceMarks& m_marks;
    std::function<void(const std::string&)> m_appendProfile;
    wxTextCtrl* m_entry;
    wxStaticText* m_message;
    InspectorClock* m_clock;
    wxTextCtrl* m_facts;
    PcSequence m_set;
    int m_caretLine = -1;
    std::size_t m_caretColumn = 0;
    std::string m_caretText;
};
