// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/data_paths.h"

// Joins TONFELD_SOURCE_DIR, fixed when the program is built, to `relative` with one slash. Nothing
// checks that the file exists.
std::string sourceFile(const std::string& relative) {
    return std::string(TONFELD_SOURCE_DIR) + "/" + relative;
}

std::string scoreDataFile(const std::string& name) {
    return sourceFile("tests/score/data/" + name);
}
