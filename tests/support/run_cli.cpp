// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/run_cli.h"

const char* cliProgram() {
    // TONFELD_CLI is the path of the built program, set when this file is compiled.
    return TONFELD_CLI;
}

ProcessResult cli(const std::vector<std::string>& args, const std::string& input) {
    return runProcess(cliProgram(), args, input);
}

::testing::AssertionResult isUsageError(const std::string& err, const std::string& problem) {
    // A passing example for the problem "unknown option" is "tonfeld-cli: unknown option '-x'\nTry
    // 'tonfeld-cli --help'.\n".
    const std::string start = "tonfeld-cli: " + problem;
    const std::string hint = "Try 'tonfeld-cli --help'.\n";
    const std::size_t firstEnd = err.find('\n');
    // The problem only has to begin the first line. Everything after the first line feed must be
    // exactly the hint, with nothing before or after it.
    if (err.rfind(start, 0) != 0 || firstEnd == std::string::npos ||
        err.compare(firstEnd + 1, std::string::npos, hint) != 0)
        return ::testing::AssertionFailure()
               << "not a usage error starting \"" << start << "\": \"" << err << "\"";
    return ::testing::AssertionSuccess();
}
