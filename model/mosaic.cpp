/*
 * Defines Mosaic's search methods, and here each body is empty: transformAndAdd returns the Mosaic
 * itself, and the searches leave both the result collection and the Mosaic's scratch list as they
 * were.
 */
#include "model/mosaic.h"

Mosaic& Mosaic::transformAndAdd(const PitchSet&, bool) {
    return *this;
}

void Mosaic::generatedGroups(const PitchSet&, const PitchSet&, PitchSetCollection&, unsigned int,
                             bool) {}

void Mosaic::hexachordal(const PitchSet&, const PitchSet&, PitchSetCollection&) {}

void Mosaic::tetrachordal(const PitchSet&, const PitchSet&, const PitchSet&, PitchSetCollection&) {}

void Mosaic::trichordal(const PitchSet&, const PitchSet&, const PitchSet&, const PitchSet&,
                        PitchSetCollection&) {}

void Mosaic::trichordalGenerators(const PitchSet&, PitchSetCollection&) {}
