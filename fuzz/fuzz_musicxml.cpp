// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an arbitrary text as uncompressed MusicXML: either an error that names the file, or a
// score that passes every check of score_checks.h. Where the reading one measure at a time takes
// the text on, the whole document reads it too, to the same score; and it reads the text handed
// over in pieces, as a compressed file unpacks, exactly as the text whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_check.h"
#include "score/musicxml_reader.h"
#include "score/musicxml_readings.h"
#include "score/score_error.h"
#include "score_checks.h"
#include "tests/support/musicxml_in_pieces.h"

namespace {

bool sameTimes(const Rational& a, const Rational& b) {
    return a.numerator() == b.numerator() && a.denominator() == b.denominator();
}

void checkSameScore(const Score& byMeasure, const Score& whole) {
    fuzzCheck(byMeasure.title == whole.title && byMeasure.composer == whole.composer,
              "the title or composer differs between the two readings");
    fuzzCheck(byMeasure.measures.size() == whole.measures.size() &&
                  byMeasure.notes.size() == whole.notes.size(),
              "the two readings count different measures or notes");
    for (std::size_t i = 0; i < whole.measures.size(); ++i) {
        const ScoreMeasure& a = byMeasure.measures[i];
        const ScoreMeasure& b = whole.measures[i];
        fuzzCheck(a.number == b.number && sameTimes(a.start, b.start) && sameTimes(a.end, b.end),
                  "a measure differs between the two readings");
    }
    for (std::size_t i = 0; i < whole.notes.size(); ++i) {
        const ScoreNote& a = byMeasure.notes[i];
        const ScoreNote& b = whole.notes[i];
        fuzzCheck(a.measure == b.measure && a.pitch == b.pitch && sameTimes(a.onset, b.onset) &&
                      sameTimes(a.end, b.end),
                  "a note differs between the two readings");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<Score> byMeasure = readMusicXmlByMeasure(text);
    const std::optional<Score> inPieces = readMusicXmlInPieces(text, 1 + size % 61);
    fuzzCheck(byMeasure.has_value() == inPieces.has_value(),
              "the text in pieces and the text whole are not taken on alike");
    if (byMeasure) {
        checkSameScore(*byMeasure, readMusicXmlDocument(text));
        checkSameScore(*inPieces, *byMeasure);
    }
    try {
        checkScore(readMusicXml(text, "fuzz.musicxml"));
    } catch (const ScoreError& error) {
        checkScoreError(error.what(), "fuzz.musicxml");
    }
    return 0;
}
