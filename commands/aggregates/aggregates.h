// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "commands/report/busy_start.h"
#include "commands/report/command_row.h"
#include "commands/report/one_group_command.h"
#include "model/pitch_set_collection.h"

// What the triangular relationship and the group permutations find in an aggregate, worked out
// once for the text report and the JSON form.

// Two of the aggregate's four trichords, as typed, and the catalogue hexachord they form.
struct TriangularPair {
    std::string first;
    std::string second;
    const PitchSet* hexachord;
};

// The pairs of the four trichords cut from the first twelve characters of `text` whose union is
// a catalogue hexachord, in the order (1,2), (1,3), (1,4), (2,3), (2,4), (3,4).
std::vector<TriangularPair> triangularPairs(const std::string& text);

// Every ordering of the aggregate's segments of `length` (2, 3 or 4) pitch classes, its own
// order last.
PitchSetCollection segmentOrderings(const PitchSet& aggregate, int length);

// The road of the triangular relationship: one group, refused unless it is an aggregate.
// `body(text, aggregate, pairs)`.
template <typename Body>
Outcome triangularCommand(const CommandInfo& info, const std::string& entry, const BusyStart& busy,
                          Body&& body) {
    return checkedGroupEntry(
        info, entry, busy, [](const PitchSet& set) { return set.isAggregate(); },
        [&](const std::string& text, const PitchSet& aggregate) {
            return body(text, aggregate, triangularPairs(text));
        });
}

// The road of the group permutations: as the triangular relationship's, except that this
// command alone also turns any other exception into its Messages line. `body(text, aggregate)`.
template <typename Body>
Outcome permutationsCommand(const CommandInfo& info, const std::string& entry,
                            const BusyStart& busy, Body&& body) {
    try {
        return checkedGroupEntry(
            info, entry, busy, [](const PitchSet& set) { return set.isAggregate(); }, body);
    } catch (const std::exception& error) {
        return Outcome::error(error.what());
    } catch (...) {
        return Outcome::error("Unhandled exception\n\n");
    }
}
