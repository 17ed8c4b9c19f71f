// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/aggregates/print_set_collection.h"

#include "commands/catalogues/hexachord_tags.h"
#include "commands/catalogues/prime_form_rows.h"
#include "commands/report/report_text.h"

void printSetCollection(std::string& out, const PitchSetCollection& sets, bool withComments) {
    for (std::size_t i = 0; i < sets.elements.size(); ++i) {
        const PitchSet& set = sets.elements[i];
        const std::string t = set.print();
        const std::array<int, 2> rows = hexachordRowsOf(t);
        appendSetLabel(out, i);
        out += t;
        if (withComments) {
            out += "    ";
            out += set.commentText;
        }
        for (int row : rows) {
            if (row >= 0)
                out += hexachordTag(row);
        }
        out += '\n';
    }
}

void printSetCollection(std::ostream& out, const PitchSetCollection& sets, bool withComments) {
    std::string text;
    printSetCollection(text, sets, withComments);
    out << text;
}

std::array<int, 2> hexachordRowsOf(const std::string& text) {
    return {
        primeFormRow(CatalogueKind::Hexachords, PitchMask::fromText(text.substr(0, 6))),
        primeFormRow(CatalogueKind::Hexachords, PitchMask::fromText(text.substr(6, 6))),
    };
}
