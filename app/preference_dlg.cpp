// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preference_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>

#include "editor/edit.h"
#include "settings/common_prefs.h"
#include "settings/sound_prefs.h"
#include "sound/performance.h"

namespace {

// The font size as the standard atoi reads it: leading blanks, a sign, digits; else 0.
int FontSizeOf(const wxTextCtrl* text) {
    // Reads as atoi does: " 14" gives 14, "12pt" gives 12, "abc" gives 0. Both the stored size and
    // the Apply check use this same reading, so they always agree.
    return std::atoi(text->GetValue().utf8_str());
}

}  // namespace

// Each button is matched by its standard identifier. The update-UI entry recomputes whether Apply
// is enabled whenever the toolkit refreshes the controls' states.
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
    // One panel holds every control, and its sizer's minimum later sets the dialog's size.
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxNO_BORDER | wxCLIP_CHILDREN, "panel");

    m_notebook = new wxNotebook(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_FIXEDWIDTH,
                                "notebook");
    // Each index is read just before its page is added, so Common is page 0 and Sound is page 1.
    // The Apply, update and Default handlers tell the pages apart by these.
    m_pageCommon = int(m_notebook->GetPageCount());
    m_notebook->AddPage(CreatePageCommon(), _("Common"), true);
    // Each page is filled from the global preferences right after it is built, because the Set
    // methods dereference that page's controls.
    SetValuesPageCommon();
    m_pageSound = int(m_notebook->GetPageCount());
    m_notebook->AddPage(CreatePageSound(), _("Sound"), false);
    SetValuesPageSound();
    // Makes Common the page shown when the dialog opens.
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
    // A stretching spacer of at least 16 pixels keeps Default at the left and pushes the other
    // three buttons to the right.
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
    // Fits the dialog to the sizer's minimum size and keeps it from being shrunk below that.
    total->SetSizeHints(this);
    Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    // Blocks until OK or Cancel ends the modal loop, so the constructor returns only once the
    // dialog has closed. Anything applied by then is already in the globals.
    ShowModal();
}

wxPanel* PreferenceDlg::CreatePageCommon() {
    auto* page = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxNO_BORDER, "panel");

    auto* appBox =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Application preferences"),
                                             wxDefaultPosition, wxDefaultSize, 0, "groupBox"),
                             wxVERTICAL);
    // Two columns, 2 pixels apart vertically and 20 horizontally; only the first cell is filled.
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
    // A free text field, not a spin control: it accepts any text, which FontSizeOf reads.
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
    // Written as plain digits, which FontSizeOf reads back to the same number, so an untouched
    // field leaves Apply disabled.
    m_fontSizeText->SetValue(wxString::Format("%d", g_CommonPrefs.fontSize));
}

void PreferenceDlg::GetValuesPageCommon() {
    g_CommonPrefs.showSplashScreen = m_showSplash->GetValue();
    // Stored as read, without limits: "abc" saves 0 and "200" saves 200.
    g_CommonPrefs.fontSize = FontSizeOf(m_fontSizeText);
}

// True when either field differs from the stored preferences; OnApplyUI enables Apply on this page
// from it.
bool PreferenceDlg::CheckValuesPageCommon() {
    return m_showSplash->GetValue() != g_CommonPrefs.showSplashScreen ||
           FontSizeOf(m_fontSizeText) != g_CommonPrefs.fontSize;
}

