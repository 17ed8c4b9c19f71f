// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "model/abstract_set.h"
#include "model/pitch_set.h"
#include "model/set_index.h"

// An ordered list of pitch sets in which two sets are the same member when their compact texts
// are equal (pitch classes and order; comments do not count).
//
// Lookups go through a hash index from the packed pitch-class sequence to the first position,
// kept beside `elements`. Every operation of the class keeps it exact. Because `elements` is
// public, the index is also checked on use: members appended to `elements` directly are
// indexed on the next lookup, a shrunken vector is indexed afresh, and a hit whose member no
// longer matches triggers a fresh index. What these checks cannot see is a rewrite or reordering
// of members through `elements` that keeps their number: code doing that must call reindex()
// afterwards. The price is kept low on purpose, since the searches look up every candidate.
class PitchSetCollection : public AbstractSet<PitchSet> {
public:
    PitchSetCollection() = default;

    std::string print() const override;
    std::string name() const override;

    PitchSetCollection& add(PitchSet& s, bool unique);
    PitchSetCollection& add(PitchSet& s) override;
    PitchSetCollection& add(const PitchSet& s, bool unique);
    PitchSetCollection& add(const PitchSet& s);
    PitchSetCollection& add(PitchSet&& s, bool unique = false);

    // Position of the first member printing as `s`, or -1.
    int find(PitchSet& s);
    int find(const PitchSet& s) const;

    PitchSet get(unsigned int i) const override;
    void clear() override;

    // Appends the twelve transpositions of `s`, labelled "t0(...)" to "t11(...)", skipping
    // those already present. `s` ends with its starting pitch classes.
    void transposeAndAdd(PitchSet& s, bool unique);
    void reduceByInversion();
    void reduceByTransposition();

    // Rebuilds the lookup index after members were rewritten in place through `elements`.
    void reindex() const;

private:
    friend class Mosaic;

    int findKey(std::uint64_t key) const;
    void append(PitchSet&& s, std::uint64_t key);
    void syncIndex() const;

    mutable SetIndex index;
    // How many leading members of `elements` the index covers.
    mutable std::size_t indexed = 0;
};
