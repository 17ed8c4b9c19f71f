// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an arbitrary text as uncompressed MusicXML: either an error that names the file, or a
// score that passes every check of score_checks.h.
#include <cstddef>
#include <cstdint>
#include <string>

#include "score/musicxml_reader.h"
#include "score/score_error.h"
#include "score_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        checkScore(readMusicXml(text, "fuzz.musicxml"));
    } catch (const ScoreError& error) {
        checkScoreError(error.what(), "fuzz.musicxml");
    }
    return 0;
}
