// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "app/app_about.h"
#include "app/app_frame.h"
#include "app/instance_lock.h"
#include "app/print_settings.h"
#include "app/program_setup.h"
#include "settings/app_info.h"
#include "settings/common_prefs.h"
#include "settings/sound_prefs.h"

#include <wx/log.h>
#include <wx/utils.h>

// wxApp::OnInit is deliberately not called: the program takes no command-line arguments.
bool App::OnInit() {
    SetUpProgram(*this);

    // The user's login in the name lets two users run the program side by side.
    m_instanceChecker = CreateInstanceChecker(*g_appname + wxGetUserId());
    if (m_instanceChecker && m_instanceChecker->IsAnotherRunning()) {
        wxLogError(_("Another program instance is already running, aborting"));
        return false;
    }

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

int App::OnExit() {
    saveCommonInfo();
    delete m_instanceChecker;
    m_instanceChecker = nullptr;
    TearDownProgram();
    return 0;
}
