// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/dialog.h>
#include <wx/fdrepdlg.h>

#include "editor/text_history.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxRadioBox;
class wxSizer;
class wxTextCtrl;

// Keys of the three histories in the settings store: group, "/", list, entry index.
inline constexpr const char* FINDREPLACEDLG = "FindReplaceDlg";
inline constexpr const char* FINDSTRHISTORY = "History/Findtext";
inline constexpr const char* REPLACESTRHISTORY = "History/Replacetext";
inline constexpr const char* DIRECTORYHISTORY = "History/Directory";

// Search flags beyond the toolkit's wxFR_DOWN (1), wxFR_WHOLEWORD (2) and wxFR_MATCHCASE (4).
enum { myFR_REGEX = 8, myFR_SUBDIRS = 16 };

// The find dialog of the report pane. It is built with rows for replacing and for searching
// files, but only its plain find form is ever shown.
class myFindReplaceDlg : public wxDialog {
public:
    // The form ShowModal prepares: the plain find form is the only one the program uses.
    enum Form : long { FIND_FORM = 0 };

    myFindReplaceDlg(wxWindow* parent, const wxString& findStr, const wxString& replaceStr,
                     long flags, long style = wxDEFAULT_DIALOG_STYLE);
    ~myFindReplaceDlg() override;

    using wxDialog::ShowModal;
    int ShowModal(long mode);

    wxString GetFindString() const;
    void SetFindString(const wxString& text);
    int GetFlags() const;

    void LoadFindHistory();
    void LoadReplaceHistory();
    void LoadDirHistory();
    void StoreFindHistory();
    void StoreReplaceHistory();
    void StoreDirHistory();
    void UpdateFindHistory(const wxString& text);
    void UpdateReplaceHistory(const wxString& text);
    void UpdateDirHistory(const wxString& text);

private:
    void OnOkay(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxSizer* CreateTextRow(wxWindow* label, wxWindow* field);

    wxComboBox* m_dirText = nullptr;
    wxTextCtrl* m_fileSpec = nullptr;
    wxComboBox* m_findText = nullptr;
    wxComboBox* m_replaceText = nullptr;
    wxCheckBox* m_matchCase = nullptr;
    wxCheckBox* m_wholeWord = nullptr;
    wxCheckBox* m_regex = nullptr;
    wxCheckBox* m_subDirs = nullptr;
    wxRadioBox* m_direction = nullptr;
    wxButton* m_replaceButton = nullptr;
    wxButton* m_replaceAllButton = nullptr;
    wxSizer* m_leftColumn = nullptr;
    wxSizer* m_dirRow = nullptr;
    wxSizer* m_fileSpecRow = nullptr;
    wxSizer* m_replaceRow = nullptr;

    // Shared by every dialog of the process; loaded once, stored when a dialog goes away.
    static TextHistory m_findstrHist;
    static TextHistory m_replacestrHist;
    static TextHistory m_finddirHist;

    wxDECLARE_EVENT_TABLE();
};
