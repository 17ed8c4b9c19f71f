// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "commands/report/outcome.h"
#include "drawing/clock_geometry.h"

// Which set a clock face beside the Workspace shows. Nothing here knows of windows: the pane
// feeds in what happened (a command ran, the caret moved and what it stands on) and draws what
// `shown` says.

// What the clock shows: the set of the last analysis that named one, or, once the caret has
// moved since, the set under the caret when it stands on one.
class ClockSubject {
public:
    // A command's outcome was shown: a report about a set (its subject) takes over. Returns
    // whether the shown set changed.
    bool commandRan(const Outcome& outcome);
    // The caret is at `column` of line `line`, whose text is `text`, and stands on `named` (the
    // set a mark or a plain entry there names, if any). Only a change of the line, the column
    // or the text counts as a move. Returns whether the shown set changed.
    bool caretAt(int line, std::size_t column, const std::string& text,
                 const std::optional<PitchMask>& named);

    std::optional<PitchMask> shown() const { return m_caretSet ? m_caretSet : m_commandSet; }

private:
    std::optional<PitchMask> m_commandSet;
    std::optional<PitchMask> m_caretSet;
    int m_caretLine = -1;
    std::size_t m_caretColumn = 0;
    std::string m_caretText;
};
