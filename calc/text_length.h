#pragma once
// Texts are UTF-8; a length in characters counts code points, not bytes.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace morx {

inline std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a continuation byte
    }));
}

}  // namespace morx
