#pragma once

#include <cstdio>

#include "commands/outcome.h"

// Routes outcomes the way the GUI would: a report to standard output (the Workspace), a refusal
// (the message box) or an error (the Messages line) to standard error; keeps the exit status.
class OutcomeWriter {
public:
    enum Status { Ok = 0, Error = 1, Refused = 2 };

    OutcomeWriter();

    void write(const Outcome& outcome);
    // False once standard output has failed: nothing written after that would arrive.
    bool outputGood() const;
    // Flushes standard output; on a write failure says so on standard error. Returns the
    // highest status seen, an output failure counting as an error.
    int finish();

private:
    void raise(int status);

    int status_ = Ok;
};
