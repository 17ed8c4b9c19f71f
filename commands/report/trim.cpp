// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/report/trim.h"

std::string trim(const std::string& text, const char* chars) {
    const std::string::size_type first = text.find_first_not_of(chars);
    // A text that is empty, or made only of `chars`, gives an empty string. Otherwise the bytes
    // from the first kept character to the last are returned: "  ab " gives "ab".
    if (first == std::string::npos)
        return std::string();
    const std::string::size_type last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}
