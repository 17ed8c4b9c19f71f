// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// Everything tonfeld-cli says on standard error goes through here: each message starts with the
// program's name, and a message about one entry of a batch names the line of standard input it
// came from, so that a script reading standard error can tell which entry failed.

// What no entry of a batch is on: a message about the whole run.
constexpr std::size_t kNoLine = 0;

// Writes `text` (one or more lines, already fit for a terminal; a missing last line feed is
// added) on standard error, after "tonfeld-cli: " and, for `line` 1 or more, "line N: ".
void writeDiagnostic(const std::string& text, std::size_t line = kNoLine);

// A usage error: the problem on one line, then the hint to the help.
void writeUsageError(const std::string& problem);
