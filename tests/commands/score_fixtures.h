// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "tests/support/data_paths.h"

// Score files for the score analysis tests: the scores of tests/score/data, and small
// hand-written MusicXML scores whose every segment can be checked by eye.

// A one-part score in 4/4, two divisions to the quarter, around `measures` (<measure>
// elements); `header` goes before the part list (<work>, <identification>).
inline std::string onePartScore(const std::string& header, const std::string& measures) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<score-partwise version="4.0">
)" + header +
           R"(<part-list><score-part id="P1"><part-name>Piano</part-name></score-part></part-list>
<part id="P1">
)" + measures +
           "</part>\n</score-partwise>\n";
}

// A note of `duration` divisions; `chord` joins it to the note before.
inline std::string scoreNote(char step, int octave, int duration, bool chord = false) {
    return std::string("<note>") + (chord ? "<chord/>" : "") + "<pitch><step>" + step +
           "</step><octave>" + std::to_string(octave) + "</octave></pitch><duration>" +
           std::to_string(duration) + "</duration></note>";
}

// A cadence whose sonorities every harmony book names: C E G and A C E in quarters, F A C and
// D F in eighths, G B D F in a quarter, then C E G through the second measure.
inline std::string cadenceMeasures() {
    auto triad = [](char a, int octaveA, char b, int octaveB, char c, int octaveC, int duration) {
        return scoreNote(a, octaveA, duration) + scoreNote(b, octaveB, duration, true) +
               scoreNote(c, octaveC, duration, true);
    };
    return "<measure number=\"1\"><attributes><divisions>2</divisions><time><beats>4</beats>"
           "<beat-type>4</beat-type></time></attributes>" +
           triad('C', 4, 'E', 4, 'G', 4, 2) + triad('A', 3, 'C', 4, 'E', 4, 2) +
           triad('F', 3, 'A', 3, 'C', 4, 1) + scoreNote('D', 4, 1) + scoreNote('F', 4, 1, true) +
           scoreNote('G', 3, 2) + scoreNote('B', 3, 2, true) + scoreNote('D', 4, 2, true) +
           scoreNote('F', 4, 2, true) + "</measure>\n<measure number=\"2\">" +
           triad('C', 4, 'E', 4, 'G', 4, 8) + "</measure>\n";
}
