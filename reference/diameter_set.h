#pragma once
// A set of bore diameters in millimetres, written in the notation of the designation
// table: "20-50, 60, 140-180 by 10, 220-360 by 20". A range a-b holds a, a+5, ..., b;
// "by 10" and "by 20" widen the step. The text is expanded when the program is compiled,
// so a malformed list (bad separator, a range running backwards or past its end) does not
// compile.

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace morx {

class DiameterSet {
public:
    static constexpr std::int32_t kLimit = 1024;  // diameters 0..1023 can be held

    constexpr void Insert(std::int32_t d) {
        if (d < 0 || d >= kLimit) throw "diameter outside the set's capacity";
        words_[d / 64] |= std::uint64_t{1} << (d % 64);
    }
    constexpr bool Contains(std::int32_t d) const {
        return d >= 0 && d < kLimit && ((words_[d / 64] >> (d % 64)) & 1) != 0;
    }
    // Calls visit(d) for every diameter of the set, smallest first.
    template <typename Visit>
    constexpr void ForEach(Visit visit) const {
        for (std::size_t word = 0; word < words_.size(); ++word) {
            for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
                visit(static_cast<std::int32_t>(word * 64 + std::countr_zero(bits)));
            }
        }
    }

private:
    std::array<std::uint64_t, kLimit / 64> words_{};
};

namespace diameter_notation {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the whole number at text[pos], moving pos past it.
constexpr std::int32_t ReadNumber(std::string_view text, std::size_t& pos) {
    if (pos >= text.size() || !IsDigit(text[pos])) throw "a number is expected";
    std::int32_t value = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        value = value * 10 + (text[pos++] - '0');
        if (value >= DiameterSet::kLimit) throw "diameter too large";
    }
    return value;
}

// Consumes word at text[pos] when it is there.
constexpr bool Accept(std::string_view text, std::size_t& pos, std::string_view word) {
    if (text.substr(pos, word.size()) != word) return false;
    pos += word.size();
    return true;
}

}  // namespace diameter_notation

consteval DiameterSet Diameters(std::string_view text) {
    using namespace diameter_notation;
    DiameterSet set;
    std::size_t pos = 0;
    do {
        const std::int32_t first = ReadNumber(text, pos);
        std::int32_t last = first;
        std::int32_t step = 5;
        if (Accept(text, pos, "-")) {
            last = ReadNumber(text, pos);
            if (Accept(text, pos, " by ")) {
                step = ReadNumber(text, pos);
                if (step != 10 && step != 20) throw "a range steps by 10 or by 20";
            }
            if (last <= first || (last - first) % step != 0) throw "a range must end on its step";
        }
        for (std::int32_t d = first; d <= last; d += step) set.Insert(d);
    } while (Accept(text, pos, ", "));
    if (pos != text.size()) throw "unexpected text in a diameter list";
    return set;
}

}  // namespace morx
