// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/app.h>
#include <wx/snglinst.h>

#include <memory>

class AppFrame;
class InstanceListener;

// The application object: one instance per user, settings, splash, print settings, main window.
class App : public wxApp {
public:
    App();
    ~App() override;
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

private:
    // Brings the main window to the front, for a later start that asked for it.
    void ShowFrame();

    AppFrame* m_frame = nullptr;
    wxSingleInstanceChecker* m_instanceChecker = nullptr;
    std::unique_ptr<InstanceListener> m_listener;
    // A later start whose window request the running program took: it ends at once, leaving
    // the settings alone.
    bool m_handedOver = false;
};
