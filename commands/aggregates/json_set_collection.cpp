// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/aggregates/json_set_collection.h"

#include <vector>

#include "commands/aggregates/print_set_collection.h"
#include "commands/catalogues/catalogues.h"

namespace {

// Each catalogue hexachord as its JSON value, written once.
const std::string& hexachordJson(int row) {
    // Built on the first call only: one JSON text per catalogue row with the Forte name and the
    // pitch classes in order, indexed by row.
    static const std::vector<std::string> texts = [] {
        const ForteSet& hexachords = catalogue(CatalogueKind::Hexachords);
        std::vector<std::string> all;
        for (unsigned int k = 0; k < hexachords.elements.size(); ++k) {
            all.push_back(jsonText({{"name", hexachords.forte(k)},
                                    {"set", pitchClassesInOrder(hexachords.elements[k])}}));
        }
        return all;
    }();
    static const std::string null = "null";
    // A negative row, which means the half is not in the catalogue, gives the JSON null. A row
    // beyond the catalogue makes at() throw std::out_of_range.
    return row < 0 ? null : texts.at(static_cast<std::size_t>(row));
}

}  // namespace

// Labels count from zero ("Set0", "Set1", …) by position in the collection. "hexachords" always
// holds two entries, the first half and then the second, each an object or null.
void appendSetCollectionJson(std::string& out, const PitchSetCollection& sets, bool withComments) {
    out += '[';
    for (std::size_t i = 0; i < sets.elements.size(); ++i) {
        const PitchSet& set = sets.elements[i];
        // Reads the rows from the printed text's two halves before anything is appended for this
        // set.
        const std::array<int, 2> rows = hexachordRowsOf(set.print());
        if (i > 0)
            out += ',';
        out += "{\"label\":\"Set";
        out += std::to_string(i);
        out += "\",\"set\":";
        appendJsonNumbers(out, pitchClassesInOrder(set));
        if (withComments) {
            out += ",\"comment\":";
            appendJsonString(out, set.commentText);
        }
        out += ",\"hexachords\":[";
        out += hexachordJson(rows[0]);
        out += ',';
        out += hexachordJson(rows[1]);
        out += "]}";
    }
    out += ']';
}
