// SPDX-License-Identifier: GPL-3.0-or-later
// Where the single-instance lock is held: the user's runtime folder when the environment names
// a usable one, the home folder otherwise.
#include "app/instance_lock.h"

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
        EXPECT_EQ(folderEntries(home), c.inRuntime ? Names{} : Names{kName}) << what;
    }
}

}  // namespace
