#pragma once

#include <string>
#include <vector>

// Pieces of report text every analysis command writes the same way.

// Closes every report: an empty line, sixty dashes, an empty line (the body ends in a line feed).
extern const char kReportSeparator[];

// Appends `text` right-aligned in a field of `width`, padded with spaces; a longer text whole.
void appendRight(std::string& out, const std::string& text, std::size_t width);
// Appends `text` left-aligned in a field of `width`, padded with spaces; a longer text whole.
void appendLeft(std::string& out, const std::string& text, std::size_t width);
// Appends "Set" and the position right-aligned in a field of 11, then " = ".
void appendSetLabel(std::string& out, std::size_t position);
// Appends the six interval-class counts run together.
void appendCounts(std::string& out, const std::vector<unsigned int>& counts);

// The entry of a one-group prompt: white space removed at both ends.
std::string trimEntry(const std::string& entry);
// The tokens of a group-list prompt: the entry split on single spaces.
std::vector<std::string> splitGroups(const std::string& entry);
