// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pc_sequence.h"

// Forte's normal order and the two prime-form conventions, on sets of any size. The existing
// PitchSet forms transpose the normal form to 0; these keep the actual pitch classes where the
// literature does.

// Forte's normal order: the rotation of the ascending pitch classes with the smallest span from
// first to last; on a tie the smallest interval from the first to the second, then to the third
// and so on; when all are equal (a set that maps onto itself under transposition) the rotation
// that starts on the smaller pitch class. Empty for the empty set.
PcSequence forteNormalOrder(PitchMask mask);

// Forte's prime form: of the normal orders of the set and of its inversion, each transposed to
// start on 0, the one more packed to the left, compared as the normal order compares.
PitchMask fortePrimeForm(PitchMask mask);

// Rahn's prime form: as Forte's, but ties after the span are compared from the end: the
// interval from the first to the second-to-last, then to the third-to-last and so on. It differs
// from Forte's on 5-20, 6-Z29, 6-31, 7-Z18, 7-20 and 8-26.
PitchMask rahnPrimeForm(PitchMask mask);
