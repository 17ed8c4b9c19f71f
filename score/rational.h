// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// An exact time or duration in quarter notes. Score times are sums of written durations, so a
// triplet or a change of divisions must add up without rounding: segments meet exactly where
// notes begin and end. Every operation throws std::overflow_error rather than wrap.
class Rational {
public:
    Rational() = default;
    // Throws std::domain_error for a zero denominator.
    Rational(std::int64_t numerator, std::int64_t denominator = 1);

    // Reads a plain decimal such as "4", "1.5" or "-0.25" (no exponent, at most 18 digits);
    // returns false for anything else.
    static bool fromDecimal(const std::string& text, Rational& out);

    std::int64_t numerator() const { return m_numerator; }
    std::int64_t denominator() const { return m_denominator; }

    // Exact when the fraction ends in decimals (halves, quarters, fifths, ...): "2", "1.5",
    // "0.125"; otherwise rounded to three places, so a triplet eighth at 1/3 prints "0.333".
    std::string decimal() const;
    double toDouble() const;

    Rational operator+(const Rational& other) const;
    Rational operator-(const Rational& other) const;
    Rational operator*(const Rational& other) const;
    // Throws std::domain_error when `other` is zero.
    Rational operator/(const Rational& other) const;
    Rational& operator+=(const Rational& other) { return *this = *this + other; }
    Rational& operator-=(const Rational& other) { return *this = *this - other; }

    bool operator==(const Rational& other) const;
    bool operator!=(const Rational& other) const { return !(*this == other); }
    bool operator<(const Rational& other) const;
    bool operator>(const Rational& other) const { return other < *this; }
    bool operator<=(const Rational& other) const { return !(other < *this); }
    bool operator>=(const Rational& other) const { return !(*this < other); }

private:
    std::int64_t m_numerator = 0;
    std::int64_t m_denominator = 1;
};
