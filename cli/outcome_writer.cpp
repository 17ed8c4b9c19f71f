// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/outcome_writer.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/terminal_text.h"

namespace {

// How much is held before it is written: few writes, and little enough to stay in the cache.
constexpr std::size_t kHeldReports = 64;
constexpr std::size_t kHeldBytes = 1 << 16;
// At most this many pieces in one write (the system's least limit is 1024).
constexpr std::size_t kPiecesPerWrite = 1024;

}  // namespace

void OutcomeWriter::write(Outcome outcome, std::size_t line) {
    switch (outcome.kind) {
        case Outcome::Kind::Report:
            if (outputError_ != 0)
                break;
            heldBytes_ += outcome.text.size();
            held_.push_back(std::move(outcome.text));
            if (held_.size() >= kHeldReports || heldBytes_ >= kHeldBytes)
                writeHeld();
            break;
        case Outcome::Kind::Refusal:
            writeDiagnostic(
                terminalLine(outcome.caption) + "\n" + terminalLines(outcome.text) + "\n", line);
            raise(Refused);
            break;
        case Outcome::Kind::Error: {
            // The model's messages end in two line feeds, kept as the Messages line has them.
            // The command line has room for what the Messages line leaves out.
            writeDiagnostic(
                terminalErrorLine(outcome.detail.empty() ? outcome.text : outcome.detail), line);
            raise(Error);
            break;
        }
    }
}

void OutcomeWriter::writeHeld() {
    std::vector<iovec> pieces;
    pieces.reserve(held_.size());
    for (std::string& text : held_) {
        if (!text.empty())
            pieces.push_back({text.data(), text.size()});
    }
    std::size_t next = 0;
    while (next < pieces.size() && outputError_ == 0) {
        const int count = static_cast<int>(std::min(pieces.size() - next, kPiecesPerWrite));
        const ssize_t written = ::writev(STDOUT_FILENO, &pieces[next], count);
        if (written < 0) {
            if (errno != EINTR)
                outputError_ = errno;
            continue;
        }
        // Step over what went out whole, and start the next write inside a piece cut short.
        std::size_t left = static_cast<std::size_t>(written);
        while (next < pieces.size() && left >= pieces[next].iov_len) {
            left -= pieces[next].iov_len;
            ++next;
        }
        if (left > 0) {
            pieces[next].iov_base = static_cast<char*>(pieces[next].iov_base) + left;
            pieces[next].iov_len -= left;
        }
    }
    held_.clear();
    heldBytes_ = 0;
}

bool OutcomeWriter::outputGood() const {
    return outputError_ == 0;
}

int OutcomeWriter::finish() {
    writeHeld();
    if (outputError_ != 0) {
        writeDiagnostic(std::string("cannot write the report to standard output: ") +
                        std::strerror(outputError_));
        raise(Error);
    }
    return status_;
}

void OutcomeWriter::raise(int status) {
    if (status > status_)
        status_ = status;
}
