// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "commands/command_table.h"
#include "drawing/clock_geometry.h"

// Which set a clock face beside the Workspace shows. Nothing here knows of windows: the pane
// feeds in what happened (a command ran, the caret moved) and draws what `shown` says.

// The set of the pitch-class text in `text` as the model reads it (PitchMask::tryFromText), or
// nothing when `text` is empty or holds anything else.
std::optional<PitchMask> setOfCompactText(const std::string& text);

// The set of a group in the compact notation or in note names (groupInCompactNotation), or
// nothing when it holds neither.
std::optional<PitchMask> setOfNamedGroup(const std::string& group);

// The set that command `id` worked on, read from its entry as typed: the one group of a
// one-group command, the first group of a group list. Nothing for the listings, the spelling
// command (a file path) and the list of set classes (a number), and nothing for an entry that
// holds no set.
std::optional<PitchMask> setOfCommandEntry(CommandId id, const std::string& entry);

// The set a report line names where the caret stands at byte `column`, without its order: the
// rule of setNamedOnLine (commands/set_on_line.h), which the set inspector follows too.
std::optional<PitchMask> setOnReportLine(const std::string& line, std::size_t column = 0);

// What the clock shows: the set of the last analysis that named one, or, once the caret has
// moved since, the set of the caret's line when that line shows one.
class ClockSubject {
public:
    // A command's report was appended. Returns whether the shown set changed.
    bool commandRan(CommandId id, const std::string& entry);
    // The caret is at `column` of line `line`, whose text is `text`. Only a change of any of the
    // three counts as a move. Returns whether the shown set changed.
    bool caretAt(int line, std::size_t column, const std::string& text);

    std::optional<PitchMask> shown() const { return m_caretSet ? m_caretSet : m_commandSet; }

private:
    std::optional<PitchMask> m_commandSet;
    std::optional<PitchMask> m_caretSet;
    int m_caretLine = -1;
    std::size_t m_caretColumn = 0;
    std::string m_caretText;
};
