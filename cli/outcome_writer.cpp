#include "cli/outcome_writer.h"

#include <cerrno>
#include <cstring>

namespace {

// Reports are written whole and batch mode writes many of them: one large buffer, flushed only
// when full and at the end, keeps the writes few.
char outputBuffer[1 << 16];

void writeError(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

OutcomeWriter::OutcomeWriter() {
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
}

void OutcomeWriter::write(const Outcome& outcome) {
    switch (outcome.kind) {
        case Outcome::Kind::Report:
            std::fwrite(outcome.text.data(), 1, outcome.text.size(), stdout);
            break;
        case Outcome::Kind::Refusal:
            writeError(outcome.caption + "\n" + outcome.text + "\n");
            raise(Refused);
            break;
        case Outcome::Kind::Error: {
            // Most model messages end in line feeds already; the others get one so that the
            // next message starts on its own line.
            std::string line = outcome.text;
            if (line.empty() || line.back() != '\n')
                line += '\n';
            writeError(line);
            raise(Error);
            break;
        }
    }
}

bool OutcomeWriter::outputGood() const {
    return !std::ferror(stdout);
}

int OutcomeWriter::finish() {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int code = errno;
        writeError(std::string("tonfeld-cli: cannot write the report to standard output") +
                   (code != 0 ? std::string(": ") + std::strerror(code) : std::string()) + "\n");
        raise(Error);
    }
    return status_;
}

void OutcomeWriter::raise(int status) {
    if (status > status_)
        status_ = status;
}
