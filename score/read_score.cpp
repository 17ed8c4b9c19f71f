// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/read_score.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "score/compressed_musicxml_reader.h"
#include "score/midi_reader.h"
#include "score/musicxml_reader.h"
#include "score/score_problem.h"

const char kStandardInput[] = "-";

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string tooLarge() {
    return "the file is larger than " + std::to_string(kMaxScoreBytes / (1024 * 1024)) +
           " MB, more than a score can be";
}

// Opens the file at `path`, or a copy of standard input for "-", ready to read whole.
int openScore(const std::string& path) {
    if (path == kStandardInput) {
        // A copy, so that closing it leaves standard input as it was.
        const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            throw ScoreError(
                path, std::string("cannot read standard input (") + std::strerror(errno) + ")");
        return fd;
    }
    // Not waiting in open: a named pipe that nothing writes to would hold the program forever.
    // Reading waits as usual, and ends at once when the pipe has no writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw ScoreError(path, std::string("cannot open the file (") + std::strerror(errno) + ")");
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string readWhole(const std::string& path) {
    const int fd = openScore(path);
    struct stat opened;
    if (::fstat(fd, &opened) != 0)
        opened.st_mode = 0;
    if (S_ISDIR(opened.st_mode)) {
        ::close(fd);
        throw ScoreError(path, "this is a folder, not a score file");
    }
    // Files that state their size are refused before reading; others are read up to the limit.
    if (S_ISREG(opened.st_mode) && static_cast<std::uintmax_t>(opened.st_size) > kMaxScoreBytes) {
        ::close(fd);
        throw ScoreError(path, tooLarge());
    }
    // Standard input that is a pipe with nothing in it is an empty score, not a missing writer.
    const bool pipe = S_ISFIFO(opened.st_mode) && path != kStandardInput;
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "rb"));
    if (!file) {
        ::close(fd);
        throw ScoreError(path, std::string("cannot open the file (") + std::strerror(errno) + ")");
    }
    std::string bytes;
    // A file read into a string that doubles as it grows would take up to twice its size.
    if (S_ISREG(opened.st_mode))
        bytes.reserve(static_cast<std::size_t>(opened.st_size) + 1);
    char buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        if (bytes.size() + got > kMaxScoreBytes)
            throw ScoreError(path, tooLarge());
        bytes.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        throw ScoreError(path, std::string("cannot read the file (") + std::strerror(errno) + ")");
    if (bytes.empty() && pipe)
        throw ScoreError(path, "nothing writes to this pipe");
    if (bytes.empty() && path == kStandardInput)
        throw ScoreError(path, "standard input is empty: send a score into it");
    return bytes;
}

std::string extension(const std::string& name) {
    std::string found = std::filesystem::path(name).extension().string();
    std::transform(found.begin(), found.end(), found.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return found;
}

bool startsWith(const std::string& bytes, const char* head, std::size_t length) {
    return bytes.size() >= length && bytes.compare(0, length, head, length) == 0;
}

// XML opens with a tag, perhaps after a byte order mark and white space; a UTF-16 file opens
// with its byte order mark.
bool looksLikeXml(const std::string& bytes) {
    if (startsWith(bytes, "\xFF\xFE", 2) || startsWith(bytes, "\xFE\xFF", 2))
        return true;
    std::size_t at = startsWith(bytes, "\xEF\xBB\xBF", 3) ? 3 : 0;
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at])))
        ++at;
    return at < bytes.size() && bytes[at] == '<';
}

}  // namespace

std::string readScoreFile(const std::string& path) {
    return readWhole(path);
}

ScoreFileKind scoreFileKind(const std::string& bytes, const std::string& name) {
    if (startsWith(bytes, "MThd", 4))
        return ScoreFileKind::Midi;
    // A zip archive opens with a local file header, or with the end record when it is empty.
    if (startsWith(bytes, "PK\x03\x04", 4) || startsWith(bytes, "PK\x05\x06", 4))
        return ScoreFileKind::CompressedMusicXml;
    // A score saved under another kind's extension is still read; the extension only decides
    // which kind's error a file of none of them gets.
    if (looksLikeXml(bytes))
        return ScoreFileKind::MusicXml;
    const std::string kind = extension(name);
    if (kind == ".mid" || kind == ".midi")
        return ScoreFileKind::Midi;
    if (kind == ".mxl")
        return ScoreFileKind::CompressedMusicXml;
    return ScoreFileKind::MusicXml;
}

namespace {

// Owned bytes (a file just read) are let go as soon as the reader is done with them.
template <typename Bytes>
Score readScoreOf(Bytes&& bytes, const std::string& name, const ScoreReading& reading) {
    switch (scoreFileKind(bytes, name)) {
        case ScoreFileKind::Midi:
            return readMidi(bytes, name);
        case ScoreFileKind::CompressedMusicXml:
            return readCompressedMusicXml(bytes, name, reading);
        case ScoreFileKind::MusicXml:
            break;
    }
    return readMusicXml(std::forward<Bytes>(bytes), name, reading);
}

}  // namespace

Score readScore(const std::string& path, const ScoreReading& reading) {
    return readScoreOf(readWhole(path), path, reading);
}

Score readScoreBytes(const std::string& bytes, const std::string& name,
                     const ScoreReading& reading) {
    return readScoreOf(bytes, name, reading);
}
