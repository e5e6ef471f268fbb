#include "fixed_format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace morx {

namespace {

constexpr int kExpansionDigits = 18;
constexpr int kMaxSignificant = 10;

struct Decimal {
    bool negative = false;
    std::vector<int> digits;  // significant digits, first non-zero
    int pointPos = 0;         // number of digits before the decimal point (may be <= 0)
};

// The value's decimal expansion to 18 significant digits (glibc prints exactly).
Decimal Expand(Working value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", kExpansionDigits - 1, value);
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p - '0');
    d.pointPos = std::atoi(p + 1) + 1;
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero; keep may be <= 0.
void RoundTo(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    const bool up = keep >= 0 && d.digits[keep] >= 5;
    d.digits.resize(keep < 0 ? 0 : keep);
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == 9) d.digits[i--] = 0;
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits.insert(d.digits.begin(), 1);
        ++d.pointPos;
    }
}

std::string ExponentForm(const Decimal& d, std::string_view separator) {
    std::string out = d.negative ? "-" : "";
    out += static_cast<char>('0' + d.digits[0]);
    out += separator;
    for (int i = 1; i < kMaxSignificant; ++i)
        out += static_cast<char>('0' + (i < static_cast<int>(d.digits.size()) ? d.digits[i] : 0));
    char exp[16];
    std::snprintf(exp, sizeof exp, "E+%02d", d.pointPos - 1);
    return out + exp;
}

}  // namespace

std::string FormatFixed(Working value, int decimals, std::string_view separator) {
    Decimal d = Expand(value);
    if (value == 0) d.digits.clear();
    RoundTo(d, std::min(d.pointPos + decimals, kMaxSignificant));
    if (d.pointPos > kMaxSignificant && !d.digits.empty()) return ExponentForm(d, separator);

    auto digitAt = [&](int pos) {  // pos counts from the first significant digit
        return pos >= 0 && pos < static_cast<int>(d.digits.size()) ? char('0' + d.digits[pos]) : '0';
    };
    const bool zero = d.digits.empty();
    std::string out = d.negative && !zero ? "-" : "";
    if (zero || d.pointPos <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < d.pointPos; ++i) out += digitAt(i);
    }
    if (decimals > 0) {
        out += separator;
        for (int i = 0; i < decimals; ++i) out += zero ? '0' : digitAt(d.pointPos + i);
    }
    return out;
}

std::string FormatCapacity(Real6 capacity, std::string_view separator) {
    std::string text = FormatFixed(capacity.value(), 2, separator);
    if (text.find('E') != std::string::npos) return text;  // exponent form has no decimals to trim
    if (!text.empty() && text.back() == '0') {
        text.pop_back();
        if (!text.empty() && text.back() == '0') text.erase(text.size() - 1 - separator.size());
    }
    return text;
}

}  // namespace morx
