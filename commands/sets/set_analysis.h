// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "commands/report/busy_start.h"
#include "commands/report/command_row.h"
#include "commands/report/error_scope.h"
#include "commands/report/report_text.h"
#include "model/pc_sequence.h"
#include "model/pitch_mask.h"
#include "model/pitch_set.h"

// The facts of the set analysis, worked out once for the text report and the JSON form. A batch
// analyses hundreds of thousands of entries, so what depends on the order of the entry is kept
// in plain arrays, and what depends only on the set's pitch classes is worked out once per set
// (see SetFacts).

// A transposition table: one line per pitch class of `set`, line i the set moved up by
// shifts[i] so that it starts on pitch class i of its inversion (aligned on the set's first),
// and that transposition rotated left by i. The lines are made as they are written: a batch
// writes two tables per entry.
struct TranspositionTable {
    PcSequence set;
    std::array<unsigned char, 12> shifts;
};

struct TranspositionLine {
    PcSequence transposed;
    PcSequence rotated;
};

// Line i of `table`, for i below the set's size.
TranspositionLine transpositionLine(const TranspositionTable& table, unsigned int i);

struct SetAnalysis {
    // The set as entered: its pitch classes in entry order, repeats dropped.
    PcSequence original;
    PcSequence inverse;
    PcSequence m7Transform;
    PitchMask mask;
    TranspositionTable transpositions;
    TranspositionTable m7Transpositions;
};

// What the report says of the set that its order does not change.
struct SetFacts {
    // The catalogue row of the normal form (3, 4 or 6 pitch classes only), or null, and its
    // one-based number in its catalogue.
    const PitchSet* catalogueRow = nullptr;
    unsigned int number = 0;
    PitchSet normalForm{""};
    PitchSet primeForm{""};
    PitchSet inverseNormalForm{""};
    std::vector<unsigned int> intervalVector;
    PitchSet m7PrimeForm{""};
    std::vector<unsigned int> m7IntervalVector;
};

// Reads the trimmed entry character by character, dropping repeats; raises "invalid pitch
// specified" for any character outside the notation (the analysis names no operation of the
// model).
PcSequence analysedSet(const std::string& text);

// Every order-dependent fact of the report of `set` (at least one pitch class).
SetAnalysis analyseSet(const PcSequence& set);

// Works the order-free facts out through the model; callers keep them per mask.
SetFacts setFactsOf(PitchMask mask);

// The road of the analysis: the entry trimmed, an empty one refused, the set read inside the
// error scope. `body(text, analysis)` gets the trimmed entry and writes the outcome.
template <typename Body>
Outcome setAnalysisCommand(const CommandInfo& info, const std::string& entry, const BusyStart& busy,
                           Body&& body) {
    const std::string text = trimEntry(entry);
    if (text.empty())
        return refusalOf(info);
    return withinErrorScope([&] {
        const PcSequence set = analysedSet(text);
        announceBusy(busy, info.prompt.busy);
        return body(text, analyseSet(set));
    });
}
