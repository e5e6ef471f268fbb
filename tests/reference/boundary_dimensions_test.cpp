// The boundary dimension table: catalogue rows, the rules that derive the construction variants
// and sleeve forms, and a walk over every designation of the catalogue.

#include "reference/boundary_dimensions.h"

#include <gtest/gtest.h>

#include <string>

#include "reference/designation_table.h"
#include "reference/diameter_set.h"

namespace morx {
namespace {

struct Row {
    std::string_view prefix;
    std::int32_t bore;  // the d of the designation
    double d, D, B, T;
};

void ExpectRow(const Row& row) {
    const auto found = FindBoundaryDimensions(row.prefix, row.bore);
    ASSERT_TRUE(found) << row.prefix << " " << row.bore;
    EXPECT_EQ(found->d, row.d) << row.prefix << " " << row.bore;
    EXPECT_EQ(found->D, row.D) << row.prefix << " " << row.bore;
    EXPECT_EQ(found->B, row.B) << row.prefix << " " << row.bore;
    EXPECT_EQ(found->T, row.T) << row.prefix << " " << row.bore;
}

// Rows as the makers' catalogues print them, a few of every ball series.
TEST(BoundaryDimensions, CatalogueRows) {
    const Row rows[] = {
        {"2", 40, 40, 80, 18, 0},        {"2", 150, 150, 270, 45, 0},     {"1", 20, 20, 42, 12, 0},
        {"1", 150, 150, 225, 35, 0},     {"3", 50, 50, 110, 27, 0},       {"3", 150, 150, 320, 65, 0},
        {"4", 60, 60, 150, 35, 0},       {"10008", 25, 25, 37, 7, 0},     {"10008", 150, 150, 190, 20, 0},
        {"10009", 110, 110, 150, 20, 0}, {"70001", 70, 70, 110, 13, 0},   {"12", 50, 50, 90, 20, 0},
        {"13", 100, 100, 215, 47, 0},    {"15", 30, 30, 62, 20, 0},       {"16", 60, 60, 130, 46, 0},
        {"361", 20, 20, 42, 12, 0},      {"462", 90, 90, 160, 30, 0},     {"663", 150, 150, 320, 65, 0},
        {"664", 60, 60, 150, 35, 0},     {"1761", 170, 170, 260, 42, 0},  {"1762", 100, 100, 180, 34, 0},
        {"1763", 65, 65, 140, 33, 0},    {"10008", 280, 280, 350, 33, 0}, {"10009", 320, 320, 440, 56, 0},
    };
    for (const Row& row : rows) ExpectRow(row);
}

// A pair of ГОСТ 832 is two single bearings side by side: their d and D, twice their width.
TEST(BoundaryDimensions, PairsAreTwiceTheirSingleBearingsWide) {
    const Row rows[] = {
        {"3462", 45, 45, 85, 38, 0}, {"2461", 100, 100, 150, 48, 0}, {"4663", 150, 150, 320, 130, 0},
        {"2362", 20, 20, 47, 28, 0}, {"4664", 60, 60, 150, 70, 0},
    };
    for (const Row& row : rows) ExpectRow(row);
    EXPECT_TRUE(IsDerivedForm("2461"));
    EXPECT_FALSE(FindBoundaryDimensions("2462", 230));  // no single bearing, no pair
}

// A bearing on an adapter sleeve has the shaft's d and its own bearing's D and B: 11210 is a 1211K.
TEST(BoundaryDimensions, SleeveFormsTakeTheBearingOfTheirSleeve) {
    const Row rows[] = {
        {"112", 20, 20, 52, 15, 0},  {"112", 50, 50, 100, 21, 0}, {"112", 60, 60, 120, 23, 0},
        {"112", 65, 65, 130, 25, 0}, {"112", 75, 75, 150, 28, 0}, {"112", 100, 100, 200, 38, 0},
        {"113", 25, 25, 72, 19, 0},  {"115", 30, 30, 72, 23, 0},  {"116", 50, 50, 120, 43, 0},
    };
    for (const Row& row : rows) ExpectRow(row);
    EXPECT_FALSE(FindBoundaryDimensions("112", 105));  // no checked sleeve for a 105 mm shaft
    EXPECT_TRUE(IsDerivedForm("112"));
}

// Shields, seals, snap-ring groove and tapered bore keep the open bearing's rings, so its sizes.
TEST(BoundaryDimensions, ConstructionVariantsShareTheOpenBearingsSizes) {
    const std::pair<std::string_view, std::string_view> variants[] = {
        {"601", "1"},   {"801", "1"},   {"602", "2"},   {"802", "2"},   {"603", "3"},
        {"1112", "12"}, {"1115", "15"}, {"1113", "13"}, {"1116", "16"},
    };
    for (const auto& [variant, open] : variants) {
        EXPECT_TRUE(IsDerivedForm(variant)) << variant;
        EXPECT_FALSE(IsDerivedForm(open)) << open;
        int compared = 0;
        for (std::int32_t d = 20; d <= 320; d += 5) {
            const auto ofVariant = FindBoundaryDimensions(variant, d);
            const auto ofOpen = FindBoundaryDimensions(open, d);
            ASSERT_EQ(ofVariant.has_value(), ofOpen.has_value()) << variant << " " << d;
            if (!ofOpen) continue;
            ++compared;
            EXPECT_EQ(DimensionsText(*ofVariant), DimensionsText(*ofOpen)) << variant << " " << d;
        }
        EXPECT_GT(compared, 0) << variant;
    }
}

// A dimension series of ISO 15 has the same rows whatever the bearing's type: the ball and the
// roller bearings of one series name the same shared table, and agree wherever both have a bore.
TEST(BoundaryDimensions, BallAndRollerTablesOfOneSeriesAgree) {
    const std::pair<std::string_view, std::string_view> series[] = {
        {"1", "21"},  {"2", "22"}, {"12", "22"}, {"3", "23"},
        {"13", "23"}, {"4", "24"}, {"15", "25"}, {"16", "26"},
    };
    for (const auto& [ball, roller] : series) {
        int shared = 0;
        for (std::int32_t d = 20; d <= 500; d += 5) {
            const auto ofBall = FindBoundaryDimensions(ball, d);
            const auto ofRoller = FindBoundaryDimensions(roller, d);
            if (!ofBall || !ofRoller) continue;
            ++shared;
            EXPECT_EQ(DimensionsText(*ofBall), DimensionsText(*ofRoller))
                << ball << " " << roller << " d " << d;
        }
        EXPECT_GE(shared, 3) << ball << " " << roller;
    }
}

TEST(BoundaryDimensions, Text) {
    EXPECT_EQ(DimensionsText({40, 80, 18}), "40×80×18");
    EXPECT_EQ(DimensionsText({40, 80, 18, 19.75, 16}), "40×80×19,75");  // a tapered bearing: its T
    EXPECT_EQ(DimensionsText({40, 80, 18, 19.75, 16}, "."), "40×80×19.75");
    EXPECT_FALSE(FindBoundaryDimensions("2", 46));
    EXPECT_FALSE(FindBoundaryDimensions("99", 40));
}

// The designations that no checked source gives sizes, rule by rule (node, prefix, bores).
struct WithoutDimensions {
    std::int32_t node;
    std::string_view prefix;
    DiameterSet diameters;
};

// clang-format off
constexpr WithoutDimensions kWithoutDimensions[] = {
    { 9, "1", Diameters("280, 320")},
    {10, "2", Diameters("220")},
    {14, "12", Diameters("120")},
    {14, "112", Diameters("110")},
    {16, "113", Diameters("105-110")},
    {20, "362", Diameters("200")},
    {20, "462", Diameters("200, 220")},
    {25, "3462", Diameters("220")},
    {29, "11769", Diameters("190, 200")},
    {30, "1161", Diameters("130")},
    {31, "11767", Diameters("100-105, 120, 170")},
    {32, "1162", Diameters("35-55 by 10, 75, 90, 110")},
    {32, "1762", Diameters("200")},
    {33, "1163", Diameters("20")},
    {36, "29", Diameters("60, 80, 130, 140, 160, 260")},
    {36, "329", Diameters("85, 100, 120-160 by 10, 240-280 by 20")},
    {44, "31821", Diameters("25")},
    {47, "135", Diameters("120, 130, 190")},
    {48, "136", Diameters("120, 190")},
    {50, "40748", Diameters("120, 340")},
    {50, "40248", Diameters("120")},
    {51, "40749", Diameters("150")},
    {52, "40741", Diameters("20-85")},
    {52, "40241", Diameters("20-85")},
    {59, "76", Diameters("170")},
    {60, "10273", Diameters("180, 200")},
    {62, "20979", Diameters("150, 180-200 by 10, 220-260 by 20, 300, 340-380 by 20, 460-500 by 20, 530, 560, 600, 630, 710, 800, 850, 950")},
    {63, "20971", Diameters("180-280 by 20, 340, 360, 400-460 by 20, 500, 560, 600, 710, 800")},
    {64, "20977", Diameters("120, 130, 150, 160, 180-200 by 10, 220-260 by 20, 300, 340, 380-420 by 20, 670")},
    {65, "20975", Diameters("30-60, 70-80, 90-105, 120, 130, 150")},
    {67, "20771", Diameters("200-360 by 20, 420, 480, 500, 630")},
    {68, "10777", Diameters("280, 380, 480, 500, 560, 670, 750")},
};
// clang-format on

const DiameterSet* ListedWithout(const DesignationRule& rule) {
    for (const WithoutDimensions& entry : kWithoutDimensions)
        if (entry.node == rule.node && entry.prefix == rule.prefix) return &entry.diameters;
    return nullptr;
}

// Every designation of the catalogue has its dimensions or is on the written list of those
// without; the sizes are sound; among the open bearings of a series D and B never decrease.
TEST(BoundaryDimensions, EveryDesignationOfTheCatalogue) {
    int withSize = 0, without = 0;
    for (const DesignationRule& rule : DesignationRules()) {
        const DiameterSet* listed = ListedWithout(rule);
        const BoundaryDimensions* previous = nullptr;
        std::optional<BoundaryDimensions> last;
        rule.diameters.ForEach([&](std::int32_t d) {
            const auto found = FindBoundaryDimensions(rule.prefix, d);
            const bool onList = listed && listed->Contains(d);
            EXPECT_NE(found.has_value(), onList) << rule.prefix << " d " << d;
            if (!found) {
                ++without;
                return;
            }
            ++withSize;
            EXPECT_EQ(found->d, d) << rule.prefix;
            EXPECT_GT(found->D, found->d) << rule.prefix << " d " << d;
            // A tapered roller bearing is measured by T; its B only where a source gives it.
            EXPECT_GT(MeasuredWidth(*found), 0) << rule.prefix << " d " << d;
            EXPECT_TRUE(found->B > 0 || found->T > 0) << rule.prefix << " d " << d;
            EXPECT_GE(found->B, 0) << rule.prefix << " d " << d;
            if (found->T > 0) {
                EXPECT_GE(found->T, found->B) << rule.prefix << " d " << d;
            }
            if (previous && !IsDerivedForm(rule.prefix)) {
                EXPECT_GE(found->D, previous->D) << rule.prefix << " d " << d;
                EXPECT_GE(MeasuredWidth(*found), MeasuredWidth(*previous)) << rule.prefix << " d " << d;
                if (found->B > 0 && previous->B > 0) {
                    EXPECT_GE(found->B, previous->B) << rule.prefix << " d " << d;
                }
            }
            last = found;
            previous = &*last;
        });
        if (listed) {  // the list names only designations of the table
            listed->ForEach(
                [&](std::int32_t d) { EXPECT_TRUE(rule.diameters.Contains(d)) << rule.prefix << d; });
        }
    }
    EXPECT_EQ(withSize + without, 1260);
    RecordProperty("with_dimensions", withSize);
    RecordProperty("without_dimensions", without);
}

// The list holds no rule twice.
TEST(BoundaryDimensions, ListOfDesignationsWithoutDimensionsNamesEachRuleOnce) {
    for (std::size_t i = 0; i < std::size(kWithoutDimensions); ++i) {
        for (std::size_t j = i + 1; j < std::size(kWithoutDimensions); ++j) {
            EXPECT_FALSE(kWithoutDimensions[i].node == kWithoutDimensions[j].node &&
                         kWithoutDimensions[i].prefix == kWithoutDimensions[j].prefix)
                << kWithoutDimensions[i].prefix;
        }
    }
}

}  // namespace
}  // namespace morx
