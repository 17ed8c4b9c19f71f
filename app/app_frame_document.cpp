#include "app/app_frame.h"

#include "editor/edit.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

// The File menu: the report pane as a document that can be saved, closed (emptied) and printed.
// The print settings shared by the print commands are g_printData and g_pageSetupData
// (app/print_settings.h).

void AppFrame::OnFileSave(wxCommandEvent&) {}

void AppFrame::OnFileSaveUI(wxUpdateUIEvent&) {}

void AppFrame::OnFileSaveAs(wxCommandEvent&) {}

void AppFrame::OnFileSaveAsUI(wxUpdateUIEvent&) {}

void AppFrame::OnFileClose(wxCommandEvent&) {
    if (!m_edit)
        return;
    if (m_edit->Modified()) {
        const int answer = wxMessageBox(_("Document is not saved, save before closing?"),
                                        _("Close"), wxYES_NO | wxCANCEL | wxICON_QUESTION, this);
        if (answer == wxYES) {
            m_edit->SaveFile();
            if (m_edit->Modified()) {
                wxMessageBox(_("Error: document could not be saved"), _("Close abort"),
                             wxOK | wxICON_EXCLAMATION, this);
                return;
            }
        } else if (answer != wxNO) {
            return;
        }
    }
    m_edit->m_fileName = wxEmptyString;
    m_edit->SetReadOnly(false);
    m_edit->ClearAll();
    m_edit->SetReadOnly(true);
    m_edit->SetSavePoint();
}

void AppFrame::OnPrintSetup(wxCommandEvent&) {}

void AppFrame::OnPrintPreview(wxCommandEvent&) {}

void AppFrame::OnPrint(wxCommandEvent&) {}
