#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "calc/main_state.h"

namespace morx {
namespace {

// The rule in its first form: an optional "+", then what std::from_chars reads as a whole.
std::optional<std::int32_t> FromChars(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    if (first == last || *first == '+' || (first != text.data() && *first == '-')) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

struct FieldCase {
    const char* text;
    std::optional<std::int32_t> value;
};

TEST(FieldInteger, ReadsAnOptionalSignAndDigitsAlone) {
    const FieldCase cases[] = {
        {"35", 35},
        {"+35", 35},
        {"-35", -35},
        {"0", 0},
        {"-0", 0},
        {"0007", 7},
        {"000000000000000000000042", 42},  // leading zeros beyond ten digits
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {"--5", std::nullopt},
        {" 20", std::nullopt},
        {"20 ", std::nullopt},
        {"2,5", std::nullopt},
        {"abc", std::nullopt},
        {"٣", std::nullopt},  // a digit of another script: bytes outside '0'..'9'
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(FieldInteger(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(FieldInteger(c.text), FromChars(c.text)) << '"' << c.text << '"';
    }
}

// Every text of up to four characters from signs, digits, a blank and bytes on either side of
// the digits, and long random ones near the 32-bit limits, as the first form read them.
TEST(FieldInteger, MatchesFromCharsOnEveryShortText) {
    const std::string alphabet = std::string("+-0159/: ") + '\xD9';
    std::string text;
    int compared = 0;
    const auto each = [&](auto& self, std::size_t length) -> void {
        ASSERT_EQ(FieldInteger(text), FromChars(text)) << '"' << text << '"';
        ++compared;
        if (length == 4) return;
        for (char c : alphabet) {
            text.push_back(c);
            self(self, length + 1);
            text.pop_back();
        }
    };
    each(each, 0);
    std::mt19937_64 random(31);
    for (int i = 0; i < 200000; ++i) {
        std::int64_t value = static_cast<std::int64_t>(random() % 8000000000ULL) - 4000000000LL;
        if (i % 2)
            value = (i % 4 == 1 ? INT32_MAX : std::int64_t{INT32_MIN}) + static_cast<int>(random() % 21) - 10;
        text = std::to_string(value);
        if (i % 3 == 0 && value >= 0) text.insert(0, "+");
        if (i % 5 == 0) text.insert(text.find_first_of("0123456789"), std::string(random() % 12, '0'));
        ASSERT_EQ(FieldInteger(text), FromChars(text)) << '"' << text << '"';
        ++compared;
    }
    EXPECT_GT(compared, 200000);
}

}  // namespace
}  // namespace morx
