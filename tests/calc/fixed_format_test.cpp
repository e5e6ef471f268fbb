#include "calc/fixed_format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morx {
namespace {

struct FixedCase {
    Working value;
    int decimals;
    const char* separator;
    const char* text;
};

TEST(FixedFormat, FormatsAsTheResultLineShowsNumbers) {
    const FixedCase cases[] = {
        {1.7086L, 3, ",", "1,709"},
        {3.3125L, 3, ",", "3,313"},  // exactly halfway: away from zero
        {-3.3125L, 3, ",", "-3,313"},
        {3.3125L, 3, ".", "3.313"},
        {10.2L, 3, ",", "10,200"},  // trailing zeros stay
        {225.33L, 3, ",", "225,330"},
        {0.4L, 3, ",", "0,400"},  // at least one integer digit
        {0, 3, ",", "0,000"},
        {0.0005L, 3, ",", "0,001"},
        {0.00049L, 3, ",", "0,000"},
        {9.9996L, 3, ",", "10,000"},  // the carry adds a digit
        {2.5L, 0, ",", "3"},          // no decimals: no separator
        {1234567890.5L, 0, ",", "1234567891"},
        {12345678.123L, 3, ",", "12345678,120"},      // at most 10 significant digits
        {12345678901.0L, 2, ",", "1,234567890E+10"},  // too many integer digits
        {2.5L, 2, "->", "2->50"},                     // the separator is used as given
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals, c.separator), c.text) << static_cast<double>(c.value);
    }
}

// The rounding is decided on the value's expansion to 18 significant digits: one Real6
// step below a half rounds down, while a difference beyond the 18th digit does not count.
TEST(FixedFormat, DecidesOnTheEighteenDigitExpansion) {
    const Working realStep = std::ldexp(Working{1}, -38);  // one step of a Real6 between 2 and 4
    EXPECT_EQ(FormatFixed(3.3125L - realStep, 3, ","), "3,312");
    EXPECT_EQ(FormatFixed(std::nextafter(3.3125L, 0.0L), 3, ","), "3,313");
}

struct CapacityCase {
    Working value;
    const char* comma;
    const char* point;
};

TEST(FixedFormat, CapacitiesDropZeroDecimals) {
    const CapacityCase cases[] = {
        {10, "10", "10"},        {2.5L, "2,5", "2.5"},       {0.5L, "0,5", "0.5"}, {1.3L, "1,3", "1.3"},
        {2.05L, "2,05", "2.05"}, {0.001L, "0", "0"},         {100, "100", "100"},  {30, "30", "30"},
        {0.1L, "0,1", "0.1"},    {20.05L, "20,05", "20.05"},
    };
    for (const CapacityCase& c : cases) {
        const Real6 capacity = Real6::Nearest(c.value);
        EXPECT_EQ(FormatCapacity(capacity, ","), c.comma);
        EXPECT_EQ(FormatCapacity(capacity, "."), c.point);
    }
}

}  // namespace
}  // namespace morx
