// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "drawing/clock_drawing.h"
#include "drawing/clock_geometry.h"

// Pictures are square, `size` pixels a side (SVG user units are pixels too).
inline constexpr int kDefaultClockPictureSize = 512;
// A larger picture would need hundreds of megabytes while drawing and shows nothing more.
inline constexpr int kMaxClockPictureSize = 8192;

// The picture as the bytes of an SVG or PNG file. Throw std::runtime_error for a size outside
// 1..kMaxClockPictureSize or when cairo fails.
std::string clockFaceSvg(PitchMask set, const std::vector<std::string>& caption,
                         int size = kDefaultClockPictureSize,
                         const ClockDrawingOptions& options = {});
std::string clockFacePng(PitchMask set, const std::vector<std::string>& caption,
                         int size = kDefaultClockPictureSize,
                         const ClockDrawingOptions& options = {});

// The pictures to write; an empty path asks for none of that kind.
struct ClockFiles {
    std::string svgPath;
    std::string pngPath;
};

// Writes the asked pictures so that a reader sees each file either as it was or whole and new:
// both are drawn and complete on disk before either takes its name, a link is followed and a
// replaced file keeps its permissions. Throw std::runtime_error "cannot write FILE: reason"
// (both naming the same file is such a reason); the files are then as they were.
void writeClockFaces(const ClockFiles& files, PitchMask set,
                     const std::vector<std::string>& caption, int size = kDefaultClockPictureSize,
                     const ClockDrawingOptions& options = {});

// One picture, written as writeClockFaces writes it; an empty `path` is an error too.
void writeClockFaceSvg(const std::string& path, PitchMask set,
                       const std::vector<std::string>& caption, int size = kDefaultClockPictureSize,
                       const ClockDrawingOptions& options = {});
void writeClockFacePng(const std::string& path, PitchMask set,
                       const std::vector<std::string>& caption, int size = kDefaultClockPictureSize,
                       const ClockDrawingOptions& options = {});
