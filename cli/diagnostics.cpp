// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/diagnostics.h"

#include <cstdio>

#include "cli/terminal_text.h"

void writeDiagnostic(const std::string& text, std::size_t line) {
    std::string message = "tonfeld-cli: ";
    if (line != kNoLine)
        message += "line " + std::to_string(line) + ": ";
    message += text;
    if (message.back() != '\n')
        message += '\n';
    // One write, so that messages of processes sharing the terminal do not interleave.
    std::fwrite(message.data(), 1, message.size(), stderr);
}

void writeUsageError(const std::string& problem) {
    writeDiagnostic(terminalLine(problem) + "\nTry 'tonfeld-cli --help'.\n");
}
