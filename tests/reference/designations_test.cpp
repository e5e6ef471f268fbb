#include "reference/designations.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <utility>

namespace morx {
namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

struct LineCase {
    std::int32_t node;
    std::string fieldText;
    std::string caption;
    std::string hint;
};

// Runs the builder on a state whose line still shows something else, so that every call
// must rebuild both texts from scratch.
std::pair<std::string, std::string> Line(std::int32_t node, const std::string& fieldText,
                                         std::int32_t minValue = 5) {
    MainState state;
    state.NodeIndex = node;
    state.SpinEdit1Text = fieldText;
    state.MinValue = minValue;
    state.Label3Caption = "stale";
    state.Label3Hint = "stale";
    RefreshDesignations(state);
    return {state.Label3Caption, state.Label3Hint};
}

void ExpectLines(const std::vector<LineCase>& cases, std::int32_t minValue = 5) {
    for (const LineCase& c : cases) {
        const auto [caption, hint] = Line(c.node, c.fieldText, minValue);
        EXPECT_EQ(caption, c.caption) << "node " << c.node << ", field \"" << c.fieldText << "\"";
        EXPECT_EQ(hint, c.hint) << "node " << c.node << ", field \"" << c.fieldText << "\"";
    }
}

TEST(Designations, WorkedExamples) {
    ExpectLines({
        {10, "40", "208  ", "ГОСТ  8338-75"},
        {9, "100", "120  ", "ГОСТ  8338-75"},
        {2, "20", "60104  80104  ", "ГОСТ  7242-81"},
        {3, "65", "80213  ", "ГОСТ  7242-81"},
        {15, "30", "1506  111506  11506  ", "ГОСТ  5720-75"},
        {38, "40", "2208  12208  32208  42208  ", "ГОСТ  8328-75"},
        {38, "90", "2218  12218  32218  42218  92218  ", "ГОСТ  8328-75"},
        {46, "480", "3003196  ", "ГОСТ  5721-75"},
        {44, "500", "31821 / 500  ", "ГОСТ  7634-75"},
        {62, "950", "20979 / 950  ", "ГОСТ  6364-78"},
        {44, "330", "--  --  --  --", "ГОСТ  7634-75"},
        {6, "5", "--  --  --  --", "ГОСТ  8338-75"},
        {5, "40", "--  --  --  --", ""},
    });
}

TEST(Designations, RulesKeepTheirOwnSetsAndOrder) {
    ExpectLines({
        {16, "70", "1314  111314  ", "ГОСТ  5720-75"},  // "1113" holds 70, "113" does not
        {16, "110", "11322  ", "ГОСТ  5720-75"},        // only "113" holds 110
        {52, "85", "4074117  4024117  ", "ГОСТ  4657-71"},
        {9, "20", "104  ", "ГОСТ  8338-75"},
        {60, "30", "1027306  ", "ГОСТ  7260-81"},  // a type node that is itself a series
    });
}

TEST(Designations, SlashFormFrom500Up) {
    ExpectLines({
        {67, "630", "20771 / 630  ", "ГОСТ  8419-75"},
        {63, "500", "20971 / 500  ", "ГОСТ  6364-78"},
        {63, "460", "2097192  ", "ГОСТ  6364-78"},
        {44, "25", "3182105  ", "ГОСТ  7634-75"},  // a rule may hold diameters outside the series range
    });
}

TEST(Designations, FieldTextThatIsNoIntegerCountsAsTheMinimum) {
    // Node 10 (range 20 to 220) while the user empties the field and types 40.
    ExpectLines(
        {
            {10, "", "204  ", "ГОСТ  8338-75"},
            {10, "4", "--  --  --  --", "ГОСТ  8338-75"},
            {10, "40", "208  ", "ГОСТ  8338-75"},
            {10, "abc", "204  ", "ГОСТ  8338-75"},
            {10, "-", "204  ", "ГОСТ  8338-75"},
            {10, "+40", "208  ", "ГОСТ  8338-75"},
        },
        20);
}

TEST(Designations, DiametersWithoutDesignationShowThePlaceholderAndTheStandard) {
    for (const char* text : {"0", "-20", "42", "955", "999", "2147483647", "-2147483648"})
        ExpectLines({{38, text, "--  --  --  --", "ГОСТ  8328-75"}});
}

TEST(Designations, NodesWithoutEntryShowThePlaceholderAndNoHint) {
    // The category nodes, then indexes outside the catalogue.
    const std::int32_t nodes[] = {0,  1,  5,  13, 18, 23, 28, 34, 35,      43,
                                  45, 49, 53, 61, 66, -1, 69, 71, kIntMin, kIntMax};
    for (std::int32_t node : nodes)
        for (const char* text : {"20", "40", "90", "500"}) ExpectLines({{node, text, "--  --  --  --", ""}});
}

TEST(Designations, BoreCode) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {5, "01"},  {10, "02"},  {15, "03"},  {20, "04"},      {40, "08"},      {45, "09"},
        {50, "10"}, {100, "20"}, {495, "99"}, {500, " / 500"}, {630, " / 630"}, {950, " / 950"},
        {0, "00"},  {7, "01"},   {8, "02"},   {1000, "1000"},  {-20, "-4"},
    };
    for (const auto& [d, code] : cases) EXPECT_EQ(BoreCode(d), code) << "d = " << d;
}

// Every node and every diameter the field can show: the line is the placeholder or
// designations each followed by two spaces, at most five of them, 34 characters at most.
TEST(Designations, LinesStayWithinTheLabel) {
    std::size_t longest = 0;
    std::set<std::pair<std::int32_t, std::int32_t>> fullLines;
    for (std::int32_t node = 0; node <= 68; ++node) {
        for (std::int32_t d = 0; d <= 995; d += 5) {
            const std::string caption = Line(node, std::to_string(d)).first;
            longest = std::max(longest, caption.size());
            if (caption == kDesignationPlaceholder) continue;
            ASSERT_TRUE(caption.ends_with("  ")) << node << " " << d << ": " << caption;
            int designations = 0;
            for (std::size_t at = 0; at < caption.size();) {
                const std::size_t end = caption.find("  ", at);
                ASSERT_NE(end, at) << node << " " << d << ": " << caption;
                ++designations;
                at = end + 2;
            }
            EXPECT_LE(designations, 5) << node << " " << d << ": " << caption;
            if (designations == 5) fullLines.insert({node, d});
        }
    }
    EXPECT_EQ(longest, 34u);
    const std::set<std::pair<std::int32_t, std::int32_t>> expected = {
        {38, 90}, {40, 50}, {40, 60}, {40, 70}, {40, 100}};
    EXPECT_EQ(fullLines, expected);
}

}  // namespace
}  // namespace morx
