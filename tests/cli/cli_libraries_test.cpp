// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries tonfeld-cli loads: cairo and libzip only for the commands that need them, and a
// clear line, not a crash, when one of them cannot be loaded.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/data_paths.h"
#include "tests/support/environment.h"
#include "tests/support/run_cli.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(CliLibraries, TheProgramDoesNotLoadCairoOrLibzipAtStartUp) {
    // readelf comes with the compiler (binutils).
    const ProcessResult dynamic = runProcess("/usr/bin/readelf", {"--dynamic", cliProgram()});
    ASSERT_EQ(dynamic.status, 0) << dynamic.err;
    ASSERT_NE(dynamic.out.find("(NEEDED)"), std::string::npos) << dynamic.out;
    // A cairo or libzip function used but not defined in the program's on-demand files links
    // the library again, and the X11 or crypto libraries beneath it with it.
    for (const char* library :
         {"libcairo", "libzip", "libfluidsynth", "libX11", "libcrypto", "libpugixml"})
        EXPECT_EQ(dynamic.out.find(library), std::string::npos) << library << "\n" << dynamic.out;
}

TEST(CliLibraries, ALibraryThatCannotBeLoadedIsNamedWithItsPackage) {
    TempFolder folder;
    // Found first on the library path, and not a library.
    writeFile(folder.file("libcairo.so.2"), "");
    writeFile(folder.file("libzip.so.4"), "");
    writeFile(folder.file("libfluidsynth.so.3"), "");
    Environment environment;
    environment.Set("LD_LIBRARY_PATH", folder.path());
    const std::string picture = folder.file("047.png");
    const std::string audio = folder.file("047.wav");
    const std::string score = scoreDataFile("bwv66.6.mxl");
    const struct {
        std::vector<std::string> args;
        std::string want;
    } cases[] = {
        {{"clock", "047", "--png", picture},
         "tonfeld-cli: cannot write " + picture +
             ": drawing a picture needs the library libcairo.so.2 (Debian package libcairo2), "
             "which cannot be loaded: " +
             folder.file("libcairo.so.2") + ": file too short\n"},
        {{"score", score},
         "tonfeld-cli: " + score +
             ": a compressed MusicXML file (.mxl) needs the library libzip.so.4 (Debian package "
             "libzip4), which cannot be loaded: " +
             folder.file("libzip.so.4") + ": file too short\n"},
        {{"play", "047", "--wav", audio},
         "tonfeld-cli: playing needs the library libfluidsynth.so.3 (Debian package "
         "libfluidsynth3), which cannot be loaded: " +
             folder.file("libfluidsynth.so.3") + ": file too short\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = cli(c.args);
        EXPECT_EQ(result.status, 1) << c.args[0];
        EXPECT_EQ(result.out, "") << c.args[0];
        EXPECT_EQ(result.err, c.want);
    }
    EXPECT_EQ(folder.entries(),
              (std::vector<std::string>{"libcairo.so.2", "libfluidsynth.so.3", "libzip.so.4"}));
    // Commands that need neither run as ever.
    const ProcessResult analysis = cli({"analyse", "047"});
    EXPECT_EQ(analysis.status, 0);
    EXPECT_EQ(analysis.err, "");
}

}  // namespace
