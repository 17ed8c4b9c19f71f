// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_export.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

// The three caption lines shared by the export tests. They are only drawn, never checked against
// the mask.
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

// The listing shows that only the two named pictures exist afterwards. The PNG starts with the
// standard eight-byte PNG signature and the SVG with an XML declaration. The file holds exactly
// the bytes clockFacePng returns for the same mask and caption.
TEST(ClockExportTest, WritesPngAndSvgFilesAndNothingElse) {
    TempFolder folder;
    writeClockFacePng(folder.file("c.png"), PitchMask(0x091), kCaption);
    writeClockFaceSvg(folder.file("c.svg"), PitchMask(0x091), kCaption);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"c.png", "c.svg"}));
    EXPECT_EQ(readFile(folder.file("c.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(readFile(folder.file("c.svg")).substr(0, 5), "<?xml");
    EXPECT_EQ(readFile(folder.file("c.png")), clockFacePng(PitchMask(0x091), kCaption));
}

// Writing through the link replaces the file it points to. The link stays a link, the target gets
// the new bytes, and its 0640 bits survive (st_mode & 07777 keeps the permission, setuid, setgid
// and sticky bits). No extra entry remains. An empty caption is accepted.
TEST(ClockExportTest, ReplacesAFileKeepingItsPermissionsAndFollowsALink) {
    TempFolder folder;
    std::string target = folder.file("c.png");
    writeFile(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("c.png", folder.file("link.png").c_str()), 0);

    writeClockFacePng(folder.file("link.png"), PitchMask(0x091), {});
    EXPECT_EQ(readFile(target), clockFacePng(PitchMask(0x091), {}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.png")));
    struct stat status;
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"c.png", "link.png"}));
}

// Each message is "cannot write ", then the path and the system's error text or a size message. A
// blank name gets its own message without a path. The final checks show that no failure created,
// replaced or emptied anything: keep.png still holds "old" and sub is still empty.
TEST(ClockExportTest, AFailedWriteNamesTheFileAndLeavesTheFolderAsItWas) {
    TempFolder folder;
    writeFile(folder.file("keep.png"), "old");
    ASSERT_EQ(::mkdir(folder.file("sub").c_str(), 0755), 0);
    const std::string missing = folder.file("no/such/folder/c.png");
    const std::string aFolder = folder.file("sub");
    const std::string kept = folder.file("keep.png");
    const std::string underAFile = folder.file("keep.png/c.png");

    EXPECT_EQ(errorOf([&] { writeClockFacePng(missing, PitchMask(0x091), kCaption); }),
              "cannot write " + missing + ": No such file or directory");
    EXPECT_EQ(errorOf([&] { writeClockFacePng(underAFile, PitchMask(0x091), kCaption); }),
              "cannot write " + underAFile + ": Not a directory");
    EXPECT_EQ(errorOf([&] { writeClockFaceSvg(aFolder, PitchMask(0x091), kCaption); }),
              "cannot write " + aFolder + ": Is a directory");
    // The size is the optional fourth argument. 0 and 8193 fall just outside 1 to 8192, and
    // keep.png, checked below, keeps its old bytes.
    EXPECT_EQ(errorOf([&] { writeClockFacePng(kept, PitchMask(0x091), kCaption, 0); }),
              "cannot write " + kept + ": the picture size must be 1 to 8192 pixels, not 0");
    EXPECT_EQ(errorOf([&] { writeClockFaceSvg(kept, PitchMask(0x091), kCaption, 8193); }),
              "cannot write " + kept + ": the picture size must be 1 to 8192 pixels, not 8193");
    EXPECT_EQ(errorOf([] { writeClockFaceSvg("", PitchMask(0x091), kCaption); }),
              "cannot write a file without a name");

    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"keep.png", "sub"}));
    EXPECT_EQ(readFile(kept), "old");
    EXPECT_TRUE(std::filesystem::is_empty(aFolder));
}

TEST(ClockExportTest, BothPicturesOrNeither) {
    TempFolder folder;
    const std::string svg = folder.file("c.svg");
    const std::string png = folder.file("c.png");
    writeFile(svg, "old svg");
    ASSERT_EQ(::symlink("c.svg", folder.file("link").c_str()), 0);
    const std::string link = folder.file("link");
    const std::string missing = folder.file("no/c.png");
    const std::string aFolder = folder.path();

    EXPECT_EQ(errorOf([&] {
                  writeClockFaces({svg, png}, PitchMask(0x091), kCaption, 0);
              }),
              "cannot write " + svg + ": the picture size must be 1 to 8192 pixels, not 0");
    EXPECT_EQ(errorOf([&] {
                  writeClockFaces({svg, missing}, PitchMask(0x091), kCaption);
              }),
              "cannot write " + missing + ": No such file or directory");
    EXPECT_EQ(errorOf([&] {
                  writeClockFaces({aFolder, png}, PitchMask(0x091), kCaption);
              }),
              "cannot write " + aFolder + ": Is a directory");
    // Under one name, through a link, or a new file named twice.
    for (const auto& [first, second] :
         {std::pair{svg, svg}, std::pair{svg, link}, std::pair{png, png}}) {
        // A pair is refused when both names reach one file: the same existing name, a link to it,
        // or a name given twice for a file that does not exist yet. The message names the second
        // path.
        EXPECT_EQ(errorOf([&] {
                      writeClockFaces({first, second}, PitchMask(0x091), kCaption);
                  }),
                  "cannot write " + second + ": the SVG and the PNG picture name the same file");
    }
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"c.svg", "link"}));
    EXPECT_EQ(readFile(svg), "old svg");

    // Writing the SVG through the link fills c.svg itself, and the link stays. The folder
    // therefore ends with c.png, c.svg and link.
    writeClockFaces({link, png}, PitchMask(0x091), kCaption);
    EXPECT_EQ(readFile(svg).substr(0, 5), "<?xml");
    EXPECT_EQ(readFile(png), clockFacePng(PitchMask(0x091), kCaption));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"c.png", "c.svg", "link"}));
}

// A FIFO is written where it stands, never replaced, so the folder ends with only "pipe". With no
// reader, writing fails with the system's "No such device or address" message.
TEST(ClockExportTest, APipeIsWrittenInPlaceAndOneThatNobodyReadsIsAnError) {
    TempFolder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(errorOf([&] { writeClockFacePng(fifo, PitchMask(0x091), {}, 16); }),
              "cannot write " + fifo + ": No such device or address");

    // A small picture fits the pipe, so one thread can write it and then read it back.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    writeClockFacePng(fifo, PitchMask(0x091), {}, 16);
    std::string read;
    char buffer[4096];
    // Reads until read returns 0, the end of file once the writer has closed, or −1. The bytes
    // must equal the in-memory PNG of size 16.
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
        read.append(buffer, static_cast<std::size_t>(n));
    ::close(reader);
    EXPECT_EQ(read, clockFacePng(PitchMask(0x091), {}, 16));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"pipe"});
}

}  // namespace
