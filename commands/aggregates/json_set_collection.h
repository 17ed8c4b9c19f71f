// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/report/json_report.h"
#include "model/pitch_set_collection.h"

// The JSON twin of printSetCollection: an array of one object per aggregate with its label, its
// pitch classes, its comment when `withComments`, and its two hexachords (Forte name and
// catalogue row, or null for a half that is not in the catalogue). Appended as text, as
// jsonReport writes it: a search gives a thousand aggregates and more, and an object tree of
// them cost more than the search.
void appendSetCollectionJson(std::string& out, const PitchSetCollection& sets, bool withComments);
