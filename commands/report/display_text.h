// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The library's texts are bytes: a groups file or a batch line may hold text that is not UTF-8,
// or a zero byte, and both reach the reports and error lines unchanged (the output files keep
// them). A window shows text only as valid UTF-8, and a toolkit string ends at a zero byte, so
// the GUI shows this form: every byte that is not part of a well-formed UTF-8 character becomes
// U+FFFD (the replacement character), and a zero byte becomes the two characters \0.
std::string displayText(const std::string& bytes);
