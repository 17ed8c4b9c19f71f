// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// An output file that changes only when a whole run has succeeded, and that shows no half-written
// or temporary file while the run works, even when it is killed. A regular target is written to
// an unnamed file in its folder (O_TMPFILE), which is given the target's name only at the end; a
// run that fails or is killed leaves nothing behind. (A new target gets its name in one step; one
// that replaces a file holds a hidden name between two system calls, as no call gives a file a
// name that is taken.) Where the file system has no unnamed files, a hidden temporary file beside
// the target is created once writing starts and renamed over the target. A target that cannot be
// replaced by renaming (a device, a pipe, a file in a folder we may not write, another user's
// file in a folder with the sticky bit) is written in place, but only at the end as well.
//
// The content is added with append() while the run goes on. The end of a run goes through three
// steps for all outputs in turn: stage(), writeDirect(), moveIntoPlace(); finishTogether() takes
// them for a run's outputs so that a late failure leaves none new and another old.
class PendingOutput;

// Ends the run of `outputs`, in the order given, so that they change together or not at all:
// every output is staged and written in place where it must be before any takes its name; an
// earlier file a target replaces is kept under a hidden name until the last output is in place,
// so that when a later one fails the earlier ones are put back (a new one is removed). The usual
// ways of ending the program wait from the first name given to the last. Returns the output that
// failed (its error() says why), or nullptr when all are in place. (A file written in place
// cannot be put back; when a later output fails it stays new.)
PendingOutput* finishTogether(const std::vector<PendingOutput*>& outputs);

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

    friend PendingOutput* finishTogether(const std::vector<PendingOutput*>& outputs);
    // Gives the file the target holds before moveIntoPlace() a hidden name too, so that
    // putBack() can restore it; drop the name with forgetEarlier() once it is not needed.
    void keepEarlier();
    void putBack();
    void forgetEarlier();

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
    // The earlier file's hidden name while it is kept; whether the target held none.
    std::string m_earlierPath;
    bool m_noEarlier = false;
    std::string m_text;
    int m_fd = -1;
    Mode m_mode = Mode::Unnamed;
    bool m_exists = false;
    bool m_regular = true;
    mode_t m_permissions = 0;
    uid_t m_owner = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    // Only a regular file written in place needs emptying first; devices ignore it anyway.
    bool m_truncate = false;
    int m_error = 0;
};
