// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/stc/stc.h>

class myFindReplaceDlg;

// The report pane: a styled text control set up for plain-text reports, coloured by the report
// language of edit_prefs.h and configured from g_CommonPrefs.
// The sizes the report pane can draw its text in, in points: a preferred size outside them is
// shown at the nearest one (a size of 0 or less, which the preferences store for text that is
// no number, at the default size).
inline constexpr int kSmallestShownFontSize = 4;
inline constexpr int kLargestShownFontSize = 72;

class Edit : public wxStyledTextCtrl {
public:
    Edit(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
         const wxSize& size = wxDefaultSize, long style = wxVSCROLL);
    ~Edit() override;

    // Applies the language row of that name and the current preferences; false (all styles
    // cleared) when no row has the name.
    bool InitializePrefs(const wxString& name);

    // Saves to m_fileName, asking for a name first when there is none. True when nothing
    // needed saving or the save succeeded.
    bool SaveFile();
    // A non-empty fileName becomes m_fileName; the text is written to fileName.
    bool SaveFile(const wxString& fileName);
    bool Modified();

    // One search from m_searchStart with wrap-around (edit_find.cpp); the match's start or -1.
    int FindString(const wxString& text, int flags);

    // A key the pane gave up that a menu item of its frame carries comes back unhandled, so
    // that the menu accelerators see it (edit_keys.cpp).
    bool ProcessEvent(wxEvent& event) override;

    // The document's path; the main window's close command empties it.
    wxString m_fileName;

protected:
    // The file writer behind SaveFile (edit_save.cpp).
    bool DoSaveFile(const wxString& fileName, int fileType) override;

private:
    void OnSize(wxSizeEvent& event);
    void OnGlobalEventUI(wxUpdateUIEvent& event);
    void OnEditCopy(wxCommandEvent& event);
    void OnEditSelectAll(wxCommandEvent& event);
    void OnEditSelectLine(wxCommandEvent& event);
    void OnFind(wxCommandEvent& event);      // edit_find.cpp
    void OnFindNext(wxCommandEvent& event);  // edit_find.cpp
    void OnMarginClick(wxStyledTextEvent& event);
    void OnCharAdded(wxStyledTextEvent& event);

    void RemoveKeyBindings();  // edit_keys.cpp

    int m_lineNumberMargin;
    int m_lineNumberWidth;
    int m_foldMargin;
    int m_foldWidth;
    int m_dividerMargin;
    myFindReplaceDlg* m_findDialog;
    int m_searchStart;

    wxDECLARE_EVENT_TABLE();
};
