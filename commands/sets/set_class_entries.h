// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "commands/report/busy_start.h"
#include "commands/report/command_row.h"
#include "commands/report/error_scope.h"
#include "commands/report/report_text.h"
#include "model/note_names.h"
#include "model/pitch_set.h"
#include "model/set_class_catalogue.h"
#include "model/set_class_profile.h"
#include "model/set_relations.h"

// How the set-class commands read their entries: the text report and the JSON form of each
// command go through the same road, so they refuse and fail alike and differ only in how they
// write what was found.

// The profile: one group in the compact notation or in note names (model/note_names.h),
// trimmed, repeats dropped; an empty entry is refused. `body(text, set)` gets the trimmed entry
// as typed and its set and writes the outcome. Nearly
// all of a profile depends only on the set's pitch classes, so the writers keep what they
// write of it per set of pitch classes (MaskCache) and work out only the rest per entry.
template <typename Body>
Outcome profileCommand(const CommandInfo& info, const std::string& entry, const BusyStart& busy,
                       Body&& body) {
    const std::string text = trimEntry(entry);
    if (text.empty())
        return refusalOf(info);
    return withinErrorScope([&] {
        const PitchSet set(groupInCompactNotation(text));
        announceBusy(busy, info.prompt.busy);
        return body(text, set);
    });
}

// Each pitch class of the set times 5, in the set's order: the profile's M5 line.
PcSequence m5InOrder(const PitchSet& set);

// The groups of a comparison's entry: split on spaces as the other group-list prompts split
// them, or, where the entry holds a slash, on the slashes and trimmed, so that groups of note
// names may hold spaces ("C E G / Db F Ab").
std::vector<std::string> comparedGroups(const std::string& entry);

// The comparison: two groups in the compact notation or in note names; a wrong count or an
// empty first group (a leading space) is refused. `body(a, b, relations)`.
template <typename Body>
Outcome compareCommand(const CommandInfo& info, const std::string& entry, const BusyStart& busy,
                       Body&& body) {
    std::vector<std::string> tokens = comparedGroups(entry);
    if (tokens.size() != info.entry.groups || tokens.front().empty())
        return refusalOf(info);
    return withinErrorScope([&] {
        for (std::string& token : tokens)
            token = groupInCompactNotation(token);
        const std::vector<PitchSet> groups = buildGroups(tokens);
        announceBusy(busy, info.prompt.busy);
        return body(groups[0], groups[1],
                    relateSets(PitchMask::fromSet(groups[0]), PitchMask::fromSet(groups[1])));
    });
}

// The number of pitch classes of a listing, 1 to 12, or 0 for anything else.
unsigned int listedCardinality(const std::string& entry);

// The listing: a number of pitch classes from 1 to 12; anything else is refused.
// `body(n, classes)` gets the number and its classes in Forte's order.
template <typename Body>
Outcome setClassListCommand(const CommandInfo& info, const std::string& entry,
                            const BusyStart& busy, Body&& body) {
    const unsigned int n = listedCardinality(entry);
    if (n == 0)
        return refusalOf(info);
    return withinErrorScope([&] {
        announceBusy(busy, info.prompt.busy);
        return body(n, setClassesOfCardinality(n));
    });
}
