// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/pitch_set_collection.h"

// The aggregates a mosaic builds from its typed groups (2 hexachords, 3 tetrachords or 4
// trichords: the count says which), reduced by transposition and then by inversion: what both
// the text report and the JSON form list. Raises the search's error for a group of the wrong
// size.
PitchSetCollection mosaicAggregates(const std::vector<PitchSet>& groups);
