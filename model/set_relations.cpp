// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/set_relations.h"

#include <cmath>

#include "model/abstract_subsets.h"
#include "model/set_class_catalogue.h"

namespace {

// Inclusion either way between some forms of the two sets.
bool inclusionRelated(PitchMask a, PitchMask b) {
    // True when some transposition or inversion of either set lies inside the other.
    return abstractlyIncluded(a, b) || abstractlyIncluded(b, a);
}

bool shareSubsetClass(PitchMask a, PitchMask b, unsigned int size) {
    if (size == 0)
        return true;  // the empty set is inside both
    const std::vector<SubsetCount> ofA = abstractSubsets(a, size);
    const std::vector<SubsetCount> ofB = abstractSubsets(b, size);
    for (const SubsetCount& x : ofA) {
        for (const SubsetCount& y : ofB) {
            // Any one class shared between the two subset lists is enough.
            if (x.setClass == y.setClass)
                return true;
        }
    }
    return false;
}

// Forte's R0, R1 and R2 of two vectors of sets of one size.
void relateVectors(const IntervalVector& v1, const IntervalVector& v2, SetRelations& out) {
    std::size_t differing[6];
    std::size_t count = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        if (v1[i] != v2[i])
            differing[count++] = i;
    }
    // Exactly two entries differ, and crosswise: for example, v1 has 2 and 1 at positions 0 and 3
    // where v2 has 1 and 2.
    const bool swapped =
        count == 2 && v1[differing[0]] == v2[differing[1]] && v1[differing[1]] == v2[differing[0]];
    // R0 needs all six entries to differ.
    out.r0 = count == 6;
    out.r1 = swapped;
    // One, three, four or five differences leave all three relations false.
    out.r2 = count == 2 && !swapped;
}

void measureSimilarity(const IntervalVector& v1, const IntervalVector& v2, SetRelations& out) {
    // Example: v1 = 1 0 0 0 0 0 and v2 = 0 1 0 0 0 0 give differences 2 and total 2, so ASIM is 1.
    double differences = 0;
    double total = 0;
    double mean = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const double d = static_cast<double>(v2[i]) - static_cast<double>(v1[i]);
        differences += std::fabs(d);
        total += static_cast<double>(v1[i] + v2[i]);
        mean += d / 6;
    }
    // The total is zero only when both vectors are all zero; ASIM then stays empty.
    if (total > 0)
        out.asim = differences / total;
    double squares = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const double d = static_cast<double>(v2[i]) - static_cast<double>(v1[i]) - mean;
        squares += d * d;
    }
    // A population standard deviation, dividing by six, of the differences around their mean.
    out.icvsim = std::sqrt(squares / 6);
}

}  // namespace

SetRelations relateSets(PitchMask a, PitchMask b) {
    SetRelations out{};
    // A inside B is tested as B including A.
    out.literalSubset = b.includes(a);
    out.literalSuperset = a.includes(b);
    out.abstractSubset = abstractlyIncluded(a, b);
    out.abstractSuperset = abstractlyIncluded(b, a);

    const SetClass* classA = setClassOf(a);
    const SetClass* classB = setClassOf(b);
    // A null class, from an empty input, makes both class relations false.
    out.complementRelated = classA && classB && classA->complement == classB;
    out.zRelated = classA && classB && classA->zPartner == classB;

    const unsigned int n = a.count();
    const unsigned int m = b.count();
    // For equal or complementary sizes, K and Kh stay empty.
    if (m != n && m != 12 - n) {
        const PitchMask a2 = a.complement();
        const PitchMask b2 = b.complement();
        // K holds when any of the four pairings of a set or its complement are inclusion related.
        out.k = inclusionRelated(a, b) || inclusionRelated(a, b2) || inclusionRelated(a2, b) ||
                inclusionRelated(a2, b2);
        // Kh needs one side, A or A's complement, related to both B and B's complement.
        out.kh = (inclusionRelated(a, b) && inclusionRelated(a, b2)) ||
                 (inclusionRelated(a2, b) && inclusionRelated(a2, b2));
    }

    const IntervalVector v1 = a.intervalVector();
    const IntervalVector v2 = b.intervalVector();
    // Only equal sizes get R0, R1, R2 and Rp. Rp looks for a shared subset class of n - 1 pitch
    // classes.
    if (n == m) {
        relateVectors(v1, v2, out);
        out.rp = shareSubsetClass(a, b, n - 1);
    }
    measureSimilarity(v1, v2, out);
    return out;
}