wxPanel* PreferenceDlg::CreatePageSound() {
    auto* page = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    auto* box =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Tools > Play"), wxDefaultPosition,
                                             wxDefaultSize, 0, "groupBox"),
                             wxVERTICAL);
    // Two columns with 6 pixels between rows and 10 between columns. Labels go in column 0 and
    // controls in column 1, the only column that takes extra width.
    auto* grid = new wxFlexGridSizer(2, 6, 10);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(page, wxID_ANY, _("Tempo (quarter notes a minute)")), 0,
              wxALIGN_CENTER_VERTICAL);
    // The range and first value come from the performance limits; SetValuesPageSound overwrites
    // the value with the stored tempo right after.
    m_tempo = new wxSpinCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, kMinTempo, kMaxTempo, kDefaultTempo, "tempo");
    grid->Add(m_tempo, 0, wxEXPAND);
    grid->Add(new wxStaticText(page, wxID_ANY, _("Instrument")), 0, wxALIGN_CENTER_VERTICAL);
    wxArrayString instruments;
    // Item i is labelled i + 1 and stands for program i + 1, because the stored program counts
    // from 1. Hence the -1 when it is shown and the +1 when it is read.
    for (int program = 0; program < kProgramCount; ++program)
        instruments.Add(wxString::Format("%d %s", program + 1, programName(program)));
    m_instrument = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, instruments, 0,
                                wxDefaultValidator, "instrument");
    grid->Add(m_instrument, 0, wxEXPAND);
    grid->Add(new wxStaticText(page, wxID_ANY, _("SoundFont (.sf2)")), 0, wxALIGN_CENTER_VERTICAL);
    m_soundFont = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "soundFont");
    grid->Add(m_soundFont, 0, wxEXPAND);
    box->Add(grid, 0, wxEXPAND | wxBOTTOM, 2);
    box->Add(new wxStaticText(page, wxID_ANY,
                              _("Leave the SoundFont empty for Debian's General MIDI one")),
             0, wxTOP | wxBOTTOM, 4);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(box, 0, wxEXPAND | wxALL, 10);
    page->SetSizer(column);
    return page;
}

void PreferenceDlg::SetValuesPageSound() {
    m_tempo->SetValue(g_SoundPrefs.tempo);
    m_instrument->SetSelection(g_SoundPrefs.program - 1);
    m_soundFont->SetValue(g_SoundPrefs.soundFont);
}

void PreferenceDlg::GetValuesPageSound() {
    g_SoundPrefs.tempo = m_tempo->GetValue();
    g_SoundPrefs.program = m_instrument->GetSelection() + 1;
    // Blanks at both ends are dropped, so "  a.sf2 " is stored as "a.sf2". The check strips the
    // same way, so padding alone never enables Apply.
    g_SoundPrefs.soundFont = m_soundFont->GetValue().Strip(wxString::both);
    // The sound preferences are written out here at once; GetValuesPageCommon saves nothing
    // itself.
    saveSoundPrefs();
}

bool PreferenceDlg::CheckValuesPageSound() {
    return m_tempo->GetValue() != g_SoundPrefs.tempo ||
           m_instrument->GetSelection() + 1 != g_SoundPrefs.program ||
           m_soundFont->GetValue().Strip(wxString::both) != g_SoundPrefs.soundFont;
}

void PreferenceDlg::OnOkay(wxCommandEvent& /*event*/) {
    // OK takes the common fields even when unchanged, but takes the sound fields only when they
    // differ, which avoids writing the sound preferences for nothing.
    GetValuesPageCommon();
    if (CheckValuesPageSound())
        GetValuesPageSound();
    EndModal(wxID_OK);
}

void PreferenceDlg::OnApply(wxCommandEvent& /*event*/) {
    // Apply takes only the page shown; edits on the other page stay in its fields until OK, or
    // Apply on that page.
    if (m_notebook->GetSelection() == m_pageSound)
        GetValuesPageSound();
    else
        GetValuesPageCommon();
}

void PreferenceDlg::OnApplyUI(wxUpdateUIEvent& event) {
    if (m_notebook->GetSelection() == m_pageCommon) {
        event.Enable(CheckValuesPageCommon());
    } else if (m_notebook->GetSelection() == m_pageSound) {
        event.Enable(CheckValuesPageSound());
    }
}

void PreferenceDlg::OnCancel(wxCommandEvent& /*event*/) {
    // Ends the dialog only: whatever Apply already stored stays stored.
    EndModal(wxID_CANCEL);
}

void PreferenceDlg::OnReset(wxCommandEvent& /*event*/) {
    if (m_notebook->GetSelection() == m_pageCommon) {
        // The fields are then filled from g_CommonPrefs as this call leaves it.
        loadCommonInfo(true);
        SetValuesPageCommon();
    } else if (m_notebook->GetSelection() == m_pageSound) {
        // Only the fields: the store changes when the defaults are applied.
        const SoundPrefs kept = g_SoundPrefs;
        // The defaults stay in the globals only while SetValuesPageSound copies them into the
        // fields. Once kept is restored, the fields differ from the store, so OnApplyUI enables
        // Apply.
        g_SoundPrefs = g_SoundPrefsDefault;
        SetValuesPageSound();
        g_SoundPrefs = kept;
    }
}
