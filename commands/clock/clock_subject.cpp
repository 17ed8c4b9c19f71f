// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/clock/clock_subject.h"

#include <stdexcept>
#include <vector>

#include "commands/report/report_text.h"
#include "commands/set_on_line.h"
#include "commands/sets/set_class_entries.h"
#include "model/note_names.h"

namespace {

std::optional<PitchMask> firstGroup(const std::string& entry) {
    const std::vector<std::string> groups = splitGroups(entry);
    if (groups.empty())
        return std::nullopt;
    return setOfCompactText(groups.front());
}

}  // namespace

std::optional<PitchMask> setOfNamedGroup(const std::string& group) {
    try {
        return setOfCompactText(groupInCompactNotation(group));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<PitchMask> setOfCompactText(const std::string& text) {
    // An empty word shows no set, though it reads as the empty one.
    if (text.empty())
        return std::nullopt;
    return PitchMask::tryFromText(text);
}

std::optional<PitchMask> setOfCommandEntry(CommandId id, const std::string& entry) {
    switch (commandInfo(id).entry.set) {
        case EntrySet::WholeEntry:
            return setOfCompactText(trimEntry(entry));
        case EntrySet::FirstGroup:
            return firstGroup(entry);
        case EntrySet::WholeEntryOrNoteNames:
            return setOfNamedGroup(trimEntry(entry));
        case EntrySet::FirstGroupOrNoteNames: {
            const std::vector<std::string> groups = comparedGroups(entry);
            if (groups.empty())
                return std::nullopt;
            return setOfNamedGroup(groups.front());
        }
        case EntrySet::None:
            break;
    }
    return std::nullopt;
}

std::optional<PitchMask> setOnReportLine(const std::string& line, std::size_t column) {
    if (const std::optional<PcSequence> set = setNamedOnLine(line, column))
        return set->mask();
    return std::nullopt;
}

bool ClockSubject::commandRan(CommandId id, const std::string& entry) {
    const std::optional<PitchMask> set = setOfCommandEntry(id, entry);
    if (!set)
        return false;
    const std::optional<PitchMask> before = shown();
    m_commandSet = set;
    m_caretSet.reset();
    return shown() != before;
}

bool ClockSubject::caretAt(int line, std::size_t column, const std::string& text) {
    if (line == m_caretLine && column == m_caretColumn && text == m_caretText)
        return false;
    m_caretLine = line;
    m_caretColumn = column;
    m_caretText = text;
    const std::optional<PitchMask> before = shown();
    m_caretSet = setOnReportLine(text, column);
    return shown() != before;
}
