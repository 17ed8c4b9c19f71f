// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pitch_set.h"
#include "model/pitch_set_collection.h"

// What a mosaic search keeps of the aggregates it finds.
enum class MosaicResults {
    // Every aggregate once, in the order found.
    Every,
    // Each aggregate transposed to begin on 0, and of an aggregate and its inversion only the
    // first: what reduceByTransposition() and then reduceByInversion() make of Every, made as
    // the search goes, so that the long list of every aggregate is never held. For an empty
    // result collection.
    UpToTranspositionAndInversion,
};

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

    void hexachordal(const PitchSet& p, const PitchSet& q, PitchSetCollection& result,
                     MosaicResults kept = MosaicResults::Every);
    void tetrachordal(const PitchSet& p, const PitchSet& q, const PitchSet& r,
                      PitchSetCollection& result, MosaicResults kept = MosaicResults::Every);
    void trichordal(const PitchSet& p, const PitchSet& q, const PitchSet& r, const PitchSet& s,
                    PitchSetCollection& result, MosaicResults kept = MosaicResults::Every);
    // The hexachords of the set class of h made of two disjoint transforms of catalogue trichords.
    void trichordalGenerators(const PitchSet& h, PitchSetCollection& result);

private:
    // Takes what a search finds into its result (mosaic.cpp).
    class Keeper;

    static void findGenerated(const PitchSet& p, const PitchSet& q, Keeper& keeper, unsigned int n,
                              bool label);
    void keepTransforms(const PitchSet& p, const PitchSet& q, bool label);
};
