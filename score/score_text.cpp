#include "score/score_text.h"

#include <cstddef>

namespace {

// How many bytes the UTF-8 character at `i` takes, or 0 when none starts there.
std::size_t characterLength(const std::string& bytes, std::size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t follow = 0;
    unsigned long code = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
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
    if (bytes.size() - i <= follow)
        return 0;
    for (std::size_t k = 1; k <= follow; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    const unsigned long least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[follow] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return follow + 1;
}

bool isUtf8(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = characterLength(bytes, i);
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
        if (bytes[i] == '\\') {
            text += "\\\\";
            ++i;
            continue;
        }
        const std::size_t length = characterLength(bytes, i);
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
