// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "commands/report/busy_start.h"
#include "commands/report/command_row.h"
#include "commands/report/one_group_command.h"
#include "model/pitch_set_collection.h"

// What common tones, generated hexachords and trichordal generators find, worked out once for
// the text report and the JSON form.

// One transposition of the second group: its union with the first, the transposition's label
// and how many pitch classes the two groups share.
struct CommonToneLine {
    PitchSet united;
    std::string comment;
    unsigned int commonTones;
};

std::vector<CommonToneLine> commonToneLines(const PitchSet& a, const PitchSet& b);

struct GeneratedHexachords {
    // The six-note unions of forms of the two groups, reduced by transposition and inversion.
    PitchSetCollection found;
    // For each member of `found`, the catalogue row of its prime form, or null.
    std::vector<const PitchSet*> rows;
    // Those rows, each once, in order of first appearance.
    PitchSetCollection reduced;
};

GeneratedHexachords generateHexachords(const PitchSet& a, const PitchSet& b);

// The compact texts of the two catalogue trichords a generator was built from.
struct GeneratorPair {
    std::string first;
    std::string second;
};

struct TrichordalGenerators {
    // The unions of two catalogue trichords that form the hexachord, reduced by transposition
    // and inversion.
    PitchSetCollection found;
    // Their trichord pairs, each once, in order of first appearance.
    std::vector<GeneratorPair> pairs;
};

TrichordalGenerators findTrichordalGenerators(const PitchSet& hexachord);

// The road of the trichordal generators: one group, refused unless its set has six pitch classes.
// `body(text, hexachord, generators)`.
template <typename Body>
Outcome trichordalGeneratorsCommand(const CommandInfo& info, const std::string& entry,
                                    const BusyStart& busy, Body&& body) {
    return checkedGroupEntry(
        info, entry, busy, [](const PitchSet& set) { return set.cardinality() == 6; },
        [&](const std::string& text, const PitchSet& hexachord) {
            return body(text, hexachord, findTrichordalGenerators(hexachord));
        });
}
