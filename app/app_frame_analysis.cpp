// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_frame.h"
#include "app/command_runner.h"
#include "app/ids.h"

// The library's commands of the Analyse, Generate and Tools menus and of the Audio toolbar, the
// spelling command included: each one is AskAndRunCommand with its identifier. The commands
// appended to the menus are bound from the command table instead (BindCommands).

void AppFrame::OnZRelatedTrichords(wxCommandEvent&) {
    // Each handler passes the frame and one command identifier; these handlers and the table rows
    // bound in BindCommands all end in AskAndRunCommand.
    AskAndRunCommand(*this, CommandId::ZRelatedTrichords);
}

void AppFrame::OnZRelatedTetrachords(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::ZRelatedTetrachords);
}

void AppFrame::OnZRelatedHexachords(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::ZRelatedHexachords);
}

void AppFrame::OnTriangRelat(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::TriangularRelationship);
}

void AppFrame::OnEnterSet(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::EnterSet);
}

void AppFrame::OnTrichordalMosaic(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::TrichordalMosaic);
}

void AppFrame::OnTetrachordalMosaic(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::TetrachordalMosaic);
}

void AppFrame::OnHexachordalMosaic(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::HexachordalMosaic);
}

void AppFrame::OnGeneratedHexachords(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::GeneratedHexachords);
}

void AppFrame::OnTrichordalGenerators(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::TrichordalGenerators);
}

void AppFrame::OnCommonTones(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::CommonTones);
}

void AppFrame::OnGroupPermutations(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::GroupPermutations);
}

void AppFrame::OnSpell(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::Spell);
}

void AppFrame::OnListOfTrichords(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::ListOfTrichords);
}

void AppFrame::OnListOfTetrarchords(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::ListOfTetrachords);
}

void AppFrame::OnListOfHexachords(wxCommandEvent&) {
    AskAndRunCommand(*this, CommandId::ListOfHexachords);
}

// Runs once, from the constructor, walking the command table as the pointer range from
// commandTableBegin to commandTableEnd.
void AppFrame::BindCommands() {
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        // A row with no menu place has no menu item to bind.
        if (row->menu.place == MenuPlace::None)
            continue;
        // The identifier is copied into the lambda, so each binding runs its own command and
        // nothing refers to the loop's row pointer later.
        const CommandId id = row->id;
        // Bound on the frame for the identifier CommandMenuId gives the row, so a click on that
        // menu item reaches this lambda.
        Bind(
            wxEVT_MENU, [this, id](wxCommandEvent&) { AskAndRunCommand(*this, id); },
            CommandMenuId(id));
    }
}
