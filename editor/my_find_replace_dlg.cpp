// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/my_find_replace_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "settings/settings_store.h"

namespace {

// Identifiers of the two replace buttons: the constructor creates both buttons hidden, and
// ShowModal keeps them hidden.
constexpr int myID_REPLACE = 6003;
constexpr int myID_REPLACE_ALL = 6005;
// Position of Downwards in the direction box, whose choices are Upwards (0) and Downwards (1).
// GetFlags sets wxFR_DOWN only when this position is selected.
constexpr int kDirectionDownwards = 1;
// Widths in pixels. The sizes built from them use a height of -1, which leaves each control its
// default height.
constexpr int kLabelWidth = 80;
constexpr int kFieldWidth = 200;

// Joins the group and a list name into a settings key; FINDSTRHISTORY gives
// "FindReplaceDlg/History/Findtext".
wxString HistoryKey(const char* list) {
    return wxString(FINDREPLACEDLG) + "/" + list;
}

void LoadHistory(TextHistory& history) {
    history.Load(*OpenSettings());
}

void StoreHistory(const TextHistory& history) {
    history.Store(*OpenSettings());
}

// Refills a combo box's list from the history, keeping the text typed into its field.
void UpdateHistory(TextHistory& history, wxComboBox* combo, const wxString& text) {
    const wxString current = combo->GetValue();
    history.Update(text);
    // Clear empties the text field as well as the list, which is why the field's value is read
    // first and put back afterwards.
    combo->Clear();
    combo->Append(history.Entries());
    combo->SetValue(current);
}

}  // namespace

// One history object per list, built at static initialisation from its settings key and shared by
// every dialog of the process.
TextHistory myFindReplaceDlg::m_findstrHist(HistoryKey(FINDSTRHISTORY));
TextHistory myFindReplaceDlg::m_replacestrHist(HistoryKey(REPLACESTRHISTORY));
TextHistory myFindReplaceDlg::m_finddirHist(HistoryKey(DIRECTORYHISTORY));

wxBEGIN_EVENT_TABLE(myFindReplaceDlg, wxDialog)
    EVT_BUTTON(wxID_OK, myFindReplaceDlg::OnOkay)
    EVT_BUTTON(wxID_CANCEL, myFindReplaceDlg::OnCancel)
wxEND_EVENT_TABLE()

