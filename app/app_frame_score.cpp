#include <wx/arrstr.h>
#include <wx/choicdlg.h>
#include <wx/intl.h>

#include <optional>
#include <string>

#include "app/app_frame.h"
#include "app/command_runner.h"

// The score analysis: a score file from a file dialog, then how to cut it into segments; the
// library reads the file and gives the report or the Messages line.

void AppFrame::OnAnalyseScore(wxCommandEvent&) {
    // The rows differ only in their segmentation: the file dialog's texts are those of either.
    const CommandId choices[] = {CommandId::ScoreByOnsets, CommandId::ScoreByMeasures};
    const std::optional<std::string> path = AskFile(*this, commandInfo(choices[0]));
    if (!path) {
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
    RunCommandOnEntry(*this, choices[static_cast<std::size_t>(segmentation.GetSelection())], *path);
}
