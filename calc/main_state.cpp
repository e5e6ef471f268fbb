#include "main_state.h"

#include <cstdint>

namespace morx {

std::array<Real6, kMaxPullers> StandardPullerSeries() {
    static const std::array<Real6, kMaxPullers> series = {
        Real6::Nearest(1),  Real6::Nearest(2),  Real6::Nearest(3),  Real6::Nearest(5),
        Real6::Nearest(10), Real6::Nearest(15), Real6::Nearest(30),
    };
    return series;
}

namespace {

constexpr std::int64_t kNotAnInteger = INT64_MIN;

// FieldInteger's value, or kNotAnInteger: what std::from_chars reads as a whole, with a leading
// "+" allowed too. Read by hand, as the diameter field is read again on every keystroke and its
// text has a few digits; a plain number comes back in a register, where an optional is written
// to memory in two parts and read back in one, which waits for both.
inline std::int64_t ReadInteger(std::string_view text) {
    const char* p = text.data();
    const char* const last = p + text.size();
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '+' || *p == '-')) ++p;
    if (p == last) return kNotAnInteger;
    constexpr std::uint64_t kLargestMagnitude = std::uint64_t{1} << 31;  // of INT32_MIN
    std::uint64_t magnitude = 0;
    for (; p != last; ++p) {
        const auto digit = static_cast<unsigned char>(*p - '0');
        if (digit > 9) return kNotAnInteger;
        magnitude = magnitude * 10 + digit;
        if (magnitude > kLargestMagnitude) return kNotAnInteger;  // more digits only make it larger
    }
    if (!negative && magnitude == kLargestMagnitude) return kNotAnInteger;
    return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::optional<std::int32_t> FieldInteger(std::string_view text) {
    const std::int64_t value = ReadInteger(text);
    if (value == kNotAnInteger) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t DiameterValue(const MainState& state) {
    const std::int64_t value = ReadInteger(state.SpinEdit1Text);
    return value == kNotAnInteger ? state.MinValue : static_cast<std::int32_t>(value);
}

}  // namespace morx