myFindReplaceDlg::myFindReplaceDlg(wxWindow* parent, const wxString& findStr,
                                   const wxString& replaceStr, long flags, long style)
    : wxDialog(parent, wxID_ANY, _("Dialog"), wxDefaultPosition, wxDefaultSize,
               style | wxDEFAULT_DIALOG_STYLE, "dialog") {
    const wxSize labelSize(kLabelWidth, -1);
    const wxSize fieldSize(kFieldWidth, -1);

    m_findText = new wxComboBox(this, wxID_ANY, findStr, wxDefaultPosition, fieldSize);
    wxSizer* findRow = CreateTextRow(
        new wxStaticText(this, wxID_ANY, _("Search for:"), wxDefaultPosition, labelSize),
        m_findText);
    m_dirText = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, fieldSize);
    m_dirRow = CreateTextRow(
        new wxStaticText(this, wxID_ANY, _("In directories:"), wxDefaultPosition, labelSize),
        m_dirText);
    m_fileSpec = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, fieldSize);
    m_fileSpecRow = CreateTextRow(
        new wxStaticText(this, wxID_ANY, _("With filespec:"), wxDefaultPosition, labelSize),
        m_fileSpec);
    m_replaceText = new wxComboBox(this, wxID_ANY, replaceStr, wxDefaultPosition, fieldSize);
    m_replaceRow = CreateTextRow(
        new wxStaticText(this, wxID_ANY, _("Replace with:"), wxDefaultPosition, labelSize),
        m_replaceText);

    m_matchCase = new wxCheckBox(this, wxID_ANY, _("Match &case"));
    // Each check box starts from its own bit of the flags passed in.
    m_matchCase->SetValue((flags & wxFR_MATCHCASE) != 0);
    m_wholeWord = new wxCheckBox(this, wxID_ANY, _("Whole &word"));
    m_wholeWord->SetValue((flags & wxFR_WHOLEWORD) != 0);
    // The constructor disables this box, but every ShowModal enables it again before the dialog
    // appears.
    m_wholeWord->Enable(false);
    m_regex = new wxCheckBox(this, wxID_ANY, _("Regular &expression"));
    m_regex->SetValue((flags & myFR_REGEX) != 0);
    m_subDirs = new wxCheckBox(this, wxID_ANY, _("Sub &directories"));
    m_subDirs->SetValue((flags & myFR_SUBDIRS) != 0);
    auto* checks = new wxBoxSizer(wxVERTICAL);
    checks->Add(m_matchCase, 0, wxBOTTOM, 6);
    checks->Add(m_wholeWord, 0, wxBOTTOM, 6);
    checks->Add(m_regex, 0, wxBOTTOM, 6);
    checks->Add(m_subDirs);

    const wxString directions[] = {_("&Upwards"), _("&Downwards")};
    m_direction = new wxRadioBox(this, wxID_ANY, _("Direction"), wxDefaultPosition, wxDefaultSize,
                                 WXSIZEOF(directions), directions, 1, wxRA_SPECIFY_COLS);
    // Downwards is preselected, so a search with untouched options runs towards the end of the
    // text.
    m_direction->SetSelection(kDirectionDownwards);
    auto* directionColumn = new wxBoxSizer(wxVERTICAL);
    directionColumn->Add(m_direction);

    // The check boxes take the spare width, which keeps the direction box at the right.
    auto* options = new wxBoxSizer(wxHORIZONTAL);
    options->Add(checks, 1);
    options->Add(directionColumn);

    m_leftColumn = new wxBoxSizer(wxVERTICAL);
    m_leftColumn->Add(findRow, 0, wxEXPAND | wxBOTTOM, 6);
    m_leftColumn->Add(m_dirRow, 0, wxEXPAND | wxBOTTOM, 6);
    m_leftColumn->Add(m_fileSpecRow, 0, wxEXPAND | wxBOTTOM, 6);
    m_leftColumn->Add(m_replaceRow, 0, wxEXPAND | wxBOTTOM, 6);
    m_leftColumn->AddSpacer(6);
    m_leftColumn->Add(options, 0, wxEXPAND);
    // The directory, filespec and replace rows are built but start hidden; a hidden row takes no
    // room in the column.
    m_leftColumn->Hide(m_dirRow);
    m_leftColumn->Hide(m_fileSpecRow);
    m_leftColumn->Hide(m_replaceRow);

    // The wxID_OK and wxID_CANCEL buttons reach OnOkay and OnCancel through the event table. As
    // the default button, Find also answers the Enter key.
    auto* findButton = new wxButton(this, wxID_OK, _("&Find"));
    findButton->SetDefault();
    m_replaceButton = new wxButton(this, myID_REPLACE, _("&Replace"));
    m_replaceAllButton = new wxButton(this, myID_REPLACE_ALL, _("Replace &all"));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(findButton, 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(m_replaceButton, 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(m_replaceAllButton, 0, wxEXPAND | wxBOTTOM, 6);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxEXPAND);
    m_replaceButton->Hide();
    m_replaceAllButton->Hide();

    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(m_leftColumn, 0, wxEXPAND | wxALL, 10);
    outer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizer(outer);

    m_findText->SetFocus();
    m_findText->SelectAll();
    // Fits the dialog to the rows that are visible now; ShowModal fits it again after it resets
    // which rows are shown.
    outer->SetSizeHints(this);

    // Each history is loaded first and then copied into its combo box's list.
    LoadDirHistory();
    LoadFindHistory();
    LoadReplaceHistory();
    UpdateDirHistory(wxEmptyString);
    UpdateFindHistory(wxEmptyString);
    UpdateReplaceHistory(wxEmptyString);
}

// All three lists are written back to the settings store when any dialog is destroyed.
myFindReplaceDlg::~myFindReplaceDlg() {
    StoreDirHistory();
    StoreFindHistory();
    StoreReplaceHistory();
}

