// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "commands/report/marked_text.h"
#include "model/pitch_set_collection.h"

// One line per aggregate of `sets`: its label Set<i>, its compact text, the comment when
// `withComments`, and the Forte name and row of each of its two hexachords that is in the
// catalogue. A set shorter than six pitch classes raises std::out_of_range. Each line is marked:
// the aggregate from its label, the groups its comment names, each hexachord from its name.
void printSetCollection(MarkedText& out, const PitchSetCollection& sets, bool withComments);
void printSetCollection(std::string& out, const PitchSetCollection& sets, bool withComments);
void printSetCollection(std::ostream& out, const PitchSetCollection& sets, bool withComments);

// The hexachord catalogue rows of the first six and the last six pitch classes of an
// aggregate's compact text, -1 for a half that is not in the catalogue. A text shorter than six
// characters raises std::out_of_range.
std::array<int, 2> hexachordRowsOf(const std::string& text);

// Appends a comment of the search that names the groups an aggregate was built of, each moved by
// an operation ("t0(012)  t3(037)", "t10(0245)", "it6(037)": t and the transposition, decimal or
// in the notation, after i for an inversion), and marks each such group with the pitch classes
// it moves to. Anything else in the comment is appended unmarked.
void appendTransformLabels(MarkedText& out, const std::string& comment);
