// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_combinatoriality.h"

#include <cstdint>

namespace {

// The discrete segments of `size` pitch classes of every form, in listing order, each form's
// packed 12 bits a segment, its first segment lowest: two forms have the same segments exactly
// when their keys are equal, and a form completes a pair when its key is the pair's complement.
struct SegmentKeys {
    SegmentKeys(const TwelveToneRow& row, unsigned int size) : count(12 / size) {
        PitchMask segment[4];
        PitchMask inversion[4];
        for (unsigned int k = 0; k < count; ++k) {
            segment[k] = row.segmentMask(k * size, size);
            inversion[k] = segment[k].inverted();
        }
        // A form's segments are the row's moved as a whole: P_n by n - first, I_n by n + first
        // after inverting; a retrograde takes them in the reverse order.
        for (unsigned int n = 0; n < 12; ++n) {
            const unsigned int up = n + 12 - row.first();
            const unsigned int down = n + row.first();
            for (unsigned int k = 0; k < count; ++k) {
                const unsigned int back = count - 1 - k;
                add(n, k, segment[k].transposed(up));
                add(12 + n, k, inversion[k].transposed(down));
                add(24 + n, k, segment[back].transposed(up));
                add(36 + n, k, inversion[back].transposed(down));
            }
        }
        for (unsigned int k = 0; k < count; ++k) {
            own |= static_cast<std::uint64_t>(segment[k].bits()) << (12 * k);
        }
    }

    void add(unsigned int form, unsigned int k, PitchMask mask) {
        keys[form] |= static_cast<std::uint64_t>(mask.bits()) << (12 * k);
    }

    // The segments that complete the row's and `key`'s in every place, or 0 when the two
    // already share a pitch class somewhere (no completion then exists).
    std::uint64_t completion(std::uint64_t key) const {
        const std::uint64_t full = (std::uint64_t{1} << (12 * count)) - 1;
        return (own & key) != 0 ? 0 : full & ~(own | key);
    }

    unsigned int count;
    std::uint64_t own = 0;
    std::uint64_t keys[kRowFormCount] = {};
};

}  // namespace

const char* verdictName(CombinatorialityVerdict verdict) {
    switch (verdict) {
        case CombinatorialityVerdict::AllCombinatorial:
            return "all-combinatorial";
        case CombinatorialityVerdict::SemiCombinatorial:
            return "semi-combinatorial";
        case CombinatorialityVerdict::None:
            return "none";
    }
    return "";
}

HexachordalCombinatoriality hexachordalCombinatoriality(const TwelveToneRow& row) {
    HexachordalCombinatoriality result;
    const SegmentKeys hexachords(row, 6);
    result.firstHexachord = row.segmentMask(0, 6);
    const PitchMask complement = result.firstHexachord.complement();
    const RowForm ownRetrograde{RowOperation::R, row.first()};
    bool found[4] = {};
    for (unsigned int index = 0; index < kRowFormCount; ++index) {
        const PitchMask first(static_cast<unsigned int>(hexachords.keys[index]));
        const RowForm form = rowFormAt(index);
        if (first == result.firstHexachord)
            result.invariant.push_back(form);
        if (first == complement) {
            result.complementary.push_back(form);
            if (form != ownRetrograde)
                found[index / 12] = true;
        }
    }
    for (unsigned int op = 0; op < 4; ++op) {
        if (found[op])
            result.operations.push_back(rowFormAt(op * 12).operation);
    }
    if (found[0] && found[1] && found[3]) {
        result.verdict = CombinatorialityVerdict::AllCombinatorial;
    } else if (!result.operations.empty()) {
        result.verdict = CombinatorialityVerdict::SemiCombinatorial;
    }
    return result;
}

std::vector<std::array<RowForm, 2>> tetrachordalCombinatoriality(const TwelveToneRow& row) {
    std::vector<std::array<RowForm, 2>> pairs;
    const SegmentKeys tetrachords(row, 4);
    for (unsigned int x = 0; x < kRowFormCount; ++x) {
        const std::uint64_t wanted = tetrachords.completion(tetrachords.keys[x]);
        if (wanted == 0)
            continue;
        for (unsigned int y = x + 1; y < kRowFormCount; ++y) {
            if (tetrachords.keys[y] == wanted)
                pairs.push_back({rowFormAt(x), rowFormAt(y)});
        }
    }
    return pairs;
}

std::vector<std::array<RowForm, 3>> trichordalCombinatoriality(const TwelveToneRow& row) {
    std::vector<std::array<RowForm, 3>> triples;
    const SegmentKeys trichords(row, 3);
    for (unsigned int x = 0; x < kRowFormCount; ++x) {
        const std::uint64_t keyX = trichords.keys[x];
        if ((trichords.own & keyX) != 0)
            continue;
        for (unsigned int y = x + 1; y < kRowFormCount; ++y) {
            const std::uint64_t keyXY = keyX | trichords.keys[y];
            if ((keyX & trichords.keys[y]) != 0)
                continue;
            const std::uint64_t wanted = trichords.completion(keyXY);
            if (wanted == 0)
                continue;
            for (unsigned int z = y + 1; z < kRowFormCount; ++z) {
                if (trichords.keys[z] == wanted)
                    triples.push_back({rowFormAt(x), rowFormAt(y), rowFormAt(z)});
            }
        }
    }
    return triples;
}
