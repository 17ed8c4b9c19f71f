// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cli/diagnostics.h"
#include "commands/report/outcome.h"

// Routes outcomes the way the GUI would: a report to standard output (the Workspace), a refusal
// (the message box) or an error (the Messages line) to standard error; keeps the exit status.
class OutcomeWriter {
public:
    enum Status { Ok = 0, Error = 1, Refused = 2 };

    OutcomeWriter() = default;
    OutcomeWriter(const OutcomeWriter&) = delete;
    OutcomeWriter& operator=(const OutcomeWriter&) = delete;

    // `line`: the line of standard input the entry came from in a batch, which a refusal or an
    // error names (see writeDiagnostic).
    void write(Outcome outcome, std::size_t line = kNoLine);
    // False once standard output has failed: nothing written after that would arrive.
    bool outputGood() const;
    // Writes what is still held; on a write failure says so on standard error. Returns the
    // highest status seen, an output failure counting as an error.
    int finish();

private:
    void raise(int status);
    void writeHeld();

    int status_ = Ok;
    // Reports not yet written, kept as they are and handed to the system together: a batch
    // writes hundreds of thousands of them, and copying each into a buffer first would cost as
    // much as making it.
    std::vector<std::string> held_;
    std::size_t heldBytes_ = 0;
    int outputError_ = 0;
};
