#include "commands/report/display_text.h"

namespace {

const char kReplacement[] = "\xef\xbf\xbd";

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

// The length of the well-formed UTF-8 character at `pos`, or 0 when the byte there does not
// start one (RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t characterLength(const std::string& text, std::size_t pos) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(pos);
    if (lead < 0x80)
        return 1;
    std::size_t length;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0;
        else if (lead == 0xed)
            high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xf4)
            high = 0x8f;
    } else {
        return 0;
    }
    if (text.size() - pos < length)
        return 0;
    if (at(pos + 1) < low || at(pos + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(at(pos + i)))
            return 0;
    }
    return length;
}

}  // namespace

std::string displayText(const std::string& bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (bytes[pos] == '\0') {
            shown += "\\0";
            ++pos;
            continue;
        }
        const std::size_t length = characterLength(bytes, pos);
        if (length == 0) {
            shown += kReplacement;
            ++pos;
            continue;
        }
        shown.append(bytes, pos, length);
        pos += length;
    }
    return shown;
}
