// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/pending_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::string::size_type left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= static_cast<std::string::size_type>(n);
    }
    return true;
}

// Closes and reports whether the data reached the file: some file systems report a full disk
// or a lost connection only here.
bool closeChecked(int& fd) {
    int result = ::close(fd);
    fd = -1;
    return result == 0;
}

// The errors with which open() says that the file system has no unnamed files.
bool noUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Keeps the usual ways of ending a program (Ctrl+C, kill, a closed terminal) waiting while an
// output gets its name, so that none of them can stop the program between the two steps of
// replacing a file. They take effect as soon as the name is in place.
class TerminationDeferred {
public:
    TerminationDeferred() {
        sigset_t deferred;
        sigemptyset(&deferred);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&deferred, signal);
        pthread_sigmask(SIG_BLOCK, &deferred, &m_previous);
    }
    ~TerminationDeferred() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    TerminationDeferred(const TerminationDeferred&) = delete;
    TerminationDeferred& operator=(const TerminationDeferred&) = delete;

private:
    sigset_t m_previous;
};

// In a folder with the sticky bit (as /tmp) only the owner of a file or of the folder may
// rename over the file, whatever its permissions say; root may anyway.
bool stickyFolderForbids(const std::string& folder, uid_t fileOwner) {
    struct stat folderStat;
    if (::stat(folder.c_str(), &folderStat) != 0 || (folderStat.st_mode & S_ISVTX) == 0)
        return false;
    const uid_t user = ::geteuid();
    return user != 0 && fileOwner != user && folderStat.st_uid != user;
}

}  // namespace

PendingOutput::~PendingOutput() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_tempPath.empty())
        ::unlink(m_tempPath.c_str());
    forgetEarlier();
}

PendingOutput* finishTogether(const std::vector<PendingOutput*>& outputs) {
    for (PendingOutput* output : outputs) {
        if (!output->stage())
            return output;
    }
    for (PendingOutput* output : outputs) {
        if (!output->writeDirect())
            return output;
    }
    const TerminationDeferred deferred;
    for (std::size_t placed = 0; placed < outputs.size(); ++placed) {
        // The last output has no later one that could fail after it.
        if (placed + 1 < outputs.size())
            outputs[placed]->keepEarlier();
        if (!outputs[placed]->moveIntoPlace()) {
            for (std::size_t back = placed; back-- > 0;)
                outputs[back]->putBack();
            return outputs[placed];
        }
    }
    for (PendingOutput* output : outputs)
        output->forgetEarlier();
    return nullptr;
}

void PendingOutput::keepEarlier() {
    if (m_mode == Mode::Direct)
        return;
    const std::string stem = (fs::path(m_folder) / ("." + fs::path(m_target).filename().string() +
                                                    ".tmp" + std::to_string(::getpid()) + "-kept"))
                                 .string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string hidden = stem + std::to_string(attempt);
        if (::linkat(AT_FDCWD, m_target.c_str(), AT_FDCWD, hidden.c_str(), 0) == 0) {
            m_earlierPath = hidden;
            return;
        }
        if (errno == ENOENT) {
            m_noEarlier = true;
            return;
        }
        // Where no second name can be given (a file system without hard links), the earlier
        // file cannot be put back.
        if (errno != EEXIST)
            return;
    }
}

void PendingOutput::putBack() {
    if (!m_earlierPath.empty()) {
        if (::rename(m_earlierPath.c_str(), m_target.c_str()) == 0)
            m_earlierPath.clear();
    } else if (m_noEarlier) {
        ::unlink(m_target.c_str());
    }
}

void PendingOutput::forgetEarlier() {
    if (!m_earlierPath.empty())
        ::unlink(m_earlierPath.c_str());
    m_earlierPath.clear();
    m_noEarlier = false;
}

bool PendingOutput::fail(int error) {
    if (m_error == 0)
        m_error = error;
    return false;
}

bool PendingOutput::open(const std::string& target, const std::string& inputPath) {
    if (target.empty())
        return fail(ENOENT);
    m_target = target;

    struct stat targetStat;
    m_exists = ::stat(target.c_str(), &targetStat) == 0;
    if (m_exists) {
        m_device = targetStat.st_dev;
        m_inode = targetStat.st_ino;
        struct stat inputStat;
        if (::stat(inputPath.c_str(), &inputStat) == 0 && inputStat.st_dev == targetStat.st_dev &&
            inputStat.st_ino == targetStat.st_ino)
            return false;
        m_regular = S_ISREG(targetStat.st_mode);
        if (!m_regular) {
            // Not blocking in open: a pipe that nobody reads fails here instead of waiting
            // forever. Writing waits for the reader as usual.
            return openDirect(O_NONBLOCK);
        }
        // Replacing a file the user has write-protected would be writing it anyway.
        if (::access(target.c_str(), W_OK) != 0)
            return fail(errno);
        m_permissions = targetStat.st_mode & 07777;
        m_owner = targetStat.st_uid;
        // Renaming onto a link would replace the link; write where it points instead.
        std::error_code ec;
        if (fs::is_symlink(target, ec)) {
            fs::path resolved = fs::canonical(target, ec);
            if (!ec)
                m_target = resolved.string();
        }
    }

    return openReplacement();
}

