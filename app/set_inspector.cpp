// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/set_inspector.h"

#include <cairo.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

#include <cmath>
#include <optional>
#include <vector>

#include "app/cairo_painting.h"
#include "app/workspace_marks.h"
#include "commands/sets/set_inspection.h"
#include "drawing/clock_caption.h"
#include "drawing/clock_drawing.h"

// The clock of the inspector: the drawing library's face of the set, as the clock pane draws
// it; a click on a position or a key 0-9, a, b toggles that pitch class.
class InspectorClock : public wxWindow {
public:
    // The whole face is laid out from the window's size, so a resize repaints all of it;
    // wxWANTS_CHARS lets the keys reach OnChar, which passes on any key it does not use.
    explicit InspectorClock(SetInspector* inspector)
        : wxWindow(inspector, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS | wxBORDER_NONE, "inspectorClock"),
          m_inspector(inspector) {
        // The toolkit erases no background for this window, so OnPaint is left to paint all of it.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        // Below this the labels and dots run together.
        SetMinSize(FromDIP(wxSize(200, 200)));
        Bind(wxEVT_PAINT, &InspectorClock::OnPaint, this);
        Bind(wxEVT_LEFT_DOWN, &InspectorClock::OnLeftDown, this);
        // A quick second click reaches the window as a double click, and toggles as much.
        Bind(wxEVT_LEFT_DCLICK, &InspectorClock::OnLeftDown, this);
        Bind(wxEVT_CHAR, &InspectorClock::OnChar, this);
    }

    // A plain window does not take the focus by itself; the clock does, so that after a click the
    // keys 0-9, a and b land here.
    bool AcceptsFocus() const override { return true; }

    // The face at the window's present size, laid out as drawClockFace lays it out.
    ClockFace Face() const {
        // Nothing is cached: the set and the size are read on each call, so a hit test follows the
        // last resize and the last toggle. The caption's size goes into the layout because the
        // caption takes room from the clock.
        const PitchMask set = m_inspector->Set().mask();
        const wxSize size = GetClientSize();
        const ClockLayout layout = clockLayout(size.x, size.y, clockCaption(set).size());
        return clockFace(set, layout.clockSize, ClockLabels::Notation, layout.clockTopLeft);
    }

    // The pitch class whose dot is nearest `point`, when it is nearer than halfway to the next.
    std::optional<unsigned int> PitchClassAt(wxPoint point) const {
        const ClockFace face = Face();
        // Neighbouring positions lie 30 degrees apart, so their dots are 2 · radius · sin(15°)
        // apart, and this reach is half of that. With a radius of 100 the reach is about 25.9 and
        // neighbours are about 51.8 apart, so a point is within reach of one dot at most.
        const double reach = face.radius * std::sin(M_PI / 12);
        for (const ClockPosition& p : face.positions) {
            if (std::hypot(point.x - p.centre.x, point.y - p.centre.y) < reach)
                return p.pitchClass;
        }
        // A point within reach of no dot, such as the middle of the face, toggles nothing.
        return std::nullopt;
    }

private:
    void OnPaint(wxPaintEvent&) {
        wxPaintDC dc(this);
        // The set is read when the window paints, so the Refresh in Present is all a change needs.
        const PitchMask set = m_inspector->Set().mask();
        PaintWithCairo(dc, GetClientSize(), [set](wxGraphicsContext& gc, wxSize size) {
            drawClockFace(static_cast<cairo_t*>(gc.GetNativeContext()), set, clockCaption(set),
                          size.x, size.y);
        });
    }

    void OnLeftDown(wxMouseEvent& event) {
        // The focus is taken even when the click hits no dot, so a click anywhere on the clock
        // readies it for keys.
        SetFocus();
        if (const std::optional<unsigned int> pc = PitchClassAt(event.GetPosition()))
            m_inspector->TogglePitchClass(*pc);
    }

    void OnChar(wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // '0' to '9' give pitch classes 0 to 9; a and b, in either case, give 10 and 11.
        if (key >= '0' && key <= '9')
            m_inspector->TogglePitchClass(static_cast<unsigned int>(key - '0'));
        else if (key == 'a' || key == 'A')
            m_inspector->TogglePitchClass(10);
        else if (key == 'b' || key == 'B')
            m_inspector->TogglePitchClass(11);
        else
            event.Skip();
    }

    SetInspector* m_inspector;
};

