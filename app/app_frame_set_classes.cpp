#include "app/app_frame.h"
#include "app/command_runner.h"

// The set-class commands appended to the Analyse menu: the same road as the analysis commands.

void AppFrame::OnSetClassProfile(wxCommandEvent&) {
    RunCommand(*this, CommandId::SetClassProfile);
}

void AppFrame::OnCompareSets(wxCommandEvent&) {
    RunCommand(*this, CommandId::CompareSets);
}

void AppFrame::OnListOfSetClasses(wxCommandEvent&) {
    RunCommand(*this, CommandId::ListOfSetClasses);
}
