#pragma once
#include <string_view>

namespace morx::test_support {

// True when text has the shape of pattern, in which '#' stands for any digit and every
// other character for itself.
inline bool MatchesPattern(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool ok = pattern[i] == '#' ? text[i] >= '0' && text[i] <= '9' : text[i] == pattern[i];
        if (!ok) return false;
    }
    return true;
}

}  // namespace morx::test_support
