// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "model/pitch_mask.h"
#include "score/score.h"

enum class Segmentation {
    // One segment for every time at which a note begins: what sounds then, the notes beginning
    // there and those held across it, all parts together.
    Onsets,
    // One segment for every measure: every pitch class sounding anywhere in it.
    Measures,
};

struct Segment {
    // The number of the measure the segment lies in, as the score writes it.
    std::string measure;
    // Quarter notes from the start of the score.
    Rational offset;
    // Never empty.
    PitchMask pitchClasses;
};

// Onsets closer together than this (1/256 of a quarter note) are one onset, at the simplest of
// their times: the one with the smallest denominator, the earliest of those.
extern const Rational kSameOnset;

// The segments in time order. A time or measure in which nothing sounds gives no segment.
std::vector<Segment> segmentScore(const Score& score, Segmentation by);

// The pitch class of a MIDI note number, 0 (C) to 11 (B), for any number.
int pitchClassOf(int pitch);
