// The settings store: the common preferences written and read back, the installation record
// and the main window's stored geometry.
#include <wx/datetime.h>
#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/wfstream.h>

#include "app/app_frame.h"
#include "settings/common_prefs.h"
#include "settings/frame_geometry.h"
#include "tests/gui/gui_test_support.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { guitest::ResetSettings(); }
    void TearDown() override { guitest::ResetSettings(); }
};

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

wxString StoredString(const char* key) {
    wxFileInputStream in(guitest::SettingsPath());
    wxFileConfig cfg(in);
    return cfg.Read(key, wxString("<absent>"));
}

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

TEST(FrameGeometry, DefaultWindowIsCentredOrFillsASmallDisplay) {
    const struct {
        wxSize display;
        wxRect want;
    } cases[] = {
        {{1280, 1024}, {340, 312, 600, 400}},
        {{641, 480}, {20, 40, 600, 400}},
        {{640, 480}, {20, 40, 600, 400}},  // 40 narrower than the display
        {{320, 240}, {20, -80, 280, 400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultFrameRect(c.display), c.want) << c.display.x << "x" << c.display.y;
    }
}

TEST(FrameGeometry, StoredRectanglesAreClampedToTheDisplay) {
    const wxSize display(1280, 1024);
    const struct {
        long x, y, w, h;
        wxRect want;
    } cases[] = {
        {340, 312, 600, 400, {340, 312, 600, 400}},
        {-50, 10, 600, 400, {50, 10, 600, 400}},        // negative position made positive
        {10, -20, -700, -300, {10, 20, 700, 300}},      // negative size made positive
        {10, 10, 30, 50, {10, 10, 100, 200}},           // too small
        {100, 10, 5000, 400, {100, 10, 1180, 400}},     // wider than the display: W - x
        {10, 100, 600, 5000, {10, 100, 600, 924}},      // taller than the display: H - y
        {5000, 5000, 600, 400, {1180, 824, 100, 200}},  // off the display
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampFrameRect(c.x, c.y, c.w, c.h, display), c.want)
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
    // The clamping applies to the default rectangle of a tiny display too.
    const wxSize tiny(320, 240);
    const wxRect def = DefaultFrameRect(tiny);
    EXPECT_EQ(ClampFrameRect(def.x, def.y, def.width, def.height, tiny), wxRect(20, 40, 280, 200));
}

TEST_F(SettingsTest, MainWindowTakesItsStoredGeometry) {
    const wxSize display = wxGetDisplaySize();
    guitest::WriteSettings("[Location]\nXpos=-50\nYpos=60\nWidth=30\n");
    AppFrame* frame = guitest::NewFrame();
    const wxRect want = ClampFrameRect(50, 60, 30, DefaultFrameRect(display).height, display);
    EXPECT_EQ(frame->DetermineFrameSize(), want);
    EXPECT_EQ(want.width, 100);
    guitest::DestroyFrame(frame);
}

TEST_F(SettingsTest, FirstRunOpensTheDefaultWindow) {
    AppFrame* frame = guitest::NewFrame();
    EXPECT_EQ(frame->DetermineFrameSize(), DefaultFrameRect(wxGetDisplaySize()));
    EXPECT_EQ(frame->GetSize(), wxSize(600, 400));
    guitest::DestroyFrame(frame);
}

}  // namespace
