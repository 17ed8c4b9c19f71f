// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/arguments/command_line.h"

// Runs a corpus invocation: the report (text or JSON) on standard output once every file is
// read, or the CSV rows as each file's turn comes; each file that cannot be read named on
// standard error as its turn comes, and a progress line there while it is a terminal. Returns
// the exit status: 0 when at least one file was read and everything written arrived.
int runCorpusInvocation(const Invocation& invocation);
