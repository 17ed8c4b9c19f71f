#include "app/command_runner.h"

#include <wx/busyinfo.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <optional>
#include <string>

#include "app/app_frame.h"
#include "app/clock_pane.h"
#include "app/message_board.h"
#include "dispatch/run_command.h"
#include "editor/edit.h"

namespace {

// The path chosen in the command's file dialog, or nothing when the dialog was not confirmed.
std::optional<std::string> AskFile(AppFrame& frame, const CommandInfo& info) {
    wxFileDialog dlg(&frame, wxGetTranslation(info.message), wxEmptyString,
                     wxGetTranslation(info.defaultValue), wxGetTranslation(info.wildcard),
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return std::string(dlg.GetPath().fn_str());
}

// The entry as typed, or nothing when the prompt was not confirmed.
std::optional<std::string> AskEntry(AppFrame& frame, const CommandInfo& info) {
    if (info.input == InputForm::None) {
        return std::string();
    }
    if (info.input == InputForm::FilePath) {
        return AskFile(frame, info);
    }
    wxTextEntryDialog prompt(&frame, wxGetTranslation(info.message), wxGetTranslation(info.caption),
                             wxGetTranslation(info.defaultValue), wxOK | wxCANCEL | wxCENTRE);
    if (prompt.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return prompt.GetValue().utf8_string();
}

}  // namespace

void RunCommand(AppFrame& frame, CommandId id) {
    const CommandInfo& info = commandInfo(id);
    const std::optional<std::string> entry = AskEntry(frame, info);
    if (!entry) {
        return;
    }
    // The library raises the indicator once the entry has passed its checks; it goes before an
    // error line, and only after a report has been appended. A command without a busy text (the
    // spelling command) shows none.
    std::optional<wxBusyInfo> busy;
    const Outcome outcome = runCommand(id, *entry, [&busy](const char* busyText) {
        if (*busyText) {
            busy.emplace(wxGetTranslation(busyText));
        }
    });
    if (!outcome.isReport()) {
        busy.reset();
    }
    ShowOutcome(frame, outcome);
    if (outcome.isReport()) {
        frame.GetClockPane()->CommandRan(id, *entry);
    }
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
