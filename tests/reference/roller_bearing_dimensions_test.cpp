// The boundary dimensions of the roller bearing designations (catalogue nodes 36 to 68): every
// designation has its size or stands on the list of those that no source settles, the sizes
// are those of a real bearing and grow with the bore along a series, and known bearings have
// their catalogue sizes.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reference/boundary_dimensions.h"
#include "reference/designation_table.h"

namespace morx {
namespace {

constexpr std::int32_t kFirstRollerNode = 36;
constexpr std::int32_t kFirstTaperedNode = 54;  // ГОСТ 333, 7260, 6364 and 8419 from here on

bool IsSleeveForm(std::string_view prefix) { return prefix == "135" || prefix == "136"; }

struct WithoutSource {
    std::string_view prefix;
    DiameterSet diameters;
};

// The roller designations that no source settles, and why.
// clang-format off
constexpr WithoutSource kWithoutSource[] = {
    // Diameter series 9 with width series 0: no catalogue prints a bearing of the series.
    {"29",    Diameters("60, 80, 130, 140, 160, 260")},
    {"329",   Diameters("85, 100, 120-160 by 10, 240, 260, 280")},
    // Bores of their series that no catalogue prints.
    {"321",   Diameters("95, 105, 130, 140")},
    {"426",   Diameters("30")},
    {"324",   Diameters("70")},
    {"624",   Diameters("70")},
    {"31821", Diameters("25, 500")},
    {"30031", Diameters("380")},
    {"31131", Diameters("380")},
    {"35",    Diameters("45, 70, 170, 190, 260")},
    {"1135",  Diameters("170, 190, 260")},
    {"36",    Diameters("140, 190, 260")},
    {"1136",  Diameters("190, 260")},
    {"76",    Diameters("170")},
    {"10273", Diameters("100, 120, 140, 180, 200")},
    // Shafts beyond the adapter sleeves that the sources settle.
    {"135",   Diameters("110-140 by 10, 160-200 by 10")},
    {"136",   Diameters("110, 120, 160-200 by 10")},
    // The needle roller series: one catalogue alone prints them, with no second to check it.
    {"40748", Diameters("120, 180, 340")},
    {"40248", Diameters("120, 180")},
    {"40749", Diameters("20, 35, 60, 65, 75-100, 110-150 by 10")},
    {"40249", Diameters("25, 85-100, 110-140 by 10")},
    {"40741", Diameters("20-85")},
    {"40241", Diameters("20-85")},
    // Double and four row tapered sets: their width is the maker's, and the one catalogue that
    // prints some of them gives two widths for the same designation.
    {"20979", Diameters("150, 180, 190, 200-260 by 20, 300, 340, 360, 380, 460, 480, 500, 530, 560, 600, 630, 710, 800, 850, 950")},
    {"20971", Diameters("180-280 by 20, 340, 360, 400-460 by 20, 500, 560, 600, 710, 800")},
    {"20977", Diameters("120, 130, 150, 160, 180, 190, 200-260 by 20, 300, 340, 380, 400, 420, 670")},
    {"20975", Diameters("30-60, 70-80, 90-105, 120, 130, 150")},
    {"20771", Diameters("200-360 by 20, 420, 480, 500, 630")},
    {"10777", Diameters("280, 380, 480, 500, 560, 670, 750")},
};
// clang-format on

bool IsWithoutSource(std::string_view prefix, std::int32_t d) {
    for (const WithoutSource& entry : kWithoutSource)
        if (entry.prefix == prefix && entry.diameters.Contains(d)) return true;
    return false;
}

std::string Designation(const DesignationRule& rule, std::int32_t d) {
    return std::string(rule.prefix) + "/" + std::to_string(d);
}

template <typename Visit>
void ForEachRollerDesignation(Visit visit) {
    for (const DesignationRule& rule : DesignationRules()) {
        if (rule.node < kFirstRollerNode) continue;
        rule.diameters.ForEach([&](std::int32_t d) { visit(rule, d); });
    }
}

TEST(RollerBearingDimensions, EveryDesignationHasItsSizeOrStandsOnTheListWithout) {
    int withSize = 0;
    ForEachRollerDesignation([&](const DesignationRule& rule, std::int32_t d) {
        const bool found = FindBoundaryDimensions(rule.prefix, d).has_value();
        EXPECT_NE(found, IsWithoutSource(rule.prefix, d)) << Designation(rule, d);
        withSize += found ? 1 : 0;
    });
    EXPECT_GT(withSize, 0);
}

TEST(RollerBearingDimensions, SizesAreThoseOfARealBearing) {
    ForEachRollerDesignation([&](const DesignationRule& rule, std::int32_t d) {
        const auto size = FindBoundaryDimensions(rule.prefix, d);
        if (!size) return;
        SCOPED_TRACE(Designation(rule, d));
        EXPECT_EQ(size->d, d);  // the bore, or the shaft of a sleeve form
        EXPECT_GT(size->D, size->d);
        if (rule.node >= kFirstTaperedNode) {
            EXPECT_GT(size->T, 0);
            EXPECT_GE(size->T, size->B);
            EXPECT_GE(size->T, size->C);
        } else {
            EXPECT_GT(size->B, 0);
            EXPECT_EQ(size->T, 0);
        }
    });
}

TEST(RollerBearingDimensions, SizesNeverShrinkAsTheBoreGrowsAlongASeries) {
    for (const DesignationRule& rule : DesignationRules()) {
        if (rule.node < kFirstRollerNode || IsSleeveForm(rule.prefix)) continue;
        std::optional<BoundaryDimensions> previous;
        rule.diameters.ForEach([&](std::int32_t d) {
            const auto size = FindBoundaryDimensions(rule.prefix, d);
            if (!size) return;
            if (previous) {
                SCOPED_TRACE(Designation(rule, d));
                EXPECT_GE(size->D, previous->D);
                if (size->B > 0 && previous->B > 0) {
                    EXPECT_GE(size->B, previous->B);
                }
                EXPECT_GE(size->T, previous->T);
            }
            previous = size;
        });
    }
}

struct KnownBearing {
    std::string_view prefix;
    std::int32_t d;
    BoundaryDimensions size;
    std::string_view text;
};

// clang-format off
constexpr KnownBearing kKnownBearings[] = {
    // 7208: EPK's general catalogue 7208 A = 30208 and Timken's metric tapered catalogue 30208.
    {"72",    40, { 40,  80,  18, 19.75, 16}, "40×80×19,75"},
    // 7510: EPK 7510 A = 32210, Timken 32210, the dealer's list 7510 (32210) 50×90×24.75.
    {"75",    50, { 50,  90,  23, 24.75, 19}, "50×90×24,75"},
    // 27310 (ГОСТ 7260): EPK 27310 A = 31310, Timken 31310, the dealer's list 50×110×29.25.
    {"10273", 50, { 50, 110,  27, 29.25, 19}, "50×110×29,25"},
    // 2007106: EPK 2007106 A = 32006 X, the dealer's list 2007106 (32006) 30×55×17.
    {"20071", 30, { 30,  55,   0,    17,  0}, "30×55×17"},
    // 32208 = NU208: EPK 2208 КМ = N208 and the dealer's list 2208 (N208), 40×80×18.
    {"322",   40, { 40,  80,  18}, "40×80×18"},
    // 2317 = N317: EPK 2317 М and the dealer's list 2317 (N317), 85×180×41.
    {"23",    85, { 85, 180,  41}, "85×180×41"},
    // 3608 = 22308: EPK 32608 (NU2308) and the dealer's list 1608 (2308), 40×90×33.
    {"36",    40, { 40,  90,  33}, "40×90×33"},
    // 113622 = 22322 K: EPK 113622 and 3622, 110×240×80.
    {"1136", 110, {110, 240,  80}, "110×240×80"},
    // 13520 = 22222 K + H322 on a 100 mm shaft: MPZ's catalogue, and the dealer's list
    // 13520 (22222 K+H322) 100×200×53.
    {"135",  100, {100, 200,  53}, "100×200×53"},
    // 3182120 = NN3020 K: EPK 3182120 К and the dealer's list 3182120 (NN3020 KP5), 100×150×37.
    {"31821", 100, {100, 150,  37}, "100×150×37"},
    // 3003148 = 23048: EPK 3003148 Н and 3113148 Н, 240×360×92.
    {"30031", 240, {240, 360,  92}, "240×360×92"},
};
// clang-format on

TEST(RollerBearingDimensions, KnownBearingsHaveTheirCatalogueSizes) {
    for (const KnownBearing& known : kKnownBearings) {
        SCOPED_TRACE(std::string(known.prefix) + "/" + std::to_string(known.d));
        const auto size = FindBoundaryDimensions(known.prefix, known.d);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->d, known.size.d);
        EXPECT_EQ(size->D, known.size.D);
        EXPECT_EQ(size->B, known.size.B);
        EXPECT_EQ(size->T, known.size.T);
        EXPECT_EQ(size->C, known.size.C);
        EXPECT_EQ(DimensionsText(*size), known.text);
    }
}

}  // namespace
}  // namespace morx
