#include "app/app.h"

#include "app/app_about.h"
#include "app/app_frame.h"
#include "app/app_info.h"
#include "app/common_prefs.h"
#include "app/instance_lock.h"
#include "app/print_settings.h"

#include <wx/cmndata.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/utils.h>

// wxApp::OnInit is deliberately not called: the program takes no command-line arguments.
bool App::OnInit() {
    SetAppName(APP_NAME);
    SetVendorName(APP_VENDOR);
    g_appname = new wxString(APP_NAME);

    // The user's login in the name lets two users run the program side by side.
    m_instanceChecker = CreateInstanceChecker(*g_appname + wxGetUserId());
    if (m_instanceChecker && m_instanceChecker->IsAnotherRunning()) {
        wxLogError(_("Another program instance is already running, aborting"));
        return false;
    }

    wxInitAllImageHandlers();
    checkInstallation(APP_VERSION);
    loadCommonInfo(false);

    if (g_CommonPrefs.showSplashScreen) {
        AppAbout splash(nullptr, 3000);
        delete splash.m_timer;
        splash.m_timer = nullptr;
    }

    g_printData = new wxPrintData;
    g_pageSetupData = new wxPageSetupDialogData;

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
    delete g_appname;
    g_appname = nullptr;
    delete g_printData;
    g_printData = nullptr;
    delete g_pageSetupData;
    g_pageSetupData = nullptr;
    return 0;
}
