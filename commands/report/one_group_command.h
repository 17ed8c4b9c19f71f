// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/busy_start.h"
#include "commands/report/command_row.h"
#include "commands/report/error_scope.h"
#include "commands/report/report_text.h"

// The common road of a command that asks for one group and checks the set it builds: the entry
// trimmed, the set built inside the error scope and refused unless `accepts(set)`, then the busy
// indicator. `body(text, set)` gets the trimmed entry and the set and writes the outcome.
template <typename Accepts, typename Body>
Outcome checkedGroupEntry(const CommandInfo& info, const std::string& entry, const BusyStart& busy,
                          Accepts&& accepts, Body&& body) {
    const std::string text = trimEntry(entry);
    return withinErrorScope([&] {
        const PitchSet set(text);
        if (!accepts(set))
            return refusalOf(info);
        announceBusy(busy, info.prompt.busy);
        return body(text, set);
    });
}
