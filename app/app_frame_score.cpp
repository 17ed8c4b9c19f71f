#include <wx/arrstr.h>
#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/intl.h>

#include <string>

#include "app/app_frame.h"
#include "app/command_runner.h"

// The score analysis: a score file from a file dialog, then how to cut it into segments; the
// library reads the file and gives the report or the Messages line.

void AppFrame::OnAnalyseScore(wxCommandEvent&) {
    // The rows differ only in their segmentation: the file dialog's texts are those of either.
    const CommandId choices[] = {CommandId::ScoreByOnsets, CommandId::ScoreByMeasures};
    const CommandInfo& info = commandInfo(choices[0]);
    wxFileDialog files(this, wxGetTranslation(info.message), wxEmptyString,
                       wxGetTranslation(info.defaultValue), wxGetTranslation(info.wildcard),
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                       "filedlg");
    if (files.ShowModal() != wxID_OK) {
        return;
    }
    wxArrayString labels;
    for (CommandId id : choices) {
        labels.Add(wxGetTranslation(commandInfo(id).caption));
    }
    wxSingleChoiceDialog segmentation(this, wxGetTranslation(kSegmentationMessage),
                                      wxGetTranslation(kSegmentationCaption), labels);
    segmentation.SetSelection(0);
    if (segmentation.ShowModal() != wxID_OK) {
        return;
    }
    RunCommandOnEntry(*this, choices[static_cast<std::size_t>(segmentation.GetSelection())],
                      std::string(files.GetPath().fn_str()));
}
