// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A value of the groups file: kept as the text that was read, and read back either as that
// text or as a number parsed from it on every request.
class PolyType {
public:
    explicit PolyType(const std::string& value) : text(value) {}
    PolyType(const PolyType& other) = default;
    PolyType& operator=(const PolyType& other) = default;

    // Like atof: the longest leading number counts, and text without one reads as 0.
    operator double() const;
    operator std::string() const { return text; }

    std::string text;
};
