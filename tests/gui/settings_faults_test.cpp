// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store when its file cannot be read or written: the defaults stand in, the
// program starts and closes as usual, shows no message box (the store reports no errors through
// the toolkit) and leaves whatever stands in the file's place alone. An earlier store that
// cannot be read gets one line in Messages, and a fresh store at the new place.
#include <wx/aui/aui.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <pwd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_frame.h"
#include "app/message_board.h"
#include "editor/text_history.h"
#include "settings/app_info.h"
#include "settings/common_prefs.h"
#include "settings/settings_store.h"
#include "tests/gui/gui_test_support.h"
#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

fs::path SettingsFile() {
    return fs::path(guitest::SettingsPath().utf8_string());
}

fs::path EarlierSettingsFile() {
    return fs::path(guitest::EarlierSettingsPath().utf8_string());
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SettingsFaults : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        std::error_code ignored;
        for (const fs::path& file : {SettingsFile(), EarlierSettingsFile()}) {
            fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, ignored);
            fs::remove_all(file, ignored);
        }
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
    fs::create_directories(SettingsFile());
    std::ofstream(SettingsFile() / "keep") << "not ours\n";
    const std::vector<std::string> before = folderEntries(SettingsFile().parent_path().string());
    StartAndClose();
    EXPECT_EQ(folderEntries(SettingsFile().parent_path().string()), before)
        << "no file was left beside it";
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
        Environment environment;
        environment.Set("HOME", place);
        environment.Set("XDG_CONFIG_HOME", nullptr);
        StartAndClose();
        EXPECT_EQ(g_CommonPrefs.fontSize, g_CommonPrefsDefault.fontSize) << place;
        EXPECT_FALSE(fs::exists(place + "/.Tonfeld")) << place;
        EXPECT_FALSE(fs::exists(place + "/.config")) << place;
    }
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

// A file the toolkit cannot read cleanly is not the user's problem at every start: no message at
// all (the find dialog reads its history from the store too), the defaults, and the file as it
// was, byte for byte.
TEST_F(SettingsFaults, ADamagedFileIsLeftAsItIsAndTheDefaultsStand) {
    const std::string damaged[] = {
        "[Common]\nFontSize=20\nthis line has no equals sign\n",
        "[Common]\nFontSize=20\n[Location\nXpos=1\n",
        "[Common]\nFontSize=20\nFontSize=21\n",
    };
    for (const std::string& text : damaged) {
        Clear();
        guitest::WriteSettings(text);
        StartAndClose();
        EXPECT_EQ(g_CommonPrefs.fontSize, g_CommonPrefsDefault.fontSize) << text;
        EXPECT_EQ(Bytes(SettingsFile()), text);
    }
    // At the earlier place it is not carried over either; a fresh store begins at the new one.
    for (const std::string& text : damaged) {
        Clear();
        std::ofstream(EarlierSettingsFile()) << text;
        StartAndClose();
        EXPECT_EQ(g_CommonPrefs.fontSize, g_CommonPrefsDefault.fontSize) << text;
        EXPECT_EQ(Bytes(EarlierSettingsFile()), text);
        EXPECT_EQ(guitest::SettingsText().find("FontSize=20"), std::string::npos) << text;
    }
}

