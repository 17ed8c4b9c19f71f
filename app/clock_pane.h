// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/window.h>

#include <optional>
#include <string>

#include "commands/clock/clock_subject.h"

class wxGraphicsContext;
class wxStyledTextCtrl;
class wxStyledTextEvent;
class WorkspaceMarks;

// The "Clock face" pane: the pitch-class clock of the set the Workspace is about (see
// ClockSubject), drawn by the drawing library, the same drawing as the command line's pictures,
// on the cairo context behind the pane's graphics context, as large as the pane allows.
class ClockPane : public wxWindow {
public:
    // Follows the caret of `workspace` onto the sets `marks` name.
    ClockPane(wxWindow* parent, wxStyledTextCtrl* workspace, const WorkspaceMarks& marks);

    // A command's outcome was shown: a report about a set shows that set.
    void CommandRan(const Outcome& outcome);

    // The set drawn now; nothing while the pane shows how to give it one.
    std::optional<PitchMask> ShownSet() const { return m_subject.shown(); }
    // How often the pane has painted itself since it was made.
    unsigned long PaintCount() const { return m_paintCount; }
    // What the pane paints at its present size, drawn into an image of that size.
    wxImage Picture() const;
    // The pane's caption: its name, and the set it shows in the compact notation.
    wxString CaptionText() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnWorkspaceUpdate(wxStyledTextEvent& event);
    void Draw(wxGraphicsContext& gc, wxSize size) const;
    void DrawHint(wxGraphicsContext& gc, wxSize size) const;
    void SyncCaption();

    wxStyledTextCtrl* m_workspace;
    const WorkspaceMarks& m_marks;
    ClockSubject m_subject;
    unsigned long m_paintCount = 0;
};
