// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxNotebook;
class wxSpinCtrl;
class wxPanel;
class wxTextCtrl;
class wxUpdateUIEvent;

// Edits the splash choice and the editor font size of the common preferences, and on a page of
// its own how Tools > Play sounds (tempo, instrument, SoundFont), which it stores at once. Like
// every dialog of the program it runs modally inside its constructor.
class PreferenceDlg : public wxDialog {
public:
    PreferenceDlg(wxWindow* parent, long style);

private:
    wxPanel* CreatePageCommon();
    void SetValuesPageCommon();
    void GetValuesPageCommon();
    bool CheckValuesPageCommon();
    wxPanel* CreatePageSound();
    void SetValuesPageSound();
    void GetValuesPageSound();
    bool CheckValuesPageSound();

    void OnApply(wxCommandEvent& event);
    void OnApplyUI(wxUpdateUIEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnOkay(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);

    wxNotebook* m_notebook = nullptr;
    int m_pageCommon = 0;
    wxCheckBox* m_showSplash = nullptr;
    wxTextCtrl* m_fontSizeText = nullptr;
    int m_pageSound = 0;
    wxSpinCtrl* m_tempo = nullptr;
    wxChoice* m_instrument = nullptr;
    wxTextCtrl* m_soundFont = nullptr;

    wxDECLARE_EVENT_TABLE();
};
