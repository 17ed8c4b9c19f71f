#include "commands/mosaics/mosaics.h"

#include <stdexcept>

#include "model/mosaic.h"

PitchSetCollection mosaicAggregates(CommandId id, const std::vector<PitchSet>& g) {
    Mosaic mosaic;
    PitchSetCollection aggregates;
    switch (id) {
        case CommandId::HexachordalMosaic:
            mosaic.hexachordal(g[0], g[1], aggregates);
            break;
        case CommandId::TetrachordalMosaic:
            mosaic.tetrachordal(g[0], g[1], g[2], aggregates);
            break;
        case CommandId::TrichordalMosaic:
            mosaic.trichordal(g[0], g[1], g[2], g[3], aggregates);
            break;
        default:
            throw std::invalid_argument("mosaicAggregates: not a mosaic command");
    }
    aggregates.reduceByTransposition();
    aggregates.reduceByInversion();
    return aggregates;
}
