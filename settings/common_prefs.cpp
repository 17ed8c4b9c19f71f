// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/common_prefs.h"

#include "settings/settings_store.h"

#include <wx/datetime.h>
#include <wx/intl.h>

const CommonPrefs g_CommonPrefsDefault = {
    true,   // syntaxEnable
    true,   // foldEnable
    true,   // indentEnable
    12,     // fontSize
    false,  // readOnly
    false,  // overType
    false,  // wrapMode
    false,  // displayEOL
    false,  // indentGuideEnable
    true,   // lineNumberEnable
    true,   // longLineEnable
    false,  // whiteSpaceLineEnable
    true,   // showSplashScreen
    wxString(),
};

CommonPrefs g_CommonPrefs = g_CommonPrefsDefault;

namespace {

// Visits every field with its key, in the order of the record, so that reading and writing
// cannot drift apart.
template <class Prefs, class Visit>
void ForEachCommonPref(Prefs& p, Visit visit) {
    visit(SYNTAXENABLE, p.syntaxEnable);
    visit(FOLDENABLE, p.foldEnable);
    visit(INDENTENABLE, p.indentEnable);
    visit(FONTSIZE, p.fontSize);
    visit(READONLY, p.readOnly);
    visit(OVERTYPE, p.overType);
    visit(WRAPMODE, p.wrapMode);
    visit(DISPLAYEOL, p.displayEOL);
    visit(INDENTGUIDEENABLE, p.indentGuideEnable);
    visit(LINENUMBERENABLE, p.lineNumberEnable);
    visit(LONGLINEENABLE, p.longLineEnable);
    visit(WHITESPACEENABLE, p.whiteSpaceLineEnable);
    visit(SHOWSPLASH, p.showSplashScreen);
    visit(CURRENTLAYOUT, p.currentLayout);
}

wxString CommonKey(const char* key) {
    return wxGetTranslation("Common") + "/" + key;
}

wxString Key(const char* group, const char* key) {
    return wxString(group) + "/" + key;
}

}  // namespace

void loadCommonInfo(bool useDefaults) {
    if (useDefaults) {
        g_CommonPrefs = g_CommonPrefsDefault;
        return;
    }
    const QuietSettings cfg;
    ForEachCommonPref(g_CommonPrefs,
                      [&](const char* key, auto& field) { cfg->Read(CommonKey(key), &field); });
}

void saveCommonInfo() {
    const QuietSettings cfg;
    ForEachCommonPref(g_CommonPrefs, [&](const char* key, const auto& field) {
        cfg->Write(CommonKey(key), field);
    });
}

void checkInstallation(wxString version) {
    const QuietSettings cfg;
    wxString storedDate;
    wxString storedVersion;
    if (cfg->HasGroup(INSTALLATION) || cfg->HasEntry(INSTALLATION)) {
        storedDate = cfg->Read(Key(INSTALLATION, INSTALL_DATE), wxString());
        storedVersion = cfg->Read(Key(INSTALLATION, INSTALL_VERSION), wxString());
    }
    // A new patch level is the same installation; a new minor or major version is recorded.
    if (!storedVersion.empty() && storedVersion.BeforeLast('.') == version.BeforeLast('.'))
        return;
    cfg->Write(Key(INSTALLATION, INSTALL_DATE), wxDateTime::Today().Format("%Y-%m-%d"));
    cfg->Write(Key(INSTALLATION, INSTALL_VERSION), version);
}
