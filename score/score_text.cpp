// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/score_text.h"

#include <cstddef>

#include "model/utf8.h"

namespace {

bool isUtf8(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        // A length of zero marks a byte that starts no valid character; an empty string counts as
        // UTF-8.
        const std::size_t length = utf8CharacterLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

}  // namespace

std::string oneLine(const std::string& text) {
    std::string line;
    bool space = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The flag is set only once something is written, so leading white space is dropped and
        // trailing white space is never emitted: "  a\n\tb " gives "a b".
        if (byte <= 0x20 || byte == 0x7F) {
            space = !line.empty();
            continue;
        }
        if (space)
            line += ' ';
        space = false;
        line += c;
    }
    return line;
}

std::string asUtf8(const std::string& bytes) {
    // If any byte is invalid, the whole text is converted, valid multibyte sequences included;
    // byte 0xE9 becomes 0xC3 0xA9.
    if (isUtf8(bytes))
        return bytes;
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::string clipped(const std::string& text, std::size_t most) {
    if (text.size() <= most)
        return text;
    std::size_t cut = most;
    // Back over the continuation bytes of a character that would be split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "...";
}

std::string escapedBytes(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        // Backslashes are doubled first, so a name that already contains "\x41" cannot be mistaken
        // for an escaped byte.
        if (bytes[i] == '\\') {
            text += "\\\\";
            ++i;
            continue;
        }
        const std::size_t length = utf8CharacterLength(bytes, i);
        if (length == 0) {
            const char digits[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(bytes[i]);
            text += "\\x";
            text += digits[byte >> 4];
            text += digits[byte & 0x0F];
            ++i;
            continue;
        }
        text.append(bytes, i, length);
        i += length;
    }
    return text;
}
