// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A main window with its report pane, built fresh for each test, and an expectation for a
// message box with a given text.

#include <wx/msgdlg.h>

#include <string>
#include <vector>

#include "app/app_frame.h"
#include "app/message_board.h"
#include "editor/edit.h"
#include "tests/gui/gui_test_support.h"

// Expects a message box with exactly this text and caption, and answers it.
class ExpectMessage : public wxExpectModal<wxMessageDialog> {
public:
    ExpectMessage(const wxString& message, const wxString& caption, int answer = wxID_OK)
        : wxExpectModal<wxMessageDialog>(answer), m_message(message), m_caption(caption) {}

protected:
    int OnInvoked(wxMessageDialog* dlg) const override {
        EXPECT_EQ(dlg->GetMessage(), m_message);
        EXPECT_EQ(dlg->GetCaption(), m_caption);
        return wxExpectModal<wxMessageDialog>::OnInvoked(dlg);
    }
    wxString GetDefaultDescription() const override { return "message box \"" + m_message + "\""; }

private:
    wxString m_message;
    wxString m_caption;
};

class ReportFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::ResetSettings();
        frame = guitest::NewFrame();
        edit = frame->GetEdit();
    }
    void TearDown() override {
        if (edit) {
            edit->SetSavePoint();  // so that no save question remains at teardown
        }
        guitest::DestroyFrame(frame);
    }

    void Command(int id) {
        wxCommandEvent ev(wxEVT_MENU, id);
        ev.SetEventObject(frame);
        frame->ProcessWindowEvent(ev);
    }

    // Whether the frame enables the menu item and tool of this identifier.
    bool Enabled(int id) {
        wxUpdateUIEvent ev(id);
        ev.SetEventObject(frame);
        frame->ProcessWindowEvent(ev);
        return ev.GetSetEnabled() && ev.GetEnabled();
    }

    // A report appended the way the analysis commands do it.
    void AppendReport(const wxString& text) {
        edit->SetReadOnly(false);
        edit->AppendText(text);
        edit->SetReadOnly(true);
    }

    std::string Workspace() const { return edit->GetText().utf8_string(); }
    // The lines of the Messages list, oldest first.
    std::vector<std::string> Messages() const {
        std::vector<std::string> lines;
        for (unsigned i = 0; i < frame->GetMessageBoard()->GetCount(); ++i) {
            lines.push_back(frame->GetMessageBoard()->GetString(i).utf8_string());
        }
        return lines;
    }

    AppFrame* frame = nullptr;
    Edit* edit = nullptr;
};
