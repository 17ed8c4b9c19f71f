// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started twice by one user: the second start reports the running instance
// and ends without a window and without touching the settings; the first one writes its
// settings when it is quit.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/defs.h>  // before snglinst.h, which tests a setting of defs.h
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/snglinst.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/gui/gui_test_support.h"
#include "tests/support/environment.h"

extern char** environ;

namespace {

const char* const kProgram = TONFELD_BINARY_DIR "/app/tonfeld";

struct Window {
    std::string name;
    int x, y, width, height;
};

// The named top-level windows of the display, from xwininfo.
std::vector<Window> Windows() {
    std::vector<Window> windows;
    FILE* out = popen("xwininfo -root -tree 2>/dev/null", "r");
    if (!out) {
        return windows;
    }
    static const std::regex line(
        R"re("([^"]*)":.*\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+))re");
    char buffer[1024];
    while (fgets(buffer, sizeof buffer, out)) {
        std::cmatch m;
        if (std::regex_search(buffer, m, line)) {
            windows.push_back(
                {m[1], std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[2]), std::stoi(m[3])});
        }
    }
    pclose(out);
    return windows;
}

int Count(const std::string& name) {
    int n = 0;
    for (const Window& w : Windows()) {
        n += w.name == name;
    }
    return n;
}

// Waits up to ten seconds for a window of that name; false if none came.
bool WaitFor(const std::string& name, Window* found = nullptr) {
    for (int i = 0; i < 100; ++i) {
        for (const Window& w : Windows()) {
            if (w.name == name && w.width > 10) {
                if (found) {
                    *found = w;
                }
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

pid_t Start() {
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(kProgram), nullptr};
    EXPECT_EQ(posix_spawn(&pid, kProgram, nullptr, nullptr, argv, environ), 0);
    return pid;
}

// The exit status, or -1 if the process did not end within ten seconds (it is then killed).
int WaitExit(pid_t pid) {
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// Types into the window under the pointer: without a window manager the keyboard follows it.
void KeyInto(const Window& w, int keycode, int modifiers) {
    wxUIActionSimulator sim;
    sim.MouseMove(w.x + w.width / 2, w.y + w.height / 2);
    wxMilliSleep(200);
    sim.Char(keycode, modifiers);
    wxMilliSleep(200);
}

// Clicks at a point of the screen.
void ClickAt(int x, int y) {
    wxUIActionSimulator sim;
    sim.MouseMove(x, y);
    wxMilliSleep(200);
    sim.MouseClick();
    wxMilliSleep(200);
}

// Ends a started program that a failed check left running.
struct Reaper {
    pid_t pid;
    ~Reaper() {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

const char kFrameTitle[] = "Tonfeld, ver. 1.0.0";

// The names of the top-level windows, the one in front first (as xwininfo lists them).
std::vector<std::string> StackingOrder() {
    std::vector<std::string> names;
    FILE* out = popen("xwininfo -root -children 2>/dev/null", "r");
    if (!out) {
        return names;
    }
    static const std::regex line(R"re(^\s+0x[0-9a-f]+ "([^"]*)")re");
    char buffer[1024];
    while (fgets(buffer, sizeof buffer, out)) {
        std::cmatch m;
        if (std::regex_search(buffer, m, line)) {
            names.push_back(m[1]);
        }
    }
    pclose(out);
    return names;
}

// Whether the window named `upper` is in front of the one named `lower`.
bool InFrontOf(const std::string& upper, const std::string& lower) {
    const std::vector<std::string> names = StackingOrder();
    const auto up = std::find(names.begin(), names.end(), upper);
    const auto low = std::find(names.begin(), names.end(), lower);
    return up != names.end() && low != names.end() && up < low;
}

// Waits up to ten seconds, handling the test's own window events, for `done`.
template <typename Condition>
bool WaitUntil(Condition done) {
    for (int i = 0; i < 100; ++i) {
        wxYield();
        if (done()) {
            return true;
        }
        wxMilliSleep(100);
    }
    return false;
}

// A second start finds the program running: it brings that window to the front over another
// program's window laid on top of it, opens none of its own, shows no error and ends at once
// with status 0, leaving the settings alone. The first writes its settings when it is quit.
TEST(SingleInstance, SecondStartBringsTheRunningWindowToTheFrontAndTheFirstWritesItsSettings) {
    guitest::ResetSettings();
    guitest::WriteSettings("[Common]\nShowSplashScreen=0\n");

    const pid_t first = Start();
    Reaper firstReaper{first};
    Window frame;
    ASSERT_TRUE(WaitFor(kFrameTitle, &frame));
    const std::string settingsAtStart = guitest::SettingsText();
    EXPECT_NE(settingsAtStart.find("[Installation]"), std::string::npos) << settingsAtStart;

    // The running program holds the name made of the program's name and the user's login, so
    // another user, whose login differs, is not refused; it holds it in the runtime folder
    // (private to the test, see scripts/with-xvfb), not in the home folder.
    {
        wxString runtime;
        ASSERT_TRUE(wxGetEnv("XDG_RUNTIME_DIR", &runtime));
        wxSingleInstanceChecker sameUser("Tonfeld" + wxGetUserId(), runtime);
        EXPECT_TRUE(sameUser.IsAnotherRunning());
        wxSingleInstanceChecker noUser("Tonfeld", runtime);
        EXPECT_FALSE(noUser.IsAnotherRunning());
        wxSingleInstanceChecker inHome(".Tonfeld" + wxGetUserId(), wxEmptyString);
        EXPECT_FALSE(inHome.IsAnotherRunning());
    }

    wxFrame* cover = new wxFrame(nullptr, wxID_ANY, "Another program", wxPoint(frame.x, frame.y),
                                 wxSize(frame.width, frame.height));
    cover->Show();
    EXPECT_TRUE(WaitUntil([] { return InFrontOf("Another program", kFrameTitle); }));

    const pid_t second = Start();
    Reaper secondReaper{second};
    EXPECT_EQ(WaitExit(second), 0);
    EXPECT_TRUE(WaitUntil([] { return InFrontOf(kFrameTitle, "Another program"); }))
        << "the running window stayed behind";
    EXPECT_EQ(Count("Tonfeld Error"), 0);
    EXPECT_EQ(Count(kFrameTitle), 1);
    EXPECT_EQ(guitest::SettingsText(), settingsAtStart);
    cover->Destroy();
    wxYield();

    KeyInto(frame, 'Q', wxMOD_CONTROL);
    EXPECT_EQ(WaitExit(first), 0);
    const std::string settingsAtExit = guitest::SettingsText();
    EXPECT_NE(settingsAtExit.find("[Common]"), std::string::npos) << settingsAtExit;
    EXPECT_NE(settingsAtExit.find("ShowSplashScreen=0"), std::string::npos) << settingsAtExit;
    EXPECT_NE(settingsAtExit.find("CurrentLayout=layout2|"), std::string::npos) << settingsAtExit;
    EXPECT_NE(settingsAtExit.find("[Location]"), std::string::npos) << settingsAtExit;
}

// Without a runtime folder the lock is the dot-file in the home folder and there is no socket
// to ask through: a second start is refused with the message, as is one whose runtime folder
// others may enter. A home folder that does not exist stands for a read-only one (which would
// not stop root): no lock file can be made there, and the program starts without a message,
// the runtime folder holding the lock.
TEST(SingleInstance, WithoutAPrivateRuntimeFolderASecondStartIsRefused) {
    const std::string base = wxGetHomeDir().utf8_string();
    const std::string home = base + "/home";
    const std::string runtime = base + "/runtime";
    const std::string shared = base + "/shared-runtime";
    ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(chmod(shared.c_str(), 0755), 0);
    Environment environment;
    const struct {
        std::string home;
        const char* runtime;
        bool refused;
    } cases[] = {
        {home, nullptr, true},
        {home, shared.c_str(), true},
        {base + "/missing", runtime.c_str(), false},
    };
    for (const auto& c : cases) {
        const std::string what = c.home + " " + (c.runtime ? c.runtime : "(no runtime folder)");
        SCOPED_TRACE(what);
        environment.Set("HOME", c.home);
        environment.Set("XDG_RUNTIME_DIR", c.runtime);
        const pid_t first = Start();
        Reaper firstReaper{first};
        Window frame;
        ASSERT_TRUE(WaitFor(kFrameTitle, &frame));
        // A message would come with the first idle time after the window opened.
        wxMilliSleep(1000);
        EXPECT_EQ(Count("Tonfeld Error"), 0);
        if (!c.runtime) {
            EXPECT_TRUE(wxFileExists(c.home + "/.Tonfeld" + wxGetUserId()));
        }

        const pid_t second = Start();
        Reaper secondReaper{second};
        if (c.refused) {
            Window error;
            const bool refused = WaitFor("Tonfeld Error", &error);
            EXPECT_TRUE(refused) << "the second start was not refused";
            if (refused) {
                KeyInto(error, WXK_RETURN, wxMOD_NONE);
            }
            const int secondStatus = WaitExit(second);
            EXPECT_NE(secondStatus, 0);
            EXPECT_NE(secondStatus, -1) << "the second instance did not end";
        } else {
            EXPECT_EQ(WaitExit(second), 0);
        }
        EXPECT_EQ(Count(kFrameTitle), 1);
        KeyInto(frame, 'Q', wxMOD_CONTROL);
        EXPECT_EQ(WaitExit(first), 0);
    }
}

}  // namespace

namespace {

TEST(Splash, ClosesItselfAfterThreeSecondsAndOnlyThenTheWindowOpens) {
    guitest::ResetSettings();  // the splash is on by default
    const auto started = std::chrono::steady_clock::now();
    const pid_t program = Start();
    Reaper reaper{program};
    Window splash;
    ASSERT_TRUE(WaitFor("Tonfeld", &splash));
    EXPECT_EQ(Count(kFrameTitle), 0);
    Window frame;
    ASSERT_TRUE(WaitFor(kFrameTitle, &frame));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, std::chrono::milliseconds(2900));
    KeyInto(frame, 'Q', wxMOD_CONTROL);
    EXPECT_EQ(WaitExit(program), 0);
}

// While the splash is up the program already holds the lock and answers: a second start ends
// at once without a message, and the one window comes after the splash.
TEST(Splash, ASecondStartDuringItEndsWithoutAMessage) {
    guitest::ResetSettings();
    const pid_t program = Start();
    Reaper reaper{program};
    Window splash;
    ASSERT_TRUE(WaitFor("Tonfeld", &splash));
    const pid_t second = Start();
    Reaper secondReaper{second};
    EXPECT_EQ(WaitExit(second), 0);
    EXPECT_EQ(Count("Tonfeld Error"), 0);
    Window frame;
    ASSERT_TRUE(WaitFor(kFrameTitle, &frame));
    EXPECT_EQ(Count(kFrameTitle), 1);
    KeyInto(frame, 'Q', wxMOD_CONTROL);
    EXPECT_EQ(WaitExit(program), 0);
}

TEST(Splash, OkClosesItAtOnce) {
    guitest::ResetSettings();
    const pid_t program = Start();
    Reaper reaper{program};
    Window splash;
    ASSERT_TRUE(WaitFor("Tonfeld", &splash));
    const auto pressed = std::chrono::steady_clock::now();
    ClickAt(splash.x + splash.width / 2, splash.y + splash.height - 25);  // "OK", at the bottom
    Window frame;
    ASSERT_TRUE(WaitFor(kFrameTitle, &frame));
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(2500));
    KeyInto(frame, 'Q', wxMOD_CONTROL);
    EXPECT_EQ(WaitExit(program), 0);
}

}  // namespace

namespace {

// Starts the program with its standard error going to `errPath`.
pid_t StartWithErrorsTo(const std::string& errPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(kProgram), nullptr};
    EXPECT_EQ(posix_spawn(&pid, kProgram, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A start and a quit leave nothing on standard error: no toolkit complaint of a window drawn
// before it was on the screen, nor of a rectangle of negative size. Twice, the second start
// laying out the window as the first one stored it.
TEST(StartUp, StartsAndQuitsWithoutAComplaintOnStandardError) {
    guitest::WriteSettings("[Common]\nShowSplashScreen=0\n");
    const std::string errPath = std::string(std::getenv("HOME")) + "/tonfeld-stderr.txt";
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const pid_t program = StartWithErrorsTo(errPath);
        Reaper reaper{program};
        Window frame;
        ASSERT_TRUE(WaitFor(kFrameTitle, &frame));
        wxMilliSleep(500);
        KeyInto(frame, 'Q', wxMOD_CONTROL);
        EXPECT_EQ(WaitExit(program), 0);
        FILE* err = std::fopen(errPath.c_str(), "r");
        ASSERT_NE(err, nullptr);
        std::string text;
        char chunk[4096];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, err)) > 0;)
            text.append(chunk, got);
        std::fclose(err);
        EXPECT_EQ(text, "");
    }
}

}  // namespace
