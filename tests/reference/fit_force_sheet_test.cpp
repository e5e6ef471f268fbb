#include "reference/fit_force_sheet.h"

#include <gtest/gtest.h>

#include "calc/catalogue.h"
#include "reference/fit_deviations.h"

namespace morx {
namespace {

MainState Choice(std::int32_t node, std::int32_t d, Fit fit) {
    MainState state;
    state.NodeIndex = node;
    state.MinValue = Catalogue()[static_cast<std::size_t>(node)].dMin;
    state.MaxValue = Catalogue()[static_cast<std::size_t>(node)].dMax;
    state.SpinEdit1Text = std::to_string(d);
    state.SelectedFit = fit;
    return state;
}

// The hints' texts read as micrometres, row by row: the numbers are the table's, not a copy.
TEST(FitForceSheet, ShaftDeviationsReadFromTheHints) {
    const struct {
        std::int32_t d;
        Fit fit;
        int upper, lower;
    } cases[] = {{5, Fit::n6, 16, 8},     {30, Fit::n6, 28, 15}, {35, Fit::n6, 33, 17},
                 {40, Fit::m6, 25, 9},    {40, Fit::k6, 18, 2},  {505, Fit::k6, 44, 0},
                 {995, Fit::n6, 112, 56}, {995, Fit::m6, 90, 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        const auto deviation = ShaftDeviation(c.d, c.fit);
        ASSERT_TRUE(deviation);
        EXPECT_EQ(deviation->upperUm, c.upper);
        EXPECT_EQ(deviation->lowerUm, c.lower);
    }
    EXPECT_FALSE(ShaftDeviation(7, Fit::n6));
    EXPECT_FALSE(ShaftDeviation(1005, Fit::n6));
}

// 208 on n6: 40x80x18, interference 17..45 um, and the estimate worked by hand in
// tests/calc/fit_force_test.cpp (0.478..1.451 t).
TEST(FitForceSheet, LightSeries208OnN6) {
    const FitForceSheet sheet = BuildFitForceSheet(Choice(10, 40, Fit::n6));
    ASSERT_EQ(sheet.choice, SheetChoice::Ready);
    ASSERT_TRUE(sheet.shaft && sheet.bore && sheet.interferenceUm);
    EXPECT_EQ(sheet.shaft->upperUm, 33);
    EXPECT_EQ(sheet.bore->lowerUm, -12);
    EXPECT_DOUBLE_EQ(sheet.interferenceUm->min, 17);
    EXPECT_DOUBLE_EQ(sheet.interferenceUm->max, 45);
    EXPECT_TRUE(sheet.racewayRule);
    ASSERT_FALSE(sheet.bearings.empty());
    const SheetBearing& bearing = sheet.bearings.front();
    EXPECT_EQ(bearing.designation, "208");
    ASSERT_TRUE(bearing.dimensions);
    EXPECT_EQ(DimensionsText(*bearing.dimensions), "40×80×18");
    ASSERT_TRUE(bearing.estimate);
    EXPECT_NEAR(bearing.estimate->forceT.min, 0.4783, 5e-5);
    EXPECT_NEAR(bearing.estimate->forceT.max, 1.4513, 5e-5);
    EXPECT_EQ(FirstEstimatedBearing(sheet), &bearing);
}

// The sheet checks the choice as the Result command does.
TEST(FitForceSheet, ChoiceChecks) {
    EXPECT_EQ(BuildFitForceSheet(MainState{}).choice, SheetChoice::NoSeries);             // nothing selected
    EXPECT_EQ(BuildFitForceSheet(Choice(5, 40, Fit::n6)).choice, SheetChoice::NoSeries);  // a type node
    EXPECT_EQ(BuildFitForceSheet(Choice(10, 23, Fit::n6)).choice, SheetChoice::InvalidDiameter);
    EXPECT_EQ(BuildFitForceSheet(Choice(10, 225, Fit::n6)).choice, SheetChoice::InvalidDiameter);
    EXPECT_EQ(BuildFitForceSheet(Choice(10, 15, Fit::n6)).choice, SheetChoice::InvalidDiameter);
    MainState empty = Choice(10, 40, Fit::n6);
    empty.SpinEdit1Text.clear();  // an empty field counts as the range's minimum
    EXPECT_EQ(BuildFitForceSheet(empty).d, 20);
}

// Over the whole catalogue: a bearing has an estimate exactly when it has dimensions and its
// type a raceway rule; only deep groove ball bearings have one; the interference never
// depends on the bearing.
TEST(FitForceSheet, EstimateWhereDimensionsAndRuleAre) {
    int estimated = 0;
    for (const CatalogueNode& node : Catalogue()) {
        if (!node.series) continue;
        EXPECT_EQ(HasRacewayRule(node.index),
                  (node.index >= 2 && node.index <= 4) || (node.index >= 6 && node.index <= 12))
            << node.index;
        for (std::int32_t d = node.dMin; d <= node.dMax; d += 5) {
            const FitForceSheet sheet = BuildFitForceSheet(Choice(node.index, d, Fit::m6));
            ASSERT_EQ(sheet.choice, SheetChoice::Ready);
            ASSERT_TRUE(sheet.interferenceUm) << node.index << ' ' << d;
            for (const SheetBearing& bearing : sheet.bearings) {
                EXPECT_EQ(bearing.estimate.has_value(), bearing.dimensions.has_value() && sheet.racewayRule)
                    << bearing.designation;
                if (!bearing.estimate) continue;
                ++estimated;
                EXPECT_EQ(bearing.estimate->interferenceUm.min, sheet.interferenceUm->min);
                EXPECT_LE(bearing.estimate->forceT.min, bearing.estimate->forceT.max);
            }
        }
    }
    EXPECT_GT(estimated, 0);
}

}  // namespace
}  // namespace morx
