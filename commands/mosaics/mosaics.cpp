// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/mosaics/mosaics.h"

#include <stdexcept>

#include "model/mosaic.h"

PitchSetCollection mosaicAggregates(const std::vector<PitchSet>& g) {
    Mosaic mosaic;
    PitchSetCollection aggregates;
    // Reduced as they are found: a search can find thousands of aggregates for a hundred kept.
    const MosaicResults kept = MosaicResults::UpToTranspositionAndInversion;
    switch (g.size()) {
        case 2:
            mosaic.hexachordal(g[0], g[1], aggregates, kept);
            break;
        case 3:
            mosaic.tetrachordal(g[0], g[1], g[2], aggregates, kept);
            break;
        case 4:
            mosaic.trichordal(g[0], g[1], g[2], g[3], aggregates, kept);
            break;
        default:
            throw std::invalid_argument("mosaicAggregates: a mosaic takes 2, 3 or 4 groups");
    }
    return aggregates;
}
