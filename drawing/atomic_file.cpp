/*
 * Writes a file so that a reader sees either the old contents or the whole new ones. The bytes go
 * to a hidden, uniquely named temporary file beside the target, which is renamed over it only
 * after every byte is written and the descriptor closed. An existing file that is not regular is
 * written in place instead. A link is resolved so that the rename replaces the file it points to.
 * Every failure throws through fail with the path and the system's message.
 */
#include "drawing/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& path, int error) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

// Returns 0 or the errno of the first failure.
int writeAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::string::size_type left = bytes.size();
    // write may accept fewer bytes than asked, so the loop advances past what was taken and
    // retries interrupted calls. For example, 10 bytes with a first write of 6 leave 4 for the
    // next call.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        left -= static_cast<std::string::size_type>(n);
    }
    return 0;
}

// Some file systems report a full disk or a lost connection only when the file is closed.
int writeAndClose(int fd, const std::string& bytes) {
    int error = writeAll(fd, bytes);
    // The descriptor is closed even after a write error, and the write error then wins over any
    // close error.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

void writeInPlace(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        fail(path, errno);
    if (int error = writeAndClose(fd, bytes))
        fail(path, error);
}

}  // namespace

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    if (path.empty())
        throw std::runtime_error("cannot write a file without a name");
    fs::path target(path);
    struct stat targetStat;
    bool exists = ::stat(path.c_str(), &targetStat) == 0;
    if (exists && S_ISDIR(targetStat.st_mode))
        fail(path, EISDIR);
    // A pipe or a device cannot be replaced by rename, so it gets the bytes directly.
    if (exists && !S_ISREG(targetStat.st_mode)) {
        writeInPlace(path, bytes);
        return;
    }
    std::error_code ec;
    // If the link cannot be resolved, the link path itself is used as the target.
    if (exists && fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    if (!target.has_filename())
        fail(path, EISDIR);

    // The temporary name carries the process id, then a counter. O_EXCL makes an attempt fail with
    // EEXIST when its name is taken, and after 100 taken names the write fails with EEXIST.
    std::string stem = "." + target.filename().string() + ".tmp" + std::to_string(::getpid());
    std::string tempPath;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tempPath = (target.parent_path() / (stem + "-" + std::to_string(attempt))).string();
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            fail(path, errno);
    }
    if (fd < 0)
        fail(path, EEXIST);
    // A replaced file's mode bits are copied; a new file keeps 0666 less the umask.
    if (exists)
        ::fchmod(fd, targetStat.st_mode & 07777);
    int error = writeAndClose(fd, bytes);
    // The rename happens only after a clean write and close, and any failure removes the temporary
    // file.
    if (error == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(tempPath.c_str());
        fail(path, error);
    }
}
