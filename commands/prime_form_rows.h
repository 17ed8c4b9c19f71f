#pragma once

#include "commands/catalogues.h"
#include "model/pitch_mask.h"

// The row of `kind` that a set with the pitch classes `mask` finds once brought to prime form,
// or -1. The prime form depends only on which pitch classes a set holds, not on their order, so
// the answer is the same as reducing a copy and looking it up, and is worked out once per mask.
int primeFormRow(CatalogueKind kind, PitchMask mask);
