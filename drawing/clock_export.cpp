// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_export.h"

#include <stdexcept>
#include <vector>

#include "drawing/cairo_picture.h"
#include "files/files_together.h"

namespace {

// Both formats check the bounds before cairo is called, so a size of 0 or 8193 throws without
// anything being drawn.
void checkSize(int size) {
    if (size < 1 || size > kMaxClockPictureSize)
        throw std::runtime_error("the picture size must be 1 to " +
                                 std::to_string(kMaxClockPictureSize) + " pixels, not " +
                                 std::to_string(size));
}

[[noreturn]] void cannotWrite(const std::string& path, const std::string& reason) {
    throw std::runtime_error("cannot write " + path + ": " + reason);
}

// Drawing comes first, so a picture that cannot be drawn never touches a file.
template <typename Render>
void addPicture(std::vector<FileToWrite>& pictures, const std::string& path, Render render) {
    // Any runtime_error from drawing, including a bad size, is rethrown as "cannot write PATH:
    // reason", so the message names the file the picture was meant for.
    try {
        pictures.push_back({path, render()});
    } catch (const std::runtime_error& error) {
        cannotWrite(path, error.what());
    }
}

// Only the single-picture writers need this check. In writeClockFaces an empty path just means
// that kind of picture is not asked for.
void checkName(const std::string& path) {
    if (path.empty())
        throw std::runtime_error("cannot write a file without a name");
}

}  // namespace

// The face and its caption share the whole size × size square.
std::string clockFaceSvg(PitchMask set, const std::vector<std::string>& caption, int size,
                         const ClockDrawingOptions& options) {
    checkSize(size);
    return cairoSvg(size, size,
                    [&](cairo_t* cr) { drawClockFace(cr, set, caption, size, size, options); });
}

std::string clockFacePng(PitchMask set, const std::vector<std::string>& caption, int size,
                         const ClockDrawingOptions& options) {
    checkSize(size);
    return cairoPng(size, size,
                    [&](cairo_t* cr) { drawClockFace(cr, set, caption, size, size, options); });
}

void writeClockFaces(const ClockFiles& files, PitchMask set,
                     const std::vector<std::string>& caption, int size,
                     const ClockDrawingOptions& options) {
    // Both pictures are rendered into memory before writeFilesTogether runs, so a drawing failure
    // leaves every file untouched. With both paths empty the list stays empty.
    std::vector<FileToWrite> pictures;
    if (!files.svgPath.empty())
        addPicture(pictures, files.svgPath,
                   [&] { return clockFaceSvg(set, caption, size, options); });
    if (!files.pngPath.empty())
        addPicture(pictures, files.pngPath,
                   [&] { return clockFacePng(set, caption, size, options); });
    // The first text is the message given when the SVG and the PNG paths name one file.
    writeFilesTogether(pictures, {"the SVG and the PNG picture name the same file", ""});
}

void writeClockFaceSvg(const std::string& path, PitchMask set,
                       const std::vector<std::string>& caption, int size,
                       const ClockDrawingOptions& options) {
    // Without this check, writeClockFaces would read the empty path as nothing to write and return
    // without error.
    checkName(path);
    writeClockFaces({path, ""}, set, caption, size, options);
}

void writeClockFacePng(const std::string& path, PitchMask set,
                       const std::vector<std::string>& caption, int size,
                       const ClockDrawingOptions& options) {
    checkName(path);
    writeClockFaces({"", path}, set, caption, size, options);
}
