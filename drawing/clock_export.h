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
std::string clockFaceSvg(PitchClassBits set, const std::vector<std::string>& caption,
                         int size = kDefaultClockPictureSize,
                         const ClockDrawingOptions& options = {});
std::string clockFacePng(PitchClassBits set, const std::vector<std::string>& caption,
                         int size = kDefaultClockPictureSize,
                         const ClockDrawingOptions& options = {});

// The same, written to `path` atomically (see writeFileAtomically). Throw std::runtime_error
// with a message that names the file; the file is then as it was.
void writeClockFaceSvg(const std::string& path, PitchClassBits set,
                       const std::vector<std::string>& caption, int size = kDefaultClockPictureSize,
                       const ClockDrawingOptions& options = {});
void writeClockFacePng(const std::string& path, PitchClassBits set,
                       const std::vector<std::string>& caption, int size = kDefaultClockPictureSize,
                       const ClockDrawingOptions& options = {});
