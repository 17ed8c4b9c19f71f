// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/musicxml_reader.h"

#include <optional>
#include <utility>

#include "score/musicxml_readings.h"
#include "score/score_problem.h"

namespace {

// `release()` lets go of the text once the measures are read: when the reading by measure got
// that far, the whole document's reading would have reached the placing too, and fails there
// alike.
template <typename Release>
Score readEither(const std::string& text, const ScoreReading& reading, Release release) {
    std::optional<MeasuresRead> read = readMeasures(text, reading);
    if (!read)
        return readMusicXmlDocument(text, reading);
    release();
    return placeNotes(*read);
}

}  // namespace

Score readMusicXml(const std::string& text, const std::string& name, const ScoreReading& reading) {
    return readNamed(name, [&] { return readEither(text, reading, [] {}); });
}

Score readMusicXml(std::string&& text, const std::string& name, const ScoreReading& reading) {
    return readNamed(
        name, [&] { return readEither(text, reading, [&text] { std::string().swap(text); }); });
}
