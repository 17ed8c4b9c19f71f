// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Hands each line of `in` to `runOne` as soon as it has arrived, without its line feed; a last
// line without one counts too, and an empty input has no lines. Only the current line is held,
// so memory stays the same however long the input runs. Stops early when `runOne` returns
// false. Returns 0 once the input is used up or `runOne` stopped, else the errno of the read
// that failed.
int forEachLine(std::FILE* in, const std::function<bool(const std::string& line)>& runOne);
