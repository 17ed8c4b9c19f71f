#pragma once

#include <string>

// An output file that changes only when a whole run has succeeded. A regular target is written
// to a temporary file beside it and renamed over it at the end, so a run that fails keeps the
// earlier file as it was and the destructor removes the temporary file. A target that cannot be
// replaced by renaming (a device, a pipe, a file in a folder we may not write) is written in
// place, but only at the end as well.
//
// The end of a run goes through three steps for all outputs in turn: stage(), writeDirect(),
// moveIntoPlace(). Staging every output before anything reaches a target keeps a late failure
// from leaving one output new and the other old where that can be avoided.
class PendingOutput {
public:
    PendingOutput() = default;
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;
    ~PendingOutput();

    // False when the target can be neither replaced nor written, or is the same file as
    // `inputPath`: the run's input must never be overwritten by its output.
    bool open(const std::string& target, const std::string& inputPath);

    // Writes the text to the temporary file (direct targets only keep it for writeDirect).
    bool stage(const std::string& text);
    bool writeDirect();
    bool moveIntoPlace();

private:
    bool openStaged();

    std::string m_target;
    std::string m_tempPath;
    std::string m_text;
    int m_fd = -1;
    bool m_direct = false;
    // Only a regular file written in place needs emptying first; devices ignore it anyway.
    bool m_truncate = false;
};
