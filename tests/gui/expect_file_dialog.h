// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answers a file dialog (open or save) with a path, for the GTK port of wx 3.2.
//
// wx's own wxExpectModal<wxFileDialog> only calls SetPath, and on GTK that is not enough:
// SetPath hands the path to the native chooser, which takes it in asynchronously (it first
// loads the folder), so GetPath() right after SetPath() is still empty. Running the GUI event
// loop once lets the chooser take the path in; after that GetPath() gives it back. The real
// wxFileDialog stays in the code under test.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "tests/gui/gui_test_support.h"

class ExpectFileDialog : public wxExpectModalBase<wxFileDialog> {
public:
    explicit ExpectFileDialog(const wxString& path, int answer = wxID_OK)
        : m_path(path), m_answer(answer) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override {
        if (m_answer != wxID_OK) {
            return m_answer;
        }
        dlg->SetPath(m_path);
        // Bounded: a path the chooser refuses (a missing file in an open dialog) never shows up.
        const wxStopWatch clock;
        while (dlg->GetPath() != m_path && clock.Time() < 2000) {
            wxYield();
            wxMilliSleep(1);
        }
        EXPECT_EQ(dlg->GetPath(), m_path) << "the file chooser did not take the path in";
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return "file dialog for " + m_path; }

private:
    wxString m_path;
    int m_answer;
};
