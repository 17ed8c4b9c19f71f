// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "score/score.h"

// The two ways of reading a MusicXML text. Both throw ScoreProblem for a score they cannot read.

// Builds the tree of the whole document first: every file, every message as it has always been.
Score readMusicXmlDocument(const std::string& text);

// Parses one measure (and each other element of the score) at a time, so that memory follows the
// largest measure rather than the file. Takes on only a plain UTF-8 document and a score it can
// read to the end: nothing (std::nullopt) for any other, which the whole document then reads,
// so that what is refused, and why, does not depend on this reading.
std::optional<Score> readMusicXmlByMeasure(const std::string& text);
