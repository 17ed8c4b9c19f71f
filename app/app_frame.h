#pragma once

#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/timer.h>

class Edit;
class MessageBoard;
class wxToolBar;

// The main window: the report pane ("Workspace") and the message list ("Messages") under the
// AUI docking manager, two toolbars, six menus and a two-field status bar. The one class is
// spread over files by concern:
//   app_frame.cpp           construction, layout, event table, title and status bar, closing
//   app_frame_menus.cpp     the menu bar and the toolbars (tables of items and tools)
//   app_frame_geometry.cpp  the stored window position and size
//   app_frame_document.cpp  the File menu: save, close, print
//   app_frame_analysis.cpp  the analysis commands of the Analyse, Generate and Tools menus
//   app_frame_spell.cpp     the pitch class spelling command
//   app_frame_preferences.cpp  the preferences command
//   app_frame_set_classes.cpp  the set-class commands at the end of the Analyse menu
class AppFrame : public wxFrame {
public:
    explicit AppFrame(const wxString& title);
    ~AppFrame() override;

    Edit* GetEdit() const { return m_edit; }
    MessageBoard* GetMessageBoard() const { return m_msgBoard; }
    wxAuiManager& GetLayoutManager() { return m_layoutMgr; }
    const wxString& GetDefaultLayout() const { return m_defaultLayout; }

    void StoreFrameSize(wxRect rect);
    wxRect DetermineFrameSize();

    // Event handlers, in the order of the event table.
    void OnClose(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnFileSave(wxCommandEvent& event);
    void OnFileSaveUI(wxUpdateUIEvent& event);
    void OnFileSaveAs(wxCommandEvent& event);
    void OnFileSaveAsUI(wxUpdateUIEvent& event);
    void OnFileClose(wxCommandEvent& event);
    void OnPrintSetup(wxCommandEvent& event);
    void OnPrintPreview(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnEditEventUI(wxUpdateUIEvent& event);
    void OnPreferences(wxCommandEvent& event);
    void OnResetLayout(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnZRelatedTrichords(wxCommandEvent& event);
    void OnZRelatedTetrachords(wxCommandEvent& event);
    void OnZRelatedHexachords(wxCommandEvent& event);
    void OnTriangRelat(wxCommandEvent& event);
    void OnEnterSet(wxCommandEvent& event);
    void OnTrichordalMosaic(wxCommandEvent& event);
    void OnTetrachordalMosaic(wxCommandEvent& event);
    void OnHexachordalMosaic(wxCommandEvent& event);
    void OnGeneratedHexachords(wxCommandEvent& event);
    void OnTrichordalGenerators(wxCommandEvent& event);
    void OnCommonTones(wxCommandEvent& event);
    void OnGroupPermutations(wxCommandEvent& event);
    void OnSpell(wxCommandEvent& event);
    void OnListOfTrichords(wxCommandEvent& event);
    void OnListOfTetrarchords(wxCommandEvent& event);
    void OnListOfHexachords(wxCommandEvent& event);
    void OnClearMessages(wxCommandEvent& event);
    void OnSetClassProfile(wxCommandEvent& event);
    void OnCompareSets(wxCommandEvent& event);
    void OnListOfSetClasses(wxCommandEvent& event);
    void OnAnalyseScore(wxCommandEvent& event);

private:
    void CreateMenu();
    wxToolBar* CreateStandardToolbar();
    wxToolBar* CreateAudioToolbar();
    void LoadSavedLayout(const wxString& layout);
    void UpdateTitle();
    void UpdateStatusBar();

    Edit* m_edit;
    MessageBoard* m_msgBoard;
    wxString m_defaultLayout;
    wxTimer* m_updateTimer;
    wxMenuBar* m_menuBar;
    wxAuiManager m_layoutMgr;

    wxDECLARE_EVENT_TABLE();
};
