// Reading measured sizes typed into the finder.

#include "reference/measured_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morx {
namespace {

struct SizeCase {
    std::string query;
    std::vector<std::int64_t> micrometres;  // empty: no size
};

TEST(MeasuredSize, Cases) {
    const SizeCase cases[] = {
        // every separator, with and without blanks
        {"40×80×18", {40000, 80000, 18000}},
        {"40x80x18", {40000, 80000, 18000}},
        {"40X80X18", {40000, 80000, 18000}},
        {"40х80х18", {40000, 80000, 18000}},  // Cyrillic
        {"40Х80Х18", {40000, 80000, 18000}},
        {"40*80*18", {40000, 80000, 18000}},
        {"40 × 80 × 18", {40000, 80000, 18000}},
        {"  40 x80 *18 ", {40000, 80000, 18000}},
        // decimals with a comma or a point, up to three
        {"40,1х79,9х18", {40100, 79900, 18000}},
        {"40.1x79.9x19.75", {40100, 79900, 19750}},
        {"40x80x18,255", {40000, 80000, 18255}},
        // two numbers, also while the third is being typed
        {"40*80", {40000, 80000}},
        {"40×80×", {40000, 80000}},
        {"40 x 80 x ", {40000, 80000}},
        // no size
        {"6 205", {}},  // blanks alone never separate sizes
        {"40 80 18", {}},
        {"40", {}},
        {"40×", {}},
        {"×80", {}},
        {"40××80", {}},
        {"40×80×18×", {}},
        {"40×80×18×5", {}},
        {"40,×80", {}},
        {",5×80", {}},
        {"40×80×18,2555", {}},  // past a micrometer's reading
        {"10000×80", {}},       // past any bearing
        {"0×80", {}},
        {"-40×80", {}},
        {"40÷80", {}},
        {"40×80 мм", {}},
        {"208", {}},
        {"", {}},
        {"40\xC3×80", {}},                      // a broken UTF-8 sequence
        {"40×80×" + std::string(30, ' '), {}},  // longer than any marking
    };
    for (const SizeCase& c : cases) {
        const auto size = ReadMeasuredSize(c.query);
        if (c.micrometres.empty()) {
            EXPECT_FALSE(size) << c.query;
            continue;
        }
        ASSERT_TRUE(size) << c.query;
        ASSERT_EQ(size->count, c.micrometres.size()) << c.query;
        for (std::size_t i = 0; i < size->count; ++i)
            EXPECT_EQ(size->micrometres[i], c.micrometres[i]) << c.query;
    }
}

TEST(MeasuredSize, MillimetresText) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {80000, "80"}, {19750, "19,75"}, {100, "0,1"}, {18255, "18,255"}, {-500, "-0,5"}, {1000, "1"},
    };
    for (const auto& [micrometres, text] : cases) EXPECT_EQ(MillimetresText(micrometres), text);
    EXPECT_EQ(MillimetresText(19750, "."), "19.75");
    EXPECT_EQ(Micrometres(19.75), 19750);
    EXPECT_EQ(Micrometres(0.1), 100);
}

}  // namespace
}  // namespace morx
