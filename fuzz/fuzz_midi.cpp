// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a Standard MIDI File: either an error that names the file, or a
// score that passes every check of score_checks.h with every pitch a MIDI key.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "score/midi_reader.h"
#include "score/score_error.h"
#include "score_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const Score score = readMidi(bytes, "fuzz.mid");
        checkScore(score);
        for (const ScoreNote& note : score.notes)
            fuzzCheck(note.pitch >= 0 && note.pitch <= 127, "a MIDI key");
        fuzzCheck(score.composer.empty(), "a MIDI file names no composer");
    } catch (const ScoreError& error) {
        checkScoreError(error.what(), "fuzz.mid");
    }
    return 0;
}
