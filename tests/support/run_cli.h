// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "tests/support/run_process.h"

// The tonfeld-cli of this build. A test that runs it names the program among its DEPENDS, so
// that it is built first.
const char* cliProgram();

// Runs tonfeld-cli as a user would, with `args` and `input` on its standard input.
ProcessResult cli(const std::vector<std::string>& args, const std::string& input = "");
