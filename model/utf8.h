// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// Typed text, file names and the texts of a score are bytes that are UTF-8 only mostly. The
// length in bytes of the well-formed UTF-8 character that starts at `at` (1 for ASCII), or 0
// when none starts there (RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF,
// nothing cut short by the end of `text`). `at` must be inside `text`.
std::size_t utf8CharacterLength(const std::string& text, std::size_t at);
