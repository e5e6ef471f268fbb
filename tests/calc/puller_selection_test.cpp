#include "calc/puller_selection.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>

#include "calc/fixed_format.h"
#include "calc/result_texts.h"
#include "selection.h"

namespace morx {
namespace {

using test_support::Mode;
using test_support::ResultLine;
using test_support::Selection;

std::string PullerLine(const std::string& capacity) { return kPullerPrefix + capacity + kTonnesSuffix; }

void SetUserSeries(MainState& state, std::initializer_list<Working> capacities) {
    state.StandardSeries = false;
    state.PullerSeries = {};
    state.PullerCount = 0;
    for (Working c : capacities) state.PullerSeries[state.PullerCount++] = Real6::Nearest(c);
}

struct StandardCase {
    int node;
    Fit fit;
    int d;
    const char* line;
};

TEST(PullerSelection, StandardSeriesFollowsTheThresholdTable) {
    const std::string h = kHydraulicVerdict;
    const StandardCase cases[] = {
        {10, Fit::n6, 40, "3"},   {2, Fit::n6, 25, "2"},  {2, Fit::n6, 30, "3"},  {2, Fit::n6, 100, "10"},
        {25, Fit::n6, 195, "30"}, {39, Fit::n6, 35, "1"}, {39, Fit::n6, 40, "2"}, {39, Fit::n6, 45, "2"},
        {39, Fit::n6, 50, "5"},   {39, Fit::n6, 65, "5"}, {47, Fit::n6, 40, "5"}, {29, Fit::n6, 190, "10"},
        {60, Fit::k6, 200, "30"},
    };
    for (const StandardCase& c : cases) {
        EXPECT_EQ(ResultLine(c.node, c.fit, c.d, Mode::puller), PullerLine(c.line))
            << "node " << c.node << " d " << c.d;
    }
    EXPECT_EQ(ResultLine(25, Fit::n6, 200, Mode::puller), kHydraulicVerdict);  // the verdict stands alone
}

TEST(PullerSelection, FourRowBearingsAlwaysNeedTheHydraulicMethod) {
    for (int node : {67, 68}) {
        for (Fit fit : {Fit::n6, Fit::m6, Fit::k6}) {
            for (int d = Catalogue()[node].dMin; d <= Catalogue()[node].dMax; d += 5) {
                EXPECT_EQ(ResultLine(node, fit, d, Mode::puller), kHydraulicVerdict) << node << " " << d;
            }
        }
    }
}

TEST(PullerSelection, StandardMethodComputesNoForce) {
    MainState state = Selection(10, Fit::n6, "40");
    state.CoefA = state.CoefB = state.ForceValue = Real6::Nearest(7);
    ResultCommand(state);
    EXPECT_EQ(state.PullerText, "3");
    EXPECT_EQ(state.ForceValue, Real6::Nearest(7));
    EXPECT_EQ(state.CoefA, Real6::Nearest(7));
}

// The same capacities as a user series compare with the force, not with the table.
TEST(PullerSelection, UserSeriesComparesTheStoredForce) {
    MainState state = Selection(29, Fit::n6, "190");
    SetUserSeries(state, {1, 2, 3, 5, 10, 15, 30});
    ResultCommand(state);
    EXPECT_EQ(state.Label1Caption, PullerLine("15"));
    EXPECT_GT(state.ForceValue, Real6::Nearest(10));  // above 10 by about 1.5e-11 after rounding
    EXPECT_LT(state.ForceValue.value() - 10, 1e-10L);

    state = Selection(47, Fit::n6, "40");  // P is negative here: the first element
    SetUserSeries(state, {1, 2, 3, 5, 10, 15, 30});
    ResultCommand(state);
    EXPECT_LT(state.ForceValue.value(), 0);
    EXPECT_EQ(state.Label1Caption, PullerLine("1"));
    EXPECT_EQ(state.ForceText, "");  // the puller step leaves the force text alone

    state = Selection(10, Fit::n6, "20");  // P = 0.9602
    SetUserSeries(state, {2.5, 10});
    ResultCommand(state);
    EXPECT_EQ(state.Label1Caption, PullerLine("2,5"));  // user capacities are trimmed
}

struct UserCase {
    std::initializer_list<Working> series;
    Working force;
    const char* text;
};

TEST(PullerSelection, UserSeriesTakesTheSmallestCapacityNotBelowTheForce) {
    const UserCase cases[] = {
        {{5, 10, 20}, 20, "20"},  // equal is enough
        {{5, 10, 20}, 12, "20"},
        {{5, 10, 20}, 5, "5"},
        {{5, 10, 20}, 0, "5"},
        {{5, 10, 20}, -3, "5"},
        {{5, 10, 20}, 25, kPullerNotDetermined},
        {{5, 10, 20}, 30, kPullerNotDetermined},  // the limit is strict
        {{5, 10, 20}, 30.5L, kHydraulicVerdict},
        {{10, 50}, 40, "50"},
        {{10, 50}, 60, kHydraulicVerdict},  // 30 t is fixed, whatever the series holds
        {{7}, 7, "7"},
        {{7}, 8, kPullerNotDetermined},
        {{2.5L, 10}, 1, "2,5"},
        {{2.5L, 10}, 3, "10"},
    };
    for (const UserCase& c : cases) {
        MainState state;
        SetUserSeries(state, c.series);
        EXPECT_EQ(UserSeriesPuller(state, Real6::Nearest(c.force)), c.text) << static_cast<double>(c.force);
    }
}

// A series from the settings file may be in any order: the capacity taken is the one after
// the last capacity, counted from the start, that lies below the force.
TEST(PullerSelection, UserSeriesInAnyOrderTakesTheCapacityAfterTheLastOneBelow) {
    std::mt19937 random(35);
    for (int i = 0; i < 20000; ++i) {
        MainState state;
        state.StandardSeries = false;
        state.PullerCount = std::uniform_int_distribution<int>(1, kMaxPullers)(random);
        for (Real6& capacity : state.PullerSeries) {
            capacity = Real6::Nearest(std::uniform_int_distribution<int>(-4, 60)(random) / 2.0L);
        }
        const Real6 force = Real6::Nearest(std::uniform_int_distribution<int>(-4, 80)(random) / 2.0L);
        std::string expected;
        const int count = state.PullerCount;
        if (state.PullerSeries[count - 1] < force) {
            expected = force.value() > kHydraulicAboveTonnes ? kHydraulicVerdict : kPullerNotDetermined;
        } else {
            int chosen = 0;
            for (int k = 0; k + 1 < count; ++k) {
                if (state.PullerSeries[k] < force) chosen = k + 1;
            }
            expected = FormatCapacity(state.PullerSeries[chosen], ",");
        }
        ASSERT_EQ(UserSeriesPuller(state, force), expected) << "case " << i;
    }
}

TEST(PullerSelection, ResultLineWrapsOnlyCapacities) {
    MainState state = Selection(2, Fit::n6, "1000");
    SelectPuller(state, 1000);  // beyond every limit: nothing chosen, an empty line
    EXPECT_EQ(state.PullerText, "");
    EXPECT_EQ(state.Label1Caption, "");

    state = Selection(10, Fit::n6, "20");  // a long capacity text is shown without the wrapper
    SetUserSeries(state, {1234567.25L});
    SelectPuller(state, 20);
    EXPECT_EQ(state.Label1Caption, PullerLine("1234567,25"));
    SetUserSeries(state, {12345678.25L});
    SelectPuller(state, 20);
    EXPECT_EQ(state.Label1Caption, "12345678,25");
}

// The series' texts are kept between calls: any change of a capacity, of the count or of
// the separator must show in the very next answer.
TEST(PullerSelection, UserSeriesTextsFollowEveryChangeOfTheSeries) {
    struct ChangeCase {
        const char* what;
        void (*change)(MainState&);
        Working force;
        const char* text;
    };
    const ChangeCase cases[] = {
        {"separator", [](MainState& s) { s.DecimalSeparator = "."; }, 5, "7.5"},
        {"longer separator", [](MainState& s) { s.DecimalSeparator = "::"; }, 5, "7::5"},
        {"capacity", [](MainState& s) { s.PullerSeries[1] = Real6::Nearest(8.25L); }, 5, "8,25"},
        {"count", [](MainState& s) { s.PullerCount = 3; }, 10, "20"},
        {"count down", [](MainState& s) { s.PullerCount = 1; }, 5, kPullerNotDetermined},
        {"slot past the count", [](MainState& s) { s.PullerSeries[2] = Real6::Nearest(25); }, 5, "7,5"},
        {"whole series",
         [](MainState& s) {
             SetUserSeries(s, {1.5L, 4, 6});
         },
         5, "6"},
    };
    for (const ChangeCase& c : cases) {
        MainState state;
        SetUserSeries(state, {2.5L, 7.5L, 20});
        state.PullerCount = 2;
        EXPECT_EQ(UserSeriesPuller(state, Real6::Nearest(5)), "7,5") << c.what;
        c.change(state);
        EXPECT_EQ(UserSeriesPuller(state, Real6::Nearest(c.force)), c.text) << c.what;
    }

    // The result line is kept with the text and follows the same changes.
    MainState state = Selection(10, Fit::n6, "20");
    SetUserSeries(state, {2.5L, 1000});
    SelectPuller(state, 20);
    const std::string first = state.PullerText;
    EXPECT_EQ(state.Label1Caption, PullerLine(first));
    state.DecimalSeparator = ".";
    state.PullerSeries[1] = Real6::Nearest(999.5L);
    SelectPuller(state, 20);
    EXPECT_EQ(state.PullerText, first == "2,5" ? "2.5" : "999.5");
    EXPECT_EQ(state.Label1Caption, PullerLine(state.PullerText));
}

TEST(PullerSelection, ANodeWithoutThresholdsIsNotDetermined) {
    MainState state = Selection(5, Fit::n6, "100");
    state.PullerText = "old";
    SelectPuller(state, 100);
    EXPECT_EQ(state.PullerText, "");
    EXPECT_EQ(state.Label1Caption, kPullerNotDetermined);
}

}  // namespace
}  // namespace morx
