#pragma once

#include <sys/types.h>

#include <string>

// An output file that changes only when a whole run has succeeded, and that shows no half-written
// or temporary file while the run works, even when it is killed. A regular target is written to
// an unnamed file in its folder (O_TMPFILE), which is given the target's name only at the end; a
// run that fails or is killed leaves nothing behind. (A new target gets its name in one step; one
// that replaces a file holds a hidden name between two system calls, as no call gives a file a
// name that is taken.) Where the file system has no unnamed files, a hidden temporary file beside
// the target is created once writing starts and renamed over the target. A target that cannot be
// replaced by renaming (a device, a pipe, a file in a folder we may not write) is written in
// place, but only at the end as well.
//
// The content is added with append() while the run goes on. The end of a run goes through three
// steps for all outputs in turn: stage(), writeDirect(), moveIntoPlace(). Staging every output
// before anything reaches a target keeps a late failure from leaving one output new and the
// other old where that can be avoided.
class PendingOutput {
public:
    PendingOutput() = default;
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;
    ~PendingOutput();

    // False when the target can be neither replaced nor written (a write-protected file, a pipe
    // that nobody reads, a folder), or is the same file as `inputPath`: the run's input must
    // never be overwritten by its output.
    bool open(const std::string& target, const std::string& inputPath = {});

    // True when both outputs would end up in the same file (under one name, through a link or
    // as hard links), so that one would overwrite the other. Devices and pipes may be shared.
    bool sameFileAs(const PendingOutput& other) const;

    // Adds text to the content: an unnamed file takes it at once, the other outputs keep it
    // until the end.
    bool append(const std::string& text);
    // Writes the hidden temporary file where there is one.
    bool stage();
    bool writeDirect();
    bool moveIntoPlace();

    // Why the first step that returned false failed, as an errno value for std::strerror; 0 when
    // nothing failed or the target is the input itself.
    int error() const { return m_error; }

private:
    enum class Mode { Unnamed, Named, Direct };

    bool openReplacement();
    bool openDirect(int flags);
    bool createNamed();
    bool linkUnnamed();
    bool linkAndReplace(const std::string& linkPath);
    bool writeAndClose(const std::string& text);
    // Keeps the reason of the first failure and returns false.
    bool fail(int error);

    std::string m_target;
    std::string m_folder;
    std::string m_tempPath;
    std::string m_text;
    int m_fd = -1;
    Mode m_mode = Mode::Unnamed;
    bool m_exists = false;
    bool m_regular = true;
    mode_t m_permissions = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    // Only a regular file written in place needs emptying first; devices ignore it anyway.
    bool m_truncate = false;
    int m_error = 0;
};
