#include "entry_parser.h"

#include <charconv>
#include <string>

namespace morx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends the digits at `pos` to `out`; returns how many there were.
std::size_t TakeDigits(std::string_view text, std::size_t& pos, std::string& out) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) out += text[pos++];
    return pos - start;
}

}  // namespace

Real6 ParseEntry(std::string_view text, std::string_view decimalSeparator) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return Real6();
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    // Rewritten with a point, in the form the locale-independent reader takes.
    std::string number;
    std::size_t pos = 0;
    if (text[pos] == '+' || text[pos] == '-') {
        if (text[pos] == '-') number += '-';
        ++pos;
    }
    std::size_t digits = TakeDigits(text, pos, number);
    if (!decimalSeparator.empty() && text.substr(pos, decimalSeparator.size()) == decimalSeparator) {
        pos += decimalSeparator.size();
        number += '.';
        digits += TakeDigits(text, pos, number);
    }
    if (digits == 0) return Real6();
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        number += 'e';
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) number += text[pos++];
        if (TakeDigits(text, pos, number) == 0) return Real6();
    }
    if (pos != text.size()) return Real6();

    Working value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // Out of the working range either way: far too large or far too small gives 0.
    if (error != std::errc() || stop != end) return Real6();
    return Real6::TryNearest(value).value_or(Real6());
}

}  // namespace morx
