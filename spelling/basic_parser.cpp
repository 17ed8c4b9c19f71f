// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/basic_parser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

const char kInvalidStream[] = "invalid stream specified\n\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Positions in the text are kept in 32 bits.
static_assert(kMaxGroupsFileBytes < std::numeric_limits<std::uint32_t>::max());

struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

[[noreturn]] void tooLarge(const std::string& fileName) {
    throw std::runtime_error(fileName + ": the file is larger than " +
                             std::to_string(kMaxGroupsFileBytes / (1024 * 1024)) +
                             " MB, more than a groups file can be");
}

// The whole file, or an error when it cannot be read (a folder opens like a file, but reading
// it fails; so may a file part way).
std::string readWhole(const std::string& fileName) {
    // Not waiting in open: a named pipe that nothing writes to would hold the program forever.
    // Reading waits as usual, and ends at once when the pipe has no writer.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(kInvalidStream);
    const FileCloser closer{fd};
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct stat opened;
    if (::fstat(fd, &opened) != 0)
        throw std::runtime_error(kInvalidStream);
    // Files that state their size are refused before reading; others are read up to the limit.
    if (S_ISREG(opened.st_mode) &&
        static_cast<std::uintmax_t>(opened.st_size) > kMaxGroupsFileBytes)
        tooLarge(fileName);
    std::string text;
    if (S_ISREG(opened.st_mode))
        text.reserve(static_cast<std::size_t>(opened.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error(kInvalidStream);
        if (got == 0)
            break;
        if (text.size() + static_cast<std::size_t>(got) > kMaxGroupsFileBytes)
            tooLarge(fileName);
        text.append(chunk, static_cast<std::size_t>(got));
    }
    if (text.empty() && S_ISFIFO(opened.st_mode))
        throw std::runtime_error(fileName + ": nothing writes to this pipe");
    return text;
}

// Compares two texts each made of three pieces, as if the pieces were joined, byte by byte.
int compareJoined(const std::string_view (&first)[3], const std::string_view (&second)[3]) {
    std::size_t i = 0, iAt = 0, j = 0, jAt = 0;
    for (;;) {
        while (i < 3 && iAt == first[i].size()) {
            ++i;
            iAt = 0;
        }
        while (j < 3 && jAt == second[j].size()) {
            ++j;
            jAt = 0;
        }
        if (i == 3 || j == 3)
            return (i == 3 ? 0 : 1) - (j == 3 ? 0 : 1);
        const std::size_t n = std::min(first[i].size() - iAt, second[j].size() - jAt);
        const int result = std::memcmp(first[i].data() + iAt, second[j].data() + jAt, n);
        if (result != 0)
            return result;
        iAt += n;
        jAt += n;
    }
}

}  // namespace

BasicParser::BasicParser(const std::string& fileName) : m_text(readWhole(fileName)) {
    parse();
    keepLastDefinitions();
}

void BasicParser::parse() {
    const std::size_t size = m_text.size();
    const auto lineEnd = [&](std::size_t start) {
        const std::size_t end = m_text.find('\n', start);
        return end == std::string::npos ? size : end;
    };
    const auto isEntry = [&](std::size_t start, std::size_t end) {
        return end > start && m_text[start] != '#' && m_text[start] != ';' && m_text[start] != '[';
    };
    // The first `c` of the line, or `end`: a search must not run on past the line.
    const auto findInLine = [&](char c, std::size_t start, std::size_t end) {
        const void* found = std::memchr(m_text.data() + start, c, end - start);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data())
                     : end;
    };
    const auto trimmed = [&](std::size_t begin, std::size_t end) {
        while (begin < end && isBlank(m_text[begin]))
            ++begin;
        while (end > begin && isBlank(m_text[end - 1]))
            --end;
        return Span{static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin)};
    };

    // Counting first lets the index be allocated once, at its final size.
    std::size_t entries = 0;
    for (std::size_t start = 0; start < size;) {
        const std::size_t end = lineEnd(start);
        entries += isEntry(start, end);
        start = end + 1;
    }
    m_values.reserve(entries);

    Span section{0, 0};
    for (std::size_t start = 0; start < size;) {
        const std::size_t end = lineEnd(start);
        if (end > start && m_text[start] == '[') {
            // Without a closing bracket the rest of the line names the section.
            section = trimmed(start + 1, findInLine(']', start, end));
        } else if (isEntry(start, end)) {
            const std::size_t equals = findInLine('=', start, end);
            if (equals == end) {
                const Span whole = trimmed(start, end);
                m_values.push_back({section, whole, whole});
            } else {
                m_values.push_back({section, trimmed(start, equals), trimmed(equals + 1, end)});
            }
        }
        start = end + 1;
    }
}

// A later line that defines the same section and key replaces the earlier value. The key's
// position in the text grows with the line, so it orders equal keys as the file does.
void BasicParser::keepLastDefinitions() {
    std::sort(m_values.begin(), m_values.end(), [&](const Entry& a, const Entry& b) {
        const int order = compare(a, b);
        return order < 0 || (order == 0 && a.key.offset < b.key.offset);
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (i + 1 < m_values.size() && compare(m_values[i], m_values[i + 1]) == 0)
            continue;
        m_values[kept++] = m_values[i];
    }
    m_values.resize(kept);
}

int BasicParser::compare(const Entry& first, const Entry& second) const {
    const std::string_view text(m_text);
    const std::string_view a[3] = {text.substr(first.section.offset, first.section.length), "/",
                                   text.substr(first.key.offset, first.key.length)};
    const std::string_view b[3] = {text.substr(second.section.offset, second.section.length), "/",
                                   text.substr(second.key.offset, second.key.length)};
    return compareJoined(a, b);
}

int BasicParser::compare(const Entry& entry, const std::string& wanted) const {
    const std::string_view text(m_text);
    const std::string_view a[3] = {text.substr(entry.section.offset, entry.section.length), "/",
                                   text.substr(entry.key.offset, entry.key.length)};
    const std::string_view b[3] = {wanted, {}, {}};
    return compareJoined(a, b);
}

std::optional<PolyType> BasicParser::find(const std::string& section,
                                          const std::string& key) const {
    const std::string wanted = section + "/" + key;
    const auto found = std::lower_bound(
        m_values.begin(), m_values.end(), wanted,
        [&](const Entry& entry, const std::string& w) { return compare(entry, w) < 0; });
    if (found == m_values.end() || compare(*found, wanted) != 0)
        return std::nullopt;
    return PolyType(m_text.substr(found->value.offset, found->value.length));
}

PolyType BasicParser::val(const std::string& section, const std::string& key) const {
    std::optional<PolyType> value = find(section, key);
    if (!value)
        throw std::runtime_error("\"" + section + "\" or \"" + key + "\" not found\n\n");
    return std::move(*value);
}
