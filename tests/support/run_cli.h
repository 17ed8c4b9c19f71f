// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/run_process.h"

// The tonfeld-cli of this build. A test that runs it names the program among its DEPENDS, so
// that it is built first.
const char* cliProgram();

// Runs tonfeld-cli as a user would, with `args` and `input` on its standard input.
ProcessResult cli(const std::vector<std::string>& args, const std::string& input = "");

// Whether `err` is what tonfeld-cli writes for a usage error whose problem starts with
// `problem`: "tonfeld-cli: PROBLEM" on one line, then the hint to the help, and nothing else.
::testing::AssertionResult isUsageError(const std::string& err, const std::string& problem);
