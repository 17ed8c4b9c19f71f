#include <wx/filedlg.h>
#include <wx/intl.h>

#include <string>

#include "app/app_frame.h"
#include "app/command_runner.h"
#include "spelling/spell_command.h"

// The pitch class spelling command: the groups file comes from a file dialog, the library
// writes the two output files and gives the report or the Messages line.

void AppFrame::OnSpell(wxCommandEvent&) {
    const CommandInfo& info = commandInfo(CommandId::Spell);
    wxFileDialog dlg(this, wxGetTranslation(info.message), wxEmptyString,
                     wxGetTranslation(info.defaultValue), wxGetTranslation(info.wildcard),
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_OK) {
        return;
    }
    ShowOutcome(*this, runSpelling(std::string(dlg.GetPath().fn_str())));
}
