// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clock_pane.h"

#include <cairo.h>
#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/stc/stc.h>

#include <vector>

#include "app/cairo_painting.h"
#include "app/workspace_marks.h"

#include "drawing/clock_caption.h"
#include "drawing/clock_drawing.h"

namespace {

// `text` broken into lines no wider than `width`, at spaces.
std::vector<wxString> WrappedLines(wxGraphicsContext& gc, const wxString& text, double width) {
    // Wraps greedily: each word joins the current line while the measured width of the longer line
    // fits. Empty text gives no lines.
    std::vector<wxString> lines;
    wxString line;
    for (const wxString& word : wxSplit(text, ' ')) {
        const wxString longer = line.empty() ? word : line + " " + word;
        double w = 0, h = 0;
        gc.GetTextExtent(longer, &w, &h);
        // A word that starts a line is always taken, so a word wider than `width` gets a line of
        // its own instead of leaving an empty line.
        if (w > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace

// Keeps a reference to `marks` and a pointer to `workspace`; both must outlive the pane.
ClockPane::ClockPane(wxWindow* parent, wxStyledTextCtrl* workspace, const WorkspaceMarks& marks)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE, "clockFace"),
      m_workspace(workspace),
      m_marks(marks) {
    // Below this the labels and dots of the face run together.
    SetMinSize(FromDIP(wxSize(200, 240)));
    // Every pixel is painted by OnPaint; erasing first would only flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ClockPane::OnPaint, this);
    Bind(wxEVT_SIZE, &ClockPane::OnSize, this);
    // The pane listens on the workspace control itself, so every caret move or edit there reaches
    // OnWorkspaceUpdate.
    m_workspace->Bind(wxEVT_STC_UPDATEUI, &ClockPane::OnWorkspaceUpdate, this);
}

// Repaints only when the subject reports that the outcome changed what it shows.
void ClockPane::CommandRan(const Outcome& outcome) {
    if (m_subject.commandRan(outcome))
        Refresh();
}

void ClockPane::OnWorkspaceUpdate(wxStyledTextEvent& event) {
    // Skip comes first, so the workspace's own update-UI handling still runs.
    event.Skip();
    const int position = m_workspace->GetCurrentPos();
    const int line = m_workspace->LineFromPosition(position);
    // Positions are Scintilla offsets. A caret at position 57 on a line starting at 50 gives
    // column 7, measured in the UTF-8 text passed below.
    const int column = position - m_workspace->PositionFromLine(line);
    std::optional<PitchMask> named;
    // A mask is passed only when the marks name a set at the caret; otherwise `named` stays empty.
    if (const std::optional<PcSequence> set = m_marks.NamedAt(position))
        named = set->mask();
    // caretAt reports whether the shown set changed; only then is the pane repainted.
    if (m_subject.caretAt(line, static_cast<std::size_t>(column),
                          m_workspace->GetLineText(line).utf8_string(), named))
        Refresh();
}

void ClockPane::OnSize(wxSizeEvent& event) {
    Refresh();
    event.Skip();
}

wxString ClockPane::CaptionText() const {
    // With no set, the caption is just the pane's name.
    const std::optional<PitchMask> set = m_subject.shown();
    return set ? wxString::Format(_("Clock face: %s"), wxString::FromUTF8(set->print()))
               : _("Clock face");
}

// The docking manager draws the caption and stores it with the layout, so a layout loaded from
// the settings or reset brings back an old one: the pane puts its own back whenever it paints.
void ClockPane::SyncCaption() {
    // When the pane is not under a docking manager, there is no caption to sync.
    wxAuiManager* manager = wxAuiManager::GetManager(this);
    if (!manager)
        return;
    wxAuiPaneInfo& pane = manager->GetPane(this);
    // Returning when the caption already matches avoids a redundant Update of the whole layout.
    if (!pane.IsOk() || pane.caption == CaptionText())
        return;
    pane.Caption(CaptionText());
    manager->Update();
}

void ClockPane::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    ++m_paintCount;
    // The caption is compared here but changed later via CallAfter, so the docking manager's
    // Update does not run while this paint is in progress.
    if (wxAuiManager* manager = wxAuiManager::GetManager(this)) {
        if (manager->GetPane(this).caption != CaptionText())
            CallAfter(&ClockPane::SyncCaption);
    }
    PaintWithCairo(dc, GetClientSize(),
                   [this](wxGraphicsContext& gc, wxSize size) { Draw(gc, size); });
}

wxImage ClockPane::Picture() const {
    return PictureWithCairo(GetClientSize(),
                            [this](wxGraphicsContext& gc, wxSize size) { Draw(gc, size); });
}

void ClockPane::Draw(wxGraphicsContext& gc, wxSize size) const {
    // Shows the hint when no command outcome or caret position has given the subject a set.
    const std::optional<PitchMask> set = m_subject.shown();
    if (!set) {
        DrawHint(gc, size);
        return;
    }
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    // Draws on the cairo context behind `gc`, over the whole client size.
    drawClockFace(cr, *set, clockCaption(*set), size.x, size.y);
}

void ClockPane::DrawHint(wxGraphicsContext& gc, wxSize size) const {
    // Fills the whole pane white first, because wxBG_STYLE_PAINT means nothing else erases it.
    gc.SetBrush(*wxWHITE_BRUSH);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.DrawRectangle(0, 0, size.x, size.y);
    gc.SetFont(GetFont(), *wxBLACK);
    // The text gets a margin of one character width on each side.
    const double margin = GetCharWidth();
    const std::vector<wxString> lines =
        WrappedLines(gc, _("Run an analysis, or put the caret on a report line that shows a set."),
                     size.x - 2 * margin);
    const double lineHeight = GetCharHeight() * 1.3;
    // Centres the block vertically. With a character height of 10, lines are 13 apart, and 3 lines
    // in a 240-high pane start at y = (240 − 39) / 2 = 100.5.
    double y = (size.y - lineHeight * static_cast<double>(lines.size())) / 2;
    for (const wxString& line : lines) {
        double w = 0, h = 0;
        gc.GetTextExtent(line, &w, &h);
        // Each line is measured and centred horizontally on its own.
        gc.DrawText(line, (size.x - w) / 2, y);
        y += lineHeight;
    }
}
