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
#include "commands/report/display_text.h"
#include "dispatch/run_command.h"
#include "editor/edit.h"

namespace {

// Text from a groups file need not be UTF-8, and the toolkit would turn such text into an empty
// string: it is shown with replacement characters instead.
wxString Shown(const std::string& text) {
    return wxString::FromUTF8(displayText(text));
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

std::optional<std::string> AskFile(AppFrame& frame, const CommandInfo& info) {
    wxFileDialog dlg(&frame, wxGetTranslation(info.message), wxEmptyString,
                     wxGetTranslation(info.defaultValue), wxGetTranslation(info.wildcard),
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return std::string(dlg.GetPath().fn_str());
}

void RunCommand(AppFrame& frame, CommandId id) {
    const CommandInfo& info = commandInfo(id);
    const std::optional<std::string> entry = AskEntry(frame, info);
    if (!entry) {
        return;
    }
    RunCommandOnEntry(frame, id, *entry);
}

void RunCommandOnEntry(AppFrame& frame, CommandId id, const std::string& entry) {
    // The library raises the indicator once the entry has passed its checks; it goes before an
    // error line, and only after a report has been appended. A command without a busy text (the
    // spelling command) shows none.
    std::optional<wxBusyInfo> busy;
    const Outcome outcome = runCommand(id, entry, [&busy](const char* busyText) {
        if (*busyText) {
            busy.emplace(wxGetTranslation(busyText));
        }
    });
    if (!outcome.isReport()) {
        busy.reset();
    }
    ShowOutcome(frame, outcome);
    if (outcome.isReport()) {
        frame.GetClockPane()->CommandRan(id, entry);
    }
}

void ShowOutcome(AppFrame& frame, const Outcome& outcome) {
    switch (outcome.kind) {
        case Outcome::Kind::Report: {
            Edit* edit = frame.GetEdit();
            edit->SetReadOnly(false);
            edit->AppendText(Shown(outcome.text));
            edit->SetReadOnly(true);
            break;
        }
        case Outcome::Kind::Refusal:
            wxMessageBox(wxGetTranslation(Shown(outcome.text)),
                         wxGetTranslation(Shown(outcome.caption)), wxOK | wxICON_EXCLAMATION,
                         &frame);
            break;
        case Outcome::Kind::Error:
            frame.GetMessageBoard()->AddMessage(Shown(outcome.text));
            break;
    }
}
