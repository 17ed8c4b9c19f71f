// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "commands/report/busy_start.h"
#include "commands/report/command_row.h"
#include "commands/report/error_scope.h"
#include "commands/report/outcome.h"
#include "commands/report/report_text.h"
#include "model/twelve_tone_row.h"

// How the row commands read their entries: the text report and the JSON form of each command
// go through the same road, so they refuse alike and differ only in how they write what was
// found. Anything but twelve distinct pitch classes in the compact notation is refused with the
// command's caption and message, and a line saying what is wrong with the entry.

// Why an entry is no twelve-tone row: the row commands add one of these as a line of its own
// below their refusal message. "%1" and "%2" stand for what the reason names.
struct RowFaultTexts {
    const char* badCharacter;  // %1: its place, counting from 1; %2: the character
    const char* repeated;      // %1: the pitch class
    const char* tooFew;        // %1: how many were entered; %2: the missing pitch classes
    const char* empty;
    // Put before the reason, its first letter then in lower case, when an entry holds two rows.
    const char* firstRow;
    const char* secondRow;
};

const RowFaultTexts& rowFaultTexts();

// The refusal of `info` for an entry that is no row; `which` names the row of a two-row entry
// (rowFaultTexts().firstRow or secondRow), null for a one-row entry.
Outcome rowRefusal(const CommandInfo& info, const RowEntry& entry, const char* which = nullptr);

// One row, trimmed at both ends. `body(row)` writes the outcome.
template <typename Body>
Outcome rowCommand(const CommandInfo& info, const std::string& entry, const BusyStart& busy,
                   Body&& body) {
    const RowEntry row = parseRow(trimEntry(entry));
    if (!row.row)
        return rowRefusal(info, row);
    return withinErrorScope([&] {
        announceBusy(busy, info.prompt.busy);
        return body(*row.row);
    });
}

// Two rows, trimmed at both ends as a one-row entry is, split on spaces as the other group-list
// prompts split them: a wrong count is refused with the command's message alone, a group that is
// no row with the reason too. `body(row, other)` writes the outcome.
template <typename Body>
Outcome rowPairCommand(const CommandInfo& info, const std::string& entry, const BusyStart& busy,
                       Body&& body) {
    const std::vector<std::string> tokens = splitGroups(trimEntry(entry));
    if (tokens.size() != info.entry.groups)
        return refusalOf(info);
    const RowEntry row = parseRow(tokens[0]);
    if (!row.row)
        return rowRefusal(info, row, rowFaultTexts().firstRow);
    const RowEntry other = parseRow(tokens[1]);
    if (!other.row)
        return rowRefusal(info, other, rowFaultTexts().secondRow);
    return withinErrorScope([&] {
        announceBusy(busy, info.prompt.busy);
        return body(*row.row, *other.row);
    });
}
