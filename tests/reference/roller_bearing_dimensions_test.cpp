// The boundary dimensions of the roller bearing designations (catalogue nodes 36 to 68): the
// widths that each type has, and known bearings with their catalogue sizes. The walk over the
// whole catalogue, with the list of the designations without dimensions, is in
// boundary_dimensions_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "reference/boundary_dimensions.h"
#include "reference/designation_table.h"

namespace morx {
namespace {

constexpr std::int32_t kFirstRollerNode = 36;
constexpr std::int32_t kFirstTaperedNode = 54;  // ГОСТ 333, 7260, 6364 and 8419 from here on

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

// A tapered bearing has its total width, which holds both rings; the other types have none.
TEST(RollerBearingDimensions, TaperedBearingsHaveTheirTotalWidth) {
    ForEachRollerDesignation([&](const DesignationRule& rule, std::int32_t d) {
        const auto size = FindBoundaryDimensions(rule.prefix, d);
        if (!size) return;
        SCOPED_TRACE(Designation(rule, d));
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
    // 27320: Timken 31320 X 100×215×56,5 (B 51, C 35) and STC-Steyr 31320 100×215×56,5.
    {"10273", 100, {100, 215, 51, 56.5, 35}, "100×215×56,5"},
    // 2007106: EPK 2007106 A = 32006 X, the dealer's list 2007106 (32006) 30×55×17.
    {"20071", 30, { 30,  55,   0,    17,  0}, "30×55×17"},
    // 32208 = NU208: EPK 2208 КМ = N208 and the dealer's list 2208 (N208), 40×80×18.
    {"322",   40, { 40,  80,  18}, "40×80×18"},
    // 32130 = NU1030: EPK 42130 = NJ1030 and STC-Steyr NU1030 MA, 150×225×35.
    {"321",  150, {150, 225,  35}, "150×225×35"},
    // 2317 = N317: EPK 2317 М and the dealer's list 2317 (N317), 85×180×41.
    {"23",    85, { 85, 180,  41}, "85×180×41"},
    // 3608 = 22308: EPK 32608 (NU2308) and the dealer's list 1608 (2308), 40×90×33.
    {"36",    40, { 40,  90,  33}, "40×90×33"},
    // 113622 = 22322 K: EPK 113622 and 3622, 110×240×80.
    {"1136", 110, {110, 240,  80}, "110×240×80"},
    // 13520 = 22222 K + H322 on a 100 mm shaft: MPZ's catalogue, and the dealer's list
    // 13520 (22222 K+H322) 100×200×53.
    {"135",  100, {100, 200,  53}, "100×200×53"},
    // 13632 = 22336 K + H2336 on a 160 mm shaft: MPZ's catalogue, and EPK 13632 НК 160×380×126.
    {"136",  160, {160, 380, 126}, "160×380×126"},
    // 4074916 = NA 4916: EPK 4074916 and NBS NA 4916, 80×110×30.
    {"40749", 80, { 80, 110,  30}, "80×110×30"},
    // 4024918 = RNA 4918, the bore code's d with the outer ring of NA 4918: EPK 4024918
    // 90×125×35, NBS RNA 4918 Fw 105 × 125 × 35.
    {"40249", 90, { 90, 125,  35}, "90×125×35"},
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
