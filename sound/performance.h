// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/pc_sequence.h"
#include "model/pitch_mask.h"
#include "model/twelve_tone_row.h"

// What Tonfeld plays for a set or a row: notes on a time line, a tempo and a General MIDI
// instrument. Nothing here makes a sound; the MIDI writer and the synthesizer take it from here.

enum class PlayForm {
    Set,  // the chord, then its notes one by one
    Row,  // the row as a melody
};

// The pitch classes in the order they sound: a set's normal order, a row's own order.
struct PlaySubject {
    PlayForm form = PlayForm::Set;
    PcSequence pcs;
};

PlaySubject setSubject(PitchMask set);
PlaySubject rowSubject(const TwelveToneRow& row);

// A typed entry as the play command reads it: twelve distinct pitch classes are a row, anything
// else a set (repeats dropped). No pitch classes for an empty entry; the pitch-class error for a
// character outside the notation. The caller trims.
PlaySubject subjectOfEntry(const std::string& text);

// Quarter notes a minute, and the General MIDI program numbered from 0 (0 is the grand piano).
constexpr int kDefaultTempo = 100;
constexpr int kMinTempo = 20;
constexpr int kMaxTempo = 400;
constexpr int kDefaultProgram = 0;
constexpr int kProgramCount = 128;

struct PlaySettings {
    int tempo = kDefaultTempo;
    int program = kDefaultProgram;
};

// A note: MIDI key (60 is C4, middle C), start and length in ticks.
struct PlayedNote {
    unsigned int key = 60;
    std::uint32_t start = 0;
    std::uint32_t length = 0;
};

constexpr std::uint32_t kTicksPerQuarter = 480;

struct Performance {
    std::vector<PlayedNote> notes;  // by start, then key
    int tempo = kDefaultTempo;
    int program = kDefaultProgram;
};

// A set: its chord in close position, the first pitch class of the normal order in the octave
// from C4 and each next one the nearest above the one before, held for a half note; then the same
// keys one by one, a quarter note each. A row: its pitch classes in the octave from C4, a quarter
// note each. Settings outside their range are taken to the nearest end.
Performance perform(const PlaySubject& subject, const PlaySettings& settings);

// The keys of a set's chord (close position from C4 upward) and of a row's melody.
std::vector<unsigned int> subjectKeys(const PlaySubject& subject);

// "c4", "f#5": the key's note name and octave, middle C being c4.
std::string keyName(unsigned int key);

// The General MIDI name of program `program` (0..127), "Acoustic Grand Piano" for 0.
const char* programName(int program);

// How long the performance lasts in seconds, up to the end of its last note.
double performanceSeconds(const Performance& performance);
