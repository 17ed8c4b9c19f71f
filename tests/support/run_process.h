// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int status = -1;  // the exit status, or -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs `program` with `args`, `input` on its standard input, and collects both output streams.
// With `stdoutPath` standard output goes to that file instead (for example /dev/full).
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = "", const char* stdoutPath = nullptr);
