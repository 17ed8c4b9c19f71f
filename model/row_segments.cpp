// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_segments.h"

#include <stdexcept>

// A size of zero would never advance `start` below, and only 1, 2, 3, 4, 6 and 12 cut the twelve
// places into equal segments with none left over.
std::vector<RowSegment> discreteSegments(const TwelveToneRow& row, unsigned int size) {
    if (size == 0 || 12 % size != 0)
        throw std::invalid_argument("discreteSegments: the size must divide 12");
    std::vector<RowSegment> segments;
    segments.reserve(12 / size);
    // Size 4 gives starts 0, 4 and 8, three segments, which is the count reserved above.
    for (unsigned int start = 0; start < 12; start += size) {
        segments.push_back({start, size, row.segmentMask(start, size)});
    }
    return segments;
}

std::array<RowSegment, 12> imbricatedSegments(const TwelveToneRow& row, unsigned int size) {
    if (size == 0 || size > 12)
        throw std::invalid_argument("imbricatedSegments: the size must be 1 to 12");
    std::array<RowSegment, 12> segments;
    for (unsigned int start = 0; start < 12; ++start) {
        // The wrap past place 11 is left to segmentMask: with size 5, start 10 takes places 10,
        // 11, 0, 1 and 2.
        segments[start] = {start, size, row.segmentMask(start, size)};
    }
    return segments;
}

std::array<unsigned int, 11> intervalSuccession(const TwelveToneRow& row) {
    std::array<unsigned int, 11> intervals{};
    for (unsigned int k = 0; k < 11; ++k) {
        // Adding 12 keeps the unsigned difference from going below zero: from 9 to 2 gives (2 + 12
        // - 9) % 12 = 5.
        intervals[k] = (row[k + 1] + 12 - row[k]) % 12;
    }
    return intervals;
}

bool isAllInterval(const TwelveToneRow& row) {
    unsigned int seen = 0;
    for (unsigned int interval : intervalSuccession(row)) {
        // Bit k records that interval k occurs, and a repeated interval sets a bit already set.
        seen |= 1u << interval;
    }
    // Eleven intervals among the eleven values 1..11 all differ exactly when each value occurs.
    return seen == 0xffeu;
}
