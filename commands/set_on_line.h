// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "model/pc_sequence.h"

// The set or row that a line of a report names where the caret stands at byte `column`, with
// its pitch classes in the order the line writes them (each once): what the clock, the set
// inspector and playback show or sound for a Workspace line. Nothing for a line that names
// none.
//
// The lines read are those the commands write: the labelled fields of the set analysis, the
// profile and the comparison ("prime form    : 037"), the analysis's transpositions, the
// catalogue and Z-related lines, the "Set12 = " lines of the group-list reports with their
// transformed groups ("it6(037)") and class columns ("6-1*: 012345"), the pairs of the
// triangular and generator reports ("012 - 345"), the score's segment lines, sets followed by
// their class ("540 (3-4B)"), the rows of the matrix and of the row forms, and the groups a
// report header repeats ("[ 012 0245 ]"). Where a line names several, the caret picks the last
// one that starts at or before it, the first when the caret stands before them all. On a matrix
// row the P label gives the row and the R label its retrograde.
std::optional<PcSequence> setNamedOnLine(const std::string& line, std::size_t column = 0);
