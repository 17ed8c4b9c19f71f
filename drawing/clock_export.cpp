// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_export.h"

#include <cstring>
#include <list>
#include <stdexcept>
#include <vector>

#include "drawing/cairo_picture.h"
#include "files/pending_output.h"

namespace {

void checkSize(int size) {
    if (size < 1 || size > kMaxClockPictureSize)
        throw std::runtime_error("the picture size must be 1 to " +
                                 std::to_string(kMaxClockPictureSize) + " pixels, not " +
                                 std::to_string(size));
}

[[noreturn]] void cannotWrite(const std::string& path, const std::string& reason) {
    throw std::runtime_error("cannot write " + path + ": " + reason);
}

struct PictureFile {
    std::string path;
    std::string bytes;
    PendingOutput output;

    void check(bool done) const {
        if (!done)
            cannotWrite(path, std::strerror(output.error()));
    }
};

// Drawing comes first, so a picture that cannot be drawn never touches a file.
template <typename Render>
void addPicture(std::list<PictureFile>& pictures, const std::string& path, Render render) {
    PictureFile& picture = pictures.emplace_back();
    picture.path = path;
    try {
        picture.bytes = render();
    } catch (const std::runtime_error& error) {
        cannotWrite(path, error.what());
    }
}

// Every picture is complete on disk before any of them reaches its file, so that a late failure
// leaves the earlier files as they were.
void writePictures(std::list<PictureFile>& pictures) {
    for (PictureFile& picture : pictures)
        picture.check(picture.output.open(picture.path));
    // Otherwise the second picture would silently take the first one's place.
    if (pictures.size() == 2 && pictures.front().output.sameFileAs(pictures.back().output))
        cannotWrite(pictures.back().path, "the SVG and the PNG picture name the same file");
    std::vector<PendingOutput*> outputs;
    for (PictureFile& picture : pictures) {
        picture.check(picture.output.append(picture.bytes));
        outputs.push_back(&picture.output);
    }
    if (const PendingOutput* failed = finishTogether(outputs)) {
        for (const PictureFile& picture : pictures) {
            if (&picture.output == failed)
                picture.check(false);
        }
    }
}

void checkName(const std::string& path) {
    if (path.empty())
        throw std::runtime_error("cannot write a file without a name");
}

}  // namespace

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
    std::list<PictureFile> pictures;
    if (!files.svgPath.empty())
        addPicture(pictures, files.svgPath,
                   [&] { return clockFaceSvg(set, caption, size, options); });
    if (!files.pngPath.empty())
        addPicture(pictures, files.pngPath,
                   [&] { return clockFacePng(set, caption, size, options); });
    writePictures(pictures);
}

void writeClockFaceSvg(const std::string& path, PitchMask set,
                       const std::vector<std::string>& caption, int size,
                       const ClockDrawingOptions& options) {
    checkName(path);
    writeClockFaces({path, ""}, set, caption, size, options);
}

void writeClockFacePng(const std::string& path, PitchMask set,
                       const std::vector<std::string>& caption, int size,
                       const ClockDrawingOptions& options) {
    checkName(path);
    writeClockFaces({"", path}, set, caption, size, options);
}
