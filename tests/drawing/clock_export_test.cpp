#include "drawing/clock_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "drawing/atomic_file.h"
#include "tests/support/temp_folder.h"

namespace {

const std::vector<std::string> kCaption = {"3-11B", "prime form 037", "interval vector 001110"};

// The message of the runtime_error `write` throws, or "<no error>".
template <typename Write>
std::string errorOf(Write write) {
    try {
        write();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "<no error>";
}

TEST(ClockExportTest, WritesPngAndSvgFilesAndNothingElse) {
    TempFolder folder;
    writeClockFacePng(folder.file("c.png"), 0x091, kCaption);
    writeClockFaceSvg(folder.file("c.svg"), 0x091, kCaption);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"c.png", "c.svg"}));
    EXPECT_EQ(readFile(folder.file("c.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(readFile(folder.file("c.svg")).substr(0, 5), "<?xml");
    EXPECT_EQ(readFile(folder.file("c.png")), clockFacePng(0x091, kCaption));
}

TEST(ClockExportTest, ReplacesAFileKeepingItsPermissionsAndFollowsALink) {
    TempFolder folder;
    std::string target = folder.file("c.png");
    writeFile(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("c.png", folder.file("link.png").c_str()), 0);

    writeClockFacePng(folder.file("link.png"), 0x091, {});
    EXPECT_EQ(readFile(target), clockFacePng(0x091, {}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.png")));
    struct stat status;
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"c.png", "link.png"}));
}

TEST(ClockExportTest, AFailedWriteNamesTheFileAndLeavesTheFolderAsItWas) {
    TempFolder folder;
    writeFile(folder.file("keep.png"), "old");
    ASSERT_EQ(::mkdir(folder.file("sub").c_str(), 0755), 0);
    const std::string missing = folder.file("no/such/folder/c.png");
    const std::string aFolder = folder.file("sub");
    const std::string kept = folder.file("keep.png");
    const std::string underAFile = folder.file("keep.png/c.png");

    EXPECT_EQ(errorOf([&] { writeClockFacePng(missing, 0x091, kCaption); }),
              "cannot write " + missing + ": No such file or directory");
    EXPECT_EQ(errorOf([&] { writeClockFacePng(underAFile, 0x091, kCaption); }),
              "cannot write " + underAFile + ": Not a directory");
    EXPECT_EQ(errorOf([&] { writeClockFaceSvg(aFolder, 0x091, kCaption); }),
              "cannot write " + aFolder + ": Is a directory");
    EXPECT_EQ(errorOf([&] { writeClockFacePng(kept, 0x091, kCaption, 0); }),
              "cannot write " + kept + ": the picture size must be 1 to 8192 pixels, not 0");
    EXPECT_EQ(errorOf([&] { writeClockFaceSvg(kept, 0x091, kCaption, 8193); }),
              "cannot write " + kept + ": the picture size must be 1 to 8192 pixels, not 8193");
    EXPECT_EQ(errorOf([] { writeFileAtomically("", "x"); }), "cannot write a file without a name");

    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"keep.png", "sub"}));
    EXPECT_EQ(readFile(kept), "old");
    EXPECT_TRUE(std::filesystem::is_empty(aFolder));
}

TEST(ClockExportTest, APipeIsWrittenInPlace) {
    TempFolder folder;
    std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] { read = readFile(fifo); });
    writeFileAtomically(fifo, "picture bytes");
    reader.join();
    EXPECT_EQ(read, "picture bytes");
}

}  // namespace
