// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Files of the source tree that the tests read, found wherever the build folder lies.

// `relative` below the root of the source tree, such as "model/data/forte-set-classes.tsv".
std::string sourceFile(const std::string& relative);

// One of the scores of tests/score/data, such as "bwv66.6.mxl".
std::string scoreDataFile(const std::string& name);
