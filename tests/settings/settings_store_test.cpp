// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings store lives, and how a store at the earlier place is carried over: each
// case has a home folder of its own, so the store reads its file afresh.
#include "settings/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <wx/init.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace {

using Names = std::vector<std::string>;

const char kStored[] = "[Common]\nFontSize=20\n";

long FontSize() {
    return OpenSettings()->ReadLong("Common/FontSize", -1);
}

void SetFontSize(long size) {
    OpenSettings()->Write("Common/FontSize", size);
}

int Permissions(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

class SettingsPlace : public ::testing::Test {
protected:
    SettingsPlace() {
        static const wxInitializer toolkit;
        m_environment.Set("HOME", m_home.path());
        m_environment.Set("XDG_CONFIG_HOME", nullptr);
    }

    std::string Home(const std::string& name) const { return m_home.file(name); }
    Names HomeEntries() const { return m_home.entries(); }
    std::string Store() const { return Home(".config/Tonfeld/Tonfeld.conf"); }
    std::string EarlierStore() const { return Home(".Tonfeld"); }
    void SetEnv(const char* name, const std::string& value) { m_environment.Set(name, value); }

private:
    TempFolder m_home;
    Environment m_environment;
};

TEST_F(SettingsPlace, AFreshStartMakesNothingUntilItWritesAndThenOnlyThePrivateFolder) {
    EXPECT_EQ(FontSize(), -1);
    EXPECT_EQ(HomeEntries(), Names{});
    SetFontSize(17);
    EXPECT_EQ(readFile(Store()), "[Common]\nFontSize=17\n");
    EXPECT_EQ(HomeEntries(), Names{".config"});
    EXPECT_EQ(Permissions(Home(".config")), 0700);
    EXPECT_EQ(Permissions(Home(".config/Tonfeld")), 0700);
}

TEST_F(SettingsPlace, AStoreAtTheEarlierPlaceIsCarriedOverOnceAndKeptAsItWas) {
    writeFile(EarlierStore(), kStored);
    EXPECT_EQ(FontSize(), 20);
    EXPECT_EQ(readFile(Store()), kStored) << "copied as it is";
    SetFontSize(21);
    EXPECT_EQ(readFile(Store()), "[Common]\nFontSize=21\n");
    EXPECT_EQ(readFile(EarlierStore()), kStored);
    // Carried over, the earlier file no longer counts.
    writeFile(EarlierStore(), "[Common]\nFontSize=30\n");
    EXPECT_EQ(FontSize(), 21);
}

TEST_F(SettingsPlace, AStoreAtTheNewPlaceWinsAndTheEarlierOneIsLeftAlone) {
    ::mkdir(Home(".config").c_str(), 0755);
    ::mkdir(Home(".config/Tonfeld").c_str(), 0755);
    writeFile(Store(), "[Common]\nFontSize=12\n");
    writeFile(EarlierStore(), kStored);
    EXPECT_EQ(FontSize(), 12);
    SetFontSize(13);
    EXPECT_EQ(readFile(Store()), "[Common]\nFontSize=13\n");
    EXPECT_EQ(readFile(EarlierStore()), kStored);
}

// XDG_CONFIG_HOME names the configuration folder when it is an absolute path; the XDG rules
// say to ignore any other value.
TEST_F(SettingsPlace, TheConfigurationFolderIsTakenFromTheEnvironmentWhenAbsolute) {
    const struct {
        const char* value;  // below the home folder when it starts with "/"
        const char* folder;
    } cases[] = {
        {"/elsewhere", "elsewhere"},
        {"relative", ".config"},
        {"", ".config"},
    };
    for (const auto& c : cases) {
        const std::string value = c.value[0] == '/' ? Home(c.value + 1) : c.value;
        SetEnv("XDG_CONFIG_HOME", value);
        const std::string store = Home(std::string(c.folder) + "/Tonfeld/Tonfeld.conf");
        // Carried over into it from the earlier place, then written there.
        writeFile(EarlierStore(), kStored);
        EXPECT_EQ(FontSize(), 20) << c.value;
        SetFontSize(22);
        EXPECT_EQ(readFile(store), "[Common]\nFontSize=22\n") << c.value;
        EXPECT_EQ(HomeEntries(), (Names{".Tonfeld", c.folder})) << c.value;
        std::filesystem::remove_all(Home(c.folder));
        std::remove(EarlierStore().c_str());
    }
}

// A configuration folder where nothing can be made (a plain file, which stops root too): the
// earlier store is read for the run, and nothing is written anywhere.
TEST_F(SettingsPlace, AStoreThatCannotBeCopiedIsReadWhereItIs) {
    writeFile(Home(".config"), "a plain file\n");
    writeFile(EarlierStore(), kStored);
    EXPECT_EQ(FontSize(), 20);
    SetFontSize(25);
    EXPECT_EQ(FontSize(), 25) << "kept in memory";
    EXPECT_EQ(readFile(EarlierStore()), kStored);
    EXPECT_EQ(readFile(Home(".config")), "a plain file\n");
    EXPECT_EQ(HomeEntries(), (Names{".Tonfeld", ".config"}));
}

// An earlier store that cannot be read cleanly is left alone as one at the new place would be,
// and not copied; but a fresh store begins at the new place, so that the settings are saved
// from then on, and the notice for the Messages list is there once.
TEST_F(SettingsPlace, AnEarlierStoreThatCannotBeReadCleanlyGivesWayToAFreshOne) {
    const std::string damaged = "[Common]\nFontSize=20\nthis line has no equals sign\n";
    const std::string huge = "[Common]\nFontSize=20\nCurrentLayout=" + std::string(2 << 20, 'x');
    for (const std::string* text : {&damaged, &huge, static_cast<const std::string*>(nullptr)}) {
        if (text) {
            writeFile(EarlierStore(), *text);
        } else {
            ::mkdir(EarlierStore().c_str(), 0700);
        }
        const std::string what = text ? text->substr(0, 40) : "a folder";
        EXPECT_EQ(FontSize(), -1) << what;
        EXPECT_EQ(TakeSettingsNotice(), "The earlier settings in " + EarlierStore() +
                                            " could not be read: the defaults stand, and the "
                                            "settings are kept in " +
                                            Store() + " from now on")
            << what;
        EXPECT_EQ(TakeSettingsNotice(), "") << what;
        SetFontSize(25);
        EXPECT_EQ(FontSize(), 25) << what;
        EXPECT_EQ(readFile(Store()), "[Common]\nFontSize=25\n") << what;
        EXPECT_EQ(HomeEntries(), (Names{".Tonfeld", ".config"})) << what;
        EXPECT_EQ(TakeSettingsNotice(), "") << what;
        if (text) {
            EXPECT_TRUE(readFile(EarlierStore()) == *text) << what;
            std::remove(EarlierStore().c_str());
        } else {
            ::rmdir(EarlierStore().c_str());
        }
        std::filesystem::remove_all(Home(".config"));
    }
}

// Only the configuration folder and the program's own are ever made: a missing home folder,
// or a configuration folder whose parent is missing, keeps the settings in memory.
TEST_F(SettingsPlace, NothingAboveTheConfigurationFolderIsMade) {
    const struct {
        const char* variable;
        const char* value;
    } cases[] = {
        {"HOME", "missing"},
        {"XDG_CONFIG_HOME", "missing/config"},
    };
    for (const auto& c : cases) {
        SetEnv(c.variable, Home(c.value));
        SetFontSize(26);
        EXPECT_EQ(FontSize(), 26) << c.variable;
        EXPECT_EQ(HomeEntries(), Names{}) << c.variable;
    }
}

}  // namespace