// The same for a file that the user may not read, which root always may: a child process that
// has become another user holds the store.
TEST_F(SettingsFaults, AFileThatCannotBeReadIsLeftAloneWithoutAMessage) {
    const struct passwd* user = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    if (::geteuid() == 0 && !user) {
        GTEST_SKIP() << "no unprivileged user to become";
    }
    // Everything the toolkit would show is counted instead.
    class Shown : public wxLog {
    public:
        int count = 0;

    protected:
        void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override {
            count += level <= wxLOG_Message;
        }
    };
    // At the store's place and at the earlier one, which is then not carried over.
    for (const std::string place : {".config/Tonfeld/Tonfeld.conf", ".Tonfeld"}) {
        // Outside the test's own home, which only root may enter.
        std::string folder = (fs::temp_directory_path() / "tonfeld-home-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        const fs::path home = folder;
        const fs::path file = home / place;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "[Common]\nFontSize=20\n";
        fs::permissions(file, fs::perms::owner_write);
        if (user) {
            for (fs::path at = file.parent_path(); at != home.parent_path(); at = at.parent_path())
                ASSERT_EQ(::chown(at.c_str(), user->pw_uid, user->pw_gid), 0);
        }

        const pid_t pid = ::fork();
        if (pid == 0) {
            if (user && (::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0)) {
                ::_exit(3);
            }
            wxSetEnv("HOME", home.string());
            wxUnsetEnv("XDG_CONFIG_HOME");
            Shown shown;
            wxLog::SetActiveTarget(&shown);
            g_CommonPrefs = g_CommonPrefsDefault;
            checkInstallation(APP_VERSION);
            loadCommonInfo(false);
            TextHistory history("FindReplaceDlg/History/Findtext");
            history.Load(*OpenSettings());
            history.Update("abc");
            history.Store(*OpenSettings());
            g_CommonPrefs.fontSize = 30;
            saveCommonInfo();
            ::_exit(shown.count == 0 ? 0 : 10 + std::min(shown.count, 9));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << place << " 3: could not become another user; 1x: x messages";
        EXPECT_EQ(Bytes(file), "[Common]\nFontSize=20\n") << place;
        if (place == std::string(".Tonfeld")) {
            // An earlier store that cannot be read gives way to a fresh one at the new place.
            EXPECT_EQ(folderEntries(home.string()),
                      (std::vector<std::string>{".Tonfeld", ".config"}));
            EXPECT_TRUE(fs::is_regular_file(home / ".config/Tonfeld/Tonfeld.conf"));
        } else {
            EXPECT_EQ(folderEntries(home.string()), std::vector<std::string>{".config"});
            EXPECT_EQ(folderEntries(file.parent_path().string()),
                      std::vector<std::string>{file.filename()});
        }
        fs::remove_all(home);
    }
}

// An earlier store that cannot be read is left as it is, but the program does not run on the
// defaults without saving at every start: a fresh store begins at the new place, and the
// Messages list says once why the earlier settings are gone.
TEST_F(SettingsFaults, AnEarlierStoreThatCannotBeReadGivesWayToAFreshOneWithOneMessage) {
    const std::string notice =
        "The earlier settings in " + EarlierSettingsFile().string() +
        " could not be read: the defaults stand, and the settings are kept in " +
        SettingsFile().string() + " from now on";
    const auto messagesOfAStart = [] {
        GTestModalHook noDialog(__FILE__, __LINE__, __WXFUNCTION__);
        g_CommonPrefs = g_CommonPrefsDefault;
        checkInstallation(APP_VERSION);
        loadCommonInfo(false);
        AppFrame* frame = guitest::NewFrame();
        guitest::ProcessIdle();
        std::vector<std::string> lines;
        for (unsigned i = 0; i < frame->GetMessageBoard()->GetCount(); ++i)
            lines.push_back(frame->GetMessageBoard()->GetString(i).utf8_string());
        EXPECT_TRUE(frame->Close(false));
        guitest::ProcessIdle();
        saveCommonInfo();
        noDialog.CheckUnmetExpectations();
        return lines;
    };
    const fs::path earlier = EarlierSettingsFile();
    const fs::path linked = earlier.parent_path() / "linked-folder";
    const std::string garbled = "[Common]\nFontSize=20\n\x01\xff no equals sign\n";
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(earlier); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(earlier.c_str(), 0600), 0); }},
        {"garbled bytes", [&] { std::ofstream(earlier, std::ios::binary) << garbled; }},
        {"100 MB",
         [&] {
             std::ofstream(earlier) << "[Common]\nFontSize=20\n";
             fs::resize_file(earlier, 100u << 20);
         }},
        {"a link to a folder",
         [&] {
             fs::create_directory(linked);
             fs::create_directory_symlink(linked, earlier);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        c.make();
        const fs::file_status before = fs::symlink_status(earlier);
        EXPECT_EQ(messagesOfAStart(), std::vector<std::string>{notice});
        EXPECT_EQ(g_CommonPrefs.fontSize, g_CommonPrefsDefault.fontSize);
        ASSERT_TRUE(fs::is_regular_file(SettingsFile())) << "the fresh store was saved";
        EXPECT_NE(guitest::SettingsText().find("[Common]"), std::string::npos);
        EXPECT_EQ(fs::symlink_status(earlier).type(), before.type()) << "the earlier one stays";
        EXPECT_EQ(messagesOfAStart(), std::vector<std::string>{}) << "said once";
    }
    Clear();
    fs::remove(linked);
}

