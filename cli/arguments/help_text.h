// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The text of --help, written from the command table: every command's usage line and summary,
// how the arguments are read, and the options of each command as its rows declare them.
const std::string& usage();

// The text of `COMMAND --help` for a command `name` of the table: its usage lines, what it
// does, how its arguments are read, examples, its options and the exit status.
std::string commandHelp(const std::string& name);
