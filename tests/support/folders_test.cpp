// SPDX-License-Identifier: GPL-3.0-or-later
// The scratch folders, files and environment variables the tests set up: each must leave
// nothing behind and put back what it changed, or one test would see another's traces.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Two folders alive at once get distinct paths directly below the system temporary folder.
TEST(TempFolder, IsAFreshFolderRemovedWithEverythingInIt) {
    std::string kept;
    {
        const TempFolder folder;
        const TempFolder other;
        kept = folder.path();
        EXPECT_TRUE(fs::is_directory(kept));
        EXPECT_NE(kept, other.path());
        EXPECT_EQ(fs::path(kept).parent_path(), fs::temp_directory_path());
        EXPECT_TRUE(folder.entries().empty());

        EXPECT_EQ(folder.file("a.txt"), kept + "/a.txt");
        fs::create_directories(folder.file("sub/deeper"));
        writeFile(folder.file("sub/deeper/note"), "inside\n");
        writeFile(folder.file("b"), "");
        writeFile(folder.file(".hidden"), "");
        // Entries list one level only, hidden names included, in name order rather than the order
        // they were created.
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{".hidden", "b", "sub"}));
        EXPECT_EQ(folderEntries(folder.file("sub")), std::vector<std::string>{"deeper"});
    }
    // Leaving the scope removes the folder together with the nested folders and files.
    EXPECT_FALSE(fs::exists(kept));
}

// processTempFolder hands back a reference to a single object that lasts for the whole process.
TEST(TempFolder, TheProcessFolderIsOneAndTheSame) {
    const TempFolder& first = processTempFolder();
    EXPECT_EQ(&first, &processTempFolder());
    EXPECT_TRUE(fs::is_directory(first.path()));
}

// CurrentFolder changes the working folder for its lifetime. A relative write lands in the folder,
// and the old working folder returns when it ends.
TEST(CurrentFolder, RelativeNamesMeanTheFolderUntilItEnds) {
    const std::string before = fs::current_path().string();
    const TempFolder folder;
    {
        const CurrentFolder inFolder(folder.path());
        writeFile("relative.txt", "here\n");
    }
    EXPECT_EQ(fs::current_path().string(), before);
    EXPECT_EQ(readFile(folder.file("relative.txt")), "here\n");
}

TEST(Files, KeepEveryByteAndSayWhatIsMissing) {
    const TempFolder folder;
    // The explicit length of 11 keeps the NUL byte, which a plain C string would cut off. The CR
    // LF and 0xff bytes must come back unchanged.
    const std::string bytes("line\r\n\0\xff end", 11);
    writeFile(folder.file("f"), bytes);
    EXPECT_EQ(readFile(folder.file("f")), bytes);
    // Writing again replaces the whole file, so no tail of the longer text remains.
    writeFile(folder.file("f"), "shorter");
    EXPECT_EQ(readFile(folder.file("f")), "shorter");

    // A missing file reads as "<missing>", but writing into a missing folder throws.
    EXPECT_EQ(readFile(folder.file("absent")), "<missing>");
    EXPECT_THROW(writeFile(folder.file("absent/f"), "x"), std::runtime_error);
}

// One variable starts out set and one unset, so both ways of restoring are checked. The unsetenv
// at the end undoes the setenv the test made directly.
TEST(Environment, PutsBackEveryVariableAsItWas) {
    ::setenv("TONFELD_TEST_SET", "old", 1);
    ::unsetenv("TONFELD_TEST_NEW");
    {
        Environment environment;
        environment.Set("TONFELD_TEST_SET", "first");
        environment.Set("TONFELD_TEST_SET", std::string("second"));
        environment.Set("TONFELD_TEST_NEW", "new");
        EXPECT_STREQ(std::getenv("TONFELD_TEST_SET"), "second");
        EXPECT_STREQ(std::getenv("TONFELD_TEST_NEW"), "new");
        environment.Set("TONFELD_TEST_NEW", nullptr);
        EXPECT_EQ(std::getenv("TONFELD_TEST_NEW"), nullptr);
    }
    EXPECT_STREQ(std::getenv("TONFELD_TEST_SET"), "old");
    EXPECT_EQ(std::getenv("TONFELD_TEST_NEW"), nullptr);
    ::unsetenv("TONFELD_TEST_SET");
}

}  // namespace
