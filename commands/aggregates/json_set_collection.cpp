// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/aggregates/json_set_collection.h"

#include "commands/aggregates/print_set_collection.h"
#include "commands/catalogues/catalogues.h"

namespace {

JsonObject hexachordJson(int row) {
    if (row < 0)
        return nullptr;
    const ForteSet& hexachords = catalogue(CatalogueKind::Hexachords);
    const unsigned int k = static_cast<unsigned int>(row);
    return {{"name", hexachords.forte(k)}, {"set", pitchClassesInOrder(hexachords.elements[k])}};
}

}  // namespace

JsonObject setCollectionJson(const PitchSetCollection& sets, bool withComments) {
    JsonObject out = JsonObject::array();
    for (std::size_t i = 0; i < sets.elements.size(); ++i) {
        const PitchSet& set = sets.elements[i];
        const std::array<int, 2> rows = hexachordRowsOf(set.print());
        JsonObject line = labelledSetJson(i, set);
        if (!withComments)
            line.erase("comment");
        line["hexachords"] = JsonObject::array({hexachordJson(rows[0]), hexachordJson(rows[1])});
        out.push_back(std::move(line));
    }
    return out;
}
