// SPDX-License-Identifier: GPL-3.0-or-later
// The clock command on the command line: the pictures it writes, read back, and how it answers
// bad entries, bad options and files it cannot write.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/clock_caption.h"
#include "drawing/clock_export.h"
#include "model/pitch_set.h"
#include "tests/support/clock_pictures.h"
#include "tests/support/run_cli.h"
#include "tests/support/temp_folder.h"

namespace {

// Builds the expected mask through PitchSet's own parsing of the entry, so the tests compare
// against the same reading of the text the library makes.
PitchMask bitsOf(const char* set) {
    return PitchMask::fromSet(PitchSet(set));
}

// cairo numbers the surfaces a process makes and names the picture's group after its surface.
std::string withoutSurfaceId(std::string svg) {
    // Only the first id="surface…" is cut, from the "i" up to the closing quote, which stays: `
    // id="surface12">` becomes ` ">`. Both sides of a comparison get the same cut.
    const std::string::size_type id = svg.find("id=\"surface");
    if (id != std::string::npos)
        svg.erase(id, svg.find('"', id + 4) - id);
    return svg;
}

// Tallies of one picture: how many of the face's positions carry a dot, how many of those dots are
// black, and how many paths are the face's axes.
struct FaceCount {
    int positions = 0;  // positions with exactly one dot drawn there
    int filled = 0;
    int axes = 0;
};

// Counts what an SVG picture of `size` pixels, with a caption of three lines, shows.
FaceCount countFace(const SvgPicture& picture, PitchMask set, int size) {
    // The geometry the exporter uses for this mask and size with a three-line caption gives the
    // centres and dot radius each path is matched against.
    const ClockFace face = exportedFace(set, size, 3);
    FaceCount count;
    for (const ClockPosition& position : face.positions) {
        int dots = 0;
        bool filled = false;
        for (const SvgPath& path : picture.paths) {
            if (isDotAt(path, position.centre, face.dotRadius)) {
                ++dots;
                filled = filled || isBlack(path.fill);
            }
        }
        // cairo may write a hollow dot's white inside and black outline as two paths.
        count.positions += dots == 1 || (dots == 2 && !filled);
        count.filled += filled;
    }
    // Axes are counted over every path of the picture, apart from the dot matching above.
    for (const SvgPath& path : picture.paths)
        count.axes += isAxisOf(path, face);
    return count;
}

// Options come before, between and after the entry, in both "--svg F" and "--svg=F" forms; each
// case gives the axis count its set must show, from 0 for 047 to 12 for the full set.
TEST(CliClock, WritesAnSvgOfTwelvePositionsTheMembersFilledAndEveryAxis) {
    const struct {
        std::vector<std::string> args;  // "F" stands for the file
        const char* set;
        int size;
        int axes;
    } cases[] = {
        {{"clock", "0369", "--svg", "F"}, "0369", 512, 4},
        {{"clock", "--svg", "F", "--size", "200", "047"}, "047", 200, 0},
        {{"clock", "--size=1000", "0158", "--svg=F"}, "0158", 1000, 1},
        {{"clock", "012345", "--svg", "F", "--size", "300"}, "012345", 300, 1},
        {{"clock", "0123456789ab", "--svg", "F"}, "0123456789ab", 512, 12},
        {{"clock", "--note-names", "a", "--svg", "F"}, "a", 512, 1},
    };
    // One file serves every case and each run overwrites it, so each check reads only that run's
    // picture.
    TempFolder folder;
    const std::string file = folder.file("clock.svg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        std::vector<std::string> args = c.args;
        // "F" becomes the file's path; the joined "--svg=F" becomes "--svg=" plus the path.
        for (std::string& arg : args) {
            if (arg == "F")
                arg = file;
            else if (arg == "--svg=F")
                arg = "--svg=" + file;
        }
        const ProcessResult result = cli(args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "");

        const std::string svg = readFile(file);
        SvgPicture picture;
        parse(svg, picture);
        // The root element's width must read as the asked size with "px", such as "200px", or
        // "512px" when no size is given.
        EXPECT_EQ(std::string(picture.document.child("svg").attribute("width").value()),
                  std::to_string(c.size) + "px");
        const PitchMask set = bitsOf(c.set);
        const FaceCount count = countFace(picture, set, c.size);
        EXPECT_EQ(count.positions, 12);
        // Filled dots must equal the set's cardinality: 4 for "0369", 12 for "0123456789ab".
        EXPECT_EQ(count.filled, static_cast<int>(PitchSet(c.set).cardinality()));
        EXPECT_EQ(count.axes, c.axes);

        // Exactly the library's picture with the set's caption.
        ClockDrawingOptions options;
        // Only the last case puts "--note-names" right after "clock", so only it is compared
        // against a picture with note-name labels.
        if (args[1] == "--note-names")
            options.labels = ClockLabels::NoteNames;
        // The CLI's bytes must equal the library's SVG for the same set, caption, size and labels
        // once the per-process surface ids are cut.
        EXPECT_TRUE(withoutSurfaceId(svg) ==
                    withoutSurfaceId(clockFaceSvg(set, clockCaption(set), c.size, options)));
    }
}

TEST(CliClock, WritesAPngOfTheAskedSizeDarkAtTheMembersOnly) {
    TempFolder folder;
    const struct {
        const char* set;
        std::vector<std::string> size;
        int pixels;
    } cases[] = {{"047", {}, 512}, {"0369", {"--size", "200"}, 200}, {"1", {"--size=256"}, 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        const std::string file = folder.file(std::string(c.set) + ".png");
        std::vector<std::string> args = {"clock", "--png", file, c.set};
        // The size options go after the entry, so the entry is never last on the line.
        args.insert(args.end(), c.size.begin(), c.size.end());
        const ProcessResult result = cli(args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");

        Png png(file);
        ASSERT_TRUE(png.ok());
        EXPECT_EQ(png.width(), c.pixels);
        EXPECT_EQ(png.height(), c.pixels);
        const ClockFace face = exportedFace(bitsOf(c.set), c.pixels, 3);
        for (const ClockPosition& position : face.positions) {
            SCOPED_TRACE(position.pitchClass);
            // A filled member's centre must be dark (below 64); every other position's centre must
            // be pure white, the inside of a hollow dot.
            if (position.filled)
                EXPECT_LT(png.lightness(position.centre), 64);
            else
                EXPECT_EQ(png.lightness(position.centre), 255);
        }
        EXPECT_EQ(png.lightness({0.5, 0.5}), 255);
        ClockLayout layout = clockLayout(c.pixels, c.pixels, 3);
        // Some pixel from the first row at or below the caption's top to the bottom must be dark,
        // so the caption was drawn.
        EXPECT_GT(png.darkPixelsInRows(static_cast<int>(std::ceil(layout.captionTop)), c.pixels),
                  0);
    }
}

TEST(CliClock, WritesBothFilesAndNamesThemInJson) {
    TempFolder folder;
    const std::string svg = folder.file("c.svg"), png = folder.file("c.png");
    const ProcessResult text = cli({"clock", "--png", png, "047", "--svg", svg});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"c.png", "c.svg"}));
    // Mask 0x091 has bits 0, 4 and 7, the set "047"; the PNG must equal the library's picture at
    // the default size byte for byte.
    EXPECT_EQ(readFile(png), clockFacePng(PitchMask(0x091), clockCaption(PitchMask(0x091))));

