#include "real6.h"

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace morx {

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;

// The x87 extended format, as it lies in memory on x86: the 64-bit significand with its
// explicit integer bit, then the sign and the 15-bit exponent biased by 16383. Reading it
// directly is exact and cheaper than frexp and ldexp.
#if defined(__x86_64__) || defined(__i386__)
constexpr bool kX87Layout = true;
#else
constexpr bool kX87Layout = false;
#endif
constexpr int kExtendedBias = 16383;

struct Extended {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

Extended Bits(Working v) {
    Extended e;
    std::memcpy(&e.significand, &v, 8);
    std::memcpy(&e.signAndExponent, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
    return e;
}

// 2^(exponent - 129 - 39) for every exponent byte: the weight of the lowest bit of the 40-bit
// significand. Powers of two, so the products with it are exact.
constexpr std::array<Working, 256> kLowestBitWeight = [] {
    std::array<Working, 256> weight{};
    Working w = 1;
    for (int i = 0; i < kBias + kFractionBits - 1; ++i) w /= 2;
    for (int exponent = 1; exponent <= 255; ++exponent, w *= 2) weight[exponent] = w;
    return weight;
}();

}  // namespace

Working Real6::value() const {
    if (bytes_[0] == 0) return 0;
    const std::uint64_t fraction = FractionBits();
    const bool negative = (fraction >> kFractionBits) & 1;
    // An integer conversion and a scaling by a power of two: exact, and no library call.
    const Working magnitude =
        static_cast<Working>(static_cast<std::int64_t>(kHiddenBit | (fraction & (kHiddenBit - 1)))) *
        kLowestBitWeight[bytes_[0]];
    return negative ? -magnitude : magnitude;
}

std::optional<Real6> Real6::TryNearest(Working v) {
    // |v| = (significand / 2^64) * 2^exp2 with the significand's top bit set.
    bool negative = false;
    int exp2 = 0;
    std::uint64_t significand = 0;
    if constexpr (kX87Layout) {
        const Extended bits = Bits(v);
        const int biased = bits.signAndExponent & 0x7FFF;
        if (biased == 0x7FFF) return std::nullopt;  // infinite or NaN
        if (biased == 0) return Real6();            // 0, or subnormal: far below the smallest exponent
        negative = bits.signAndExponent >> 15;
        significand = bits.significand;
        exp2 = biased - kExtendedBias + 1;
    } else {
        if (std::isnan(v) || std::isinf(v)) return std::nullopt;
        if (v == 0) return Real6();
        negative = std::signbit(v);
        const Working m = std::frexp(std::fabs(v), &exp2);  // m in [0.5, 1)
        significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
    }
    // Keep the 40 leading bits.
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
