#pragma once

#include <string>
#include <vector>

#include "commands/busy_start.h"
#include "commands/command_table.h"
#include "commands/error_scope.h"
#include "commands/report_text.h"
#include "model/pitch_set.h"

// The facts of the set analysis, worked out once for the text report and the JSON form.

// One line of a transposition table: the set moved to start on one pitch class of its aligned
// inversion, and that transposition rotated left by the line's number.
struct TranspositionLine {
    PitchSet transposed;
    PitchSet rotated;
};

struct SetAnalysis {
    // The set as entered: its pitch classes in entry order, repeats dropped.
    PitchSet original{""};
    // The catalogue row of the normal form (3, 4 or 6 pitch classes only), or null, and its
    // one-based number in its catalogue.
    const PitchSet* catalogueRow = nullptr;
    unsigned int number = 0;
    PitchSet normalForm{""};
    PitchSet primeForm{""};
    PitchSet inverse{""};
    PitchSet inverseNormalForm{""};
    std::vector<unsigned int> intervalVector;
    PitchSet m7Transform{""};
    PitchSet m7PrimeForm{""};
    std::vector<unsigned int> m7IntervalVector;
    std::vector<TranspositionLine> transpositions;
    std::vector<TranspositionLine> m7Transpositions;
};

// Reads the trimmed entry character by character; raises "invalid pitch specified" for any
// character outside the notation (the analysis names no operation of the model).
PitchSet analysedSet(const std::string& text);

// Every fact of the report of `set` (at least one pitch class).
SetAnalysis analyseSet(const PitchSet& set);

// The road of the analysis: the entry trimmed, an empty one refused, the set read inside the
// error scope. `body(text, analysis)` gets the trimmed entry and writes the outcome.
template <typename Body>
Outcome setAnalysisCommand(const std::string& entry, const BusyStart& busy, Body&& body) {
    const CommandInfo& info = commandInfo(CommandId::EnterSet);
    const std::string text = trimEntry(entry);
    if (text.empty())
        return refusalOf(info);
    return withinErrorScope([&] {
        const PitchSet set = analysedSet(text);
        announceBusy(busy, info.busyText);
        return body(text, analyseSet(set));
    });
}
