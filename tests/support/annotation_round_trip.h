// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "score/annotated_score.h"

// The annotated score against the score it came from, for the score tests and the fuzz target.

// A direction's words and the time of the score at which the direction stands: the measure's
// start (as the reader counts it) and the position of its part there, plus its <offset>.
struct PlacedWords {
    double time;
    std::string text;
};

// Every <words> of the MusicXML text `text`, in the order of the document. Throws ScoreError
// for a text the reader refuses.
std::vector<PlacedWords> placedWords(const std::string& text);

// The words of the MusicXML text `after` that `before` does not hold, each text and time taken
// once: what an annotation added.
std::vector<PlacedWords> addedWords(const std::string& before, const std::string& after);
// The same of words already placed, as they stand in `after`.
std::vector<PlacedWords> addedWords(std::vector<PlacedWords> before,
                                    const std::vector<PlacedWords>& after);

// Annotates `bytes` (a score file) with a label at every onset segment and reads the result
// back. Empty when the two agree: the same notes, measures, title and composer, and the new
// words exactly the labels at their times; a file the reader refuses must be refused with the
// same message, and a MIDI file refused. Otherwise what differs.
std::string annotationRoundTripFault(const std::string& bytes, const std::string& name,
                                     AnnotatedForm form);
