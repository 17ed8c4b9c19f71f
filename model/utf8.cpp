// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/utf8.h"

std::size_t utf8CharacterLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length;
    // The second byte's range; it is narrower after the leads of overlong forms, surrogates and
    // code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    // Leads 0xc0 and 0xc1 are left out because they only begin overlong two-byte forms;
    // continuation bytes 0x80 to 0xbf and leads from 0xf5 up fall through to 0.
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
    // Relies on at being inside text, or the subtraction wraps; a three-byte lead with only two
    // bytes left gives 0.
    if (text.size() - at < length)
        return 0;
    // For example, 0xe0 followed by 0x9f is rejected here, as is 0xed followed by 0xa0.
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
    }
    return length;
}
