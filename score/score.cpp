// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/score.h"

#include <algorithm>
#include <tuple>

// Well within the 1/256 of a quarter note that makes onsets one, so that the grace note has
// stopped by the next onset after the note it leads to.
const Rational kGraceNoteLength(1, 1024);

void sortNotes(std::vector<ScoreNote>& notes) {
    // Not a stable sort, which takes a buffer of half the notes: notes equal in onset, pitch and
    // end are equal in their measure too (the one sounding at the onset), so their order shows
    // nowhere.
    std::sort(notes.begin(), notes.end(), [](const ScoreNote& a, const ScoreNote& b) {
        return std::tie(a.onset, a.pitch, a.end) < std::tie(b.onset, b.pitch, b.end);
    });
}

const ScoreMeasure* measureAt(const std::vector<ScoreMeasure>& measures, const Rational& time) {
    const auto after =
        std::upper_bound(measures.begin(), measures.end(), time,
                         [](const Rational& t, const ScoreMeasure& m) { return t < m.start; });
    return after == measures.begin() ? nullptr : &*(after - 1);
}

std::uint32_t measureIndexAt(const std::vector<ScoreMeasure>& measures, const Rational& time) {
    return static_cast<std::uint32_t>(measureAt(measures, time) - measures.data());
}
