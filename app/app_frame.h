// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/set_class_chart.h"

class ChartPane;
class ClockPane;
class SetInspector;
class Edit;
class WorkspaceMarks;
class LivePlayer;
class MessageBoard;
class wxToolBar;

// The main window: the report pane ("Workspace") and the message list ("Messages") under the
// AUI docking manager, two toolbars, six menus and a two-field status bar. The one class is
// spread over files by concern:
//   app_frame.cpp           construction, layout, event table, title and status bar, closing
//   app_frame_menus.cpp     the menu bar and the toolbars (tables of items and tools)
//   app_frame_geometry.cpp  the stored window position and size
//   app_frame_document.cpp  the File menu: save, close, print
//   app_frame_analysis.cpp  the library's commands of the Analyse, Generate and Tools menus
//   app_frame_preferences.cpp  the preferences command
//   app_frame_clock.cpp     showing and hiding the clock face pane
//   app_frame_chart.cpp     showing the set-class chart pane
//   app_frame_play.cpp      playing the set or row under the caret, and stopping
//   app_frame_inspector.cpp showing and hiding the set inspector pane
class AppFrame : public wxFrame {
public:
    explicit AppFrame(const wxString& title);
    ~AppFrame() override;

    // Lays the panes out as the window comes on the screen: the docking manager draws them as
    // it lays them out, which a window not yet shown cannot take.
    bool Show(bool show = true) override;

    Edit* GetEdit() const { return m_edit; }
    MessageBoard* GetMessageBoard() const { return m_msgBoard; }
    ClockPane* GetClockPane() const { return m_clockPane; }
    ChartPane* GetChartPane() const { return m_chartPane; }
    SetInspector* GetSetInspector() const { return m_setInspector; }
    // The marks of the reports in the Workspace.
    WorkspaceMarks& GetWorkspaceMarks() const { return *m_workspaceMarks; }
    wxAuiManager& GetLayoutManager() { return m_layoutMgr; }
    const wxString& GetDefaultLayout() const { return m_defaultLayout; }

    // Draws `frequencies` in the set-class chart pane and shows the pane.
    void ShowSetClassChart(std::vector<ChartBar> frequencies, std::string title);

    void StoreFrameSize(wxRect rect);
    wxRect DetermineFrameSize();

    // Event handlers, grouped as in the event table.
    // Window
    void OnClose(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);
    void OnIdle(wxIdleEvent& event);
    // File
    void OnFileSave(wxCommandEvent& event);
    void OnFileSaveUI(wxUpdateUIEvent& event);
    void OnFileSaveAs(wxCommandEvent& event);
    void OnFileSaveAsUI(wxUpdateUIEvent& event);
    void OnFileClose(wxCommandEvent& event);
    void OnPrintSetup(wxCommandEvent& event);
    void OnPrintPreview(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    // Edit
    void OnEdit(wxCommandEvent& event);
    void OnEditEventUI(wxUpdateUIEvent& event);
    void OnClearMessages(wxCommandEvent& event);
    void OnPreferences(wxCommandEvent& event);
    // Analyse
    void OnEnterSet(wxCommandEvent& event);
    void OnCommonTones(wxCommandEvent& event);
    void OnZRelatedTrichords(wxCommandEvent& event);
    void OnZRelatedTetrachords(wxCommandEvent& event);
    void OnZRelatedHexachords(wxCommandEvent& event);
    void OnTriangRelat(wxCommandEvent& event);
    void OnGeneratedHexachords(wxCommandEvent& event);
    void OnTrichordalGenerators(wxCommandEvent& event);
    // Generate
    void OnTrichordalMosaic(wxCommandEvent& event);
    void OnTetrachordalMosaic(wxCommandEvent& event);
    void OnHexachordalMosaic(wxCommandEvent& event);
    // Tools
    void OnSpell(wxCommandEvent& event);
    void OnGroupPermutations(wxCommandEvent& event);
    void OnListOfTrichords(wxCommandEvent& event);
    void OnListOfTetrarchords(wxCommandEvent& event);
    void OnListOfHexachords(wxCommandEvent& event);
    void OnClockFace(wxCommandEvent& event);
    void OnClockFaceUI(wxUpdateUIEvent& event);
    void OnSetInspector(wxCommandEvent& event);
    void OnSetInspectorUI(wxUpdateUIEvent& event);
    void OnResetLayout(wxCommandEvent& event);
    void OnPlay(wxCommandEvent& event);
    void OnStop(wxCommandEvent& event);
    void OnStopUI(wxUpdateUIEvent& event);
    // Help
    void OnAbout(wxCommandEvent& event);

private:
    void CreateMenu();
    // Every command the command table appends to a menu runs through AskAndRunCommand.
    void BindCommands();
    wxToolBar* CreateStandardToolbar();
    wxToolBar* CreateAudioToolbar();
    void LoadSavedLayout(const wxString& layout);
    // Shows or hides the pane of `window`; shown, it gets at least its minimum size.
    void TogglePaneWithRoom(wxWindow* window);
    void UpdateTitle();
    void UpdateStatusBar();

    Edit* m_edit;
    MessageBoard* m_msgBoard;
    ClockPane* m_clockPane;
    ChartPane* m_chartPane;
    SetInspector* m_setInspector;
    std::unique_ptr<WorkspaceMarks> m_workspaceMarks;
    wxString m_defaultLayout;
    wxTimer* m_updateTimer;
    wxMenuBar* m_menuBar;
    wxAuiManager m_layoutMgr;
    // Made at the first Play, with the audio device it opens.
    std::unique_ptr<LivePlayer> m_player;

    wxDECLARE_EVENT_TABLE();
};
