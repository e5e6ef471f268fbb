#include "calc/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace morx {
namespace {

struct Case {
    std::string bytes;
    std::u32string characters;  // empty: no text
};

TEST(Utf8Text, ReadsOnlyTheShortestFormOfACharacter) {
    const Case cases[] = {
        {"208", U"208"},
        {"\xD0\x90\xD1\x8F", U"Ая"},
        {"\xC2\x80", U"\u0080"},              // the smallest of two bytes
        {"\xDF\xBF", U"\u07FF"},              // the largest of two bytes
        {"\xE0\xA0\x80", U"\u0800"},          // the smallest of three
        {"\xED\x9F\xBF", U"\uD7FF"},          // just below the surrogates
        {"\xEE\x80\x80", U"\uE000"},          // just above them
        {"\xF0\x90\x80\x80", U"\U00010000"},  // the smallest of four
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},  // the last character
        {"\xC1\x8E\xC1\x95 208", U""},        // "NU 208" in overlong two-byte forms
        {"\xC0\x80", U""},                    // NUL in two bytes
        {"\xE0\x9F\xBF", U""},                // U+07FF in three bytes
        {"\xF0\x8F\xBF\xBF", U""},            // U+FFFF in four bytes
        {"\xED\xA0\x80", U""},                // a high surrogate
        {"\xED\xBF\xBF", U""},                // a low surrogate
        {"\xF4\x90\x80\x80", U""},            // above U+10FFFF
        {"\xF5\x80\x80\x80", U""},
        {"\xFF", U""},
        {"\x80", U""},  // a continuation byte alone
        {"\xD0", U""},  // cut short
        {"\xE2\x82", U""},
        {"\xD0\x41", U""},  // a lead byte without its continuation
    };
    for (const Case& c : cases) {
        const auto decoded = DecodeUtf8(c.bytes);
        if (c.characters.empty()) {
            EXPECT_FALSE(decoded.has_value()) << testing::PrintToString(c.bytes);
        } else {
            ASSERT_TRUE(decoded.has_value()) << testing::PrintToString(c.bytes);
            EXPECT_EQ(*decoded, c.characters) << testing::PrintToString(c.bytes);
            EXPECT_EQ(EncodeUtf8(*decoded), c.bytes);
        }
    }
}

TEST(Utf8Text, TellsTheLengthOfTheCharacterAtAPosition) {
    const std::string text = "6\xD0\x90\xF0\x9F\x98\x80\xC1\x8E";
    EXPECT_EQ(DecodeUtf8At(text, 0).length, 1u);
    EXPECT_EQ(DecodeUtf8At(text, 1).length, 2u);
    EXPECT_EQ(DecodeUtf8At(text, 1).character, U'А');
    EXPECT_EQ(DecodeUtf8At(text, 3).length, 4u);
    EXPECT_EQ(DecodeUtf8At(text, 4).length, 0u);  // inside a character
    EXPECT_EQ(DecodeUtf8At(text, 7).length, 0u);  // an overlong form
}

}  // namespace
}  // namespace morx
