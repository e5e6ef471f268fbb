// The exact integer paths of Real6 decoding, encoding and fixed-point formatting against the
// first implementation (glibc's "%.17Le", frexp and ldexp), digit for digit and bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "calc/catalogue.h"
#include "calc/fixed_format.h"
#include "calc/force_coefficients.h"
#include "calc/force_model.h"
#include "reference_fixed_format.h"

namespace morx {
namespace {

namespace reference = test_support::reference;

constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;

Real6 Make(int exponent, std::uint64_t fraction, bool negative) {
    fraction = (fraction & kFractionMask) | (negative ? std::uint64_t{1} << 39 : 0);
    Real6::Bytes b{static_cast<std::uint8_t>(exponent)};
    for (int i = 1; i <= 5; ++i, fraction >>= 8) b[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    return Real6::FromBytes(b);
}

std::string Exact(Real6 r, int decimals, const char* separator) {
    std::string text = "unchanged:";  // appended to, never replaced
    AppendFixed(text, r, decimals, separator);
    return text.substr(10);
}

// Both paths of the formatter, and the decoding, against the reference; the number of
// values checked.
int ExpectSameText(Real6 r, std::initializer_list<int> decimals) {
    const Working value = reference::Real6Value(r);
    EXPECT_EQ(r.value(), value) << static_cast<int>(r.bytes()[0]);
    for (int places : decimals) {
        for (const char* separator : {",", "."}) {
            const std::string expected = reference::ReferenceFormatFixed(value, places, separator);
            EXPECT_EQ(Exact(r, places, separator), expected)
                << "exponent byte " << static_cast<int>(r.bytes()[0]) << ", " << places << " decimals";
            EXPECT_EQ(FormatFixed(value, places, separator), expected);
        }
    }
    return 1;
}

TEST(ExactFormatting, EveryExponentAndSignMatchesTheReference) {
    std::mt19937_64 random(20261220);
    for (int exponent = 1; exponent <= 255; ++exponent) {
        std::vector<std::uint64_t> fractions = {
            0, 1, kFractionMask, kFractionMask - 1, std::uint64_t{1} << 38, 0x5A5A5A5A5AULL, 0x2AAAAAAAAAULL};
        for (int i = 0; i < 60; ++i) fractions.push_back(random());
        for (std::uint64_t fraction : fractions) {
            for (bool negative : {false, true})
                ExpectSameText(Make(exponent, fraction, negative), {0, 2, 3, 7, 12});
        }
    }
}

// Fractions of few bits have short exact expansions: halves at the shown decimal (3.3125 to
// three decimals) and values of exactly 19 significant digits ending in 5, where the
// 18-digit expansion itself meets a tie and takes the even digit.
TEST(ExactFormatting, ExactTiesMatchTheReference) {
    int shownTies = 0, expansionTies = 0;
    for (int exponent = 1; exponent <= 255; ++exponent) {
        for (int bits = 0; bits <= 7; ++bits) {
            for (std::uint64_t top = 0; top < (std::uint64_t{1} << bits); ++top) {
                if (bits > 0 && !(top & 1)) continue;  // each pattern once, at its own length
                const Real6 r = Make(exponent, top << (39 - bits), false);
                ExpectSameText(r, {2, 3});
                char digits[128];
                std::snprintf(digits, sizeof digits, "%.60Le", r.value());
                std::string mantissa = std::string(digits, std::strchr(digits, 'e'));
                mantissa.erase(1, 1);  // the point
                const std::size_t last = mantissa.find_last_not_of('0');
                if (last == 18 && mantissa[18] == '5') ++expansionTies;
                const int pointPos = std::atoi(std::strchr(digits, 'e') + 1) + 1;
                for (int places : {2, 3}) {
                    if (static_cast<int>(last) == pointPos + places && mantissa[last] == '5') ++shownTies;
                }
            }
        }
    }
    EXPECT_GT(shownTies, 100);
    EXPECT_GT(expansionTies, 0);
}

// Around every rounding boundary of the shown decimals, from 0.0005 up to the change to
// exponent form at 10 digits, the nearest Real6 and its neighbours; and the extremes.
// The Real6 nearest to a value and its neighbours up to `steps` units of the last bit on
// either side, each with both signs.
void ForEachNeighbour(Real6 nearest, int steps, const std::function<void(Real6)>& check) {
    const int exponent = nearest.bytes()[0];
    const std::uint64_t fraction = reference::Real6Value(nearest) == 0 ? 0 : [&] {
        std::uint64_t f = 0;
        for (int i = 5; i >= 1; --i) f = (f << 8) | nearest.bytes()[i];
        return f & kFractionMask;
    }();
    for (int step = -steps; step <= steps; ++step) {
        const std::uint64_t f = fraction + step;
        if (f > kFractionMask) continue;  // no neighbour across the exponent here
        for (bool negative : {false, true}) check(Make(exponent, f, negative));
    }
}

TEST(ExactFormatting, EdgesMatchTheReference) {
    for (int places = 0; places <= 3; ++places) {
        for (long double whole : {0.0L, 1.0L, 9.0L, 99.0L, 999.0L, 12345.0L, 999999.0L, 99999999.0L,
                                  999999999.0L, 9999999999.0L, 99999999999.0L}) {
            const long double boundary = (whole + 0.5L) * std::pow(10.0L, -places);
            ForEachNeighbour(Real6::Nearest(boundary), 3, [](Real6 r) { ExpectSameText(r, {0, 1, 2, 3}); });
        }
    }
    // 1.3194165574999999981e-11: the 18-digit expansion ends in ...7500000000, so that
    // the shown value rounds up where the exact value would round down.
    const Real6 decidedByTheExpansion = Real6::FromBytes({0x5C, 0x0D, 0x3A, 0x3D, 0x1D, 0x68});
    ExpectSameText(decidedByTheExpansion, {20});
    EXPECT_EQ(Exact(decidedByTheExpansion, 20, ","), "0,00000000001319416558");
    ExpectSameText(Make(1, 0, false), {0, 3, 40});               // smallest
    ExpectSameText(Make(255, kFractionMask, true), {0, 3, 40});  // largest magnitude
    ExpectSameText(Real6(), {0, 3});
}

// The usual results take a shorter path, which decides the last shown digit with one test of
// the rest beyond it: every half of that digit, for three and two decimals and the integer
// parts forces have, with the neighbours on either side.
TEST(ExactFormatting, EveryHalfOfTheLastShownDigitMatchesTheReference) {
    for (int places : {2, 3}) {
        const long double scale = std::pow(10.0L, places);
        for (long double whole : {0.0L, 1.0L, 7.0L, 42.0L, 999.0L, 123456.0L}) {
            for (int last = 0; last < static_cast<int>(scale); ++last) {
                const long double half = whole + (last + 0.5L) / scale;
                ForEachNeighbour(Real6::Nearest(half), 2, [places](Real6 r) { ExpectSameText(r, {places}); });
            }
        }
    }
}

// Every number the catalogue shows: each coefficient, each force of every series, diameter
// and fit, and each capacity of the standard puller series.
TEST(ExactFormatting, EveryCatalogueResultMatchesTheReference) {
    int forces = 0;
    for (const CatalogueNode& node : Catalogue()) {
        const CoefficientRow* row = FindCoefficients(node.index);
        if (!row) continue;
        for (Fit fit : {Fit::n6, Fit::m6, Fit::k6}) {
            MainState state;
            state.NodeIndex = node.index;
            state.SelectedFit = fit;
            ExpectSameText(row->ForFit(fit).a.value, {3, 6});
            ExpectSameText(row->ForFit(fit).b.value, {3, 6});
            for (std::int32_t d = node.dMin; d <= node.dMax; d += 5) {
                CalculateForce(state, d);
                forces += ExpectSameText(state.ForceValue, {3});
            }
        }
    }
    EXPECT_GT(forces, 6000);
    for (const Real6& capacity : StandardPullerSeries()) ExpectSameText(capacity, {2});
}

// Encoding and decoding read the bits of the extended value directly; they give exactly
// what frexp and ldexp gave, for random significands over the whole Real6 range and beyond,
// for the rounding ties of the 40th bit, and for subnormal, infinite and NaN inputs.
TEST(Real6Conversion, MatchesFrexpAndLdexp) {
    std::mt19937_64 random(1220);
    std::vector<Working> values = {0.0L,
                                   -0.0L,
                                   std::numeric_limits<Working>::denorm_min(),
                                   std::numeric_limits<Working>::min(),
                                   std::numeric_limits<Working>::max(),
                                   std::numeric_limits<Working>::infinity(),
                                   -std::numeric_limits<Working>::infinity(),
                                   std::numeric_limits<Working>::quiet_NaN()};
    for (int exponent = -140; exponent <= 140; ++exponent) {
        for (int i = 0; i < 200; ++i) {
            std::uint64_t significand = random() | (std::uint64_t{1} << 63);
            if (i % 4 == 1) significand = (significand & ~std::uint64_t{0xFFFFFF}) | 0x800000;  // a tie
            if (i % 4 == 2) significand = (significand & ~std::uint64_t{0xFFFFFF}) | 0x7FFFFF;
            if (i % 8 == 3) significand |= 0xFFFFFFFFFF000000ULL;  // carries into a new leading bit
            const Working v = std::ldexp(static_cast<Working>(significand), exponent - 64);
            values.push_back(i % 2 ? -v : v);
        }
    }
    for (Working v : values) {
        const auto expected = reference::NearestBytes(v);
        const auto actual = Real6::TryNearest(v);
        ASSERT_EQ(actual.has_value(), expected.has_value()) << static_cast<double>(v);
        if (actual) {
            EXPECT_EQ(actual->bytes(), *expected) << static_cast<double>(v);
            EXPECT_EQ(actual->value(), reference::Real6Value(*actual));
        }
    }
}

}  // namespace
}  // namespace morx
