// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_text.h"

#include <cstddef>

#include "model/utf8.h"

namespace {

// How many bytes the character at `at` takes when a terminal may show it as it is: well-formed
// UTF-8 that is not one of the C1 controls (U+0080 to U+009F), which a terminal obeys; else 0.
std::size_t utf8Length(const std::string& text, std::size_t at) {
    // The lead byte 0xC2 with a second byte below 0xA0 encodes U+0080 to U+009F. Returning 0 makes
    // appendLine escape such a character byte by byte.
    const std::size_t length = utf8CharacterLength(text, at);
    if (length == 2 && static_cast<unsigned char>(text[at]) == 0xC2 &&
        static_cast<unsigned char>(text[at + 1]) < 0xA0)
        return 0;
    return length;
}

// Line feed, tab and carriage return get their short escapes. Every other byte gets \x and two
// lowercase hex digits, for example 0x1B gives "\x1b".
void appendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\r':
            out += "\\r";
            return;
        default:
            break;
    }
    const char digits[] = "0123456789abcdef";
    out += "\\x";
    // The high four bits come first, then the low four.
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

void appendLine(std::string& out, const std::string& text, std::size_t begin, std::size_t end) {
    for (std::size_t at = begin; at < end;) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Printable ASCII is copied, the backslash included.
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[at++];
            continue;
        }
        // ASCII controls never go through the UTF-8 check.
        const std::size_t length = byte < 0x80 ? 0 : utf8Length(text, at);
        // A character that would run past `end`, as at a line boundary in terminalLines, has its
        // lead byte escaped. Its remaining bytes are then handled one at a time.
        if (length == 0 || at + length > end) {
            appendEscaped(out, byte);
            ++at;
            continue;
        }
        out.append(text, at, length);
        at += length;
    }
}

}  // namespace

std::string terminalLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    appendLine(out, text, 0, text.size());
    return out;
}

std::string terminalLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t begin = 0;
    // Each line is written without its '\n', and the '\n' is added raw. Text after the last line
    // feed, possibly empty, is written at the end.
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
        appendLine(out, text, begin, end);
        out += '\n';
    }
    appendLine(out, text, begin, text.size());
    return out;
}

std::string terminalErrorLine(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == '\n')
        --end;
    std::string out;
    out.reserve(text.size());
    appendLine(out, text, 0, end);
    out.append(text, end, std::string::npos);
    return out;
}
