// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

// Runs `read`, which opens the named pipe `fifo` for reading, and gives it `seconds` to finish
// while nothing writes to the pipe. A read still waiting then gets a writer that writes nothing,
// so that waiting fails the test instead of hanging it. Returns whether `read` finished in time.
inline bool finishesWithoutWriter(const std::string& fifo, const std::function<void()>& read,
                                  int seconds = 2) {
    std::future<void> reading = std::async(std::launch::async, read);
    if (reading.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready) {
        reading.get();
        return true;
    }
    // Not waiting in open: the reader is there.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    reading.get();
    return false;
}

// Runs `read`, which opens the named pipe `fifo` for reading, while a writer has put `bytes` into
// it (at most what the pipe holds, 64 KiB) and closes its end once they are read.
inline void readWhileWritten(const std::string& fifo, const std::string& bytes,
                             const std::function<void()>& read) {
    // Reading and writing, so that opening waits for nobody and the bytes wait in the pipe.
    const int writer = ::open(fifo.c_str(), O_RDWR);
    if (writer < 0 ||
        ::write(writer, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        if (writer >= 0)
            ::close(writer);
        return;
    }
    std::future<void> reading = std::async(std::launch::async, read);
    for (int left = 1;
         left > 0 && reading.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready;) {
        if (::ioctl(writer, FIONREAD, &left) != 0)
            break;
    }
    ::close(writer);
    reading.get();
}
