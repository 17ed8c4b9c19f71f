// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxTextCtrl;
class wxUpdateUIEvent;

// Edits the splash choice and the editor font size of the common preferences. Like every
// dialog of the program it runs modally inside its constructor.
class PreferenceDlg : public wxDialog {
public:
    PreferenceDlg(wxWindow* parent, long style);

private:
    wxPanel* CreatePageCommon();
    void SetValuesPageCommon();
    void GetValuesPageCommon();
    bool CheckValuesPageCommon();

    void OnApply(wxCommandEvent& event);
    void OnApplyUI(wxUpdateUIEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnOkay(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);

    wxNotebook* m_notebook = nullptr;
    int m_pageCommon = 0;
    wxCheckBox* m_showSplash = nullptr;
    wxTextCtrl* m_fontSizeText = nullptr;

    wxDECLARE_EVENT_TABLE();
};
