// SPDX-License-Identifier: GPL-3.0-or-later
#include "score_checks.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "fuzz_check.h"
#include "score/score_text.h"
#include "score/segments.h"

namespace {

// The note-by-note searches are quadratic; past these sizes they are left out, so that one
// run stays short and the fuzzer tries many.
constexpr std::size_t kSearchedNotes = 300;
constexpr std::size_t kSearchedNotesTimesMeasures = 100000;
// A score can have up to 100,000 measures from a few bytes (a long note in 1/1024 measures);
// segmenting such a score by measures copies every measure's number and took most of the time
// of every such input, so past this size only the reader's own output is checked.
constexpr std::size_t kSegmentedMeasures = 10000;

bool isOneLine(const std::string& text) {
    // Visible ASCII alone is one line of UTF-8; only other text needs the two copies below.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c <= '~'; }))
        return true;
    return text == oneLine(text) && text == asUtf8(text);
}

// What sounds at the onset of the notes [first, last), which begin within kSameOnset of the
// first of them: those notes, and every earlier note that has not ended before that window
// closes.
PitchMask soundingFrom(const Score& score, std::size_t first, std::size_t last,
                       const Rational& within) {
    PitchMask sounding;
    for (std::size_t i = 0; i < last; ++i) {
        const ScoreNote& note = score.notes[i];
        if (i >= first || !(note.end < within))
            sounding = sounding.with(static_cast<unsigned int>(pitchClassOf(note.pitch)));
    }
    return sounding;
}

PitchMask soundingIn(const Score& score, const ScoreMeasure& measure) {
    PitchMask sounding;
    for (const ScoreNote& note : score.notes) {
        if (note.onset < measure.end && measure.start < note.end)
            sounding = sounding.with(static_cast<unsigned int>(pitchClassOf(note.pitch)));
    }
    return sounding;
}

void checkOnsets(const Score& score) {
    const std::vector<Segment> segments = segmentScore(score, Segmentation::Onsets);
    fuzzCheck(segments.size() <= score.notes.size(), "no more onsets than notes");
    for (std::size_t i = 0; i < segments.size(); ++i) {
        fuzzCheck(!segments[i].pitchClasses.empty(), "an onset segment sounds");
        fuzzCheck(i == 0 || segments[i - 1].offset < segments[i].offset, "onsets ascend");
        const ScoreMeasure* measure = measureAt(score.measures, segments[i].offset);
        fuzzCheck(measure && measure->number == segments[i].measure, "an onset's measure");
    }
    if (score.notes.size() > kSearchedNotes)
        return;
    // Onsets a hair apart are one, at the time with the smallest denominator.
    std::vector<Segment> expected;
    for (std::size_t i = 0; i < score.notes.size();) {
        const Rational within = score.notes[i].onset + kSameOnset;
        Rational onset = score.notes[i].onset;
        std::size_t last = i;
        for (; last < score.notes.size() && score.notes[last].onset < within; ++last) {
            if (score.notes[last].onset.denominator() < onset.denominator())
                onset = score.notes[last].onset;
        }
        const PitchMask sounding = soundingFrom(score, i, last, within);
        if (!sounding.empty())
            expected.push_back({std::string(), onset, sounding});
        i = last;
    }
    fuzzCheck(expected.size() == segments.size(), "as many onsets as a plain search finds");
    for (std::size_t i = 0; i < segments.size(); ++i) {
        fuzzCheck(segments[i].offset == expected[i].offset, "the onsets of a plain search");
        fuzzCheck(segments[i].pitchClasses == expected[i].pitchClasses, "what sounds at an onset",
                  segments[i].offset.decimal());
    }
}

void checkMeasures(const Score& score) {
    if (score.measures.size() > kSegmentedMeasures)
        return;
    const std::vector<Segment> segments = segmentScore(score, Segmentation::Measures);
    fuzzCheck(segments.size() <= score.measures.size(), "no more measure segments than measures");
    if (score.notes.size() * score.measures.size() > kSearchedNotesTimesMeasures)
        return;
    std::size_t next = 0;
    for (const ScoreMeasure& measure : score.measures) {
        const PitchMask sounding = soundingIn(score, measure);
        if (sounding.empty() || measure.start == measure.end)
            continue;
        fuzzCheck(next < segments.size(), "a sounding measure has its segment", measure.number);
        fuzzCheck(
            segments[next].measure == measure.number && segments[next].offset == measure.start,
            "a measure segment's place", measure.number);
        fuzzCheck(segments[next].pitchClasses == sounding, "what sounds in a measure",
                  measure.number);
        ++next;
    }
    fuzzCheck(next == segments.size(), "only sounding measures have segments");
}

}  // namespace

void checkScore(const Score& score) {
    fuzzCheck(isOneLine(score.title), "the title is one line", score.title);
    fuzzCheck(isOneLine(score.composer), "the composer is one line", score.composer);
    Rational end;
    for (const ScoreMeasure& measure : score.measures) {
        fuzzCheck(measure.start == end, "measures follow one another from 0", measure.number);
        fuzzCheck(measure.start <= measure.end, "a measure does not end before it starts");
        fuzzCheck(!measure.number.empty() && isOneLine(measure.number),
                  "a measure has a number on one line", measure.number);
        end = measure.end;
    }
    for (std::size_t i = 0; i < score.notes.size(); ++i) {
        const ScoreNote& note = score.notes[i];
        fuzzCheck(Rational(0) <= note.onset && note.onset < note.end, "a note sounds for a time");
        fuzzCheck(note.end <= end, "a note ends within the measures");
        fuzzCheck(i == 0 || score.notes[i - 1].onset <= note.onset, "notes in onset order");
        const ScoreMeasure* measure = measureAt(score.measures, note.onset);
        fuzzCheck(measure && note.measure < score.measures.size() &&
                      measure == &score.measures[note.measure],
                  "a note's measure", std::to_string(note.measure));
    }
    checkOnsets(score);
    checkMeasures(score);
}

void checkScoreError(const char* what, const std::string& name) {
    const std::string message = what;
    fuzzCheck(startsWith(message, name + ": ") && message.size() > name.size() + 2,
              "an error names the file and the fault", message);
    const std::string fault = message.substr(name.size() + 2);
    fuzzCheck(fault == oneLine(fault) && fault == asUtf8(fault), "an error is one line of UTF-8",
              message);
}
