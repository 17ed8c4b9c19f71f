// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// The text of an element as one line: control characters count as white space, leading and
// trailing white space is dropped and every run of it inside (line breaks included) is one space.
std::string oneLine(const std::string& text);

// `bytes` unchanged when they are UTF-8, otherwise read as Latin-1 (what older MIDI files hold)
// and written as UTF-8, so the text is always valid UTF-8.
std::string asUtf8(const std::string& bytes);

// `bytes` as UTF-8 text from which they can be had back: each byte that is not part of a UTF-8
// character is written \xNN (two lower-case hex digits) and a backslash is doubled, so that a
// file name of any bytes can be told exactly in JSON.
std::string escapedBytes(const std::string& bytes);

// `text` cut to at most `most` bytes at a character boundary, with "..." when cut: a message
// quotes the file without letting a damaged one fill the line.
std::string clipped(const std::string& text, std::size_t most = 40);
