// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/catalogues/catalogues.h"
#include "model/pitch_mask.h"

// The row of `kind` that a set with the pitch classes `mask` finds once brought to prime form,
// or -1. The prime form depends only on which pitch classes a set holds, not on their order, so
// the answer is the same as reducing a copy and looking it up, and is worked out once per mask.
int primeFormRow(CatalogueKind kind, PitchMask mask);

// The row of `kind` whose set is the normal form of a set with the pitch classes `mask`, or -1:
// the set's own type, so an inverted type finds its B row (047, the major chord, finds 3-11B)
// where primeFormRow finds the row of the type it inverts (3-11, the minor chord).
int normalFormRow(CatalogueKind kind, PitchMask mask);
