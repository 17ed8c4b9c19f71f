// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_frame.h"

#include "app/edit_print.h"
#include "app/print_settings.h"
#include "app/workspace_marks.h"
#include "editor/edit.h"
#include "geometry/page_layout.h"

#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>

// The File menu: the report pane as a document that can be saved, closed (emptied) and printed.
// The print settings shared by the print commands are g_printData and g_pageSetupData
// (app/print_settings.h).

namespace {

void ShowSaveFailure(wxWindow* parent) {
    wxMessageBox(_("Error: document could not be saved"), _("Save file"), wxOK | wxICON_EXCLAMATION,
                 parent);
}

}  // namespace

void AppFrame::OnFileSave(wxCommandEvent&) {
    if (!m_edit)
        return;
    if (!m_edit->Modified()) {
        wxMessageBox(_("There is nothing to save!"), _("Save file"), wxOK | wxICON_EXCLAMATION,
                     this);
        return;
    }
    // A report without a name asks for one first; giving none is no failure.
    if (!m_edit->SaveFile() && !m_edit->m_fileName.empty())
        ShowSaveFailure(this);
}

void AppFrame::OnFileSaveUI(wxUpdateUIEvent& event) {
    event.Enable(m_edit && !m_edit->m_fileName.empty() && m_edit->Modified());
}

void AppFrame::OnFileSaveAs(wxCommandEvent&) {
    if (!m_edit)
        return;
    wxFileDialog dialog(this, _("Save file"), wxEmptyString, wxEmptyString, _("Any file (*)|*"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize,
                        "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return;
    if (!m_edit->SaveFile(dialog.GetPath()))
        ShowSaveFailure(this);
}

void AppFrame::OnFileSaveAsUI(wxUpdateUIEvent& event) {
    event.Enable(m_edit != nullptr);
}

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
    m_workspaceMarks->Clear();
    m_edit->SetReadOnly(true);
    m_edit->SetSavePoint();
}

void AppFrame::OnPrintSetup(wxCommandEvent&) {
    *g_pageSetupData = *g_printData;
    wxPageSetupDialog dialog(this, g_pageSetupData);
    dialog.ShowModal();
    *g_printData = dialog.GetPageSetupData().GetPrintData();
    *g_pageSetupData = dialog.GetPageSetupData();
}

void AppFrame::OnPrintPreview(wxCommandEvent&) {
    wxPrintDialogData printDialogData(*g_printData);
    // Without a printout for printing the preview offers no Print button: an empty report has
    // nothing to print, and the toolkit's printing cannot print no page at all.
    const bool empty = m_edit->GetLength() == 0;
    auto* preview =
        new wxPrintPreview(new EditPrint(m_edit, nullptr),
                           empty ? nullptr : new EditPrint(m_edit, nullptr), &printDialogData);
    if (!preview->IsOk()) {
        delete preview;
        wxMessageBox(_("Error: there was a problem with previewing.\n\t\t\tPerhaps your current "
                       "printer is not correctly?"),
                     _("Previewing"), wxOK);
        return;
    }
    // The preview starts on page 1 whatever the printout counts; an empty report has no page,
    // and starting on page 0 keeps the status bar in step with the page counter's 0 of 0.
    if (empty)
        preview->SetCurrentPage(0);
    const wxSize display = wxGetDisplaySize();
    const wxRect main = GetRect();
    const WindowRect rect =
        previewWindowRect(display.x, display.y, {main.x, main.y, main.width, main.height});
    auto* frame = new wxPreviewFrame(preview, this, _("Print Preview"), wxDefaultPosition,
                                     wxDefaultSize, wxDEFAULT_FRAME_STYLE, "frame");
    frame->Initialize();
    // After Initialize, which would otherwise size the frame to fit a whole page; and without
    // the minimum width of its control bar, which would reach past a display's edge.
    frame->SetMinSize(wxDefaultSize);
    frame->SetSize(rect.x, rect.y, rect.width, rect.height);
    frame->Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    frame->Show(true);
}

void AppFrame::OnPrint(wxCommandEvent&) {
    // The toolkit's printing fails an assertion on a printout of no page, and then waits for
    // ever: an empty report is not sent to it.
    if (m_edit->GetLength() == 0) {
        wxMessageBox(_("There is nothing to print!"), _("Print"), wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    wxPrintDialogData printDialogData(*g_printData);
    wxPrinter printer(&printDialogData);
    EditPrint printout(m_edit, nullptr);
    if (!printer.Print(this, &printout, true) && wxPrinter::GetLastError() == wxPRINTER_ERROR) {
        wxMessageBox(_("Error: there was a problem with printing.\n\t\t\t\tPerhaps your current "
                       "printer is not correctly?"),
                     _("Previewing"), wxOK);
        return;
    }
    *g_printData = printer.GetPrintDialogData().GetPrintData();
}
