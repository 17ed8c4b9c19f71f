// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "score/musicxml_measures.h"
#include "score/score.h"
#include "score/xml_element_scanner.h"

// The two ways of reading a MusicXML text. Both throw ScoreProblem for a score they cannot read.

// Builds the tree of the whole document first: every file, every message as it has always been.
Score readMusicXmlDocument(const std::string& text, const ScoreReading& reading = {});

// Parses one measure (and each other element of the score) at a time, so that memory follows the
// largest measure rather than the file. Takes on only a plain UTF-8 document and a score whose
// every measure it can read: nothing (std::nullopt) for any other, which the whole document then
// reads, so that what is refused, and why, does not depend on this reading.
std::optional<MeasuresRead> readMeasures(std::string_view text, const ScoreReading& reading = {});
// The same for a text read piece by piece; the source's NotPlainXml also gives nothing.
std::optional<MeasuresRead> readMeasures(XmlTextSource source, const ScoreReading& reading = {});

// The score of what readMeasures read, or nothing where it read nothing or placing the notes
// fails.
std::optional<Score> scoreOf(std::optional<MeasuresRead> read);

// The score of `text` as the reading by measure makes it: scoreOf(readMeasures(text)).
std::optional<Score> readMusicXmlByMeasure(const std::string& text,
                                           const ScoreReading& reading = {});
