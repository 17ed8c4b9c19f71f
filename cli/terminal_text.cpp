// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_text.h"

#include <cstddef>

namespace {

// How many bytes the UTF-8 character at `at` takes, or 0 when no character starts there.
std::size_t utf8Length(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t follow = 0;
    unsigned long code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        follow = 1;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        follow = 2;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        follow = 3;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() - at <= follow)
        return 0;
    for (std::size_t k = 1; k <= follow; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8; the C1 controls
    // (U+0080 to U+009F) are control characters to a terminal.
    const unsigned long least[] = {0, 0xA0, 0x800, 0x10000};
    if (code < least[follow] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return follow + 1;
}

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
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

void appendLine(std::string& out, const std::string& text, std::size_t begin, std::size_t end) {
    for (std::size_t at = begin; at < end;) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[at++];
            continue;
        }
        const std::size_t length = byte < 0x80 ? 0 : utf8Length(text, at);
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
