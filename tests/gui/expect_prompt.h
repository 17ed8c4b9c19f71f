// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answers the prompt of a library command from a test.

#include <gtest/gtest.h>

#include <wx/stattext.h>
#include <wx/textdlg.h>

#include <optional>
#include <utility>

#include "commands/command_table.h"
#include "tests/gui/gui_test_support.h"

// The lines of the dialog's message, as its static texts show them.
inline wxString ShownMessage(wxWindow* dlg) {
    wxString text;
    for (wxWindow* child : dlg->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            text += (text.empty() ? "" : "\n") + label->GetLabel();
        }
    }
    return text;
}

// Checks the prompt of a command against its row of the command table, then types `entry`
// into it (keeps the default when there is none) and answers.
class ExpectPrompt : public wxExpectModalBase<wxTextEntryDialog> {
public:
    explicit ExpectPrompt(CommandId id, std::optional<wxString> entry = std::nullopt,
                          int answer = wxID_OK)
        : m_info(commandInfo(id)), m_entry(std::move(entry)), m_answer(answer) {}

protected:
    int OnInvoked(wxTextEntryDialog* dlg) const override {
        EXPECT_EQ(dlg->GetTitle(), m_info.prompt.caption);
        EXPECT_EQ(ShownMessage(dlg), m_info.prompt.message);
        EXPECT_EQ(dlg->GetValue(), m_info.prompt.defaultValue);
        if (m_entry) {
            dlg->SetValue(*m_entry);
        }
        return m_answer;
    }
    wxString GetDefaultDescription() const override {
        return wxString("prompt \"") + m_info.prompt.caption + "\"";
    }

private:
    const CommandInfo& m_info;
    std::optional<wxString> m_entry;
    int m_answer;
};
