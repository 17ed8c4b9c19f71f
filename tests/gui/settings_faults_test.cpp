// The settings store when its file cannot be read or written: the defaults stand in, the
// program starts and closes as usual, says nothing (the store reports no errors) and leaves
// whatever stands in the file's place alone.
#include <wx/aui/aui.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_frame.h"
#include "settings/app_info.h"
#include "settings/common_prefs.h"
#include "tests/gui/gui_test_support.h"

namespace {

namespace fs = std::filesystem;

fs::path SettingsFile() {
    return fs::path(guitest::SettingsPath().utf8_string());
}

class SettingsFaults : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        std::error_code ignored;
        fs::permissions(SettingsFile(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(SettingsFile(), ignored);
        guitest::ResetSettings();
    }
};

// Starts the program's main window on whatever the store holds, closes it the way the user does
// (which stores layout and geometry), and saves the preferences as the exit does. Any dialog,
// a log message box included, fails the test instead of waiting.
void StartAndClose() {
    GTestModalHook noDialog(__FILE__, __LINE__, __WXFUNCTION__);
    g_CommonPrefs = g_CommonPrefsDefault;
    loadCommonInfo(false);
    checkInstallation(APP_VERSION);
    AppFrame* frame = guitest::NewFrame();
    guitest::ProcessIdle();
    EXPECT_TRUE(frame->GetLayoutManager().GetPane("edit1").IsShown());
    EXPECT_TRUE(frame->Close(false));
    guitest::ProcessIdle();
    saveCommonInfo();
    wxLog::FlushActive();
    noDialog.CheckUnmetExpectations();
}

}  // namespace

TEST_F(SettingsFaults, AFolderWhereTheFileBelongsIsLeftAloneAndTheDefaultsStand) {
    fs::create_directory(SettingsFile());
    std::ofstream(SettingsFile() / "keep") << "not ours\n";
    StartAndClose();
    EXPECT_EQ(g_CommonPrefs.fontSize, g_CommonPrefsDefault.fontSize);
    EXPECT_TRUE(fs::is_directory(SettingsFile()));
    std::string line;
    std::getline(std::ifstream(SettingsFile() / "keep"), line);
    EXPECT_EQ(line, "not ours");
}

TEST_F(SettingsFaults, AGarbledFileStartsWithTheDefaultsOfWhatCannotBeRead) {
    // Wrong types, a number out of range and a line with a zero byte.
    const char garbled[] =
        "[Common]\nFontSize=huge\nSyntaxEnable=\x01\x02\n"
        "[Location]\nXpos=-99999999999\nWidth=abc\n\x00\xff[[[\n";
    guitest::WriteSettings(std::string(garbled, sizeof garbled - 1));
    StartAndClose();
    EXPECT_EQ(g_CommonPrefs.syntaxEnable, g_CommonPrefsDefault.syntaxEnable);
}

TEST_F(SettingsFaults, AHomeWhereNoFileCanBeMadeOnlyLosesTheSettings) {
    // Permission bits do not stop root; a missing folder and a plain file as the folder do.
    const wxString home = wxGetHomeDir();
    const std::string plain = (fs::path(home.utf8_string()) / "plain").string();
    std::ofstream(plain) << "a plain file\n";
    for (const std::string& place : {(fs::path(home.utf8_string()) / "missing").string(), plain}) {
        wxSetEnv("HOME", place);
        StartAndClose();
        EXPECT_EQ(g_CommonPrefs.fontSize, g_CommonPrefsDefault.fontSize) << place;
        EXPECT_FALSE(fs::exists(place + "/.Tonfeld")) << place;
    }
    wxSetEnv("HOME", home);
    std::string text;
    std::getline(std::ifstream(plain), text);
    EXPECT_EQ(text, "a plain file");
    std::remove(plain.c_str());
}

namespace {

// The names of the panes a saved layout shows (hidden panes carry wxAuiPaneInfo::optionHidden).
std::vector<std::string> ShownPanes(const wxString& layout) {
    std::vector<std::string> shown;
    wxAuiManager probe;
    for (const wxString& part : wxSplit(layout, '|')) {
        wxAuiPaneInfo pane;
        if (!part.StartsWith("name="))
            continue;
        probe.LoadPaneInfo(part, pane);
        if (!pane.HasFlag(wxAuiPaneInfo::optionHidden))
            shown.push_back(pane.name.utf8_string());
    }
    return shown;
}

}  // namespace

TEST_F(SettingsFaults, ADamagedLayoutGivesWayToTheDefaultOne) {
    const std::vector<std::string> all = {"edit1", "edit2", "tb1", "tb2"};
    // Not a layout at all; panes with values the docking manager cannot read; a layout cut
    // short after its first pane, which would leave every other pane hidden.
    for (const char* layout :
         {"garbage", "layout2|name=edit2;caption=Workspace;state=x;dir=?;what=ever|",
          "layout2|name=edit1;caption=Messages;state=2044;dir=3;layer=0;row=0;pos=0;prop=1000"}) {
        Clear();
        guitest::WriteSettings(std::string("[Common]\nCurrentLayout=") + layout + "\n");
        StartAndClose();
        EXPECT_EQ(ShownPanes(g_CommonPrefs.currentLayout), all) << layout;
    }
}
