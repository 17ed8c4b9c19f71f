// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Root of every model value: a compact text for machines and users who type the notation,
// and a readable text with note names.
class Object {
public:
    virtual ~Object() = default;
    virtual std::string print() const = 0;
    virtual std::string name() const = 0;
};

// The transformations a single pitch class and a whole pitch set share.
class AbstractPitch : public Object {
public:
    virtual void invert() = 0;
    virtual void transpose(int n) = 0;
    virtual void m7() = 0;
};
