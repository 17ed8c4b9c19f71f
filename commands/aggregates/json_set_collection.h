// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/report/json_report.h"
#include "model/pitch_set_collection.h"

// The JSON twin of printSetCollection: one object per aggregate with its label, its pitch
// classes, its comment when `withComments`, and its two hexachords (Forte name and catalogue
// row, or null for a half that is not in the catalogue).
JsonObject setCollectionJson(const PitchSetCollection& sets, bool withComments);
