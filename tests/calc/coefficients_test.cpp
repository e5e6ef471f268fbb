#include <gtest/gtest.h>

#include "calc/force_coefficients.h"
#include "exact_real6.h"

namespace morx {
namespace {

TEST(Coefficients, EveryValueIsTheNearestReal6OfItsDecimal) {
    int checked = 0;
    for (const CoefficientRow& row : CoefficientTable()) {
        for (const CoefficientPair* pair : {&row.n6, &row.m6, &row.k6}) {
            for (const Coefficient* c : {&pair->a, &pair->b}) {
                EXPECT_TRUE(test_support::IsNearestReal6(c->value, c->decimal)) << "node " << row.node;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 54 * 6);
}

TEST(Coefficients, TheExampleValueHasItsSixBytes) {
    const Coefficient& a = FindCoefficients(2)->n6.a;
    ASSERT_STREQ(a.decimal, "0.0434");
    EXPECT_EQ(a.value.bytes(), (Real6::Bytes{0x7C, 0x58, 0xCA, 0x32, 0xC4, 0x31}));
    EXPECT_TRUE(
        test_support::IsNearestReal6(Real6::FromBytes({0x7C, 0x58, 0xCA, 0x32, 0xC4, 0x31}), "0.0434"));
}

// The checker itself must reject the neighbours of the nearest value, or it proves nothing.
TEST(Coefficients, TheExactCheckRejectsTheNeighbours) {
    const Real6 nearest = Real6::FromBytes({0x7C, 0x58, 0xCA, 0x32, 0xC4, 0x31});
    EXPECT_FALSE(
        test_support::IsNearestReal6(Real6::FromBytes({0x7C, 0x59, 0xCA, 0x32, 0xC4, 0x31}), "0.0434"));
    EXPECT_FALSE(
        test_support::IsNearestReal6(Real6::FromBytes({0x7C, 0x57, 0xCA, 0x32, 0xC4, 0x31}), "0.0434"));
    EXPECT_FALSE(test_support::IsNearestReal6(nearest, "-0.0434"));
    // A decimal exactly halfway between two Real6 values belongs to the larger magnitude:
    // from 2^39 up the step is 1, so 2^39 + 0.5 lies halfway between 2^39 and 2^39 + 1.
    const std::string tie = "549755813888.5";
    EXPECT_TRUE(test_support::IsNearestReal6(Real6::FromBytes({0xA8, 1, 0, 0, 0, 0}), tie));
    EXPECT_FALSE(test_support::IsNearestReal6(Real6::FromBytes({0xA8, 0, 0, 0, 0, 0}), tie));
}

TEST(Coefficients, AllSlopesArePositive) {
    for (const CoefficientRow& row : CoefficientTable()) {
        for (const CoefficientPair* pair : {&row.n6, &row.m6, &row.k6}) {
            EXPECT_GT(pair->a.value.value(), 0) << "node " << row.node;
        }
    }
}

}  // namespace
}  // namespace morx