    const ProcessResult json =
        cli({"--format=json", "clock", " 7407 ", "--svg", svg, "--size", "100"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out, "{\"entry\":\"7407\",\"pcs\":[7,4,0],\"svg\":\"" + svg +
                            "\",\"png\":null,\"size\":100}\n");
    EXPECT_EQ(json.err, "");
}

TEST(CliClock, RefusesAndFailsAsTheSetAnalysisDoesAndWritesNothing) {
    TempFolder folder;
    const std::string kept = folder.file("kept.svg");
    writeFile(kept, "old");
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{"clock", "", "--svg", kept},
         2,
         "Enter a set of pitch classes...\nEnter at least one pitch class\n"},
        {{"--format=json", "clock", " ", "--svg", kept},
         2,
         "Enter a set of pitch classes...\nEnter at least one pitch class\n"},
        {{"clock", "04x", "--svg", kept}, 1, "Character 3, 'x', is not a pitch class\n"},
        {{"clock", "0 4", "--svg", kept, "--png", folder.file("new.png")},
         1,
         "Character 2, ' ', is not a pitch class\n"},
        {{"--format=json", "clock", "04\u00e9", "--svg", kept},
         1,
         "Character 3, '\u00e9', is not a pitch class\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const ProcessResult result = cli(c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "tonfeld-cli: " + std::string(c.err));
    }
    // No failing case touches the old file or creates the PNG one of them names.
    EXPECT_EQ(readFile(kept), "old");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.svg"});
}

TEST(CliClock, AFileThatCannotBeWrittenIsAnErrorLine) {
    TempFolder folder;
    // Writing into a folder that does not exist reports the system's reason after the path and
    // exits with 1.
    const std::string missing = folder.file("no/such/folder/c.png");
    const ProcessResult result = cli({"clock", "047", "--png", missing});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tonfeld-cli: cannot write " + missing + ": No such file or directory\n");

    // A folder in the way of the file.
    const ProcessResult json = cli({"--format=json", "clock", "047", "--svg", folder.path()});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.out, "");
    // With a folder as the SVG's path only the message's start is checked, up to the colon after
    // the path.
    EXPECT_EQ(json.err.rfind("tonfeld-cli: cannot write " + folder.path() + ": ", 0), 0u)
        << json.err;
    EXPECT_EQ(folder.entries(), std::vector<std::string>{});

    // Neither picture is written when the other cannot be.
    const std::string both = folder.file("c.svg");
    // The same path for both pictures is refused with its own reason, and no file is made.
    const ProcessResult same = cli({"clock", "047", "--svg", both, "--png", both});
    EXPECT_EQ(same.status, 1);
    EXPECT_EQ(same.err, "tonfeld-cli: cannot write " + both +
                            ": the SVG and the PNG picture name the same file\n");
    // A writable SVG path is still not written when the PNG path fails, so the folder stays empty.
    const ProcessResult oneMissing = cli({"clock", "047", "--svg", both, "--png", missing});
    EXPECT_EQ(oneMissing.err,
              "tonfeld-cli: cannot write " + missing + ": No such file or directory\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{});
}

TEST(CliClock, HelpShowsTheCommandAndItsOptions) {
    const std::string help = cli({"--help"}).out;
    // The help text must show the command's usage line, each of its options and the size default.
    for (const char* text : {"clock ENTRY --svg FILE|--png FILE", "--svg FILE", "--png FILE",
                             "--size PIXELS", "(default 512)", "--note-names"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
}

}  // namespace
