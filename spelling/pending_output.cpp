/*
 * Makes an output file change only at the end of a run, along one of two routes chosen by open().
 * A staged output gets a fresh temporary file beside its target: stage() writes and closes it, and
 * moveIntoPlace() renames it over the target. A direct output keeps the target itself open:
 * stage() only stores the text and writeDirect() writes it. m_tempPath stays set until the rename
 * succeeds, so the destructor removes a temporary file that a failed run leaves behind.
 */
#include "spelling/pending_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::string::size_type left = text.size();
    // write may take fewer bytes than asked, so the rest is sent again, and an interrupted call is
    // retried.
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
    // Reset even when close fails, so the destructor never closes the descriptor a second time.
    fd = -1;
    return result == 0;
}

}  // namespace

PendingOutput::~PendingOutput() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_tempPath.empty())
        ::unlink(m_tempPath.c_str());
}

bool PendingOutput::open(const std::string& target, const std::string& inputPath) {
    namespace fs = std::filesystem;
    if (target.empty())
        return false;
    m_target = target;

    struct stat targetStat;
    bool exists = ::stat(target.c_str(), &targetStat) == 0;
    if (exists) {
        struct stat inputStat;
        // The same device and inode mean the same file, whatever path or link reaches it.
        if (::stat(inputPath.c_str(), &inputStat) == 0 && inputStat.st_dev == targetStat.st_dev &&
            inputStat.st_ino == targetStat.st_ino)
            return false;
        if (!S_ISREG(targetStat.st_mode)) {
            m_direct = true;
            m_fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            return m_fd >= 0;
        }
        // Renaming onto a link would replace the link; write where it points instead.
        std::error_code ec;
        if (fs::is_symlink(target, ec)) {
            fs::path resolved = fs::canonical(target, ec);
            if (!ec)
                m_target = resolved.string();
        }
    }
    if (openStaged()) {
        // The replacement keeps the permissions the user gave the earlier file.
        if (exists)
            ::fchmod(m_fd, targetStat.st_mode & 07777);
        return true;
    }
    // A folder we may not write in can still hold a file we may write.
    if (!exists)
        return false;
    // Written in place, a shorter new text would leave the old file's tail behind, hence the
    // truncation in writeDirect.
    m_direct = true;
    m_truncate = true;
    m_fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return m_fd >= 0;
}

bool PendingOutput::openStaged() {
    namespace fs = std::filesystem;
    fs::path target(m_target);
    if (!target.has_filename())
        return false;
    fs::path folder = target.parent_path();
    // With target "out.txt" and process 123 the candidates are ".out.txt.tmp123-0", "-1" and so
    // on; O_EXCL skips names in use, and any other error ends the search.
    std::string stem = "." + target.filename().string() + ".tmp" + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = folder / (stem + "-" + std::to_string(attempt));
        m_fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_tempPath = candidate.string();
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool PendingOutput::stage(const std::string& text) {
    if (m_direct) {
        m_text = text;
        return true;
    }
    bool written = writeAll(m_fd, text);
    return closeChecked(m_fd) && written;
}

bool PendingOutput::writeDirect() {
    if (!m_direct)
        return true;
    // Emptying waits until now, so a failure in an earlier step leaves the old content.
    if (m_truncate && ::ftruncate(m_fd, 0) != 0)
        return false;
    bool written = writeAll(m_fd, m_text);
    return closeChecked(m_fd) && written;
}

bool PendingOutput::moveIntoPlace() {
    if (m_direct)
        return true;
    if (::rename(m_tempPath.c_str(), m_target.c_str()) != 0)
        return false;
    // Cleared after the rename, so the destructor has no temporary file left to remove.
    m_tempPath.clear();
    return true;
}
