// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_runner.h"

#include <wx/arrstr.h>
#include <wx/busyinfo.h>
#include <wx/choicdlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_frame.h"
#include "app/clock_pane.h"
#include "app/message_board.h"
#include "app/workspace_marks.h"
#include "commands/report/display_text.h"
#include "dispatch/run_command.h"
#include "drawing/set_class_chart.h"
#include "editor/edit.h"

namespace {

// Text from a groups file need not be UTF-8, and the toolkit would turn such text into an empty
// string: it is shown with replacement characters instead.
wxString Shown(const std::string& text) {
    return wxString::FromUTF8(displayText(text));
}

// The path chosen in the file dialog of a command that reads a file (`info`'s message, default
// file name and wildcard), or nothing when the dialog was not confirmed.
std::optional<std::string> AskFile(AppFrame& frame, const CommandInfo& info) {
    wxFileDialog dlg(&frame, wxGetTranslation(info.prompt.message), wxEmptyString,
                     wxGetTranslation(info.prompt.defaultValue),
                     wxGetTranslation(info.prompt.wildcard), wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                     wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return std::string(dlg.GetPath().fn_str());
}

// The folder chosen in the folder dialog of a command that reads a folder (`info`'s message), or
// nothing when the dialog was not confirmed.
std::optional<std::string> AskFolder(AppFrame& frame, const CommandInfo& info) {
    wxDirDialog dlg(&frame, wxGetTranslation(info.prompt.message), wxEmptyString,
                    wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                    "dirdlg");
    if (dlg.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return std::string(dlg.GetPath().fn_str());
}

// The entry as typed, or nothing when the prompt was not confirmed.
std::optional<std::string> AskEntry(AppFrame& frame, const CommandInfo& info) {
    if (info.entry.input == InputForm::None) {
        return std::string();
    }
    if (info.entry.input == InputForm::FilePath) {
        return AskFile(frame, info);
    }
    if (info.entry.input == InputForm::Folder) {
        return AskFolder(frame, info);
    }
    wxTextEntryDialog prompt(
        &frame, wxGetTranslation(info.prompt.message), wxGetTranslation(info.prompt.caption),
        wxGetTranslation(info.prompt.defaultValue), wxOK | wxCANCEL | wxCENTRE);
    if (prompt.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return prompt.GetValue().utf8_string();
}

// A row with a choice (the score analysis: how to cut the score) is one of several that share
// a menu item; after the file dialog the user picks one of them by its caption, the first
// preselected. The row itself for any other command; nothing when the dialog was not confirmed.
std::optional<CommandId> AskChoice(AppFrame& frame, const CommandInfo& info) {
    if (*info.cli.choice == '\0') {
        return info.id;
    }
    std::vector<CommandId> choices;
    wxArrayString labels;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (std::strcmp(row->cli.name, info.cli.name) == 0 && *row->cli.choice != '\0') {
            choices.push_back(row->id);
            labels.Add(wxGetTranslation(row->prompt.caption));
        }
    }
    wxSingleChoiceDialog dialog(&frame, wxGetTranslation(kSegmentationMessage),
                                wxGetTranslation(kSegmentationCaption), labels);
    dialog.SetSelection(0);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return choices[static_cast<std::size_t>(dialog.GetSelection())];
}

// Runs a command that may take long under a progress dialog, from its first word of how much
// there is to do; Cancel stops the work, and what was done by then is the outcome. The dialog
// is titled as the command's refusals are, with the command's name, and hides itself when the
// work is done rather than wait for a click.
Outcome RunWatched(AppFrame& frame, const CommandInfo& info, const std::string& entry,
                   const FoundWatch& found) {
    std::optional<wxProgressDialog> dialog;
    const wxString busyText = wxGetTranslation(info.prompt.busy);
    const auto progress = [&](std::size_t done, std::size_t total) {
        const wxString message =
            busyText + "\n" + wxString::Format(_("%zu of %zu files"), done, total);
        if (!dialog) {
            dialog.emplace(wxGetTranslation(info.refusal.caption), message,
                           static_cast<int>(std::max<std::size_t>(total, 1)), &frame,
                           wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME |
                               wxPD_REMAINING_TIME);
        }
        return dialog->Update(static_cast<int>(std::min(done, total)), message);
    };
    const Outcome outcome = info.build.watched(info, entry, progress, found);
    dialog.reset();
    return outcome;
}

}  // namespace

void AskAndRunCommand(AppFrame& frame, CommandId id) {
    const CommandInfo& info = commandInfo(id);
    const std::optional<std::string> entry = AskEntry(frame, info);
    if (!entry) {
        return;
    }
    const std::optional<CommandId> chosen = AskChoice(frame, info);
    if (!chosen) {
        return;
    }
    RunCommandOnEntry(frame, *chosen, *entry);
}

void RunCommandOnEntry(AppFrame& frame, CommandId id, const std::string& entry) {
    const CommandInfo& info = commandInfo(id);
    Outcome outcome;
    if (info.build.watched) {
        // What the run counted is charted once its report is in the Workspace.
        std::optional<std::pair<SetClassCounts, std::string>> counted;
        outcome = RunWatched(frame, info, entry,
                             [&counted](const SetClassCounts& counts, const std::string& title) {
                                 counted.emplace(counts, title);
                             });
        ShowOutcome(frame, outcome);
        if (outcome.isReport() && counted) {
            std::vector<ChartBar> bars;
            for (const auto& [name, count] : counted->first)
                bars.push_back({name, count});
            frame.ShowSetClassChart(std::move(bars), counted->second);
        }
    } else {
        // The library raises the indicator once the entry has passed its checks; it goes before
        // an error line, and only after a report has been appended. A command without a busy
        // text (the spelling command) shows none.
        std::optional<wxBusyInfo> busy;
        outcome = runCommand(id, entry, [&busy](const char* busyText) {
            if (*busyText) {
                busy.emplace(wxGetTranslation(busyText));
            }
        });
        if (!outcome.isReport()) {
            busy.reset();
        }
        ShowOutcome(frame, outcome);
    }
    frame.GetClockPane()->CommandRan(outcome);
}

void ShowOutcome(AppFrame& frame, const Outcome& outcome) {
    switch (outcome.kind) {
        case Outcome::Kind::Report: {
            Edit* edit = frame.GetEdit();
            edit->SetReadOnly(false);
            frame.GetWorkspaceMarks().AppendReport(outcome.text, displayText(outcome.text),
                                                   outcome.marks);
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