// The layout runs down one column: entry, message, clock, buttons, Append and facts. The handlers
// are bound only once every control exists, and Present then fills the facts for the empty
// starting set.
SetInspector::SetInspector(wxWindow* parent, wxStyledTextCtrl* workspace,
                           const WorkspaceMarks& marks,
                           std::function<void(const std::string&)> appendProfile)
    // Made at a size its controls fit in: GTK complains of an entry laid out in a few pixels
    // before the pane manager hides the pane.
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(320, 560), wxTAB_TRAVERSAL,
              "setInspector"),
      m_workspace(workspace),
      m_marks(marks),
      m_appendProfile(std::move(appendProfile)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    const int gap = FromDIP(4);

    m_entry = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "inspectorEntry");
    m_entry->SetHint(_("047, C E G, Db F Ab, cis e gis"));
    m_entry->SetToolTip(_("Pitch classes (0 to 9, a, b) or note names"));
    column->Add(m_entry, wxSizerFlags().Expand().Border(wxALL, gap));

    m_message = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxST_NO_AUTORESIZE, "inspectorMessage");
    m_message->SetForegroundColour(wxColour(160, 0, 0));
    column->Add(m_message, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, gap));

    m_clock = new InspectorClock(this);
    // The clock and the facts share the height left over in the ratio 3 to 2.
    column->Add(m_clock, wxSizerFlags(3).Expand().Border(wxALL, gap));

    // Three columns put the six buttons in two rows.
    auto* buttons = new wxGridSizer(3, FromDIP(2), FromDIP(2));
    AddButton(buttons, _("&Up"), _("Transpose up a semitone: T1 (Alt+U)"),
              [this] { ShowSet(transposed(m_set, 1)); });
    // Adding 11 semitones is a semitone down modulo 12.
    AddButton(buttons, _("&Down"), _("Transpose down a semitone: T11 (Alt+D)"),
              [this] { ShowSet(transposed(m_set, 11)); });
    AddButton(buttons, _("&Invert"), _("Invert: T0I (Alt+I)"),
              [this] { ShowSet(inverted(m_set)); });
    AddButton(buttons, _("&M5"), _("Multiply by 5 (Alt+M)"),
              [this] { ShowSet(multipliedBy5(m_set)); });
    AddButton(buttons, _("C&omplement"), _("The pitch classes the set leaves out (Alt+O)"),
              [this] { ShowSet(complementOf(m_set)); });
    // The empty set also empties the entry, through ShowSet.
    AddButton(buttons, _("C&lear"), _("Start again from the empty set (Alt+L)"),
              [this] { ShowSet(PcSequence()); });
    column->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, gap));
    wxButton* append = AddButton(column, _("&Append to Workspace"),
                                 _("Append the set's profile report to the Workspace (Alt+A)"),
                                 [this] { m_appendProfile(m_set.text()); });
    append->SetName("inspectorAppend");
    // The update event is sent by the toolkit when it is idle, so Append is enabled only while a
    // set is shown.
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(!m_set.empty()); }, append->GetId());

    m_facts = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP, wxDefaultValidator,
                             "inspectorFacts");
    // Fixed-width letters at the panel's own point size.
    m_facts->SetFont(wxFontInfo(GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE));
    m_facts->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    m_facts->SetMinSize(FromDIP(wxSize(-1, 100)));
    column->Add(m_facts, wxSizerFlags(2).Expand().Border(wxALL, gap));
    SetSizer(column);

    // ShowSet writes with ChangeValue, which sends no text event, so only typing reaches
    // OnEntryText.
    m_entry->Bind(wxEVT_TEXT, &SetInspector::OnEntryText, this);
    m_workspace->Bind(wxEVT_STC_UPDATEUI, &SetInspector::OnWorkspaceUpdate, this);
    Present(m_set);
}

// Each button is a child of the panel, whatever sizer it is put in. The action is copied into the
// binding, and the button is returned so that the caller can name it or bind more to it.
wxButton* SetInspector::AddButton(wxSizer* sizer, const wxString& label, const wxString& tip,
                                  std::function<void()> action) {
    auto* button = new wxButton(this, wxID_ANY, label);
    button->SetToolTip(tip);
    button->Bind(wxEVT_BUTTON, [action](wxCommandEvent&) { action(); });
    sizer->Add(button, wxSizerFlags().Expand().Border(wxTOP, FromDIP(2)));
    return button;
}

wxWindow* SetInspector::Clock() const {
    return m_clock;
}

// Indexes the face's positions by pc % 12, so 13 lands on the position of 1; the centre is rounded
// to the nearest pixel.
wxPoint SetInspector::ClockPosition(unsigned int pc) const {
    const ClockPoint centre = m_clock->Face().positions[pc % 12].centre;
    return wxPoint(static_cast<int>(std::lround(centre.x)),
                   static_cast<int>(std::lround(centre.y)));
}

void SetInspector::ShowSet(const PcSequence& set) {
    // ChangeValue fires no text event, so the set is not read back from its own text. The message
    // is emptied because the set shown is one that reads.
    m_entry->ChangeValue(wxString::FromUTF8(set.text()));
    m_message->SetLabel(wxEmptyString);
    Present(set);
}

void SetInspector::TogglePitchClass(unsigned int pc) {
    ShowSet(m_set.toggled(pc));
}

// The set shown changes only here; the facts are rewritten at once, and the clock at its next
// paint.
void SetInspector::Present(const PcSequence& set) {
    m_set = set;
    m_facts->ChangeValue(wxString::FromUTF8(inspectedFacts(m_set)));
    m_clock->Refresh();
}

void SetInspector::OnEntryText(wxCommandEvent&) {
    // Runs on each keystroke. An empty message means the entry read as a set.
    const InspectedEntry read = readInspectedEntry(m_entry->GetValue().utf8_string());
    // What cannot be read is said under the field; the set last read stays, so nothing is lost.
    m_message->SetLabel(wxString::FromUTF8(read.message));
    if (read.message.empty())
        Present(read.set);
}

void SetInspector::OnWorkspaceUpdate(wxStyledTextEvent& event) {
    // Skipped first, so other handlers of the Workspace's updates still get the event.
    event.Skip();
    const int position = m_workspace->GetCurrentPos();
    const int line = m_workspace->LineFromPosition(position);
    // The caret's column, counted in positions from the start of its line.
    const auto column = static_cast<std::size_t>(position - m_workspace->PositionFromLine(line));
    const std::string text = m_workspace->GetLineText(line).utf8_string();
    // Only a move of the caret counts: appending a report leaves the set as it is.
    if (line == m_caretLine && column == m_caretColumn && text == m_caretText)
        return;
    m_caretLine = line;
    m_caretColumn = column;
    m_caretText = text;
    // When the caret stands on no set, the inspector keeps what it shows.
    if (const std::optional<PcSequence> set = m_marks.NamedAt(position))
        ShowSet(*set);
}
