// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "model/abstract_set.h"
#include "model/pitch_class.h"

// An ordered sequence of distinct pitch classes with a comment. The order is significant
// everywhere: it is what the compact text shows and what collections compare.
class PitchSet : public AbstractSet<PitchClass>, public AbstractPitch {
public:
    // Reads the compact notation; a repeated pitch class keeps its first place. Throws the
    // pitch class error for any character outside the notation.
    explicit PitchSet(std::string text);

    std::string print() const override;
    std::string name() const override { return name(0); }
    // Note names, with " | " after every `segment` names (a negative segment counts as its
    // absolute value, 0 never divides).
    std::string name(int segment) const;

    PitchSet& add(PitchClass& p) override;
    PitchSet& add(const PitchClass& p);
    PitchSet& add(unsigned int n);
    PitchClass get(unsigned int i) const override;

    void comment(const std::string& text) { commentText = text; }
    std::string comment() const { return commentText; }

    bool isAggregate() const { return elements.size() == 12; }

    void invert() override;
    void transpose(int n) override;
    void m7() override;
    // Left by k places; k must not exceed the cardinality (a larger k changes nothing).
    void rotate(unsigned int k);

    // Ascending interval 0..11 from element i to element j.
    unsigned int interval(unsigned int i, unsigned int j) const;

    void normalForm();
    void primeForm();
    // Appends the six interval-class counts, class 1 first.
    void iv(std::vector<unsigned int>& out) const;

    // The one of p and q that is more packed to the left; p on a tie.
    static PitchSet closestLeft(PitchSet p, PitchSet q);
    // The most left-packed of the list; the earliest on a tie (the empty set for an empty list).
    static PitchSet closestLeft(std::vector<PitchSet>& candidates);
    static int factorial(int n);

    // Appends every ordering of the set's pieces of `segment` (2, 3 or 4) pitch classes, the
    // set's own order last; returns the new size of `out`.
    int permutations(int segment, std::vector<PitchSet>& out) const;

    std::string commentText;
};
