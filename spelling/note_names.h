#pragma once

#include <string>

// The twelve note names in pitch-class order, as the groups file's T0 values spell them.
extern const char* const noteBase[12];

// The pitch class whose name is exactly `text` (case-sensitive, whole text), or -1.
int findNoteNumber(std::string text);

// Replaces occurrences of `what` one at a time from the start until none is left, so `with`
// must not contain `what`.
void replaceChars(std::string& text, const std::string& what, const std::string& with);
