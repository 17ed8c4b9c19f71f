// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// How often one set class sounds across a corpus of scores: a line of the corpus report, a bar
// of a chart.
struct SetClassFrequency {
    std::string forteName;  // "4-Z15"
    std::size_t count;      // segments of this class
    double share;           // count over all the corpus's segments, 0 to 1
    std::size_t files;      // files with at least one segment of this class
};
