// SPDX-License-Identifier: GPL-3.0-or-later
// Where the single-instance lock is held: the user's runtime folder when the environment names
// a usable one, the home folder otherwise; and where a second start asks the running program
// for its window: only in a runtime folder private to the user.
#include "app/instance_lock.h"
#include "app/running_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <wx/init.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace {

using Names = std::vector<std::string>;

const char kName[] = "TonfeldLockTest";

TEST(InstanceLock, IsHeldInTheRuntimeFolderWhenItIsUsableAndInTheHomeFolderOtherwise) {
    static const wxInitializer toolkit;
    const struct {
        const char* runtime;  // below the test's folder when it starts with "/"; null: unset
        bool inRuntime;
    } cases[] = {
        {"/runtime", true},        {nullptr, false}, {"", false}, {"runtime", false},  // relative
        {"/missing", false},        // no such folder
        {"/runtime/plain", false},  // not a folder
    };
    for (const auto& c : cases) {
        const TempFolder base;
        const std::string home = base.file("home");
        const std::string runtime = base.file("runtime");
        ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
        ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
        writeFile(runtime + "/plain", "a plain file\n");
        Environment environment;
        environment.Set("HOME", home);
        std::string value;
        if (c.runtime)
            value = c.runtime[0] == '/' ? base.path() + c.runtime : c.runtime;
        environment.Set("XDG_RUNTIME_DIR", c.runtime ? value.c_str() : nullptr);
        const std::string what = c.runtime ? c.runtime : "unset";

        const std::unique_ptr<wxSingleInstanceChecker> lock(CreateInstanceChecker(kName));
        ASSERT_TRUE(lock) << what;
        EXPECT_EQ(folderEntries(runtime), c.inRuntime ? (Names{kName, "plain"}) : (Names{"plain"}))
            << what;
        // In the home folder, a dot-file.
        EXPECT_EQ(folderEntries(home), c.inRuntime ? Names{} : Names{std::string(".") + kName})
            << what;
    }
}

TEST(InstanceSocket, IsInTheRuntimeFolderOnlyWhenThatIsTheUsersAlone) {
    const TempFolder base;
    const std::string runtime = base.file("runtime");
    const std::string shared = base.file("shared");
    const std::string deep = base.file(std::string(120, 'd'));
    for (const std::string& folder : {runtime, shared, deep})
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0750), 0);
    const struct {
        const char* runtime;  // null: unset
        std::string want;
    } cases[] = {
        {runtime.c_str(), runtime + "/" + kName + ".socket"},
        {nullptr, ""},
        {"runtime", ""},                     // relative
        {shared.c_str(), ""},                // others may enter
        {base.file("missing").c_str(), ""},  // no such folder
        {deep.c_str(), ""},                  // the path is too long for a socket
    };
    Environment environment;
    for (const auto& c : cases) {
        environment.Set("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(InstanceSocketPath(kName).utf8_string(), c.want)
            << (c.runtime ? c.runtime : "unset");
    }
}

}  // namespace
