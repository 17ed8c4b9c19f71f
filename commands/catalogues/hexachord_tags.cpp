// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/catalogues/hexachord_tags.h"

#include <vector>

#include "commands/catalogues/catalogues.h"
#include "commands/report/report_text.h"

namespace {

std::vector<std::string> buildHexachordTags() {
    const ForteSet& rows = catalogue(CatalogueKind::Hexachords);
    std::vector<std::string> tags;
    // Tags are built in catalogue order, so tags[k] belongs to row k. A three-character Forte name
    // is padded by nine spaces to fill the width of 12.
    for (unsigned int k = 0; k < rows.cardinality(); ++k) {
        std::string tag = " ";
        appendRight(tag, rows.forte(k), 12);
        tag += ": ";
        tag += rows.get(k).print();
        tags.push_back(std::move(tag));
    }
    return tags;
}

}  // namespace

const std::string& hexachordTag(int row) {
    static const std::vector<std::string> tags = buildHexachordTags();
    // The tags are built once, on the first call. `row` must be an existing hexachord row, since
    // it indexes the vector directly.
    return tags[static_cast<std::size_t>(row)];
}
