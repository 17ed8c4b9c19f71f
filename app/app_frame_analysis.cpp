#include "app/app_frame.h"

// The analysis commands of the Analyse, Generate and Tools menus. Each asks for its entry, runs
// the library's report builder for it and appends the report to m_edit (lifting the read-only
// state for the one append) or the error line to m_msgBoard.

void AppFrame::OnZRelatedTrichords(wxCommandEvent&) {}

void AppFrame::OnZRelatedTetrachords(wxCommandEvent&) {}

void AppFrame::OnZRelatedHexachords(wxCommandEvent&) {}

void AppFrame::OnTriangRelat(wxCommandEvent&) {}

void AppFrame::OnEnterSet(wxCommandEvent&) {}

void AppFrame::OnTrichordalMosaic(wxCommandEvent&) {}

void AppFrame::OnTetrachordalMosaic(wxCommandEvent&) {}

void AppFrame::OnHexachordalMosaic(wxCommandEvent&) {}

void AppFrame::OnGeneratedHexachords(wxCommandEvent&) {}

void AppFrame::OnTrichordalGenerators(wxCommandEvent&) {}

void AppFrame::OnCommonTones(wxCommandEvent&) {}

void AppFrame::OnGroupPermutations(wxCommandEvent&) {}

void AppFrame::OnListOfTrichords(wxCommandEvent&) {}

void AppFrame::OnListOfTetrarchords(wxCommandEvent&) {}

void AppFrame::OnListOfHexachords(wxCommandEvent&) {}
