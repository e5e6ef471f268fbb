#include "real6.h"

#include <cmath>
#include <stdexcept>

namespace morx {

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
}  // namespace

Working Real6::value() const {
    if (bytes_[0] == 0) return 0;
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
    const bool negative = (fraction >> kFractionBits) & 1;
    fraction &= kHiddenBit - 1;
    const Working magnitude =
        std::ldexp(static_cast<Working>(kHiddenBit | fraction), bytes_[0] - kBias - kFractionBits);
    return negative ? -magnitude : magnitude;
}

std::optional<Real6> Real6::TryNearest(Working v) {
    if (std::isnan(v)) return std::nullopt;
    if (v == 0) return Real6();
    if (std::isinf(v)) return std::nullopt;
    const bool negative = std::signbit(v);
    int exp2 = 0;
    const Working m = std::frexp(std::fabs(v), &exp2);  // m in [0.5, 1): |v| = m * 2^exp2
    // The 64-bit significand of m as an integer; keep its 40 leading bits.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
    std::uint64_t kept = significand >> 24;
    const std::uint64_t dropped = significand & 0xFFFFFF;
    if (dropped >= 0x800000) ++kept;  // nearest, a tie to the larger magnitude
    int exponent = exp2 - 1 + kBias;  // |v| = 1.f * 2^(exp2 - 1)
    if (kept == (kHiddenBit << 1)) {  // rounding carried into a new leading bit
        kept >>= 1;
        ++exponent;
    }
    if (exponent < 1) return Real6();  // below the smallest exponent: underflow to 0
    if (exponent > 255) return std::nullopt;
    std::uint64_t fraction = (kept & (kHiddenBit - 1)) | (negative ? kHiddenBit : 0);
    Bytes b{};
    b[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 1; i <= 5; ++i) {
        b[i] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    return Real6(b);
}

Real6 Real6::Nearest(Working v) {
    if (auto r = TryNearest(v)) return *r;
    throw std::overflow_error("Floating point overflow");
}

}  // namespace morx
