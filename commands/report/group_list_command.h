// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "commands/report/busy_start.h"
#include "commands/report/command_row.h"
#include "commands/report/error_scope.h"
#include "commands/report/report_text.h"

// The common road of a command that asks for a list of groups: split the entry, refuse a wrong
// count before anything is built, build one set per group inside the error scope, raise the
// busy indicator. `body(groups)` writes the outcome.
template <typename Body>
Outcome groupListEntry(const CommandInfo& info, const std::string& entry, const BusyStart& busy,
                       Body&& body) {
    // One token more than wanted is enough to know the count is wrong.
    const std::vector<std::string> tokens = splitGroups(entry, info.entry.groups + 1);
    if (tokens.size() != info.entry.groups)
        return refusalOf(info);

    return withinErrorScope([&] {
        const std::vector<PitchSet> groups = buildGroups(tokens);
        announceBusy(busy, info.prompt.busy);
        return body(groups);
    });
}

// The same road for a text report, which starts with the header naming the groups and is about
// the first of them. `body(groups, out)` writes the rest and returns the outcome.
template <typename Body>
Outcome groupListCommand(const CommandInfo& info, const std::string& entry, const BusyStart& busy,
                         Body&& body) {
    return groupListEntry(info, entry, busy, [&](const std::vector<PitchSet>& groups) {
        MarkedText out;
        appendGroupsHeader(out, info.report.header, groups);
        out.setSubject(PcSequence::of(groups.front()));
        return body(groups, out);
    });
}
