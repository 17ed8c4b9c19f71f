// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The bash completion of tonfeld-cli, written from the command table: the commands, their
// words, their options and the values those take, and files where a command reads one. The
// build writes it into the file the package installs.
std::string bashCompletion();
