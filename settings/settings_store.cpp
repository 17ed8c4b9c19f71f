#include "settings/settings_store.h"

#include "settings/app_info.h"

std::unique_ptr<wxConfigBase> OpenSettings() {
    const wxString appName = g_appname ? *g_appname : wxString(APP_NAME);
    // The user's file must be named as well: with the global file alone, wx's file-based store
    // (all but Windows) would read the system-wide values and never write anything.
    auto cfg = std::make_unique<wxConfig>(appName, wxEmptyString, wxEmptyString, wxEmptyString,
                                          wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
    // Stored values come back as they were written: a "$" or "%" in them is text, not a
    // variable of the environment.
    cfg->SetExpandEnvVars(false);
    return cfg;
}
