#pragma once
// UTF-8 as every part of the program reads it: only the shortest form of each character, no
// surrogate halves, nothing above U+10FFFF. A looser reader would let two byte strings that
// look different name the same text, and a marking typed as one could pass a check made on
// the other.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morx {

struct Utf8Character {
    char32_t character = 0;
    std::size_t length = 0;  // bytes; 0: the bytes at the position are not UTF-8
};

// The character that begins at byte `at` of the text (at < text.size()).
Utf8Character DecodeUtf8At(std::string_view text, std::size_t at);

// The text as code points; nullopt when any of it is not UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// Code points as UTF-8; each must be a character (not a surrogate, at most U+10FFFF).
std::string EncodeUtf8(std::u32string_view text);

}  // namespace morx
