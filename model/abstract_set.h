// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/object.h"

// An ordered sequence of members held by value. `elements` stays public: the report code walks
// it directly, and the derived classes keep their own invariants in the operations they add.
template <typename T>
class AbstractSet : public Object {
public:
    virtual AbstractSet& add(T& member) = 0;
    virtual T get(unsigned int i) const = 0;
    virtual unsigned int cardinality() const { return static_cast<unsigned int>(elements.size()); }
    virtual void clear() { elements.clear(); }

    std::vector<T> elements;
};
