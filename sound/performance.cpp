// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/performance.h"

#include <algorithm>

#include "model/normal_order.h"
#include "model/notation.h"

namespace {

constexpr unsigned int kMiddleC = 60;
// A half note, 960 ticks at 480 a quarter.
constexpr std::uint32_t kChordLength = 2 * kTicksPerQuarter;
constexpr std::uint32_t kNoteLength = kTicksPerQuarter;
constexpr unsigned int kOctave = 12;

// The General MIDI level 1 instrument names, program 0 first.
const char* const kProgramNames[kProgramCount] = {
    "Acoustic Grand Piano",
    "Bright Acoustic Piano",
    "Electric Grand Piano",
    "Honky-tonk Piano",
    "Electric Piano 1",
    "Electric Piano 2",
    "Harpsichord",
    "Clavinet",
    "Celesta",
    "Glockenspiel",
    "Music Box",
    "Vibraphone",
    "Marimba",
    "Xylophone",
    "Tubular Bells",
    "Dulcimer",
    "Drawbar Organ",
    "Percussive Organ",
    "Rock Organ",
    "Church Organ",
    "Reed Organ",
    "Accordion",
    "Harmonica",
    "Tango Accordion",
    "Acoustic Guitar (nylon)",
    "Acoustic Guitar (steel)",
    "Electric Guitar (jazz)",
    "Electric Guitar (clean)",
    "Electric Guitar (muted)",
    "Overdriven Guitar",
    "Distortion Guitar",
    "Guitar Harmonics",
    "Acoustic Bass",
    "Electric Bass (finger)",
    "Electric Bass (pick)",
    "Fretless Bass",
    "Slap Bass 1",
    "Slap Bass 2",
    "Synth Bass 1",
    "Synth Bass 2",
    "Violin",
    "Viola",
    "Cello",
    "Contrabass",
    "Tremolo Strings",
    "Pizzicato Strings",
    "Orchestral Harp",
    "Timpani",
    "String Ensemble 1",
    "String Ensemble 2",
    "Synth Strings 1",
    "Synth Strings 2",
    "Choir Aahs",
    "Voice Oohs",
    "Synth Voice",
    "Orchestra Hit",
    "Trumpet",
    "Trombone",
    "Tuba",
    "Muted Trumpet",
    "French Horn",
    "Brass Section",
    "Synth Brass 1",
    "Synth Brass 2",
    "Soprano Sax",
    "Alto Sax",
    "Tenor Sax",
    "Baritone Sax",
    "Oboe",
    "English Horn",
    "Bassoon",
    "Clarinet",
    "Piccolo",
    "Flute",
    "Recorder",
    "Pan Flute",
    "Blown Bottle",
    "Shakuhachi",
    "Whistle",
    "Ocarina",
    "Lead 1 (square)",
    "Lead 2 (sawtooth)",
    "Lead 3 (calliope)",
    "Lead 4 (chiff)",
    "Lead 5 (charang)",
    "Lead 6 (voice)",
    "Lead 7 (fifths)",
    "Lead 8 (bass + lead)",
    "Pad 1 (new age)",
    "Pad 2 (warm)",
    "Pad 3 (polysynth)",
    "Pad 4 (choir)",
    "Pad 5 (bowed)",
    "Pad 6 (metallic)",
    "Pad 7 (halo)",
    "Pad 8 (sweep)",
    "FX 1 (rain)",
    "FX 2 (soundtrack)",
    "FX 3 (crystal)",
    "FX 4 (atmosphere)",
    "FX 5 (brightness)",
    "FX 6 (goblins)",
    "FX 7 (echoes)",
    "FX 8 (sci-fi)",
    "Sitar",
    "Banjo",
    "Shamisen",
    "Koto",
    "Kalimba",
    "Bagpipe",
    "Fiddle",
    "Shanai",
    "Tinkle Bell",
    "Agogo",
    "Steel Drums",
    "Woodblock",
    "Taiko Drum",
    "Melodic Tom",
    "Synth Drum",
    "Reverse Cymbal",
    "Guitar Fret Noise",
    "Breath Noise",
    "Seashore",
    "Bird Tweet",
    "Telephone Ring",
    "Helicopter",
    "Applause",
    "Gunshot",
};

}  // namespace

PlaySubject setSubject(PitchMask set) {
    return {PlayForm::Set, forteNormalOrder(set)};
}

PlaySubject rowSubject(const TwelveToneRow& row) {
    return {PlayForm::Row, PcSequence::of(row)};
}

// parseRow is tried first; only when it yields no row is the same text read again as a set.
PlaySubject subjectOfEntry(const std::string& text) {
    const RowEntry row = parseRow(text);
    if (row.row)
        return rowSubject(*row.row);
    return setSubject(PitchMask::fromText(text));
}

// Each pitch class starts in the octave 60 to 71. For a set, each key is then raised by octaves
// until it lies above the key before it. With pitch classes 11, 2, 4 the keys are 71, then 62
// raised to 74, then 64 raised to 76. A row keeps 60 + pc for each note, so its melody can fall.
std::vector<unsigned int> subjectKeys(const PlaySubject& subject) {
    std::vector<unsigned int> keys;
    for (const unsigned int pc : subject.pcs) {
        // The modulo keeps the key within 60..71 even for a pitch class of 12 or more.
        unsigned int key = kMiddleC + pc % kOctave;
        // Close position: each member of the chord the nearest above the one below it.
        if (subject.form == PlayForm::Set && !keys.empty()) {
            while (key <= keys.back())
                key += kOctave;
        }
        keys.push_back(key);
    }
    return keys;
}

Performance perform(const PlaySubject& subject, const PlaySettings& settings) {
    Performance performance;
    performance.tempo = std::clamp(settings.tempo, kMinTempo, kMaxTempo);
    // The program here counts from 0, so 0..127 is the allowed range.
    performance.program = std::clamp(settings.program, 0, kProgramCount - 1);
    const std::vector<unsigned int> keys = subjectKeys(subject);
    std::uint32_t time = 0;
    // A set plays its chord first, every key at time 0 for 960 ticks, then the same keys one by
    // one from 960. Three keys give a chord from 0 to 960 and notes at 960, 1440 and 1920, ending
    // at 2400. A row's notes start at 0. An empty subject gives no notes.
    if (subject.form == PlayForm::Set && !keys.empty()) {
        for (const unsigned int key : keys)
            performance.notes.push_back({key, time, kChordLength});
        time += kChordLength;
    }
    for (const unsigned int key : keys) {
        performance.notes.push_back({key, time, kNoteLength});
        time += kNoteLength;
    }
    return performance;
}

// The int cast keeps keys 0 to 11 at octave -1; subtracting from the unsigned quotient would wrap
// instead.
std::string keyName(unsigned int key) {
    // MIDI counts octaves from C-1: key 0 is c-1, key 60 is c4.
    return std::string(kNoteNames[key % kOctave]) +
           std::to_string(static_cast<int>(key / kOctave) - 1);
}

// An out-of-range program is clamped, not used as an index: -5 gives program 0's name and 200
// gives program 127's.
const char* programName(int program) {
    return kProgramNames[std::clamp(program, 0, kProgramCount - 1)];
}

// The end of the latest note, in ticks, is turned into seconds as 60 * end / (480 * tempo): an end
// of 2400 at tempo 100 is 3 seconds. No notes give 0.
double performanceSeconds(const Performance& performance) {
    std::uint32_t end = 0;
    for (const PlayedNote& note : performance.notes)
        end = std::max(end, note.start + note.length);
    return 60.0 * end / (static_cast<double>(kTicksPerQuarter) * performance.tempo);
}
