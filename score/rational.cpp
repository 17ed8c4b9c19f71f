// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/rational.h"

#include <limits>
#include <numeric>
#include <stdexcept>

namespace {

// Wide enough that a product or a cross-multiplied sum of two 64-bit fractions cannot wrap;
// only the reduced result has to fit back into 64 bits.
using Wide = __int128;

// Returns the magnitude; callers need it because both std::gcd's unsigned path and the digit
// printing below work on non-negative values.
Wide absolute(Wide n) {
    return n < 0 ? -n : n;
}

// Works on the magnitudes, and gcd(0, d) is d, so a zero numerator reduces to 0/1 in normalize.
Wide greatestCommonDivisor(Wide a, Wide b) {
    a = absolute(a);
    b = absolute(b);
    // Score times are small: 64-bit division is much cheaper than 128-bit.
    constexpr Wide narrow = std::numeric_limits<std::uint64_t>::max();
    // When both magnitudes fit in 64 unsigned bits, std::gcd on the narrowed values gives the same
    // answer as the wide loop below.
    if (a <= narrow && b <= narrow)
        return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    // Euclid's loop: (12, 18) becomes (18, 12), then (12, 6), then (6, 0), giving 6.
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

bool fits(Wide n) {
    return n >= std::numeric_limits<std::int64_t>::min() &&
           n <= std::numeric_limits<std::int64_t>::max();
}

// Lowest terms with a positive denominator, or an exception when either part outgrows 64 bits.
void normalize(Wide numerator, Wide denominator, std::int64_t& outNumerator,
               std::int64_t& outDenominator) {
    if (denominator == 0)
        throw std::domain_error("a fraction with a zero denominator");
    // Moving the sign to the numerator keeps the denominator positive, so equal fractions have
    // equal parts, which operator== and operator< rely on.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Wide divisor = greatestCommonDivisor(numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    // The check comes after reduction, so an unreduced product too wide for 64 bits still succeeds
    // when it reduces small enough, e.g. (-6, -4) becomes 3/2.
    if (!fits(numerator) || !fits(denominator))
        throw std::overflow_error("a time too large or too finely divided to keep exactly");
    outNumerator = static_cast<std::int64_t>(numerator);
    outDenominator = static_cast<std::int64_t>(denominator);
}

Rational reduced(Wide numerator, Wide denominator) {
    std::int64_t n = 0;
    std::int64_t d = 1;
    normalize(numerator, denominator, n, d);
    return Rational(n, d);
}

// Builds the digits most significant first by inserting at the front; callers pass only
// non-negative values, for which the loop ends at zero.
std::string digits(Wide n) {
    if (n == 0)
        return "0";
    std::string text;
    while (n > 0) {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    }
    return text;
}

// A reduced fraction has a finite decimal exactly when its denominator has no prime factors but 2
// and 5: 40 goes to 5 then 1 (true), 6 goes to 3 (false).
bool terminates(std::int64_t denominator) {
    while (denominator % 2 == 0)
        denominator /= 2;
    while (denominator % 5 == 0)
        denominator /= 5;
    return denominator == 1;
}

}  // namespace

Rational::Rational(std::int64_t numerator, std::int64_t denominator) {
    normalize(numerator, denominator, m_numerator, m_denominator);
}

// A lone sign or "." gives no digits and false, a second point fails the digit test, and "5." and
// ".5" are accepted; `out` is written only on success.
bool Rational::fromDecimal(const std::string& text, Rational& out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    Wide numerator = 0;
    Wide denominator = 1;
    int digitCount = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        // Leading zeros count too; 18 digits keep both the numerator and the power of ten below
        // 10^18, inside 64 bits.
        if (++digitCount > 18)
            return false;
        numerator = numerator * 10 + (c - '0');
        if (point)
            denominator *= 10;
    }
    if (digitCount == 0)
        return false;
    // "-0.25" reaches this point as 25/100 and comes out as -1/4.
    out = reduced(negative ? -numerator : numerator, denominator);
    return true;
}

std::string Rational::decimal() const {
    const Wide magnitude = absolute(m_numerator);
    const Wide denominator = m_denominator;
    std::string whole;
    std::string fraction;
    // Long division, which ends because the denominator has only factors 2 and 5: 3/8 gives whole
    // 0, then digits 3, 7, 5, printing "0.375".
    if (terminates(m_denominator)) {
        whole = digits(magnitude / denominator);
        for (Wide rest = magnitude % denominator; rest != 0; rest = rest * 10 % denominator)
            fraction += static_cast<char>('0' + static_cast<int>(rest * 10 / denominator));
    } else {
        // Rounds half up to thousandths: 2/3 gives 4000/3 = 1333, then (1333 + 1) / 2 = 667,
        // printing "0.667".
        const Wide thousandths = (magnitude * 2000 / denominator + 1) / 2;
        whole = digits(thousandths / 1000);
        // Adding 1000 and dropping the first digit keeps leading zeros: 7 thousandths gives
        // "1007", then "007".
        fraction = digits(thousandths % 1000 + 1000).substr(1);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
    }
    // A tiny negative such as -1/3001 rounds to "0" and is printed without a minus sign.
    const bool zero = whole == "0" && fraction.empty();
    return (m_numerator < 0 && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

double Rational::toDouble() const {
    return static_cast<double>(m_numerator) / static_cast<double>(m_denominator);
}

// Cross-multiplied in 128 bits, then reduced: 1/3 + 1/6 is 9/18, which reduces to 1/2.
Rational Rational::operator+(const Rational& other) const {
    return reduced(
        Wide(m_numerator) * other.m_denominator + Wide(other.m_numerator) * m_denominator,
        Wide(m_denominator) * other.m_denominator);
}

Rational Rational::operator-(const Rational& other) const {
    return reduced(
        Wide(m_numerator) * other.m_denominator - Wide(other.m_numerator) * m_denominator,
        Wide(m_denominator) * other.m_denominator);
}

Rational Rational::operator*(const Rational& other) const {
    return reduced(Wide(m_numerator) * other.m_numerator,
                   Wide(m_denominator) * other.m_denominator);
}

Rational Rational::operator/(const Rational& other) const {
    // Checked here so the message names the division; otherwise reduced would throw for a zero
    // denominator instead.
    if (other.m_numerator == 0)
        throw std::domain_error("a division by zero");
    return reduced(Wide(m_numerator) * other.m_denominator,
                   Wide(m_denominator) * other.m_numerator);
}

bool Rational::operator==(const Rational& other) const {
    // Comparing parts is enough because every Rational is kept in lowest terms with a positive
    // denominator.
    return m_numerator == other.m_numerator && m_denominator == other.m_denominator;
}

bool Rational::operator<(const Rational& other) const {
    // Cross-multiplying keeps the order only because both denominators are positive.
    return Wide(m_numerator) * other.m_denominator < Wide(other.m_numerator) * m_denominator;
}
