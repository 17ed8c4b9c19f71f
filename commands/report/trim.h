// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// `text` without any of the characters of `chars` at either end: how a prompt's entry and every
// line of a groups file lose their surrounding blanks.
std::string trim(const std::string& text, const char* chars);
