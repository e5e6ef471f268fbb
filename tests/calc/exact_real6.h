#pragma once
// Exact checks of a Real6 against a decimal, in integer arithmetic on the decimal's digits:
// no floating-point value takes part, so they can prove what the encoder computes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/real6.h"

namespace morx::test_support {

using Wide = unsigned __int128;

// |x| = digits / 10^scale.
struct ExactDecimal {
    bool negative = false;
    Wide digits = 0;
    int scale = 0;
};

// Reads "-12.345"-style text: an optional minus, digits, at most one point.
inline ExactDecimal ReadDecimal(std::string_view text) {
    ExactDecimal x;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        x.negative = true;
        ++i;
    }
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && !point) {
            point = true;
            continue;
        }
        EXPECT_TRUE(text[i] >= '0' && text[i] <= '9') << "not a plain decimal: " << text;
        x.digits = x.digits * 10 + static_cast<unsigned>(text[i] - '0');
        if (point) ++x.scale;
    }
    return x;
}

inline Wide Checked(Wide a, Wide b) {
    Wide product = 0;
    EXPECT_FALSE(__builtin_mul_overflow(a, b, &product)) << "the exact check needs more than 128 bits";
    return product;
}

inline Wide Power(Wide base, int exponent) {
    Wide result = 1;
    while (exponent-- > 0) result = Checked(result, base);
    return result;
}

// The sign of |x| - n * 2^p.
inline int CompareMagnitude(const ExactDecimal& x, Wide n, int p) {
    const Wide left = p >= 0 ? x.digits : Checked(x.digits, Power(2, -p));
    const Wide right = Checked(Checked(n, p >= 0 ? Power(2, p) : 1), Power(10, x.scale));
    return left < right ? -1 : left > right ? 1 : 0;
}

// Whether r is the Real6 nearest to x, a tie going to the larger magnitude. For values of
// normal size (not near the smallest exponent).
inline testing::AssertionResult IsNearestReal6(const Real6& r, const ExactDecimal& x) {
    const auto& b = r.bytes();
    if (x.digits == 0) {
        return r.IsZero() ? testing::AssertionSuccess() : testing::AssertionFailure() << "expected 0";
    }
    if (r.IsZero()) return testing::AssertionFailure() << "got 0";
    const bool negative = (b[5] & 0x80) != 0;
    if (negative != x.negative) return testing::AssertionFailure() << "wrong sign";
    constexpr Wide kHidden = Wide{1} << 39;
    Wide fraction = 0;
    for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | b[i];
    const Wide s = kHidden | (fraction & (kHidden - 1));  // |r| = s * 2^(exponent - 129 - 39)
    const int p = b[0] - 129 - 39 - 2;                    // midpoints in quarter steps of s
    const Wide upperMid = 4 * s + 2;
    const Wide lowerMid = s == kHidden ? 4 * s - 1 : 4 * s - 2;  // below a power of two the step halves
    if (CompareMagnitude(x, lowerMid, p) < 0)
        return testing::AssertionFailure() << "a smaller Real6 is nearer";
    if (CompareMagnitude(x, upperMid, p) >= 0)
        return testing::AssertionFailure() << "a larger Real6 is nearer";
    return testing::AssertionSuccess();
}

inline testing::AssertionResult IsNearestReal6(const Real6& r, std::string_view decimal) {
    return IsNearestReal6(r, ReadDecimal(decimal)) << " (decimal " << decimal << ")";
}

}  // namespace morx::test_support
