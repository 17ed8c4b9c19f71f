// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pitch_set.h"
#include "model/pitch_set_collection.h"

// The search engine: combines the 24 transforms (T0..T11, then I0..I11) of small groups into
// larger groups of distinct pitch classes. Results are appended to the caller's collection with
// the duplicate check; the Mosaic's own members are a scratch list holding, after a search, the
// 48 labelled transforms of the last two groups combined.
class Mosaic : public PitchSetCollection {
public:
    Mosaic() = default;

    // Appends T0..T11 of p labelled " t0(p)".." tb(p)", then I0..I11 labelled "it0(p)".."itb(p)".
    Mosaic& transformAndAdd(const PitchSet& p, bool label);

    // Every group of exactly n pitch classes made of a transform of p followed by a transform of
    // q, labelled with both transform labels.
    void generatedGroups(const PitchSet& p, const PitchSet& q, PitchSetCollection& result,
                         unsigned int n, bool label);

    void hexachordal(const PitchSet& p, const PitchSet& q, PitchSetCollection& result);
    void tetrachordal(const PitchSet& p, const PitchSet& q, const PitchSet& r,
                      PitchSetCollection& result);
    void trichordal(const PitchSet& p, const PitchSet& q, const PitchSet& r, const PitchSet& s,
                    PitchSetCollection& result);
    // The hexachords of the set class of h made of two disjoint transforms of catalogue trichords.
    void trichordalGenerators(const PitchSet& h, PitchSetCollection& result);

private:
    void keepTransforms(const PitchSet& p, const PitchSet& q, bool label);
};
