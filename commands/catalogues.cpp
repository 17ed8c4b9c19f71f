#include "commands/catalogues.h"

#include <array>
#include <cstdint>
#include <vector>

#include "commands/report_text.h"
#include "model/hexachords.h"
#include "model/tetrachords.h"
#include "model/trichords.h"

namespace {

// Row of every mask in one catalogue, -1 where there is none.
using RowTable = std::array<std::int8_t, 4096>;

// `reduce` brings a set to the form the rows are looked up by.
RowTable buildRowTable(const ForteSet& rows, void (PitchSet::*reduce)()) {
    RowTable table;
    table.fill(-1);
    const unsigned int size = rows.get(0).cardinality();
    for (unsigned int mask = 0; mask < 4096; ++mask) {
        if (static_cast<unsigned int>(__builtin_popcount(mask)) != size)
            continue;
        PitchSet set("");
        for (unsigned int pc = 0; pc < 12; ++pc) {
            if (mask & (1u << pc))
                set.add(pc);
        }
        (set.*reduce)();
        table[mask] = static_cast<std::int8_t>(rows.find(set));
    }
    return table;
}

struct Catalogue {
    explicit Catalogue(const ForteSet& built)
        : rows(built),
          rowOfMask(buildRowTable(rows, &PitchSet::primeForm)),
          typeRowOfMask(buildRowTable(rows, &PitchSet::normalForm)) {}
    ForteSet rows;
    RowTable rowOfMask;
    RowTable typeRowOfMask;
};

const Catalogue& shared(CatalogueKind kind) {
    // Function statics: built on first use, thread-safe, never changed afterwards.
    switch (kind) {
        case CatalogueKind::Trichords: {
            static const Catalogue trichords{Trichords()};
            return trichords;
        }
        case CatalogueKind::Tetrachords: {
            static const Catalogue tetrachords{Tetrachords()};
            return tetrachords;
        }
        case CatalogueKind::Hexachords:
            break;
    }
    static const Catalogue hexachords{Hexachords()};
    return hexachords;
}

std::vector<std::string> buildHexachordTags() {
    const ForteSet& rows = catalogue(CatalogueKind::Hexachords);
    std::vector<std::string> tags;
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

const ForteSet& catalogue(CatalogueKind kind) {
    return shared(kind).rows;
}

unsigned int pitchClassMask(const std::string& text) {
    unsigned int mask = 0;
    for (char c : text)
        mask |= 1u << PitchClass(c).get();
    return mask;
}

unsigned int pitchClassMask(const PitchSet& set) {
    unsigned int mask = 0;
    for (const PitchClass& p : set.elements)
        mask |= 1u << p.number;
    return mask;
}

int primeFormRow(CatalogueKind kind, unsigned int mask) {
    return shared(kind).rowOfMask[mask & 0xfffu];
}

int normalFormRow(CatalogueKind kind, unsigned int mask) {
    return shared(kind).typeRowOfMask[mask & 0xfffu];
}

const std::string& hexachordTag(int row) {
    static const std::vector<std::string> tags = buildHexachordTags();
    return tags[static_cast<std::size_t>(row)];
}
