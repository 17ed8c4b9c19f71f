// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/musicxml_reader.h"

#include <optional>
#include <utility>

#include "score/musicxml_readings.h"
#include "score/score_problem.h"

Score readMusicXml(const std::string& text, const std::string& name) {
    return readNamed(name, [&text] {
        if (std::optional<Score> score = readMusicXmlByMeasure(text))
            return std::move(*score);
        return readMusicXmlDocument(text);
    });
}
