#include "app/app_frame.h"
#include "app/command_runner.h"
#include "app/ids.h"

// The library's commands of the Analyse, Generate and Tools menus and of the Audio toolbar, the
// spelling command included: each one is RunCommand with its identifier. The commands appended
// to the menus are bound from the command table instead (BindCommands).

void AppFrame::OnZRelatedTrichords(wxCommandEvent&) {
    RunCommand(*this, CommandId::ZRelatedTrichords);
}

void AppFrame::OnZRelatedTetrachords(wxCommandEvent&) {
    RunCommand(*this, CommandId::ZRelatedTetrachords);
}

void AppFrame::OnZRelatedHexachords(wxCommandEvent&) {
    RunCommand(*this, CommandId::ZRelatedHexachords);
}

void AppFrame::OnTriangRelat(wxCommandEvent&) {
    RunCommand(*this, CommandId::TriangularRelationship);
}

void AppFrame::OnEnterSet(wxCommandEvent&) {
    RunCommand(*this, CommandId::EnterSet);
}

void AppFrame::OnTrichordalMosaic(wxCommandEvent&) {
    RunCommand(*this, CommandId::TrichordalMosaic);
}

void AppFrame::OnTetrachordalMosaic(wxCommandEvent&) {
    RunCommand(*this, CommandId::TetrachordalMosaic);
}

void AppFrame::OnHexachordalMosaic(wxCommandEvent&) {
    RunCommand(*this, CommandId::HexachordalMosaic);
}

void AppFrame::OnGeneratedHexachords(wxCommandEvent&) {
    RunCommand(*this, CommandId::GeneratedHexachords);
}

void AppFrame::OnTrichordalGenerators(wxCommandEvent&) {
    RunCommand(*this, CommandId::TrichordalGenerators);
}

void AppFrame::OnCommonTones(wxCommandEvent&) {
    RunCommand(*this, CommandId::CommonTones);
}

void AppFrame::OnGroupPermutations(wxCommandEvent&) {
    RunCommand(*this, CommandId::GroupPermutations);
}

void AppFrame::OnSpell(wxCommandEvent&) {
    RunCommand(*this, CommandId::Spell);
}

void AppFrame::OnListOfTrichords(wxCommandEvent&) {
    RunCommand(*this, CommandId::ListOfTrichords);
}

void AppFrame::OnListOfTetrarchords(wxCommandEvent&) {
    RunCommand(*this, CommandId::ListOfTetrachords);
}

void AppFrame::OnListOfHexachords(wxCommandEvent&) {
    RunCommand(*this, CommandId::ListOfHexachords);
}

void AppFrame::BindCommands() {
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (row->menu.place == MenuPlace::None)
            continue;
        const CommandId id = row->id;
        Bind(
            wxEVT_MENU, [this, id](wxCommandEvent&) { RunCommand(*this, id); }, CommandMenuId(id));
    }
}
