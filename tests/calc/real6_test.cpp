#include "calc/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace morx {
namespace {

Working Pow2(int e) { return std::ldexp(Working{1}, e); }

struct Encoding {
    Working value;
    Real6::Bytes bytes;
};

TEST(Real6, EncodesAndDecodesTheLayoutExactly) {
    const Encoding cases[] = {
        {1, {0x81, 0, 0, 0, 0, 0}},
        {2.5, {0x82, 0, 0, 0, 0, 0x20}},   // 1.25 * 2^1: fraction 2^37
        {-2.5, {0x82, 0, 0, 0, 0, 0xA0}},  // the sign in bit 7 of byte 5
        {0.5, {0x80, 0, 0, 0, 0, 0}},
        {1 + Pow2(-39), {0x81, 1, 0, 0, 0, 0}},                               // lowest fraction bit in byte 1
        {Pow2(-128), {0x01, 0, 0, 0, 0, 0}},                                  // smallest exponent
        {(2 - Pow2(-39)) * Pow2(126), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},  // largest value
        {0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Encoding& c : cases) {
        EXPECT_EQ(Real6::Nearest(c.value).bytes(), c.bytes) << static_cast<double>(c.value);
        EXPECT_EQ(Real6::FromBytes(c.bytes).value(), c.value);
    }
}

TEST(Real6, EveryEncodingSurvivesTheRoundTrip) {
    // A spread of fractions at every exponent and both signs.
    for (int exponent = 1; exponent <= 255; ++exponent) {
        for (std::uint8_t fill : {0x00, 0x01, 0x5A, 0xA5, 0xFF}) {
            for (std::uint8_t top : {0x00, 0x31, 0x7F, 0x80, 0xC4, 0xFF}) {
                const Real6::Bytes bytes{static_cast<std::uint8_t>(exponent), fill, 0x3C, fill, 0x96, top};
                EXPECT_EQ(Real6::Nearest(Real6::FromBytes(bytes).value()).bytes(), bytes);
            }
        }
    }
}

struct Rounding {
    const char* what;
    Working value;
    Working expected;
};

TEST(Real6, RoundsToNearestWithTiesToTheLargerMagnitude) {
    const Working half = Pow2(-40);  // half a step of the fraction at 1
    const Rounding cases[] = {
        {"tie goes up", 1 + half, 1 + 2 * half},
        {"negative tie goes down", -(1 + half), -(1 + 2 * half)},
        {"tie from an odd fraction goes up", 1 + 3 * half, 1 + 4 * half},
        {"just below a tie goes down", 1 + half - Pow2(-63), 1},
        {"just above a tie goes up", 1 + half + Pow2(-63), 1 + 2 * half},
        {"carry into the exponent", 2 - half, 2},
        {"below a power of two the step halves", 1 - Pow2(-41) - Pow2(-63), 1 - Pow2(-40)},
    };
    for (const Rounding& c : cases) EXPECT_EQ(Real6::Nearest(c.value).value(), c.expected) << c.what;
}

TEST(Real6, TooSmallBecomesZeroAndTooLargeIsRefused) {
    EXPECT_TRUE(Real6::Nearest(Pow2(-129)).IsZero());
    EXPECT_TRUE(Real6::Nearest(-1.5L * Pow2(-129)).IsZero());
    EXPECT_TRUE(Real6::Nearest(std::numeric_limits<Working>::denorm_min()).IsZero());
    // Rounding up to the smallest exponent keeps the value.
    EXPECT_EQ(Real6::Nearest(Pow2(-128) - Pow2(-170)).value(), Pow2(-128));

    EXPECT_TRUE(Real6::TryNearest((2 - Pow2(-40)) * Pow2(126)) == std::nullopt);  // rounds up past the top
    EXPECT_TRUE(Real6::TryNearest(-Pow2(127)) == std::nullopt);
    EXPECT_TRUE(Real6::TryNearest(std::numeric_limits<Working>::infinity()) == std::nullopt);
    EXPECT_TRUE(Real6::TryNearest(std::numeric_limits<Working>::quiet_NaN()) == std::nullopt);
    EXPECT_THROW(Real6::Nearest(1e39L), std::overflow_error);
}

TEST(Real6, ComparesExactValues) {
    const Real6 one = Real6::Nearest(1);
    const Real6 next = Real6::FromBytes({0x81, 1, 0, 0, 0, 0});
    EXPECT_LT(one, next);
    EXPECT_GT(next, one);
    EXPECT_FALSE(one == next);
    EXPECT_LT(Real6::Nearest(-1), Real6());
    // Zero has many byte forms; all of them are the value 0.
    EXPECT_EQ(Real6::FromBytes({0, 1, 2, 3, 4, 0x85}), Real6());
}

TEST(Real6, OrdersAsTheValuesDo) {
    // Neighbouring exponents, fractions and both signs, zeros among them: the order worked out
    // from the bits is the order of the exact values, pair by pair.
    std::vector<Real6> values = {Real6(), Real6::FromBytes({0, 9, 9, 9, 9, 0x80})};
    for (int exponent : {1, 2, 128, 129, 130, 140, 254, 255}) {
        for (std::uint8_t low : {0x00, 0x01, 0xFF}) {
            for (std::uint8_t top : {0x00, 0x01, 0x7F, 0x80, 0x81, 0xFF})
                values.push_back(Real6::FromBytes({static_cast<std::uint8_t>(exponent), low, 0, 0, 0, top}));
        }
    }
    for (const Real6& a : values) {
        for (const Real6& b : values) {
            EXPECT_EQ(a == b, a.value() == b.value());
            EXPECT_EQ(a < b, a.value() < b.value());
            EXPECT_EQ(a > b, a.value() > b.value());
        }
    }
}

}  // namespace
}  // namespace morx
