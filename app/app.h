// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/app.h>
#include <wx/snglinst.h>

class AppFrame;

// The application object: one instance per user, settings, splash, print settings, main window.
class App : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

private:
    AppFrame* m_frame = nullptr;
    wxSingleInstanceChecker* m_instanceChecker = nullptr;
};
