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
// <direction placement="below"> holding <words>, under the lowest staff sounding in the
// label's measure: in the last part that has that measure, on its highest-numbered staff. A
// label goes before the element at which the part's position reaches its time, or with an
// <offset> from the nearest earlier position, so that no note, rest or position moves and
// reading the result gives the same score. Everything else of the file is kept as read (parts,
// notes, layout, comments; white space between elements is written anew). `name` names the
// file in errors. Throws ScoreError for a file the reader refuses, and for a MIDI file, which
// has no notation to write into. An empty label text writes nothing for it.
std::string annotateScore(const std::string& bytes, const std::string& name,
                          const std::vector<ScoreLabel>& labels, AnnotatedForm form);
