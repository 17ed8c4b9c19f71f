// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/midi_round_trip.h"

#include <exception>
#include <vector>

#include "score/midi_reader.h"
#include "sound/midi_file.h"

namespace {

// The numbers are joined by spaces inside brackets, and no numbers give "[]".
std::string listed(const std::vector<int>& numbers) {
    std::string out;
    for (const int n : numbers)
        out += (out.empty() ? "" : " ") + std::to_string(n);
    return "[" + out + "]";
}

}  // namespace

std::string midiRoundTripFault(const PlaySubject& subject, const PlaySettings& settings) {
    Score score;
    try {
        // Any std::exception from performing, making the file or reading it ends as a returned
        // text, so the function never throws it on.
        score = readMidi(standardMidiFile(perform(subject, settings)), "round-trip.mid");
    } catch (const std::exception& error) {
        return std::string("the reader refuses the file: ") + error.what();
    }
    const std::vector<unsigned int> keys = subjectKeys(subject);
    // What the file must hold, in the reader's order: by onset, then pitch.
    std::vector<int> wantPitches;
    std::vector<double> wantOnsets;
    std::vector<double> wantEnds;
    double time = 0;
    // The chord comes only for a set with keys. Every key starts at 0 and ends at 2, then the
    // melody starts at 2. For keys 60 64 67 the list is 60 64 67 at 0–2, then 60 at 2–3, 64 at 3–4
    // and 67 at 4–5.
    if (subject.form == PlayForm::Set && !keys.empty()) {
        for (const unsigned int key : keys) {
            wantPitches.push_back(static_cast<int>(key));
            wantOnsets.push_back(time);
            wantEnds.push_back(time + 2);
        }
        time += 2;
    }
    // Each single note lasts 1 and starts where the one before ended.
    for (const unsigned int key : keys) {
        wantPitches.push_back(static_cast<int>(key));
        wantOnsets.push_back(time);
        wantEnds.push_back(time + 1);
        time += 1;
    }
    std::vector<int> gotPitches;
    for (const ScoreNote& note : score.notes)
        gotPitches.push_back(note.pitch);
    // Equal pitch lists mean equal counts, so wantOnsets and wantEnds can be indexed by the
    // score's note numbers below.
    if (gotPitches != wantPitches)
        return "keys " + listed(gotPitches) + ", written " + listed(wantPitches);
    for (std::size_t i = 0; i < score.notes.size(); ++i) {
        // Onsets and ends must match exactly, with no tolerance.
        if (score.notes[i].onset.toDouble() != wantOnsets[i] ||
            score.notes[i].end.toDouble() != wantEnds[i])
            return "note " + std::to_string(i + 1) + " sounds at " +
                   std::to_string(score.notes[i].onset.toDouble()) + " to " +
                   std::to_string(score.notes[i].end.toDouble()) + ", written at " +
                   std::to_string(wantOnsets[i]) + " to " + std::to_string(wantEnds[i]);
    }
    // The pitch classes themselves, as the subject gives them: the notes after the chord.
    const std::size_t first = score.notes.size() - subject.pcs.size();
    // The pitch classes are checked against the last pcs.size() notes. Both sides are taken modulo
    // 12, so a pitch class given as 14 matches a note on 2.
    for (std::size_t i = 0; i < subject.pcs.size(); ++i) {
        const int pc = score.notes[first + i].pitch % 12;
        if (pc != static_cast<int>(subject.pcs[i] % 12))
            return "pitch class " + std::to_string(i + 1) + " reads back as " + std::to_string(pc) +
                   ", written " + std::to_string(subject.pcs[i]);
    }
    // An empty text means the file read back as written.
    return {};
}
