#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "calc/catalogue.h"
#include "calc/force_coefficients.h"
#include "calc/real6.h"
#include "working_multiply_add.h"

namespace morx {
namespace {

using test_support::WorkingMultiplyAdd;

// Every node's pairs with every diameter the command accepts, and far beyond on both sides.
TEST(MultiplyAdd, MatchesTheWorkingPrecisionOverTheWholeCatalogue) {
    int compared = 0;
    for (int node = 0; node < kCatalogueSize; ++node) {
        const CoefficientRow* row = FindCoefficients(node);
        if (!row) continue;
        for (Fit fit : {Fit::n6, Fit::m6, Fit::k6}) {
            const CoefficientPair& pair = row->ForFit(fit);
            for (std::int32_t d = -10; d <= 5000; ++d) {
                const Real6 expected = WorkingMultiplyAdd(pair.a.value, d, pair.b.value);
                ASSERT_EQ(Real6::MultiplyAdd(pair.a.value, d, pair.b.value).bytes(), expected.bytes())
                    << "node " << node << " fit " << static_cast<int>(fit) << " d " << d;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 100000);
}

Real6 RandomReal6(std::mt19937_64& random, int lowExponent, int highExponent) {
    Real6::Bytes b{};
    b[0] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(lowExponent, highExponent)(random));
    std::uint64_t bits = random();
    // Short fractions make ties and exact cancellations common.
    if (random() % 3 == 0) bits &= ~std::uint64_t{0} << (random() % 40);
    for (int i = 1; i <= 5; ++i, bits >>= 8) b[i] = static_cast<std::uint8_t>(bits);
    return Real6::FromBytes(b);
}

// An addend near -a * d, a few units of its last bit away or none: the sum cancels.
Real6 NearNegatedProduct(std::mt19937_64& random, Real6 a, std::int32_t d) {
    const std::int32_t negated = d == INT32_MIN ? INT32_MAX : -d;  // -INT32_MIN does not exist
    Real6::Bytes bytes = WorkingMultiplyAdd(a, negated, Real6()).bytes();
    if (bytes[0] != 0) bytes[1] ^= static_cast<std::uint8_t>(random() % 4);
    return Real6::FromBytes(bytes);
}

// Random coefficients, near and far apart in magnitude, with random diameters: ties of both
// roundings, carries into a new leading bit, cancellation and operands too small to matter.
TEST(MultiplyAdd, MatchesTheWorkingPrecisionForRandomOperands) {
    std::mt19937_64 random(35);
    const std::int32_t edges[] = {0, 1, -1, 2, 3, 5, 255, 65535, INT32_MAX, INT32_MIN, INT32_MIN + 1};
    for (int i = 0; i < 2000000; ++i) {
        const int spread = i % 4 == 0 ? 255 : 40;
        const int centre =
            std::uniform_int_distribution<int>(spread == 255 ? 128 : 60, spread == 255 ? 128 : 200)(random);
        const int low = std::max(1, centre - spread / 2), high = std::min(220, centre + spread / 2);
        const Real6 a = RandomReal6(random, low, high);
        Real6 b = RandomReal6(random, low, high);
        std::int32_t d = static_cast<std::int32_t>(random());
        if (i % 5 == 0) d = edges[random() % std::size(edges)];
        if (i % 5 == 1) d %= 2000;
        if (i % 7 == 0) b = NearNegatedProduct(random, a, d);
        const Real6 expected = WorkingMultiplyAdd(a, d, b);
        ASSERT_EQ(Real6::MultiplyAdd(a, d, b).bytes(), expected.bytes())
            << "case " << i << " d " << d << " a " << static_cast<double>(a.value()) << " b "
            << static_cast<double>(b.value());
    }
}

// Diameters below 2^24 with operands whose exponents are at most 63 apart take a shorter path
// that forms the product without rounding; its edges on both sides, with ties and
// cancellation made common as above.
TEST(MultiplyAdd, MatchesTheWorkingPrecisionAtTheEdgesOfTheExactProduct) {
    std::mt19937_64 random(2024);
    constexpr std::int32_t kEdge = std::int32_t{1} << 24;
    const std::int32_t edges[] = {kEdge - 1, kEdge, kEdge + 1, -(kEdge - 1), -kEdge, -(kEdge + 1), 1, -1};
    int exact = 0;
    for (int i = 0; i < 1000000; ++i) {
        const int apart = std::uniform_int_distribution<int>(-70, 70)(random);
        const int aExponent = std::uniform_int_distribution<int>(80, 170)(random);
        const Real6 a = RandomReal6(random, aExponent, aExponent);
        Real6 b = RandomReal6(random, aExponent - apart, aExponent - apart);
        std::int32_t d = i % 3 == 0 ? edges[random() % std::size(edges)]
                                    : static_cast<std::int32_t>(random() % (2 * kEdge)) - kEdge;
        if (i % 5 == 0) b = NearNegatedProduct(random, a, d);
        if (d > -kEdge && d < kEdge && apart >= -63 && apart <= 63) ++exact;
        const Real6 expected = WorkingMultiplyAdd(a, d, b);
        ASSERT_EQ(Real6::MultiplyAdd(a, d, b).bytes(), expected.bytes())
            << "case " << i << " d " << d << " a " << static_cast<double>(a.value()) << " b "
            << static_cast<double>(b.value());
    }
    EXPECT_GT(exact, 500000);
}

TEST(MultiplyAdd, OverflowThrowsAsNearestDoes) {
    const Real6 large = Real6::FromBytes({255, 0, 0, 0, 0, 0x7F});
    EXPECT_THROW(WorkingMultiplyAdd(large, 2, Real6()), std::overflow_error);
    EXPECT_THROW(Real6::MultiplyAdd(large, 2, Real6()), std::overflow_error);
    EXPECT_EQ(Real6::MultiplyAdd(large, 1, Real6()).bytes(), large.bytes());
}

}  // namespace
}  // namespace morx
