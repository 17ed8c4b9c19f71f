// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The pitch class whose note name (model/notation.h) is exactly `text` (case-sensitive, whole
// text), or -1: how the groups file's T0 values are read.
int findNoteNumber(std::string text);

// Replaces occurrences of `what` one at a time from the start until none is left, so `with`
// must not contain `what`.
void replaceChars(std::string& text, const std::string& what, const std::string& with);
