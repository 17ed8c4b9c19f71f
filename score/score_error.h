// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// Why a score file could not be read. The message is the whole error line: the file as named
// by the caller, a colon and what is wrong ("chorale.mid: the file ends inside track 2").
class ScoreError : public std::runtime_error {
public:
    ScoreError(const std::string& file, const std::string& problem)
        : std::runtime_error(file + ": " + problem) {}
};
