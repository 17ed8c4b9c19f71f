// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/notation.h"

std::string characterAt(const std::string& text, std::size_t i) {
    std::size_t end = i + 1;
    // A lead byte of 0x80 or above takes every following 10xxxxxx continuation byte with it; an
    // ASCII byte stands alone.
    if (static_cast<unsigned char>(text[i]) >= 0x80) {
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            ++end;
    }
    return text.substr(i, end - i);
}
