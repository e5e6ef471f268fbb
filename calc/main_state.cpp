#include "main_state.h"

#include <charconv>

namespace morx {

std::array<Real6, kMaxPullers> StandardPullerSeries() {
    static const std::array<Real6, kMaxPullers> series = {
        Real6::Nearest(1),  Real6::Nearest(2),  Real6::Nearest(3),  Real6::Nearest(5),
        Real6::Nearest(10), Real6::Nearest(15), Real6::Nearest(30),
    };
    return series;
}

std::optional<std::int32_t> FieldInteger(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;  // from_chars takes "-" but not "+"
    if (first == last || *first == '+' || (first != text.data() && *first == '-')) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::int32_t DiameterValue(const MainState& state) {
    return FieldInteger(state.SpinEdit1Text).value_or(state.MinValue);
}

}  // namespace morx
