// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_frame.h"

#include "app/app_about.h"
#include "app/chart_pane.h"
#include "app/clock_pane.h"
#include "app/command_runner.h"
#include "app/ids.h"
#include "app/message_board.h"
#include "app/set_inspector.h"
#include "app/workspace_marks.h"
#include "editor/edit.h"
#include "resources/art.h"
#include "settings/app_info.h"
#include "settings/common_prefs.h"
#include "settings/settings_store.h"
#include "sound/synth/live_player.h"

#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

namespace {

// Set by NoteRejectedLayout while LoadSavedLayout has it installed as the assert handler; cleared
// right before each guarded load, so only assertions from that load count.
bool g_layoutRejected = false;

// The layout of the four panes takes about a kilobyte; one many times longer was not written by
// the program, and the docking manager would take seconds to read it.
constexpr size_t kLongestLayout = 64 * 1024;

// Ignores every argument: it only records that an assertion fired, in place of the default
// assertion handling.
void NoteRejectedLayout(const wxString&, int, const wxString&, const wxString&, const wxString&) {
    g_layoutRejected = true;
}

}  // namespace

// The commands appended to menus from the command table are not listed here; BindCommands binds
// them at run time.
wxBEGIN_EVENT_TABLE(AppFrame, wxFrame)
    // Window
    EVT_CLOSE(AppFrame::OnClose)
    EVT_TIMER(myID_UPDATE_TIMER, AppFrame::OnTimerEvent)
    EVT_IDLE(AppFrame::OnIdle)

    // File
    EVT_MENU(wxID_SAVE, AppFrame::OnFileSave)
    EVT_UPDATE_UI(wxID_SAVE, AppFrame::OnFileSaveUI)
    EVT_MENU(wxID_SAVEAS, AppFrame::OnFileSaveAs)
    EVT_UPDATE_UI(wxID_SAVEAS, AppFrame::OnFileSaveAsUI)
    EVT_MENU(wxID_CLOSE, AppFrame::OnFileClose)
    EVT_MENU(wxID_PRINT_SETUP, AppFrame::OnPrintSetup)
    EVT_MENU(wxID_PREVIEW, AppFrame::OnPrintPreview)
    EVT_MENU(wxID_PRINT, AppFrame::OnPrint)
    EVT_MENU(wxID_EXIT, AppFrame::OnExit)

    // Edit: the report pane answers its own commands
    EVT_MENU(wxID_COPY, AppFrame::OnEdit)
    EVT_UPDATE_UI(wxID_COPY, AppFrame::OnEditEventUI)
    EVT_MENU(wxID_FIND, AppFrame::OnEdit)
    EVT_UPDATE_UI(wxID_FIND, AppFrame::OnEditEventUI)
    EVT_MENU(myID_FIND_NEXT, AppFrame::OnEdit)
    EVT_UPDATE_UI(myID_FIND_NEXT, AppFrame::OnEditEventUI)
    EVT_MENU(wxID_SELECTALL, AppFrame::OnEdit)
    EVT_UPDATE_UI(wxID_SELECTALL, AppFrame::OnEditEventUI)
    EVT_MENU(myID_SELECT_LINE, AppFrame::OnEdit)
    EVT_UPDATE_UI(myID_SELECT_LINE, AppFrame::OnEditEventUI)
    EVT_MENU(myID_CLEAR_MESSAGES, AppFrame::OnClearMessages)
    EVT_MENU(wxID_PREFERENCES, AppFrame::OnPreferences)

    // Analyse
    EVT_MENU(myID_ENTER_SET, AppFrame::OnEnterSet)
    EVT_MENU(myID_COMMON_TONES, AppFrame::OnCommonTones)
    EVT_MENU(myID_Z_TRICHORDS, AppFrame::OnZRelatedTrichords)
    EVT_MENU(myID_Z_TETRACHORDS, AppFrame::OnZRelatedTetrachords)
    EVT_MENU(myID_Z_HEXACHORDS, AppFrame::OnZRelatedHexachords)
    EVT_MENU(myID_TRIANG_RELAT, AppFrame::OnTriangRelat)
    EVT_MENU(myID_GENERATED_HEXACHORDS, AppFrame::OnGeneratedHexachords)
    EVT_MENU(myID_TRICHORDAL_GENERATORS, AppFrame::OnTrichordalGenerators)

    // Generate
    EVT_MENU(myID_TRICHORDAL_MOSAIC, AppFrame::OnTrichordalMosaic)
    EVT_MENU(myID_TETRACHORDAL_MOSAIC, AppFrame::OnTetrachordalMosaic)
    EVT_MENU(myID_HEXACHORDAL_MOSAIC, AppFrame::OnHexachordalMosaic)

    // Tools
    EVT_MENU(myID_SPELL, AppFrame::OnSpell)
    EVT_MENU(myID_GROUP_PERMUTATIONS, AppFrame::OnGroupPermutations)
    EVT_MENU(myID_LIST_TRICHORDS, AppFrame::OnListOfTrichords)
    EVT_MENU(myID_LIST_TETRACHORDS, AppFrame::OnListOfTetrarchords)
    EVT_MENU(myID_LIST_HEXACHORDS, AppFrame::OnListOfHexachords)
    EVT_MENU(myID_CLOCK_FACE, AppFrame::OnClockFace)
    EVT_UPDATE_UI(myID_CLOCK_FACE, AppFrame::OnClockFaceUI)
    EVT_MENU(myID_SET_INSPECTOR, AppFrame::OnSetInspector)
    EVT_UPDATE_UI(myID_SET_INSPECTOR, AppFrame::OnSetInspectorUI)
    EVT_MENU(myID_RESET_LAYOUT, AppFrame::OnResetLayout)
    EVT_MENU(myID_PLAY, AppFrame::OnPlay)
    EVT_MENU(myID_STOP, AppFrame::OnStop)
    EVT_UPDATE_UI(myID_STOP, AppFrame::OnStopUI)

    // Help
    EVT_MENU(wxID_ABOUT, AppFrame::OnAbout)
