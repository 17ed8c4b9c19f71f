// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/segments.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <queue>
#include <utility>

namespace {

std::vector<Segment> byOnsets(const Score& score) {
    std::vector<const ScoreNote*> notes;
    notes.reserve(score.notes.size());
    for (const ScoreNote& note : score.notes)
        notes.push_back(&note);
    std::stable_sort(notes.begin(), notes.end(),
                     [](const ScoreNote* a, const ScoreNote* b) { return a->onset < b->onset; });

    // A sweep over the onsets: each note joins when it begins and leaves once a later onset is
    // at or past its end, so a note is held across exactly the onsets it spans.
    std::array<int, 12> sounding{};
    using Ending = std::pair<Rational, int>;
    std::priority_queue<Ending, std::vector<Ending>, std::greater<Ending>> endings;
    std::vector<Segment> segments;
    std::size_t next = 0;
    while (next < notes.size()) {
        const Rational onset = notes[next]->onset;
        while (!endings.empty() && endings.top().first <= onset) {
            --sounding[static_cast<std::size_t>(endings.top().second)];
            endings.pop();
        }
        for (; next < notes.size() && notes[next]->onset == onset; ++next) {
            const int pitchClass = pitchClassOf(notes[next]->pitch);
            ++sounding[static_cast<std::size_t>(pitchClass)];
            endings.push({notes[next]->end, pitchClass});
        }
        Segment segment;
        for (unsigned int pc = 0; pc < 12; ++pc) {
            if (sounding[pc] > 0)
                segment.pitchClasses = segment.pitchClasses.with(pc);
        }
        if (segment.pitchClasses.empty())
            continue;
        const ScoreMeasure* measure = measureAt(score.measures, onset);
        segment.measure = measure ? measure->number : std::string();
        segment.offset = onset;
        segments.push_back(std::move(segment));
    }
    return segments;
}

std::vector<Segment> byMeasures(const Score& score) {
    const std::vector<ScoreMeasure>& measures = score.measures;
    // For each pitch class, how many notes of it begin and stop sounding at each measure; a
    // running sum then says in which measures it sounds, however long the notes are.
    std::vector<std::array<int, 12>> changes(measures.size() + 1, std::array<int, 12>{});
    for (const ScoreNote& note : score.notes) {
        // The measures a note overlaps: from the first that ends after its onset up to the
        // first that starts at or after its end.
        const auto first =
            std::lower_bound(measures.begin(), measures.end(), note.onset,
                             [](const ScoreMeasure& m, const Rational& t) { return m.end <= t; });
        const auto last =
            std::lower_bound(measures.begin(), measures.end(), note.end,
                             [](const ScoreMeasure& m, const Rational& t) { return m.start < t; });
        if (first >= last)
            continue;
        const auto pc = static_cast<std::size_t>(pitchClassOf(note.pitch));
        ++changes[static_cast<std::size_t>(first - measures.begin())][pc];
        --changes[static_cast<std::size_t>(last - measures.begin())][pc];
    }
    std::vector<Segment> segments;
    std::array<int, 12> sounding{};
    for (std::size_t m = 0; m < measures.size(); ++m) {
        Segment segment{measures[m].number, measures[m].start, {}};
        for (unsigned int pc = 0; pc < 12; ++pc) {
            sounding[pc] += changes[m][pc];
            if (sounding[pc] > 0)
                segment.pitchClasses = segment.pitchClasses.with(pc);
        }
        if (!segment.pitchClasses.empty() && measures[m].start < measures[m].end)
            segments.push_back(std::move(segment));
    }
    return segments;
}

}  // namespace

std::vector<Segment> segmentScore(const Score& score, Segmentation by) {
    return by == Segmentation::Onsets ? byOnsets(score) : byMeasures(score);
}

int pitchClassOf(int pitch) {
    return (pitch % 12 + 12) % 12;
}
