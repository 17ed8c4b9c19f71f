// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "score/rational.h"

// A text to show under the music at a time of the score (quarter notes from its start, as the
// reader counts them).
struct ScoreLabel {
    Rational time;
    std::string text;
};

enum class AnnotatedForm {
    MusicXml,            // one XML file
    CompressedMusicXml,  // a .mxl archive holding it
};

// The score file `bytes` (MusicXML or compressed MusicXML) written back with each label as a
// <direction placement="below" id="tonfeld-label-N"> holding <words>, under the lowest staff
// sounding in the label's measure: in the last part that has that measure, on its
// highest-numbered staff. A label stands exactly where the part's position reaches its time,
// before a note of that staff beginning then if there is one; where the position never reaches
// it, between a <backup> and a <forward> of equal length at the end of the measure, the <forward>
// in a voice no note of the measure uses; a part that ends before the label's time leaves it to
// the part above, which reaches it. Where the label falls between the part's divisions, the part
// is written in finer ones (its divisions and every length in them multiplied alike), since
// notation programs read a duration as a whole number. No <offset> is
// written: the common notation programs pass over it and draw the words at the note before. So
// no note, rest or position moves and reading the result gives the same score. Labels of an
// earlier annotation (directions with such an id, and the backup and forward around them) are
// taken out first, so annotating again replaces them. Everything else of the file is kept as
// read (parts, notes, layout, comments; white space between elements is written anew). `name`
// names the file in errors. Throws ScoreError for a file the reader refuses, and for a MIDI
// file, which has no notation to write into. An empty label text writes nothing for it.
std::string annotateScore(const std::string& bytes, const std::string& name,
                          const std::vector<ScoreLabel>& labels, AnnotatedForm form);