bool PendingOutput::openReplacement() {
    const fs::path path(m_target);
    if (!path.has_filename())
        return fail(EISDIR);
    m_folder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
    // Found out only when renaming, after other outputs might have been renamed already.
    if (m_exists && stickyFolderForbids(m_folder, m_owner)) {
        m_truncate = true;
        return openDirect(0);
    }
    // Giving an unnamed file a name goes through /proc; without it the hidden file will do.
    bool unnamedFiles = ::access("/proc/self/fd", X_OK) == 0;
    int error = 0;
    if (unnamedFiles) {
        m_fd = ::open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_mode = Mode::Unnamed;
            // The replacement keeps the permissions the user gave the earlier file.
            if (m_exists)
                ::fchmod(m_fd, m_permissions);
            return true;
        }
        error = errno;
        unnamedFiles = !noUnnamedFiles(error);
    }
    if (!unnamedFiles) {
        if (::access(m_folder.c_str(), W_OK | X_OK) == 0) {
            m_mode = Mode::Named;
            return true;
        }
        error = errno;
    }
    // A folder we may not write in can still hold a file we may write.
    if (!m_exists)
        return fail(error);
    m_truncate = true;
    return openDirect(0);
}

bool PendingOutput::openDirect(int flags) {
    m_mode = Mode::Direct;
    m_fd = ::open(m_target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | flags);
    if (m_fd < 0)
        return fail(errno);
    if (flags & O_NONBLOCK)
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    return true;
}

bool PendingOutput::sameFileAs(const PendingOutput& other) const {
    if (!m_regular || !other.m_regular)
        return false;
    if (m_exists && other.m_exists)
        return m_device == other.m_device && m_inode == other.m_inode;
    if (m_exists != other.m_exists)
        return false;
    std::error_code ec1, ec2;
    const fs::path first = fs::weakly_canonical(fs::absolute(m_target), ec1);
    const fs::path second = fs::weakly_canonical(fs::absolute(other.m_target), ec2);
    return !ec1 && !ec2 && first == second;
}

bool PendingOutput::createNamed() {
    const fs::path target(m_target);
    const std::string stem =
        "." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = fs::path(m_folder) / (stem + std::to_string(attempt));
        m_fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_tempPath = candidate.string();
            if (m_exists)
                ::fchmod(m_fd, m_permissions);
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

bool PendingOutput::append(const std::string& text) {
    if (m_mode == Mode::Unnamed)
        return writeAll(m_fd, text) || fail(errno);
    m_text += text;
    return true;
}

bool PendingOutput::stage() {
    if (m_mode != Mode::Named)
        return true;
    return createNamed() && writeAndClose(m_text);
}

bool PendingOutput::writeDirect() {
    if (m_mode != Mode::Direct)
        return true;
    if (m_truncate && ::ftruncate(m_fd, 0) != 0)
        return fail(errno);
    return writeAndClose(m_text);
}

bool PendingOutput::writeAndClose(const std::string& text) {
    if (!writeAll(m_fd, text)) {
        const int error = errno;
        closeChecked(m_fd);
        return fail(error);
    }
    return closeChecked(m_fd) || fail(errno);
}

bool PendingOutput::moveIntoPlace() {
    switch (m_mode) {
        case Mode::Direct:
            return true;
        case Mode::Unnamed: {
            bool linked = linkUnnamed();
            return (closeChecked(m_fd) || fail(errno)) && linked;
        }
        case Mode::Named:
            break;
    }
    if (::rename(m_tempPath.c_str(), m_target.c_str()) != 0)
        return fail(errno);
    m_tempPath.clear();
    return true;
}

bool PendingOutput::linkUnnamed() {
    const std::string linkPath = "/proc/self/fd/" + std::to_string(m_fd);
    // A new file gets its name in one step, with no other name on the way.
    if (::linkat(AT_FDCWD, linkPath.c_str(), AT_FDCWD, m_target.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != EEXIST)
        return fail(errno);
    return linkAndReplace(linkPath);
}

// A name cannot be given over an existing file, so the file gets a hidden name beside the
// target and is renamed over it at once; the hidden name lives only between these two calls.
bool PendingOutput::linkAndReplace(const std::string& linkPath) {
    const TerminationDeferred deferred;
    const std::string stem = (fs::path(m_folder) / ("." + fs::path(m_target).filename().string() +
                                                    ".tmp" + std::to_string(::getpid()) + "-"))
                                 .string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string hidden = stem + std::to_string(attempt);
        if (::linkat(AT_FDCWD, linkPath.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW) !=
            0) {
            if (errno == EEXIST)
                continue;
            return fail(errno);
        }
        if (::rename(hidden.c_str(), m_target.c_str()) == 0)
            return true;
        const int error = errno;
        ::unlink(hidden.c_str());
        return fail(error);
    }
    return fail(EEXIST);
}
