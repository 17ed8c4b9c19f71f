// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "model/twelve_tone_row.h"

// Rows drawn with a fixed seed, so a failure names the same row on every run.
inline std::vector<TwelveToneRow> randomRows(unsigned int count, unsigned int seed = 14) {
    std::mt19937 generator(seed);
    TwelveToneRow::Order order = TwelveToneRow().order();
    std::vector<TwelveToneRow> rows;
    rows.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        std::shuffle(order.begin(), order.end(), generator);
        rows.emplace_back(order);
    }
    return rows;
}

// Rows made of a random segment of `size` (3 or 4) pitch classes, one from each residue class
// modulo `size`, followed by its transpositions by `size`, 2 * `size`, ...: rows sure to have
// tetrachordal (size 4) or trichordal (size 3) partners, which random rows seldom have.
inline std::vector<TwelveToneRow> tilingRows(unsigned int count, unsigned int size,
                                             unsigned int seed = 41) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<unsigned int> pick(0, 12 / size - 1);
    std::vector<TwelveToneRow> rows;
    rows.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        std::vector<unsigned int> segment;
        for (unsigned int residue = 0; residue < size; ++residue) {
            segment.push_back(residue + size * pick(generator));
        }
        std::shuffle(segment.begin(), segment.end(), generator);
        TwelveToneRow::Order order{};
        for (unsigned int k = 0; k < 12; ++k) {
            order[k] = static_cast<std::uint8_t>((segment[k % size] + size * (k / size)) % 12);
        }
        rows.emplace_back(order);
    }
    return rows;
}
