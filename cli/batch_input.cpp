// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_input.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdlib>

namespace {

// POSIX getline's buffer: one for the whole input, as large as the longest line so far.
struct LineBuffer {
    LineBuffer() = default;
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;
    ~LineBuffer() { std::free(data); }

    char* data = nullptr;
    std::size_t capacity = 0;
};

}  // namespace

int forEachLine(std::FILE* in, const std::function<bool(const std::string& line)>& runOne) {
    LineBuffer buffer;
    std::string line;
    errno = 0;
    ssize_t length;
    // getline takes a line with zero bytes in it whole, as the entry it is.
    while ((length = ::getline(&buffer.data, &buffer.capacity, in)) >= 0) {
        std::size_t size = static_cast<std::size_t>(length);
        if (size > 0 && buffer.data[size - 1] == '\n')
            --size;
        line.assign(buffer.data, size);
        if (!runOne(line))
            return 0;
    }
    if (!std::ferror(in))
        return 0;
    return errno != 0 ? errno : EIO;
}
