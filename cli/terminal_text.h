// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// `text` as one line for a terminal: every control character and every byte that is not part
// of a UTF-8 character is written as an escape (\n, \t, \r, \x1b, \xff), so that a file name or
// an entry quoted in a message can neither break the line nor move the cursor or colour the
// terminal. Printable text, a backslash included, stays as it is.
std::string terminalLine(const std::string& text);

// `text` as terminalLine writes it, but keeping its line feeds: for a message of several lines.
std::string terminalLines(const std::string& text);

// An error line: terminalLine of `text` without the line feeds it ends with, which follow as
// they are (the model's messages end in two).
std::string terminalErrorLine(const std::string& text);
