// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

// The common preferences: editor options, font size, splash flag and the saved docking layout.
struct CommonPrefs {
    bool syntaxEnable;
    bool foldEnable;
    bool indentEnable;
    int fontSize;
    bool readOnly;
    bool overType;
    bool wrapMode;
    bool displayEOL;
    bool indentGuideEnable;
    bool lineNumberEnable;
    bool longLineEnable;  // kept in the store only: the editor draws no long-line marker
    bool whiteSpaceLineEnable;
    bool showSplashScreen;
    wxString currentLayout;
};

extern const CommonPrefs g_CommonPrefsDefault;
extern CommonPrefs g_CommonPrefs;

// Key names in the settings store.
constexpr const char SYNTAXENABLE[] = "SyntaxEnable";
constexpr const char FOLDENABLE[] = "FoldEnable";
constexpr const char INDENTENABLE[] = "IndentEnable";
constexpr const char FONTSIZE[] = "FontSize";
constexpr const char OVERTYPE[] = "OverType";
constexpr const char READONLY[] = "ReadOnly";
constexpr const char WRAPMODE[] = "WrapMode";
constexpr const char DISPLAYEOL[] = "DisplayEOL";
constexpr const char INDENTGUIDEENABLE[] = "IndentGuideEnable";
constexpr const char LINENUMBERENABLE[] = "LineNumberEnable";
constexpr const char LONGLINEENABLE[] = "LongLineEnable";
constexpr const char WHITESPACEENABLE[] = "WhiteSpaceLineEnable";
constexpr const char SHOWSPLASH[] = "ShowSplashScreen";
constexpr const char CURRENTLAYOUT[] = "CurrentLayout";
constexpr const char INSTALLATION[] = "Installation";
constexpr const char INSTALL_DATE[] = "Date";
constexpr const char INSTALL_VERSION[] = "Version";
constexpr const char INSTALL_ABOUT[] = "About";
constexpr const char LOCATION[] = "Location";
constexpr const char LOCATION_X[] = "Xpos";
constexpr const char LOCATION_Y[] = "Ypos";
constexpr const char LOCATION_W[] = "Width";
constexpr const char LOCATION_H[] = "Height";

// With useDefaults: g_CommonPrefs = g_CommonPrefsDefault, the store untouched. Otherwise reads
// the group "Common"; absent keys leave their fields as they are.
void loadCommonInfo(bool useDefaults);
void saveCommonInfo();

// Records the first-use date and the version, unless the stored version has the same
// major.minor prefix (the part before the last ".").
void checkInstallation(wxString version);
