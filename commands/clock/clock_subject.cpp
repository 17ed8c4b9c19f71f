// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/clock/clock_subject.h"

// Only a report carrying a subject changes anything. It also drops the caret's set, so the
// command's set shows until the caret next moves.
bool ClockSubject::commandRan(const Outcome& outcome) {
    if (!outcome.isReport() || !outcome.marks.subject)
        return false;
    const std::optional<PitchMask> before = shown();
    m_commandSet = outcome.marks.subject->mask();
    m_caretSet.reset();
    return shown() != before;
}

bool ClockSubject::caretAt(int line, std::size_t column, const std::string& text,
                           const std::optional<PitchMask>& named) {
    // The same line, column and text count as no move, so `named` is ignored and the shown set
    // stays.
    if (line == m_caretLine && column == m_caretColumn && text == m_caretText)
        return false;
    m_caretLine = line;
    m_caretColumn = column;
    m_caretText = text;
    const std::optional<PitchMask> before = shown();
    m_caretSet = named;
    return shown() != before;
}
