// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The values options take on the command line.

// The whole number `text` writes, of at most `digits` digits, when it lies from `low` to `high`;
// nothing for any other text.
std::optional<int> wholeNumberIn(const std::string& text, int low, int high, std::size_t digits);

// What is wrong with `value` as the name of the file `option` names: empty, or an option rather
// than a name ("-" would be standard output, and a word of options is more likely a slip than a
// name). `written` says that the command writes the file. Empty when nothing is wrong.
std::string fileNameProblem(const std::string& option, const std::string& value,
                            bool written = true);
