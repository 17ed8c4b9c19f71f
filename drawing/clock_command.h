// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/outcome.h"
#include "drawing/clock_export.h"
#include "drawing/clock_geometry.h"

// What to draw a set's clock face into: an SVG file, a PNG file or both, square pictures of
// `size` pixels.
struct ClockRequest {
    std::string svgPath;  // empty: no SVG
    std::string pngPath;  // empty: no PNG
    int size = kDefaultClockPictureSize;
    ClockLabels labels = ClockLabels::Notation;
};

// The clock command of the command line. It reads `entry` as the set analysis reads its own
// (white space trimmed at both ends, repeats dropped): an empty entry gets the set analysis's
// refusal, a character outside the notation an error line naming it as the row commands do
// ("Character 3, 'x', is not a pitch class"). It draws the set with its
// caption (clockCaption) into each asked file (writeClockFaces); a file that cannot be written
// gives the error line naming it. The report is empty: the pictures go to their files.
Outcome drawClockFiles(const std::string& entry, const ClockRequest& request);

// The same, the report being one JSON object that names what was written (docs/json.md):
// {"entry", "pcs" (entry order), "svg", "png" (the paths, or null), "size"}.
Outcome drawClockFilesJson(const std::string& entry, const ClockRequest& request);
