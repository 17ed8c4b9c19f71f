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
Score readEither(const std::string& text, Release release) {
    std::optional<MeasuresRead> read = readMeasures(text);
    if (!read)
        return readMusicXmlDocument(text);
    release();
    return placeNotes(*read);
}

}  // namespace

Score readMusicXml(const std::string& text, const std::string& name) {
    return readNamed(name, [&text] { return readEither(text, [] {}); });
}

Score readMusicXml(std::string&& text, const std::string& name) {
    return readNamed(name,
                     [&text] { return readEither(text, [&text] { std::string().swap(text); }); });
}