wxSizer* myFindReplaceDlg::CreateTextRow(wxWindow* label, wxWindow* field) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(field, 1, wxALIGN_CENTER_VERTICAL);
    return row;
}

// The mode is not read: every call resets the dialog to the find form and refills the three lists
// before it blocks. Edit::OnFind runs a search only when this returns wxID_OK.
int myFindReplaceDlg::ShowModal(long /*mode*/) {
    UpdateDirHistory(wxEmptyString);
    UpdateFindHistory(wxEmptyString);
    UpdateReplaceHistory(wxEmptyString);

    SetTitle(_("Find"));
    m_leftColumn->Hide(m_dirRow);
    m_leftColumn->Hide(m_fileSpecRow);
    m_leftColumn->Hide(m_replaceRow);
    m_wholeWord->Show();
    m_subDirs->Hide();
    m_direction->Show();
    m_replaceButton->Hide();
    m_replaceAllButton->Hide();

    m_direction->Enable();
    m_matchCase->Enable();
    m_wholeWord->Enable();
    m_regex->Enable();

    m_findText->SetFocus();
    m_findText->SelectAll();
    GetSizer()->SetSizeHints(this);
    return wxDialog::ShowModal();
}

// Returns whatever is in the field, typed or picked from the list; it may be empty, and
// Edit::OnFindNext rejects that case.
wxString myFindReplaceDlg::GetFindString() const {
    return m_findText->GetValue();
}

void myFindReplaceDlg::SetFindString(const wxString& text) {
    // When the list has entries, the first one is selected before the new text replaces the
    // field's value.
    if (m_findText->GetCount() > 0) {
        m_findText->SetSelection(0);
    }
    m_findText->SetValue(text);
}

// Builds the flags from the controls as they stand. For example, Downwards with Match case gives
// wxFR_DOWN | wxFR_MATCHCASE = 1 | 4 = 5. The hidden Sub directories box is still read, so its
// starting value from the constructor carries through.
int myFindReplaceDlg::GetFlags() const {
    int flags = 0;
    if (m_direction->GetSelection() == kDirectionDownwards) {
        flags |= wxFR_DOWN;
    }
    if (m_matchCase->GetValue()) {
        flags |= wxFR_MATCHCASE;
    }
    if (m_wholeWord->GetValue()) {
        flags |= wxFR_WHOLEWORD;
    }
    if (m_regex->GetValue()) {
        flags |= myFR_REGEX;
    }
    if (m_subDirs->GetValue()) {
        flags |= myFR_SUBDIRS;
    }
    return flags;
}

void myFindReplaceDlg::LoadFindHistory() {
    LoadHistory(m_findstrHist);
}
void myFindReplaceDlg::LoadReplaceHistory() {
    LoadHistory(m_replacestrHist);
}
void myFindReplaceDlg::LoadDirHistory() {
    LoadHistory(m_finddirHist);
}

void myFindReplaceDlg::StoreFindHistory() {
    StoreHistory(m_findstrHist);
}
void myFindReplaceDlg::StoreReplaceHistory() {
    StoreHistory(m_replacestrHist);
}
void myFindReplaceDlg::StoreDirHistory() {
    StoreHistory(m_finddirHist);
}

void myFindReplaceDlg::UpdateFindHistory(const wxString& text) {
    UpdateHistory(m_findstrHist, m_findText, text);
}
void myFindReplaceDlg::UpdateReplaceHistory(const wxString& text) {
    UpdateHistory(m_replacestrHist, m_replaceText, text);
}
void myFindReplaceDlg::UpdateDirHistory(const wxString& text) {
    UpdateHistory(m_finddirHist, m_dirText, text);
}

void myFindReplaceDlg::OnOkay(wxCommandEvent& /*event*/) {
    // The search text is added to the history before the dialog closes, so the next ShowModal
    // lists it in the field's drop-down.
    UpdateFindHistory(m_findText->GetValue());
    EndModal(wxID_OK);
}

void myFindReplaceDlg::OnCancel(wxCommandEvent& /*event*/) {
    EndModal(wxID_CANCEL);
}
