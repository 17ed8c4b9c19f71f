// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "score/score.h"
#include "score/segments.h"

// Scores and segments as short lines, so an expectation reads like the music and a failure
// shows the first line that differs.

// "047" for C, E and G.
inline std::string compact(PitchMask pitchClasses) {
    std::string text;
    for (unsigned int pc = 0; pc < 12; ++pc) {
        if (pitchClasses.has(pc))
            text += "0123456789ab"[pc];
    }
    return text;
}

// "C#4" for 61: sharps only, octave 4 from middle C.
inline std::string pitchName(int pitch) {
    static const char* const names[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                        "F#", "G",  "G#", "A",  "A#", "B"};
    const int octave = (pitch >= 0 ? pitch / 12 : (pitch - 11) / 12) - 1;
    return names[pitchClassOf(pitch)] + std::to_string(octave);
}

// One line a note: "measure onset-end pitch".
inline std::string noteLines(const Score& score) {
    std::string text;
    for (const ScoreNote& note : score.notes) {
        text += score.measures[note.measure].number + " " + note.onset.decimal() + "-" +
                note.end.decimal() + " " + pitchName(note.pitch) + "\n";
    }
    return text;
}

// One line a measure: "number start-end".
inline std::string measureLines(const Score& score) {
    std::string text;
    for (const ScoreMeasure& measure : score.measures)
        text += measure.number + " " + measure.start.decimal() + "-" + measure.end.decimal() + "\n";
    return text;
}

// One line a segment: "measure offset pitch-classes".
inline std::string segmentLines(const std::vector<Segment>& segments) {
    std::string text;
    for (const Segment& segment : segments)
        text += segment.measure + " " + segment.offset.decimal() + " " +
                compact(segment.pitchClasses) + "\n";
    return text;
}

inline std::string segmentLines(const Score& score, Segmentation by) {
    return segmentLines(segmentScore(score, by));
}
