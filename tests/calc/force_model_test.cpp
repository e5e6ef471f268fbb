#include "calc/force_model.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "calc/fixed_format.h"
#include "calc/force_coefficients.h"
#include "calc/result_texts.h"
#include "selection.h"

namespace morx {
namespace {

using test_support::Mode;
using test_support::ResultLine;
using test_support::Selection;

std::string ForceLine(const char* force) { return std::string(kForcePrefix) + force + kTonnesSuffix; }

struct ForceCase {
    int node;
    Fit fit;
    int d;
    const char* force;
};

TEST(ForceModel, WorkedExamples) {
    const ForceCase cases[] = {
        {10, Fit::n6, 40, "2,600"},     // 0.082 * 40 - 0.6798 = 2.6002
        {2, Fit::n6, 20, "1,709"},      // 1.7086
        {3, Fit::k6, 20, "1,174"},      // the decimals give 1.1745; the stored force lies below
        {3, Fit::k6, 25, "1,386"},      // the sum lies below 1.3855, the stored force above
        {39, Fit::m6, 55, "3,313"},     // exactly 3.3125: half away from zero
        {24, Fit::n6, 100, "10,200"},   // trailing zeros are shown
        {68, Fit::n6, 750, "225,330"},  // the largest force of the table
        {29, Fit::n6, 190, "10,000"},   // changing only the fit changes only the pair
        {29, Fit::m6, 190, "8,100"},   {29, Fit::k6, 190, "7,000"},
    };
    for (const ForceCase& c : cases) {
        EXPECT_EQ(ResultLine(c.node, c.fit, c.d, Mode::force), ForceLine(c.force))
            << "node " << c.node << " d " << c.d;
    }
}

TEST(ForceModel, TheStoredForceDecidesTheLastDigit) {
    MainState state = Selection(3, Fit::k6, "25", Mode::force);
    ASSERT_TRUE(CalculateForce(state, 25));
    const Working sum = state.CoefA.value() * 25 + state.CoefB.value();
    EXPECT_EQ(FormatFixed(sum, 3, ","), "1,385");  // formatting the unrounded sum would be wrong
    OutputForce(state, true);
    EXPECT_EQ(state.ForceText, "1,386");

    state = Selection(39, Fit::m6, "55", Mode::force);
    CalculateForce(state, 55);
    EXPECT_EQ(state.ForceValue.value(), 3.3125L);
}

TEST(ForceModel, CalculationTakesThePairOfTheSelectedFit) {
    MainState state = Selection(40, Fit::m6, "100", Mode::force);
    ASSERT_TRUE(CalculateForce(state, 100));
    const CoefficientRow& row = *FindCoefficients(40);
    EXPECT_EQ(state.CoefA.bytes(), row.m6.a.value.bytes());
    EXPECT_EQ(state.CoefB.bytes(), row.m6.b.value.bytes());
    EXPECT_EQ(state.ForceValue, Real6::Nearest(row.m6.a.value.value() * 100 + row.m6.b.value.value()));
}

TEST(ForceModel, ANodeWithoutARowFindsNoForce) {
    for (int node : {5, 34, 70}) {
        MainState state = Selection(0, Fit::n6, "100", Mode::force);
        state.NodeIndex = node;
        state.CoefA = state.CoefB = Real6::Nearest(7);
        state.ForceText = "old";
        EXPECT_FALSE(CalculateForce(state, 100));
        EXPECT_TRUE(state.CoefA.IsZero());
        EXPECT_TRUE(state.CoefB.IsZero());
        EXPECT_TRUE(state.ForceValue.IsZero());
        OutputForce(state, false);
        EXPECT_EQ(state.Label1Caption, kForceNotDetermined);
        EXPECT_EQ(state.ForceText, "");
    }
}

TEST(ForceModel, NonPositiveForcesAreExactlyTheKnownCombinations) {
    using Combination = std::tuple<int, Fit, int>;
    std::set<Combination> expected = {
        {9, Fit::n6, 20}, {9, Fit::m6, 20}, {9, Fit::k6, 20}, {9, Fit::k6, 25}, {57, Fit::k6, 30}};
    for (Fit fit : {Fit::n6, Fit::m6, Fit::k6}) {
        for (int d = 40; d <= 70; d += 5) expected.insert({47, fit, d});
        for (int d = 40; d <= 55; d += 5) expected.insert({48, fit, d});
    }
    std::set<Combination> found;
    for (const CatalogueNode& node : Catalogue()) {
        if (!node.series) continue;
        for (Fit fit : {Fit::n6, Fit::m6, Fit::k6}) {
            for (int d = node.dMin; d <= node.dMax; d += 5) {
                MainState state = Selection(node.index, fit, std::to_string(d), Mode::force);
                ResultCommand(state);
                if (state.Label1Caption == kForceNotDetermined) {
                    found.insert({node.index, fit, d});
                    EXPECT_EQ(state.ForceText, "");
                    EXPECT_LE(state.ForceValue.value(), 0);  // the calculation's values stay
                } else {
                    EXPECT_EQ(state.Label1Caption, ForceLine(state.ForceText.c_str()));
                    EXPECT_GT(state.ForceValue.value(), 0);
                }
            }
        }
    }
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace morx
