// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "commands/report/command_row.h"
#include "commands/report/marked_text.h"
#include "commands/report/outcome.h"
#include "model/pitch_set.h"

// Pieces of report text every analysis command writes the same way.

// Closes every report: an empty line, sixty dashes, an empty line (the body ends in a line feed).
extern const char kReportSeparator[];

// Appends `text` right-aligned in a field of `width`, padded with spaces; a longer text whole.
void appendRight(std::string& out, const std::string& text, std::size_t width);
// Appends `text` left-aligned in a field of `width`, padded with spaces; a longer text whole.
void appendLeft(std::string& out, const std::string& text, std::size_t width);
// Appends "Set" and the position right-aligned in a field of 11, then " = ". Returns where
// "Set" starts: a line's mark of the set after the label starts there.
std::size_t appendSetLabel(std::string& out, std::size_t position);
// Appends the six interval-class counts run together.
void appendCounts(std::string& out, const std::vector<unsigned int>& counts);

// The entry of a one-group prompt: white space removed at both ends.
std::string trimEntry(const std::string& entry);
// The tokens of a group-list prompt: the entry split on single spaces, at most `limit` of them.
std::vector<std::string> splitGroups(const std::string& entry,
                                     std::size_t limit = static_cast<std::size_t>(-1));

// The command's message box for an entry it turns away.
Outcome refusalOf(const CommandInfo& info);
// One PitchSet per token, in token order (raises the pitch-class error of a bad character).
std::vector<PitchSet> buildGroups(const std::vector<std::string>& tokens);
// The header of a report on typed groups: `start`, each group's text (marked) and a space,
// "]...", and the empty line after it.
void appendGroupsHeader(MarkedText& out, const char* start, const std::vector<PitchSet>& groups);
// The end of most reports: an empty line, the count followed by `what`, and the separator.
Outcome reportWithCount(MarkedText& out, std::size_t count, const char* what);
