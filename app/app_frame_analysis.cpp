#include "app/app_frame.h"
#include "app/command_runner.h"

// The analysis commands of the Analyse, Generate and Tools menus and of the Audio toolbar.

void AppFrame::OnZRelatedTrichords(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::ZRelatedTrichords);
}

void AppFrame::OnZRelatedTetrachords(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::ZRelatedTetrachords);
}

void AppFrame::OnZRelatedHexachords(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::ZRelatedHexachords);
}

void AppFrame::OnTriangRelat(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::TriangRelat);
}

void AppFrame::OnEnterSet(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::EnterSet);
}

void AppFrame::OnTrichordalMosaic(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::TrichordalMosaic);
}

void AppFrame::OnTetrachordalMosaic(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::TetrachordalMosaic);
}

void AppFrame::OnHexachordalMosaic(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::HexachordalMosaic);
}

void AppFrame::OnGeneratedHexachords(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::GeneratedHexachords);
}

void AppFrame::OnTrichordalGenerators(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::TrichordalGenerators);
}

void AppFrame::OnCommonTones(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::CommonTones);
}

void AppFrame::OnGroupPermutations(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::GroupPermutations);
}

void AppFrame::OnListOfTrichords(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::ListOfTrichords);
}

void AppFrame::OnListOfTetrarchords(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::ListOfTetrachords);
}

void AppFrame::OnListOfHexachords(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::ListOfHexachords);
}

void AppFrame::OnTwelveToneMatrix(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::TwelveToneMatrix);
}

void AppFrame::OnRowForms(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::RowForms);
}

void AppFrame::OnRowCombinatoriality(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::RowCombinatoriality);
}

void AppFrame::OnRowSegments(wxCommandEvent&) {
    RunAnalysisCommand(*this, CommandId::RowSegments);
}
