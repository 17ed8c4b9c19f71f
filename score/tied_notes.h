// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "score/score.h"

// A note as written, before its ties are joined: times absolute, pitch sounding.
struct WrittenNote {
    ScoreNote note;
    // Ties join notes of one part only.
    std::size_t part = 0;
    bool tieStart = false;
    bool tieStop = false;
};

// Joins every tied note into the note it continues, so a held note is one note however many
// barlines it crosses. A note continues an earlier one of its part and pitch that ends exactly
// where it begins, when the earlier note starts a tie or the later one stops a tie. A note that
// both stops and starts a tie (each note of a chord held over several barlines) continues the
// chain rather than beginning a new note. The result keeps the order of `written` by part and
// onset, a joined note in the place of its first note.
std::vector<ScoreNote> joinTies(std::vector<WrittenNote> written);
