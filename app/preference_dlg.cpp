// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preference_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>

#include "editor/edit.h"
#include "settings/common_prefs.h"

namespace {

// The font size as the standard atoi reads it: leading blanks, a sign, digits; else 0.
int FontSizeOf(const wxTextCtrl* text) {
    return std::atoi(text->GetValue().utf8_str());
}

}  // namespace

wxBEGIN_EVENT_TABLE(PreferenceDlg, wxDialog)
    EVT_BUTTON(wxID_APPLY, PreferenceDlg::OnApply)
    EVT_UPDATE_UI(wxID_APPLY, PreferenceDlg::OnApplyUI)
    EVT_BUTTON(wxID_CANCEL, PreferenceDlg::OnCancel)
    EVT_BUTTON(wxID_OK, PreferenceDlg::OnOkay)
    EVT_BUTTON(wxID_RESET, PreferenceDlg::OnReset)
wxEND_EVENT_TABLE()

PreferenceDlg::PreferenceDlg(wxWindow* parent, long /*style*/)
    : wxDialog(parent, wxID_ANY, _("Preferences"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog") {
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxNO_BORDER | wxCLIP_CHILDREN, "panel");

    m_notebook = new wxNotebook(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_FIXEDWIDTH,
                                "notebook");
    m_pageCommon = int(m_notebook->GetPageCount());
    m_notebook->AddPage(CreatePageCommon(), _("Common"), true);
    SetValuesPageCommon();
    m_notebook->SetSelection(m_pageCommon);

    auto* resetButton = new wxButton(panel, wxID_RESET, _("Default"), wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, "button");
    auto* okButton = new wxButton(panel, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "button");
    okButton->SetDefault();
    auto* applyButton = new wxButton(panel, wxID_APPLY, _("Apply"), wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, "button");
    auto* cancelButton = new wxButton(panel, wxID_CANCEL, _("Cancel"), wxDefaultPosition,
                                      wxDefaultSize, 0, wxDefaultValidator, "button");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(resetButton, 0, wxALIGN_CENTER_VERTICAL);
    buttons->Add(16, 0, 1);
    buttons->Add(okButton, 0, wxALIGN_CENTER_VERTICAL);
    buttons->Add(6, 0);
    buttons->Add(applyButton, 0, wxALIGN_CENTER_VERTICAL);
    buttons->Add(6, 0);
    buttons->Add(cancelButton, 0, wxALIGN_CENTER_VERTICAL);

    auto* total = new wxBoxSizer(wxVERTICAL);
    total->Add(m_notebook, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    total->Add(0, 6);
    total->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    panel->SetSizer(total);
    total->SetSizeHints(this);
    Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    ShowModal();
}

wxPanel* PreferenceDlg::CreatePageCommon() {
    auto* page = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxNO_BORDER, "panel");

    auto* appBox =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Application preferences"),
                                             wxDefaultPosition, wxDefaultSize, 0, "groupBox"),
                             wxVERTICAL);
    auto* grid = new wxGridSizer(2, 2, 20);
    auto* splashRow = new wxBoxSizer(wxHORIZONTAL);
    splashRow->Add(4, 0);
    m_showSplash = new wxCheckBox(page, wxID_ANY, _("Show splash on startup"), wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "check");
    splashRow->Add(m_showSplash, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(splashRow, 0, wxEXPAND);
    appBox->Add(grid, 0, wxEXPAND | wxBOTTOM, 2);

    auto* fontBox =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Font size"), wxDefaultPosition,
                                             wxDefaultSize, 0, "groupBox"),
                             wxVERTICAL);
    m_fontSizeText = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    0, wxDefaultValidator, "text");
    fontBox->Add(m_fontSizeText, 0, wxEXPAND | wxBOTTOM, 2);
    // The field takes any number; the pane draws only these.
    fontBox->Add(new wxStaticText(page, wxID_ANY,
                                  wxString::Format(_("Shown from %d to %d points"),
                                                   kSmallestShownFontSize, kLargestShownFontSize),
                                  wxDefaultPosition, wxDefaultSize, 0, "fontSizeRange"),
                 0, wxBOTTOM, 2);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(appBox, 0, wxEXPAND | wxALL, 10);
    column->Add(fontBox, 0, wxEXPAND | wxALL, 10);
    page->SetSizer(column);
    return page;
}

void PreferenceDlg::SetValuesPageCommon() {
    m_showSplash->SetValue(g_CommonPrefs.showSplashScreen);
    m_fontSizeText->SetValue(wxString::Format("%d", g_CommonPrefs.fontSize));
}

void PreferenceDlg::GetValuesPageCommon() {
    g_CommonPrefs.showSplashScreen = m_showSplash->GetValue();
    g_CommonPrefs.fontSize = FontSizeOf(m_fontSizeText);
}

bool PreferenceDlg::CheckValuesPageCommon() {
    return m_showSplash->GetValue() != g_CommonPrefs.showSplashScreen ||
           FontSizeOf(m_fontSizeText) != g_CommonPrefs.fontSize;
}

void PreferenceDlg::OnOkay(wxCommandEvent& /*event*/) {
    GetValuesPageCommon();
    EndModal(wxID_OK);
}

void PreferenceDlg::OnApply(wxCommandEvent& /*event*/) {
    GetValuesPageCommon();
}

void PreferenceDlg::OnApplyUI(wxUpdateUIEvent& event) {
    if (m_notebook->GetSelection() == m_pageCommon) {
        event.Enable(CheckValuesPageCommon());
    }
}

void PreferenceDlg::OnCancel(wxCommandEvent& /*event*/) {
    EndModal(wxID_CANCEL);
}

void PreferenceDlg::OnReset(wxCommandEvent& /*event*/) {
    if (m_notebook->GetSelection() == m_pageCommon) {
        loadCommonInfo(true);
        SetValuesPageCommon();
    }
}
