// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/segments.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <queue>
#include <utility>

const Rational kSameOnset(1, 256);

namespace {

bool byOnset(const ScoreNote& a, const ScoreNote& b) {
    return a.onset < b.onset;
}

std::vector<Segment> byOnsets(const Score& score) {
    // A score's notes come in onset order, as Score says; others are put in that order here.
    std::vector<const ScoreNote*> notes;
    if (!std::is_sorted(score.notes.begin(), score.notes.end(), byOnset)) {
        notes.reserve(score.notes.size());
        for (const ScoreNote& note : score.notes)
            notes.push_back(&note);
        std::stable_sort(notes.begin(), notes.end(),
                         [](const ScoreNote* a, const ScoreNote* b) { return byOnset(*a, *b); });
    }
    auto noteAt = [&](std::size_t i) -> const ScoreNote& {
        return notes.empty() ? score.notes[i] : *notes[i];
    };
    const std::size_t count = score.notes.size();

    // A sweep over the onsets: each note joins when it begins and leaves once a later onset is
    // at or past its end, so a note is held across exactly the onsets it spans.
    std::array<int, 12> sounding{};
    using Ending = std::pair<Rational, int>;
    std::priority_queue<Ending, std::vector<Ending>, std::greater<Ending>> endings;
    // At most a segment an onset: counted first, so that the list is made once at its size
    // rather than grown to up to twice it.
    std::size_t onsets = 0;
    for (std::size_t i = 0; i < count; ++i)
        onsets += i == 0 || noteAt(i - 1).onset != noteAt(i).onset;
    std::vector<Segment> segments;
    segments.reserve(onsets);
    std::size_t next = 0;
    while (next < count) {
        // Onsets a hair apart are one: parts that round a tuplet differently (139.3330078 in one,
        // 139 1/3 in another) would otherwise cut slivers of segments no one hears. A note
        // ending that close after the first of them has stopped by then.
        const Rational first = noteAt(next).onset;
        const Rational within = first + kSameOnset;
        Rational onset = first;
        while (!endings.empty() && endings.top().first < within) {
            --sounding[static_cast<std::size_t>(endings.top().second)];
            endings.pop();
        }
        for (; next < count && noteAt(next).onset < within; ++next) {
            if (noteAt(next).onset.denominator() < onset.denominator())
                onset = noteAt(next).onset;
            const int pitchClass = pitchClassOf(noteAt(next).pitch);
            ++sounding[static_cast<std::size_t>(pitchClass)];
            endings.push({noteAt(next).end, pitchClass});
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
