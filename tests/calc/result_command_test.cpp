#include <gtest/gtest.h>

#include "calc/result_texts.h"
#include "selection.h"

namespace morx {
namespace {

using test_support::Mode;
using test_support::ResultLine;
using test_support::Selection;

struct CheckCase {
    int node;
    const char* text;
    const char* line;
};

TEST(ResultCommand, ChecksRangeThenMultipleOfFiveThenNode) {
    const CheckCase cases[] = {
        {10, "17", kDiameterOutOfRange},  // the range comes first, though 17 is no multiple of 5
        {10, "23", kDiameterNotMultipleOf5},
        {10, "225", kDiameterOutOfRange},
        {10, "15", kDiameterOutOfRange},
        {10, "-20", kDiameterOutOfRange},
        {10, "99999999999", "Необходим съемник 2 т."},  // not a 32-bit integer: the minimum
        {5, "7", kDiameterNotMultipleOf5},              // diameter checks before the node check
        {5, "5", kNotASeries},
        {0, "995", kNotASeries},
        {0, "1000", kDiameterOutOfRange},
        {29, "185", kDiameterOutOfRange},
        {29, "205", kDiameterOutOfRange},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(ResultLine(Selection(c.node, Fit::n6, c.text)), c.line) << c.text;
}

TEST(ResultCommand, StartsWithTheFirstCategoryNode) {
    MainState state;  // as the window starts: node 0, the field at 5 within 5..995
    state.Label1Caption = "old";
    ResultCommand(state);
    EXPECT_EQ(state.Label1Caption, kNotASeries);
}

TEST(ResultCommand, TextThatIsNoIntegerCountsAsTheMinimum) {
    for (Mode mode : {Mode::puller, Mode::force}) {
        const std::string atMinimum = ResultLine(10, Fit::n6, 20, mode);
        for (const char* text : {"", "abc", "2,5", "+", "-", " 20", "+-5"}) {
            EXPECT_EQ(ResultLine(Selection(10, Fit::n6, text, mode)), atMinimum) << '"' << text << '"';
        }
        EXPECT_EQ(ResultLine(Selection(10, Fit::n6, "+35", mode)), ResultLine(10, Fit::n6, 35, mode));
    }
    EXPECT_EQ(ResultLine(10, Fit::n6, 220, Mode::puller), "Необходим съемник 30 т.");
}

TEST(ResultCommand, OnlyTheForceCheckSelectsForceMode) {
    MainState state = Selection(10, Fit::n6, "40");
    state.N15Checked = false;
    state.N16Checked = false;
    ResultCommand(state);
    EXPECT_EQ(state.Label1Caption, "Необходим съемник 3 т.");
    state.N15Checked = true;
    state.N16Checked = true;
    ResultCommand(state);
    EXPECT_EQ(state.Label1Caption, "Сила распрессовки P=2,600 т.");
}

TEST(ResultCommand, AFailedCheckChangesOnlyTheLine) {
    MainState state = Selection(10, Fit::n6, "40", Mode::force);
    ResultCommand(state);
    const MainState before = state;
    state.SpinEdit1Text = "43";
    ResultCommand(state);
    EXPECT_EQ(state.Label1Caption, kDiameterNotMultipleOf5);
    EXPECT_EQ(state.CoefA, before.CoefA);
    EXPECT_EQ(state.CoefB, before.CoefB);
    EXPECT_EQ(state.ForceValue, before.ForceValue);
    EXPECT_EQ(state.ForceText, before.ForceText);
    EXPECT_EQ(state.PullerText, before.PullerText);
}

TEST(ResultCommand, UsesTheSeparatorInForce) {
    MainState state = Selection(10, Fit::n6, "40", Mode::force);
    state.DecimalSeparator = ".";
    ResultCommand(state);
    EXPECT_EQ(state.Label1Caption, "Сила распрессовки P=2.600 т.");
}

}  // namespace
}  // namespace morx
