#include "app/command_runner.h"

#include <wx/busyinfo.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <optional>
#include <string>

#include "app/app_frame.h"
#include "app/message_board.h"
#include "commands/display_text.h"
#include "commands/reports.h"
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
    // The library raises the indicator once the entry has passed its checks; it goes before an
    // error line, and only after a report has been appended.
    std::optional<wxBusyInfo> busy;
    const Outcome outcome = runCommand(
        id, *entry, [&busy](const char* busyText) { busy.emplace(wxGetTranslation(busyText)); });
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
            frame.GetMessageBoard()->Append(Shown(outcome.text));
            break;
    }
}
