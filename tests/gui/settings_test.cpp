// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: the common preferences written and read back, the installation record
// and the main window's stored geometry.
#include <wx/datetime.h>
#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/wfstream.h>

#include "app/app_frame.h"
#include "geometry/frame_geometry.h"
#include "settings/common_prefs.h"
#include "tests/gui/gui_test_support.h"

namespace {

// Both before and after each test the store goes through guitest::ResetSettings, so no test sees a
// file or preferences left by another.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { guitest::ResetSettings(); }
    void TearDown() override { guitest::ResetSettings(); }
};

// Only three fields are set here, so the other eleven lines pin the values g_CommonPrefs holds
// after the reset; the expected text also fixes the key order and the writing of flags as 0 and 1.
TEST_F(SettingsTest, SaveWritesAllFourteenCommonKeysInRecordOrder) {
    g_CommonPrefs.fontSize = 14;
    g_CommonPrefs.showSplashScreen = false;
    g_CommonPrefs.currentLayout = "layout2|name=edit1";
    saveCommonInfo();
    EXPECT_EQ(guitest::SettingsText(),
              "[Common]\n"
              "SyntaxEnable=1\n"
              "FoldEnable=1\n"
              "IndentEnable=1\n"
              "FontSize=14\n"
              "ReadOnly=0\n"
              "OverType=0\n"
              "WrapMode=0\n"
              "DisplayEOL=0\n"
              "IndentGuideEnable=0\n"
              "LineNumberEnable=1\n"
              "LongLineEnable=1\n"
              "WhiteSpaceLineEnable=0\n"
              "ShowSplashScreen=0\n"
              "CurrentLayout=layout2|name=edit1\n");
}

// Loading with false overlays only the keys the file holds: wrapMode stays at the value set before
// the load, and syntaxEnable keeps its value from the reset.
TEST_F(SettingsTest, LoadReadsStoredKeysAndKeepsFieldsOfAbsentOnes) {
    guitest::WriteSettings(
        "[Common]\nFontSize=16\nReadOnly=1\nLineNumberEnable=0\nCurrentLayout=saved\n");
    g_CommonPrefs.wrapMode = true;  // absent from the store: must survive the load
    loadCommonInfo(false);
    EXPECT_EQ(g_CommonPrefs.fontSize, 16);
    EXPECT_TRUE(g_CommonPrefs.readOnly);
    EXPECT_FALSE(g_CommonPrefs.lineNumberEnable);
    EXPECT_EQ(g_CommonPrefs.currentLayout, "saved");
    EXPECT_TRUE(g_CommonPrefs.wrapMode);
    EXPECT_TRUE(g_CommonPrefs.syntaxEnable);

    loadCommonInfo(true);  // the defaults, the layout included; the store untouched
    EXPECT_EQ(g_CommonPrefs.fontSize, 12);
    EXPECT_TRUE(g_CommonPrefs.currentLayout.empty());
    EXPECT_FALSE(g_CommonPrefs.wrapMode);
    EXPECT_NE(guitest::SettingsText().find("FontSize=16"), std::string::npos);
}

// Setting g_CommonPrefs back to g_CommonPrefsDefault before the load means fields equal to those
// written can only have come from the file.
TEST_F(SettingsTest, WrittenPreferencesSurviveARestart) {
    g_CommonPrefs.syntaxEnable = false;
    g_CommonPrefs.fontSize = 9;
    // "$HOME" and "%PATH%" are text here, never variables of the environment.
    g_CommonPrefs.currentLayout = "layout2|name=tb1;caption=$HOME %PATH%|";
    const CommonPrefs written = g_CommonPrefs;
    saveCommonInfo();
    g_CommonPrefs = g_CommonPrefsDefault;
    loadCommonInfo(false);
    EXPECT_EQ(g_CommonPrefs.syntaxEnable, written.syntaxEnable);
    EXPECT_EQ(g_CommonPrefs.fontSize, written.fontSize);
    EXPECT_EQ(g_CommonPrefs.currentLayout, written.currentLayout);
}

// Field-by-field conversion, so a WindowRect can be compared with the wxRect that
// DetermineFrameSize returns.
wxRect AsWxRect(const WindowRect& r) {
    return wxRect(r.x, r.y, r.width, r.height);
}

// Reads one key straight from the file through a fresh wxFileConfig; "<absent>" tells a missing
// key apart from an empty one.
wxString StoredString(const char* key) {
    wxFileInputStream in(guitest::SettingsPath());
    wxFileConfig cfg(in);
    return cfg.Read(key, wxString("<absent>"));
}

// The table expects a rewrite exactly when the text before the last dot differs from that of
// "1.0.0": "1.0.3" keeps the record, while "0.9.1", "1.1.0", "100" and a missing record get
// today's date and "1.0.0".
TEST_F(SettingsTest, InstallationRecordFollowsTheMinorVersion) {
    const wxString today = wxDateTime::Today().Format("%Y-%m-%d");
    const struct {
        const char* stored;  // nullptr: first run, no record at all
        bool rewritten;
    } cases[] = {
        {nullptr, true}, {"1.0.3", false}, {"1.0.0", false},
        {"0.9.1", true}, {"1.1.0", true},  {"100", true},  // no "." at all: empty prefix
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "first run");
        // Each case starts from an empty store, because checkInstallation in the case before may
        // have written a record.
        guitest::ResetSettings();
        if (c.stored) {
            guitest::WriteSettings(std::string("[Installation]\nDate=2001-02-03\nVersion=") +
                                   c.stored + "\n");
        }
        checkInstallation("1.0.0");
        EXPECT_EQ(StoredString("Installation/Date"), c.rewritten ? today : "2001-02-03");
        EXPECT_EQ(StoredString("Installation/Version"), c.rewritten ? "1.0.0" : c.stored);
    }
}

// The store holds Xpos -50, Ypos 60, Width 30 and no Height; the expected rectangle is built from
// x 50, the default height and the display, and clamping raises the width to 100.
TEST_F(SettingsTest, MainWindowTakesItsStoredGeometry) {
    const wxSize display = wxGetDisplaySize();
    guitest::WriteSettings("[Location]\nXpos=-50\nYpos=60\nWidth=30\n");
    AppFrame* frame = guitest::NewFrame();
    const WindowRect want = ClampFrameRect(
        50, 60, 30, DefaultFrameRect(display.x, display.y).height, display.x, display.y);
    EXPECT_EQ(frame->DetermineFrameSize(), AsWxRect(want));
    EXPECT_EQ(want.width, 100);
    guitest::DestroyFrame(frame);
}

// With no store, DetermineFrameSize gives the default rectangle for the display, while the frame's
// own size is expected to be 600 by 400 on any display.
TEST_F(SettingsTest, FirstRunOpensTheDefaultWindow) {
    AppFrame* frame = guitest::NewFrame();
    const wxSize display = wxGetDisplaySize();
    EXPECT_EQ(frame->DetermineFrameSize(), AsWxRect(DefaultFrameRect(display.x, display.y)));
    EXPECT_EQ(frame->GetSize(), wxSize(600, 400));
    guitest::DestroyFrame(frame);
}

}  // namespace
