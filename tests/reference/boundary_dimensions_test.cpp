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
        {"2", 40, 40, 80, 18, 0},        {"2", 150, 150, 270, 45, 0},   {"1", 20, 20, 42, 12, 0},
        {"1", 150, 150, 225, 35, 0},     {"3", 50, 50, 110, 27, 0},     {"3", 150, 150, 320, 65, 0},
        {"4", 60, 60, 150, 35, 0},       {"10008", 25, 25, 37, 7, 0},   {"10008", 150, 150, 190, 20, 0},
        {"10009", 110, 110, 150, 20, 0}, {"70001", 70, 70, 110, 13, 0}, {"12", 50, 50, 90, 20, 0},
        {"13", 100, 100, 215, 47, 0},    {"15", 30, 30, 62, 20, 0},     {"16", 60, 60, 130, 46, 0},
        {"361", 20, 20, 42, 12, 0},      {"462", 90, 90, 160, 30, 0},   {"663", 150, 150, 320, 65, 0},
        {"664", 60, 60, 150, 35, 0},
    };
    for (const Row& row : rows) ExpectRow(row);
}

// A bearing on an adapter sleeve has the shaft's d and its own bearing's D and B: 11210 is a 1211K.
TEST(BoundaryDimensions, SleeveFormsTakeTheBearingOfTheirSleeve) {
    const Row rows[] = {
        {"112", 20, 20, 52, 15, 0},  {"112", 50, 50, 100, 21, 0}, {"112", 60, 60, 120, 23, 0},
        {"112", 65, 65, 130, 25, 0}, {"112", 75, 75, 150, 28, 0}, {"112", 100, 100, 200, 38, 0},
        {"113", 25, 25, 72, 19, 0},  {"115", 30, 30, 72, 23, 0},  {"116", 50, 50, 120, 43, 0},
    };
    for (const Row& row : rows) ExpectRow(row);
    EXPECT_FALSE(FindBoundaryDimensions("112", 95));  // no checked sleeve for a 95 mm shaft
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
    { 6, "10008", Diameters("160-180 by 10, 220, 280, 320")},
    { 7, "10009", Diameters("120-140 by 10, 160, 170, 200-240 by 20, 280, 320")},
    { 9, "1", Diameters("160-200 by 10, 240, 280, 320")},
    {10, "2", Diameters("160-190 by 10, 220")},
    {12, "4", Diameters("65-70, 80-85")},
    {14, "12", Diameters("120")},
    {14, "112", Diameters("95, 110")},
    {15, "15", Diameters("75-85")},
    {16, "1113", Diameters("105")},
    {16, "113", Diameters("100-110")},
    {17, "16", Diameters("65-70, 80")},
    {17, "116", Diameters("60")},
    {19, "461", Diameters("160-180 by 10")},
    {20, "362", Diameters("170, 180, 200")},
    {20, "462", Diameters("170, 200, 220")},
    {22, "664", Diameters("70, 90")},
    {24, "2461", Diameters("100, 110, 130")},
    {25, "2362", Diameters("20-40, 50-55, 70, 85, 95")},
    {25, "2462", Diameters("65, 75-80, 170")},
    {25, "3362", Diameters("70")},
    {25, "3462", Diameters("25-30, 45, 110, 170, 220")},
    {25, "4362", Diameters("20-35, 45-55")},
    {25, "4462", Diameters("30-65, 75-80, 100, 170")},
    {26, "2463", Diameters("35")},
    {26, "3463", Diameters("40-60 by 10, 100, 150")},
    {26, "3663", Diameters("90-130 by 20")},
    {26, "4463", Diameters("25-30, 40, 60-65, 90, 150")},
    {26, "4663", Diameters("110-150 by 20")},
    {27, "2664", Diameters("60")},
    {27, "3664", Diameters("40-45, 60")},
    {27, "4664", Diameters("60")},
    {29, "11769", Diameters("190, 200")},
    {30, "1161", Diameters("130")},
    {30, "1761", Diameters("95, 110, 130-170 by 10, 200")},
    {31, "11767", Diameters("100-105, 120, 170")},
    {32, "1162", Diameters("35-55 by 10, 75, 90, 110")},
    {32, "1762", Diameters("35-40, 55-60, 75, 90-100, 110, 130, 140, 160-200 by 10")},
    {33, "1163", Diameters("20")},
    {33, "1763", Diameters("20-55, 65-75, 85, 100")},
    {36, "29", Diameters("60, 80, 130, 140, 160, 260")},
    {36, "329", Diameters("85, 100, 120-160 by 10, 240-280 by 20")},
    {37, "21", Diameters("50-55, 65, 90, 120, 160, 170")},
    {37, "321", Diameters("30, 45-55, 70-90 by 10, 95, 105-110, 120-170 by 10, 190, 200, 220, 260, 300")},
    {38, "22", Diameters("20, 30-90, 100-180 by 10")},
    {38, "122", Diameters("20, 35-40, 50-65, 90, 140")},
    {38, "322", Diameters("20-80, 90-110, 120-170 by 10, 200, 220")},
    {38, "422", Diameters("20-65, 75-95, 105, 120-150 by 10, 170, 200, 220")},
    {38, "922", Diameters("30, 85-100, 110, 120, 150, 200")},
    {39, "25", Diameters("25, 95, 120-160 by 20")},
    {39, "325", Diameters("35-40, 60, 90, 100, 120, 160")},
    {40, "23", Diameters("25-100, 110-130 by 10")},
    {40, "123", Diameters("25, 35-60, 80-100 by 10")},
    {40, "323", Diameters("30, 40-100, 110-180 by 10, 200")},
    {40, "423", Diameters("25-40, 50-75, 85, 95-100, 110, 120, 140, 150, 180")},
    {40, "623", Diameters("50, 65-75, 90, 150")},
    {40, "923", Diameters("60, 70, 85, 100, 140")},
    {41, "26", Diameters("45, 55-60, 70, 130, 170")},
    {41, "126", Diameters("45, 65, 120")},
    {41, "326", Diameters("25, 35-40, 50, 60-65, 75-85, 95, 110, 120, 150, 170")},
    {41, "426", Diameters("30-35, 60-80, 90-130 by 10, 150")},
    {41, "526", Diameters("90, 120, 130, 150")},
    {41, "626", Diameters("60-65")},
    {41, "926", Diameters("70-85")},
    {42, "24", Diameters("55, 65, 80")},
    {42, "324", Diameters("50, 60-70, 80-95, 105-110, 120-140 by 10")},
    {42, "424", Diameters("40-65, 75, 85, 100, 110, 130, 140")},
    {42, "624", Diameters("70-75, 85, 110")},
    {42, "924", Diameters("85, 130, 140")},
    {44, "31821", Diameters("25-110, 120-200 by 10, 220-360 by 20, 400, 460, 500")},
    {44, "32821", Diameters("100, 140, 150, 170, 200, 280, 340")},
    {46, "30031", Diameters("120-160 by 20, 200-240 by 20, 280-400 by 20, 440-480 by 20")},
    {46, "31131", Diameters("200, 240, 320, 360, 380, 440")},
    {47, "35", Diameters("40-45, 70, 80-90, 100-200 by 10, 220, 260, 280, 320, 360, 400")},
    {47, "135", Diameters("80-140 by 10, 160-200 by 10")},
    {47, "1135", Diameters("80-200 by 10, 220, 260, 280")},
    {48, "36", Diameters("40-90, 100-200 by 10, 220, 260, 280, 400")},
    {48, "136", Diameters("60, 75-80, 90-120 by 10, 160-200 by 10")},
    {48, "1136", Diameters("60, 75-80, 90-120 by 10, 160-200 by 10, 240-280 by 20")},
    {50, "40748", Diameters("120, 180, 340")},
    {50, "40248", Diameters("120, 180")},
    {51, "40749", Diameters("20, 35, 60-65, 75-100, 110-150 by 10")},
    {51, "40249", Diameters("25, 85-100, 110-140 by 10")},
    {52, "40741", Diameters("20-85")},
    {52, "40241", Diameters("20-85")},
    {54, "20079", Diameters("65, 140, 170, 190, 220-260 by 20, 300, 360")},
    {55, "20071", Diameters("30-45, 55, 65-80, 90-100, 110, 120-180 by 20, 190, 200-320 by 20")},
    {56, "72", Diameters("20-60, 70-100, 120, 150")},
    {57, "75", Diameters("30-100, 110-160 by 10, 180, 190")},
    {58, "73", Diameters("20-75, 85-90, 100")},
    {59, "76", Diameters("20-80, 90-120 by 10, 170")},
    {60, "10273", Diameters("30-40, 50-65, 75, 85, 100-140 by 20, 180, 200")},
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
            EXPECT_GT(found->B, 0) << rule.prefix << " d " << d;
            EXPECT_GE(found->T, 0) << rule.prefix << " d " << d;
            if (found->T > 0) {
                EXPECT_GT(found->T, 0.5 * found->B) << rule.prefix << " d " << d;
            }
            if (previous && !IsDerivedForm(rule.prefix)) {
                EXPECT_GE(found->D, previous->D) << rule.prefix << " d " << d;
                EXPECT_GE(found->B, previous->B) << rule.prefix << " d " << d;
                EXPECT_GE(found->T, previous->T) << rule.prefix << " d " << d;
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
