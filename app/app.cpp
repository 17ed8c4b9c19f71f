// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "app/app_about.h"
#include "app/app_frame.h"
#include "app/instance_lock.h"
#include "app/print_settings.h"
#include "app/program_setup.h"
#include "app/running_instance.h"
#include "settings/app_info.h"
#include "settings/common_prefs.h"
#include "settings/sound_prefs.h"

#include <wx/log.h>
#include <wx/utils.h>

App::App() = default;
App::~App() = default;

// wxApp::OnInit is deliberately not called: main() answers --help and --version before the
// toolkit starts, and the program takes no other arguments.
bool App::OnInit() {
    SetUpProgram(*this);

    // The user's login in the name lets two users run the program side by side.
    const wxString instanceName = *g_appname + wxGetUserId();
    m_instanceChecker = CreateInstanceChecker(instanceName);
    if (m_instanceChecker && m_instanceChecker->IsAnotherRunning()) {
        if (AskRunningInstanceForItsWindow(InstanceSocketPath(instanceName))) {
            m_handedOver = true;
            return true;
        }
        wxLogError(_("Another program instance is already running, aborting"));
        return false;
    }
    // Only the holder of the lock answers later starts; from now on, so that one during the
    // splash is not refused (the window comes to the front by itself then).
    if (m_instanceChecker)
        m_listener = std::make_unique<InstanceListener>(InstanceSocketPath(instanceName),
                                                        [this] { ShowFrame(); });

    checkInstallation(APP_VERSION);
    loadCommonInfo(false);
    loadSoundPrefs(false);

    if (g_CommonPrefs.showSplashScreen) {
        AppAbout splash(nullptr, 3000);
        delete splash.m_timer;
        splash.m_timer = nullptr;
    }

    m_frame = new AppFrame(*g_appname);
    m_frame->Layout();
    m_frame->Show(true);
    SetTopWindow(m_frame);
    return true;
}

int App::OnRun() {
    return m_handedOver ? 0 : wxApp::OnRun();
}

void App::ShowFrame() {
    if (!m_frame)
        return;
    if (m_frame->IsIconized())
        m_frame->Iconize(false);
    m_frame->Show();
    m_frame->Raise();
}

int App::OnExit() {
    m_listener.reset();
    if (!m_handedOver)
        saveCommonInfo();
    delete m_instanceChecker;
    m_instanceChecker = nullptr;
    TearDownProgram();
    return 0;
}
