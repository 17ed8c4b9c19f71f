#pragma once

#include <vector>

#include "commands/command_table.h"
#include "model/pitch_set_collection.h"

// The aggregates the mosaic command `id` builds from its typed groups (2 hexachords, 3
// tetrachords or 4 trichords), reduced by transposition and then by inversion: what both the
// text report and the JSON form list. Raises the search's error for a group of the wrong size.
PitchSetCollection mosaicAggregates(CommandId id, const std::vector<PitchSet>& groups);
