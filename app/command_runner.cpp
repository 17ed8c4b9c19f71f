#include "app/command_runner.h"

#include <wx/busyinfo.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <optional>
#include <string>

#include "app/app_frame.h"
#include "app/message_board.h"
#include "commands/reports.h"
#include "editor/edit.h"

namespace {

// The entry as typed, or nothing when the prompt was not confirmed.
std::optional<std::string> AskEntry(AppFrame& frame, const CommandInfo& info) {
    if (info.input == InputForm::None) {
        return std::string();
    }
    wxTextEntryDialog prompt(&frame, wxGetTranslation(info.message), wxGetTranslation(info.caption),
                             wxGetTranslation(info.defaultValue), wxOK | wxCANCEL | wxCENTRE);
    if (prompt.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return prompt.GetValue().utf8_string();
}

}  // namespace

void RunAnalysisCommand(AppFrame& frame, CommandId id) {
    const CommandInfo& info = commandInfo(id);
    const std::optional<std::string> entry = AskEntry(frame, info);
    if (!entry) {
        return;
    }
    RunCommandOnEntry(frame, id, *entry);
}

void RunCommandOnEntry(AppFrame& frame, CommandId id, const std::string& entry) {
    // The library raises the indicator once the entry has passed its checks; it goes before an
    // error line, and only after a report has been appended.
    std::optional<wxBusyInfo> busy;
    const Outcome outcome = runCommand(
        id, entry, [&busy](const char* busyText) { busy.emplace(wxGetTranslation(busyText)); });
    if (!outcome.isReport()) {
        busy.reset();
    }
    ShowOutcome(frame, outcome);
}

void ShowOutcome(AppFrame& frame, const Outcome& outcome) {
    switch (outcome.kind) {
        case Outcome::Kind::Report: {
            Edit* edit = frame.GetEdit();
            edit->SetReadOnly(false);
            edit->AppendText(wxString::FromUTF8(outcome.text));
            edit->SetReadOnly(true);
            break;
        }
        case Outcome::Kind::Refusal:
            wxMessageBox(wxGetTranslation(wxString::FromUTF8(outcome.text)),
                         wxGetTranslation(wxString::FromUTF8(outcome.caption)),
                         wxOK | wxICON_EXCLAMATION, &frame);
            break;
        case Outcome::Kind::Error:
            frame.GetMessageBoard()->AddMessage(wxString::FromUTF8(outcome.text));
            break;
    }
}
