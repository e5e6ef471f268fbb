#include "main_state.h"

namespace morx {

std::array<Real6, kMaxPullers> StandardPullerSeries() {
    static const std::array<Real6, kMaxPullers> series = {
        Real6::Nearest(1),  Real6::Nearest(2),  Real6::Nearest(3),  Real6::Nearest(5),
        Real6::Nearest(10), Real6::Nearest(15), Real6::Nearest(30),
    };
    return series;
}

std::optional<std::int32_t> FieldInteger(std::string_view text) {
    // What std::from_chars reads as a whole, with a leading "+" allowed too: read by hand, as
    // the field is read again on every keystroke and its text has a few digits.
    const char* p = text.data();
    const char* const last = p + text.size();
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '+' || *p == '-')) ++p;
    if (p == last) return std::nullopt;
    constexpr std::uint64_t kLargestMagnitude = std::uint64_t{1} << 31;  // of INT32_MIN
    std::uint64_t magnitude = 0;
    for (; p != last; ++p) {
        const auto digit = static_cast<unsigned char>(*p - '0');
        if (digit > 9) return std::nullopt;
        magnitude = magnitude * 10 + digit;
        if (magnitude > kLargestMagnitude) return std::nullopt;  // more digits only make it larger
    }
    if (!negative && magnitude == kLargestMagnitude) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

std::int32_t DiameterValue(const MainState& state) {
    return FieldInteger(state.SpinEdit1Text).value_or(state.MinValue);
}

}  // namespace morx
