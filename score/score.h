// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "score/rational.h"

// A note as it sounds: tied notes are one note, transposing instruments are at sounding pitch.
// Times are quarter notes from the start of the score as written (repeats are not unfolded).
struct ScoreNote {
    Rational onset;
    Rational end;
    // MIDI note number (60 is middle C); a transposition may take it outside 0..127.
    int pitch = 0;
    // The measure the note begins in, as its place among the score's measures: a score of a
    // million notes keeps them in 40 bytes each.
    std::uint32_t measure = 0;
};

// A measure number longer than this is cut to it, with "..." (see clipped()).
constexpr std::size_t kMaxMeasureNumberBytes = 16;

struct ScoreMeasure {
    std::string number;
    Rational start;
    Rational end;
};

struct Score {
    // Empty when the file names none.
    std::string title;
    std::string composer;
    // Ordered by onset, then pitch, then end.
    std::vector<ScoreNote> notes;
    // In the order written, end to end from 0; a measure may be empty (start equals end).
    std::vector<ScoreMeasure> measures;
};

// What of a score's notation counts as sounding.
enum class GraceNotes {
    // Grace notes take no time of their own and sound in no segment: what is left of a score
    // without its ornaments.
    LeftOut,
    // Each grace note sounds with the note it leads to (the next note of its part and voice),
    // for the shortest of times: its pitch class counts in that note's onset segment and in its
    // measure, and in no later segment.
    Included,
};

// How a score file is read; the default reads the notes as written, ornaments left out.
struct ScoreReading {
    GraceNotes graceNotes = GraceNotes::LeftOut;
};

// How long an included grace note sounds (at most: no longer than the note it leads to).
extern const Rational kGraceNoteLength;

// Orders notes by onset, then pitch, then end.
void sortNotes(std::vector<ScoreNote>& notes);

// The measure sounding at `time`: the last one that starts at or before it (an empty measure
// gives way to the one that starts with it). Null when there are no measures or the time comes
// before the first.
const ScoreMeasure* measureAt(const std::vector<ScoreMeasure>& measures, const Rational& time);

// The place of that measure among `measures`, for a time that has one.
std::uint32_t measureIndexAt(const std::vector<ScoreMeasure>& measures, const Rational& time);
