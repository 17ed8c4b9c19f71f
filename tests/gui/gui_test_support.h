// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by every GUI test: the modal-dialog hook that answers dialogs from the test, and
// helpers that set the program up the way App::OnInit does, without the single-instance check
// and the splash, so that tests can build AppFrame directly.

#include <gtest/gtest.h>

#include <wx/string.h>

// Dialog mismatches become GoogleTest failures, and a dialog that no test expected is answered
// Cancel instead of waiting for a person (a hang under Xvfb).
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook
#include <wx/testing.h>

class GTestModalHook : public wxTestingModalHook {
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    void ReportFailure(const wxString& message) override { ADD_FAILURE() << message.utf8_string(); }
    int Enter(wxDialog* dlg) override {
        const int rc = wxTestingModalHook::Enter(dlg);
        return rc != wxID_NONE ? rc : wxID_CANCEL;
    }
};

class AppFrame;

namespace guitest {

// The settings file of the per-test HOME: $XDG_CONFIG_HOME/Tonfeld/Tonfeld.conf.
wxString SettingsPath();
// Where earlier versions kept it: ~/.Tonfeld.
wxString EarlierSettingsPath();
// Its whole text, empty when it does not exist.
std::string SettingsText();
// Removes the file (at both places) and puts g_CommonPrefs back to the defaults.
void ResetSettings();
// Writes the given text as the settings file.
void WriteSettings(const std::string& text);

// A main window built as App::OnInit builds it (after the settings were loaded).
AppFrame* NewFrame();
// Destroys a window that was not closed, and lets wx delete what was destroyed.
void DestroyFrame(AppFrame* frame);
// Lets wx run its idle processing (pending deletions, update-UI) once.
void ProcessIdle();

}  // namespace guitest
