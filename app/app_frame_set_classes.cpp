#include "app/app_frame.h"
#include "app/command_runner.h"

// The set-class commands appended to the Analyse menu: the same road as the analysis commands.

void AppFrame::OnSetClassProfile(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::SetClassProfile);
}

void AppFrame::OnCompareSets(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::CompareSets);
}

void AppFrame::OnListOfSetClasses(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::ListOfSetClasses);
}
