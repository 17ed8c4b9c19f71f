// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/run_cli.h"

const char* cliProgram() {
    return TONFELD_CLI;
}

ProcessResult cli(const std::vector<std::string>& args, const std::string& input) {
    return runProcess(cliProgram(), args, input);
}