// A store at the earlier place comes over with the first start, and the earlier file stays.
TEST_F(SettingsFaults, AStoreAtTheEarlierPlaceIsCarriedOverAtTheFirstStart) {
    std::ofstream(EarlierSettingsFile()) << "[Common]\nFontSize=20\n";
    StartAndClose();
    EXPECT_EQ(g_CommonPrefs.fontSize, 20);
    EXPECT_EQ(Bytes(EarlierSettingsFile()), "[Common]\nFontSize=20\n");
    const std::string carried = Bytes(SettingsFile());
    EXPECT_NE(carried.find("FontSize=20"), std::string::npos) << carried;
    EXPECT_NE(carried.find("[Location]"), std::string::npos) << "the close was written there";
}

namespace {

// How often the settings file was opened while `run` ran.
int OpensDuring(const std::function<void()>& run) {
    const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const std::string folder = SettingsFile().parent_path().string();
    const std::string name = SettingsFile().filename().string();
    EXPECT_GE(::inotify_add_watch(watcher, folder.c_str(), IN_OPEN), 0);
    run();
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    ssize_t got;
    while ((got = ::read(watcher, buffer, sizeof buffer)) > 0) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opens += event->len > 0 && name == event->name;
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watcher);
    return opens;
}

}  // namespace

// The store is read once for a start and a close, however often the program looks into it;
// writing does not read it again.
TEST_F(SettingsFaults, TheFileIsReadOncePerRun) {
    guitest::WriteSettings("[Common]\nFontSize=14\n");
    EXPECT_EQ(OpensDuring(StartAndClose), 1);
    EXPECT_EQ(g_CommonPrefs.fontSize, 14);
    // Changed on disk, it is read again.
    guitest::WriteSettings("[Common]\nFontSize=15\n");
    EXPECT_EQ(OpensDuring(StartAndClose), 1);
    EXPECT_EQ(g_CommonPrefs.fontSize, 15);
}

// A store far larger than any the program writes (a layout of megabytes, say) is not read at
// all: it counts as damaged.
TEST_F(SettingsFaults, AHugeFileIsNotReadAndLeftAlone) {
    const std::string huge =
        "[Common]\nFontSize=20\nCurrentLayout=layout2|" + std::string(3 << 20, 'x') + "\n";
    guitest::WriteSettings(huge);
    EXPECT_EQ(OpensDuring(StartAndClose), 0);
    EXPECT_EQ(g_CommonPrefs.fontSize, g_CommonPrefsDefault.fontSize);
    EXPECT_TRUE(Bytes(SettingsFile()) == huge) << "the file was changed";
}

// A layout is about a kilobyte; one of many times that (here a real one with a hidden toolbar,
// padded with panes that do not exist, all of which the docking manager would read) was not
// written by the program and gives way to the default layout.
TEST_F(SettingsFaults, ALayoutFarLongerThanAnyWrittenGivesWayToTheDefaultOne) {
    wxString layout;
    {
        AppFrame* frame = guitest::NewFrame();
        frame->GetLayoutManager().GetPane("tb2").Hide();
        layout = frame->GetLayoutManager().SavePerspective();
        guitest::DestroyFrame(frame);
    }
    ASSERT_EQ(ShownPanes(layout), (std::vector<std::string>{"edit1", "edit2", "tb1"}));
    const wxString ghost =
        "name=ghost%d;caption=;state=0;dir=1;layer=0;row=0;pos=0;prop=100000;"
        "bestw=1;besth=1;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;"
        "floatw=-1;floath=-1|";
    wxString padding;
    for (int i = 0; padding.length() < 100 * 1024; ++i)
        padding += wxString::Format(ghost, i);
    layout.Replace("layout2|", "layout2|" + padding);

    Clear();
    guitest::WriteSettings("[Common]\nCurrentLayout=" + layout.utf8_string() + "\n");
    StartAndClose();
    EXPECT_EQ(ShownPanes(g_CommonPrefs.currentLayout),
              (std::vector<std::string>{"edit1", "edit2", "tb1", "tb2"}));
}
