#pragma once
// The first fixed-point formatting and Real6 decoding of the core, kept unchanged as the
// reference that the exact integer paths must match digit for digit.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/real6.h"

namespace morx::test_support::reference {

constexpr int kExpansionDigits = 18;
constexpr int kMaxSignificant = 10;

struct Decimal {
    bool negative = false;
    std::vector<int> digits;  // significant digits, first non-zero
    int pointPos = 0;         // number of digits before the decimal point (may be <= 0)
};

// The value's decimal expansion to 18 significant digits (glibc prints exactly).
inline Decimal Expand(Working value) {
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
inline void RoundTo(Decimal& d, int keep) {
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

inline std::string ExponentForm(const Decimal& d, std::string_view separator) {
    std::string out = d.negative ? "-" : "";
    out += static_cast<char>('0' + d.digits[0]);
    out += separator;
    for (int i = 1; i < kMaxSignificant; ++i)
        out += static_cast<char>('0' + (i < static_cast<int>(d.digits.size()) ? d.digits[i] : 0));
    char exp[16];
    std::snprintf(exp, sizeof exp, "E+%02d", d.pointPos - 1);
    return out + exp;
}

// The formatting as it was first written, through glibc's exact "%.17Le".
inline std::string ReferenceFormatFixed(Working value, int decimals, std::string_view separator) {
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

inline Working Real6Value(const Real6& r) {
    const Real6::Bytes& b = r.bytes();
    if (b[0] == 0) return 0;
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | b[i];
    const bool negative = (fraction >> 39) & 1;
    fraction &= (std::uint64_t{1} << 39) - 1;
    const Working magnitude =
        std::ldexp(static_cast<Working>((std::uint64_t{1} << 39) | fraction), b[0] - 129 - 39);
    return negative ? -magnitude : magnitude;
}

// Real6::TryNearest through frexp and ldexp; the bytes, or nothing on overflow.
inline std::optional<Real6::Bytes> NearestBytes(Working v) {
    if (std::isnan(v)) return std::nullopt;
    if (v == 0) return Real6::Bytes{};
    if (std::isinf(v)) return std::nullopt;
    const bool negative = std::signbit(v);
    int exp2 = 0;
    const Working m = std::frexp(std::fabs(v), &exp2);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
    std::uint64_t kept = significand >> 24;
    const std::uint64_t dropped = significand & 0xFFFFFF;
    if (dropped >= 0x800000) ++kept;
    int exponent = exp2 - 1 + 129;
    if (kept == (std::uint64_t{1} << 40)) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent < 1) return Real6::Bytes{};
    if (exponent > 255) return std::nullopt;
    std::uint64_t fraction =
        (kept & ((std::uint64_t{1} << 39) - 1)) | (negative ? std::uint64_t{1} << 39 : 0);
    Real6::Bytes b{};
    b[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 1; i <= 5; ++i) {
        b[i] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    return b;
}

}  // namespace morx::test_support::reference
