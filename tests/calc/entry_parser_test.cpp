#include "calc/entry_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "exact_real6.h"

namespace morx {
namespace {

struct EntryCase {
    const char* text;
    const char* separator;
    const char* value;  // the exact decimal, point form
};

TEST(EntryParser, ReadsTheEditorsNumbers) {
    const EntryCase cases[] = {
        {"2,5", ",", "2.5"},   {" 2,5  ", ",", "2.5"}, {"+3", ",", "3"},          {"-1,5", ",", "-1.5"},
        {"10", ",", "10"},     {",5", ",", "0.5"},     {"5,", ",", "5"},          {"1e3", ",", "1000"},
        {"1E+2", ",", "100"},  {"25e-1", ",", "2.5"},  {"0,0434", ",", "0.0434"}, {"2.5", ".", "2.5"},
        {"007", ",", "7"},     {"1,5e1", ",", "15"},   {"0", ",", "0"},           {"-0", ",", "0"},
        {"2->5", "->", "2.5"},
    };
    for (const EntryCase& c : cases) {
        EXPECT_TRUE(test_support::IsNearestReal6(ParseEntry(c.text, c.separator), c.value))
            << '"' << c.text << '"';
    }
}

TEST(EntryParser, AnythingElseGivesZero) {
    for (const char* text : {"",    "   ", "2.5", "abc", "1,2,3", ",",    "1e",    "1e+", "e5",  "1 2",
                             "\t1", "1\t", "--1", "+-1", "1,5 t", "0x10", "1e5,5", "inf", "nan", "٣"}) {
        EXPECT_TRUE(ParseEntry(text, ",").IsZero()) << '"' << text << '"';
    }
}

TEST(EntryParser, OutOfRangeValuesGiveZero) {
    for (const char* text : {"1e39", "-1e39", "2e38", "1e99999", "1e-39", "2,9e-39", "1e-99999"}) {
        EXPECT_TRUE(ParseEntry(text, ",").IsZero()) << text;
    }
    for (const char* text : {"1,7e38", "3e-39"}) EXPECT_FALSE(ParseEntry(text, ",").IsZero()) << text;
}

// Every entry the editor's six characters can hold as digits with a separator rounds to
// the nearest Real6 of its exact decimal, although it passes through extended precision.
TEST(EntryParser, ShortEntriesRoundToTheNearestReal6) {
    for (int digits = 1; digits <= 99999; ++digits) {
        const std::string whole = std::to_string(digits);
        for (std::size_t point = 0; point <= whole.size(); ++point) {
            const std::string entry = whole.substr(0, point) + "," + whole.substr(point);
            const std::string decimal = whole.substr(0, point) + "." + whole.substr(point);
            ASSERT_TRUE(test_support::IsNearestReal6(ParseEntry(entry, ","), decimal)) << entry;
        }
    }
}

}  // namespace
}  // namespace morx
