// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/normal_order.h"

#include <vector>

namespace {

// Ascending intervals from the rotation's first pitch class to each of the others.
std::vector<unsigned int> intervalsFromFirst(const std::vector<unsigned int>& ascending,
                                             std::size_t start) {
    const std::size_t n = ascending.size();
    std::vector<unsigned int> intervals(n > 0 ? n - 1 : 0);
    const unsigned int first = ascending[start];
    for (std::size_t i = 1; i < n; ++i)
        intervals[i - 1] = (ascending[(start + i) % n] + 12 - first) % 12;
    return intervals;
}

// Forte's order of two rotations given as intervals from their first pitch class: the span,
// then the intervals to the second, third and so on. True when a comes first.
bool forteBefore(const std::vector<unsigned int>& a, const std::vector<unsigned int>& b) {
    if (a.back() != b.back())
        return a.back() < b.back();
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        if (a[i] != b[i])
            return a[i] < b[i];
    }
    return false;
}

// The form of `mask` transposed to start on 0 with the best Forte order among its rotations.
std::vector<unsigned int> forteFormOnZero(PitchMask mask) {
    const PcSequence order = forteNormalOrder(mask);
    std::vector<unsigned int> form(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        form[i] = (order[i] + 12 - order[0]) % 12;
    return form;
}

}  // namespace

PcSequence forteNormalOrder(PitchMask mask) {
    const PcSequence sorted = PcSequence::ascending(mask);
    const std::size_t n = sorted.size();
    if (n < 2)
        return sorted;
    const std::vector<unsigned int> ascending(sorted.begin(), sorted.end());
    // The rotations are tried from the smallest first pitch class up and only a strictly better
    // one replaces the best, which settles the last tie for the smaller first pitch class.
    std::size_t best = 0;
    std::vector<unsigned int> bestIntervals = intervalsFromFirst(ascending, 0);
    for (std::size_t start = 1; start < n; ++start) {
        std::vector<unsigned int> intervals = intervalsFromFirst(ascending, start);
        if (forteBefore(intervals, bestIntervals)) {
            best = start;
            bestIntervals = std::move(intervals);
        }
    }
    return sorted.rotated(static_cast<unsigned int>(best));
}

PitchMask fortePrimeForm(PitchMask mask) {
    if (mask.count() < 2)
        return mask.empty() ? PitchMask() : PitchMask(1);
    const std::vector<unsigned int> original = forteFormOnZero(mask);
    const std::vector<unsigned int> inverted = forteFormOnZero(mask.inverted());
    // Both start on 0, so their elements are the intervals from the first pitch class.
    const std::vector<unsigned int> a(original.begin() + 1, original.end());
    const std::vector<unsigned int> b(inverted.begin() + 1, inverted.end());
    return PcSequence::of(forteBefore(b, a) ? inverted : original).mask();
}

PitchMask rahnPrimeForm(PitchMask mask) {
    if (mask.empty())
        return mask;
    // Comparing from the last pitch class down is comparing the masks as numbers, pitch class 11
    // the highest bit; the smallest of the 24 forms starts on 0, since moving any other form
    // down to 0 makes it smaller.
    PitchMask best = PitchMask::aggregate();
    for (unsigned int n = 0; n < 12; ++n) {
        const PitchMask forms[] = {mask.transposed(n), mask.inverted(n)};
        for (PitchMask form : forms) {
            if (form.bits() < best.bits())
                best = form;
        }
    }
    return best;
}
