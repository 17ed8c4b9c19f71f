// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/pc_sequence.h"

// Note names as theorists type them, beside the compact notation (model/notation.h): a letter
// A to G (H for B, as German writes it), either case, then any accidentals: # and ♯ up, b and ♭
// down (a flat is always lower case: "Bb", "Db"), x a double sharp, and the Dutch and German
// endings is up and es or s down ("cis", "fis", "bes", "es", "as"). Names stand apart by
// spaces or commas, or run together where each starts with its letter ("CEG", "DbFAb").

// The pitch classes the note names of `text` spell, in their order, each once (a repeat keeps
// its first place). Throws std::runtime_error naming the first word that is not a note name,
// and for text without any.
PcSequence readNoteNames(const std::string& text);

// One group as typed, in the compact notation: the group itself when it is written in the
// notation, else the pitch classes its note names spell. The notation wins where both could be
// meant, so that entries read as they always did: a group with a digit, or one word of 0-9, a
// and b ("ab" is 10 and 11, "A" is 10); but a capital A or B with flats after it is a note
// name ("Bb" is 10). Throws as readNoteNames does; a group in the notation is returned as it
// is, whatever it holds, for its own reader to judge.
std::string groupInCompactNotation(const std::string& group);
