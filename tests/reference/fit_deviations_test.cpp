#include "reference/fit_deviations.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/reference/text_pattern.h"

namespace morx {
namespace {

using Hints = std::array<std::string, 3>;

Hints HintsOf(std::int32_t d) {
    const std::array<const char*, 3>* hints = FitDeviationHints(d);
    if (!hints) return {};
    return {(*hints)[0], (*hints)[1], (*hints)[2]};
}

TEST(FitDeviations, StepBoundsBelongToTheLowerStep) {
    const std::pair<std::int32_t, Hints> cases[] = {
        {5, {"+0,016; +0,008", "+0,012; +0,004", "+0,009; +0,001"}},
        {30, {"+0,028; +0,015", "+0,021; +0,008", "+0,015; +0,002"}},
        {35, {"+0,033; +0,017", "+0,025; +0,009", "+0,018; +0,002"}},
        {40, {"+0,033; +0,017", "+0,025; +0,009", "+0,018; +0,002"}},
        {125, {"+0,052; +0,027", "+0,040; +0,015", "+0,028; +0,003"}},
        {500, {"+0,080; +0,040", "+0,063; +0,023", "+0,045; +0,005"}},
        {505, {"+0,088; +0,044", "+0,070; +0,026", "+0,044; +0,000"}},
        {995, {"+0,112; +0,056", "+0,090; +0,034", "+0,056; +0,000"}},
        {1000, {"+0,112; +0,056", "+0,090; +0,034", "+0,056; +0,000"}},
    };
    for (const auto& [d, hints] : cases) EXPECT_EQ(HintsOf(d), hints) << "d = " << d;
}

TEST(FitDeviations, DiametersInNoRowHaveNoHints) {
    for (std::int32_t d : {0, 7, 1, 12, 999, 1005, -5, -30, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max()})
        EXPECT_EQ(FitDeviationHints(d), nullptr) << "d = " << d;
}

TEST(FitDeviations, EveryMultipleOfFiveUpTo1000IsInExactlyOneRow) {
    for (std::int32_t d = 5; d <= 1000; d += 5) {
        int rows = 0;
        for (const FitDeviationRow& row : kFitDeviationRows) rows += d >= row.first && d <= row.last;
        EXPECT_EQ(rows, 1) << "d = " << d;
    }
    for (const FitDeviationRow& row : kFitDeviationRows)
        EXPECT_TRUE(row.first % 5 == 0 && row.last % 5 == 0 && row.first <= row.last) << row.first;
    EXPECT_EQ(kFitDeviationRows.front().first, 5);
    EXPECT_EQ(kFitDeviationRows.back().last, 1000);
}

TEST(FitDeviations, TextsGiveUpperThenLowerDeviationInMillimetres) {
    for (const FitDeviationRow& row : kFitDeviationRows) {
        for (const std::string text : row.hints) {
            ASSERT_TRUE(test_support::MatchesPattern(text, "+0,###; +0,###")) << text;
            EXPECT_GE(text.substr(3, 3), text.substr(11, 3)) << text;  // upper, then lower
        }
    }
}

// The field as the user empties it and types 125, with node 10's range 20 to 220; the
// hints left by the previous text never survive.
TEST(FitDeviations, RefreshFitHintsFollowsTheFieldText) {
    MainState state;
    state.MinValue = 20;
    state.FitHints = {"stale", "stale", "stale"};
    const std::pair<const char*, Hints> steps[] = {
        {"", {"+0,028; +0,015", "+0,021; +0,008", "+0,015; +0,002"}},
        {"1", {}},
        {"12", {}},
        {"125", {"+0,052; +0,027", "+0,040; +0,015", "+0,028; +0,003"}},
        {"abc", {"+0,028; +0,015", "+0,021; +0,008", "+0,015; +0,002"}},
        {"-5", {}},
    };
    for (const auto& [text, hints] : steps) {
        state.SpinEdit1Text = text;
        RefreshFitHints(state);
        EXPECT_EQ(state.FitHints, hints) << "field \"" << text << "\"";
    }
    EXPECT_EQ(state.SelectedFit, Fit::n6);
}

}  // namespace
}  // namespace morx