wxEND_EVENT_TABLE()

AppFrame::AppFrame(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(800, 600), wxDEFAULT_FRAME_STYLE,
              "frame"),
      m_edit(nullptr),
      m_msgBoard(nullptr),
      m_clockPane(nullptr),
      m_chartPane(nullptr),
      m_setInspector(nullptr),
      m_updateTimer(nullptr),
      m_menuBar(nullptr) {
    // Must come before any AddPane call, because the manager docks panes inside the window it
    // manages.
    m_layoutMgr.SetManagedWindow(this);

    SetTitle(*g_appname);
    SetIcons(AppIconBundle());

    m_menuBar = new wxMenuBar;
    CreateMenu();
    BindCommands();

    // Two fields: the first stretches, the second is 20 characters wide for the caret position
    // that UpdateStatusBar writes into field 1.
    if (!GetStatusBar()) {
        CreateStatusBar(2, wxSTB_SIZEGRIP, myID_STATUSBAR, "status_line");
        const int widths[] = {-1, 20 * GetCharWidth()};
        SetStatusWidths(2, widths);
        // Makes the frame lay itself out again, with the new bar taking its room at the bottom.
        SendSizeEvent();
    }

    // The timer only throttles OnIdle: while it runs, idle events skip the title and status-bar
    // refresh.
    m_updateTimer = new wxTimer(this, myID_UPDATE_TIMER);

    m_edit = new Edit(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    m_edit->SetFocus();
    // Read-only, so the user cannot type in the report; OnFileClose lifts this only long enough to
    // empty it.
    m_edit->SetReadOnly(true);

    m_msgBoard = new MessageBoard(this, wxID_ANY, wxDefaultPosition, wxSize(-1, -1), 0, nullptr,
                                  wxLB_SINGLE);

    // Made before the panes that take a reference to it; the destructor destroys the child windows
    // explicitly so that they go before these marks.
    m_workspaceMarks = std::make_unique<WorkspaceMarks>(m_edit);
    m_clockPane = new ClockPane(this, m_edit, *m_workspaceMarks);
    m_chartPane = new ChartPane(this);
    // When the inspector calls back with a set, the set-class profile command runs on that set.
    m_setInspector =
        new SetInspector(this, m_edit, *m_workspaceMarks, [this](const std::string& set) {
            RunCommandOnEntry(*this, CommandId::SetClassProfile, set);
        });

    // Pane names are the keys of stored layouts: LoadSavedLayout looks for "name=<name>;", so
    // renaming a pane shown by default makes every stored layout fall back to the default.
    m_layoutMgr.AddPane(m_msgBoard, wxAuiPaneInfo()
                                        .Name("edit1")
                                        .Caption(_("Messages"))
                                        .Bottom()
                                        .Layer(0)
                                        .Row(0)
                                        .Position(0)
                                        .CloseButton(false)
                                        .MaximizeButton(true));
    m_layoutMgr.AddPane(m_edit, wxAuiPaneInfo()
                                    .Name("edit2")
                                    .Caption(_("Workspace"))
                                    .Center()
                                    .CloseButton(false)
                                    .MaximizeButton(true));
    // One placement for both toolbars, so they differ only in name and caption, and the name is
    // what a stored layout keeps.
    const auto toolbarPane = [](const char* name, const wxString& caption) {
        return wxAuiPaneInfo()
            .Name(name)
            .Caption(caption)
            .ToolbarPane()
            .Top()
            .Layer(10)
            .Row(1)
            .LeftDockable(false)
            .RightDockable(false)
            .CloseButton(false);
    };
    // Hidden by default, so that the window starts as it always has.
    m_layoutMgr.AddPane(m_clockPane, wxAuiPaneInfo()
                                         .Name("clock")
                                         .Caption(_("Clock face"))
                                         .Right()
                                         .BestSize(FromDIP(wxSize(260, 320)))
                                         .MinSize(FromDIP(wxSize(200, 240)))
                                         .MaximizeButton(true)
                                         .Hide());
    // Hidden too; ShowSetClassChart shows it once it has frequencies to draw.
    m_layoutMgr.AddPane(m_chartPane, wxAuiPaneInfo()
                                         .Name("chart")
                                         .Caption(_("Set-class chart"))
                                         .Right()
                                         .BestSize(FromDIP(wxSize(420, 420)))
                                         .MinSize(FromDIP(wxSize(200, 150)))
                                         .MaximizeButton(true)
                                         .Hide());
    // Layer 1 docks it outside the clock and chart panes, which stay in the default layer 0 on the
    // right.
    m_layoutMgr.AddPane(m_setInspector, wxAuiPaneInfo()
                                            .Name("inspector")
                                            .Caption(_("Set inspector"))
                                            .Right()
                                            .Layer(1)
                                            .BestSize(FromDIP(wxSize(330, 620)))
                                            .MinSize(FromDIP(wxSize(300, 460)))
                                            .MaximizeButton(true)
                                            .Hide());
    m_layoutMgr.AddPane(CreateStandardToolbar(), toolbarPane("tb1", _("Standard toolbar")));
    m_layoutMgr.AddPane(CreateAudioToolbar(), toolbarPane("tb2", _("Audio toolbar")));

    // Taken after every pane is added and before the stored layout is applied, so Reset Layout and
    // any rejected stored layout return to this built-in arrangement.
    m_defaultLayout = m_layoutMgr.SavePerspective();
    if (!g_CommonPrefs.currentLayout.empty())
        LoadSavedLayout(g_CommonPrefs.currentLayout);

    // Replaces the 800 by 600 size given to wxFrame with the size DetermineFrameSize works out.
    SetSize(DetermineFrameSize());

    // A notice from reading the settings, if there is one, goes to the Messages pane.
    const wxString settingsNotice = TakeSettingsNotice();
    if (!settingsNotice.empty())
        m_msgBoard->AddMessage(settingsNotice);
}

bool AppFrame::Show(bool show) {
    // Returns what wxFrame::Show returns; the panes are laid out on every showing call, even for a
    // window already shown.
    const bool changed = wxFrame::Show(show);
    if (show)
        m_layoutMgr.Update();
    return changed;
}

AppFrame::~AppFrame() {
    delete m_updateTimer;
    m_updateTimer = nullptr;
    // Detaches the docking manager from the frame before the child windows it manages are
    // destroyed.
    m_layoutMgr.UnInit();
    // The panes that follow the Workspace caret read the marks, which go with this object:
    // the windows go first.
    DestroyChildren();
}

void AppFrame::OnIdle(wxIdleEvent& event) {
    // The one-shot timer runs 100 ms; while it runs, idle events only pass on, so the title and
    // status bar are refreshed at most about ten times a second.
    if (m_updateTimer && !m_updateTimer->IsRunning()) {
        m_updateTimer->StartOnce(100);
        UpdateStatusBar();
        UpdateTitle();
    }
    event.Skip();
}

void AppFrame::OnTimerEvent(wxTimerEvent&) {
    // Handling the timer's event lets IsRunning turn false, so the next idle event refreshes
    // again.
    m_updateTimer->Stop();
}

void AppFrame::UpdateTitle() {
    // Example: for file a.txt with unsaved changes, read-only, the title becomes "<name>, ver.
    // <version> - [a.txt *] <RO>".
    wxString title = wxString(APP_NAME) + ", ver. " + APP_VERSION;
    if (m_edit && !m_edit->m_fileName.empty()) {
        title += " - [" + m_edit->m_fileName;
        if (m_edit->Modified())
            title += " *";
        title += "]";
        if (m_edit->GetReadOnly())
            title += _(" <RO>");
    }
    // Setting the title only when it changes spares the title bar a redraw at each refresh.
    if (title != GetTitle())
        SetTitle(title);
}

void AppFrame::UpdateStatusBar() {
    if (!GetStatusBar() || !m_edit)
        return;
    const int line = m_edit->GetCurrentLine();
    const int column = m_edit->GetCurrentPos() - m_edit->PositionFromLine(line);
    const wxString text = wxString::Format(_("Line: %d, Col: %d"), line + 1, column + 1);
    if (GetStatusBar()->GetStatusText(1) != text)
        SetStatusText(text, 1);
}

void AppFrame::OnEdit(wxCommandEvent& event) {
    // The frame's table catches these identifiers first; passing the event to the editor's own
    // handler lets the report pane act on its commands.
    if (m_edit)
        m_edit->GetEventHandler()->ProcessEvent(event);
}

void AppFrame::OnEditEventUI(wxUpdateUIEvent& event) {
    // Likewise for update-UI events, so the items are enabled and checked as the editor decides;
    // with no editor the event is left alone.
    if (m_edit)
        m_edit->GetEventHandler()->ProcessEvent(event);
}

void AppFrame::OnResetLayout(wxCommandEvent&) {
    // The second argument makes the manager update the layout at once.
    m_layoutMgr.LoadPerspective(m_defaultLayout, true);
}

void AppFrame::OnClearMessages(wxCommandEvent&) {
    // Only the messages go; the Workspace report stays.
    m_msgBoard->Clear();
}

void AppFrame::OnAbout(wxCommandEvent&) {
    // A zero display time makes no timer, so the delete below acts on null; the constructor
    // returns only once the user has closed the box.
    AppAbout about(this, 0);
    delete about.m_timer;
    about.m_timer = nullptr;
}

void AppFrame::OnExit(wxCommandEvent&) {
    // A forced close: the close event reaches OnClose with CanVeto false.
    Close(true);
}

void AppFrame::OnClose(wxCloseEvent& event) {
    wxCommandEvent blank;
    // OnFileClose ignores its event, so a blank one serves; it offers to save a modified report
    // and empties the Workspace unless the user cancels or the save fails.
    OnFileClose(blank);
    // Still modified here means the user cancelled or saving failed.
    if (m_edit && m_edit->Modified()) {
        // The user kept the unsaved report: the window stays, and so do the stored settings.
        if (event.CanVeto())
            event.Veto();
        return;
    }
    // The layout and the frame size go into the shared settings, which App::OnExit writes out.
    g_CommonPrefs.currentLayout = m_layoutMgr.SavePerspective();
    StoreFrameSize(GetRect());
    // Destroy, not delete: the toolkit deletes the frame once pending events are handled.
    Destroy();
}

void AppFrame::LoadSavedLayout(const wxString& layout) {
    // A damaged layout in the store (edited by hand, cut short) must not cost the user the
    // window: the docking manager hides every pane the layout does not name, and asserts on
    // parts it cannot read after it may have applied others, so such a layout gives way to the
    // default one as a whole. A pane hidden by default may be missing: a layout stored before
    // the pane existed leaves it hidden, as the default does.
    // A window not yet shown is laid out as it is shown.
    const bool update = IsShown();
    // Example: a stored layout of 70,000 characters is over 64 * 1024 = 65,536 and gives way to
    // the default at once.
    if (layout.length() > kLongestLayout) {
        m_layoutMgr.LoadPerspective(m_defaultLayout, update);
        return;
    }
    wxAuiPaneInfoArray& panes = m_layoutMgr.GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i) {
        // Only panes shown at this point, which are those shown by default, must be named; the ";"
        // keeps "name=edit1" from matching inside a longer name such as "edit12".
        if (panes[i].IsShown() && !layout.Contains("name=" + panes[i].name + ";")) {
            m_layoutMgr.LoadPerspective(m_defaultLayout, update);
            return;
        }
    }
    g_layoutRejected = false;
    // The handler is swapped only around this one load and restored right after, so assertions
    // elsewhere are handled as before.
    const wxAssertHandler_t previous = wxSetAssertHandler(NoteRejectedLayout);
    const bool loaded = m_layoutMgr.LoadPerspective(layout, update);
    wxSetAssertHandler(previous);
    // A false return or any assertion during the load discards the stored layout whole, since the
    // manager may already have applied part of it.
    if (!loaded || g_layoutRejected)
        m_layoutMgr.LoadPerspective(m_defaultLayout, update);
}
