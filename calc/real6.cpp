#include "real6.h"

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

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
    return FromSignificand(negative, significand, exp2);
}

// Inline: on the force's path the optional then never reaches memory.
inline std::optional<Real6> Real6::FromSignificand(bool negative, std::uint64_t significand, int exp2) {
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
    const std::uint64_t fraction = (kept & (kHiddenBit - 1)) | (negative ? kHiddenBit : 0);
    return FromPacked(static_cast<std::uint64_t>(exponent) | (fraction << 8));
}

Real6 Real6::Nearest(Working v) {
    if (auto r = TryNearest(v)) return *r;
    throw std::overflow_error("Floating point overflow");
}

namespace {

using Wide = unsigned __int128;

// Rounds a non-zero 128-bit magnitude to its 64 leading bits, nearest, a tie to even (the
// working precision's rounding), the leading bit at bit 63; `exponent` follows the weight of
// bit 0. Lifted first so that the leading bit is bit 127: the kept bits are then the high word
// and the dropped ones the low word, with no shift or mask that depends on the length.
inline std::uint64_t RoundToWorking(Wide m, int& exponent) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    const int lift = high ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(m));
    m <<= lift;
    exponent += 64 - lift;
    auto kept = static_cast<std::uint64_t>(m >> 64);
    const auto dropped = static_cast<std::uint64_t>(m);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (dropped > kHalf || (dropped == kHalf && (kept & 1))) {
        if (++kept == 0) {  // rounding carried into a new leading bit
            kept = kHalf;
            ++exponent;
        }
    }
    return kept;
}

// The sum of the product rounded to 64 bits, as the working precision rounds it, and the
// addend: exact where it fits 128 bits, otherwise the larger operand at bit 126 and the smaller
// aligned below it, its bits lost below bit 0 kept as one sticky bit (62 bits of room stay below
// the last bit of the larger: more than rounding to 64 bits needs to tell nearer, farther and
// tie). `negative` comes in as the product's sign and leaves as the sum's; `exponent` is the
// weight of the sum's bit 0. Out of line: the diameters of every series take the shorter path.
[[gnu::noinline]] Wide RoundedProductPlus(std::uint64_t aSignificand, std::uint64_t ud, bool& negative,
                                          std::uint64_t bSignificand, int bExponent, bool addendNegative,
                                          int& exponent) {
    int productExponent = exponent;
    std::uint64_t product = RoundToWorking(static_cast<Wide>(aSignificand) * ud, productExponent);
    exponent = productExponent;
    if (bSignificand == 0) return product;
    std::uint64_t addend = bSignificand << 24;
    int addendExponent = bExponent - 24;
    if (addendExponent > productExponent || (addendExponent == productExponent && addend > product)) {
        std::swap(product, addend);
        std::swap(productExponent, addendExponent);
        std::swap(negative, addendNegative);
    }
    const int gap = productExponent - addendExponent;
    Wide aligned = 1;
    if (gap <= 63) {
        aligned = static_cast<Wide>(addend) << (63 - gap);
    } else if (gap < 127) {
        const int shift = gap - 63;
        aligned = (addend >> shift) | ((addend & ((std::uint64_t{1} << shift) - 1)) != 0);
    }
    const Wide larger = static_cast<Wide>(product) << 63;
    exponent = productExponent - 63;
    return negative == addendNegative ? larger + aligned : larger - aligned;
}

}  // namespace

std::uint64_t Real6::MultiplyAddPacked(std::uint64_t aPacked, std::int32_t d, std::uint64_t bPacked) {
    const std::uint64_t ud =
        d < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(d) : static_cast<std::uint64_t>(d);
    const bool aZero = (aPacked & 0xFF) == 0, bZero = (bPacked & 0xFF) == 0;
    // The sum adds 0 to a value already in the format.
    if (aZero || d == 0) return bZero ? 0 : bPacked;
    // Each operand as significand * 2^exponent, the exponent the weight of the significand's
    // bit 0; a zero addend as the significand 0.
    const std::uint64_t aBits = aPacked >> 8, bBits = bPacked >> 8;
    const std::uint64_t aSignificand = kHiddenBit | (aBits & (kHiddenBit - 1));
    const std::uint64_t bSignificand = bZero ? 0 : kHiddenBit | (bBits & (kHiddenBit - 1));
    const int aExponent = static_cast<int>(aPacked & 0xFF) - kBias - kFractionBits;
    const int bExponent = bZero ? aExponent : static_cast<int>(bPacked & 0xFF) - kBias - kFractionBits;
    const bool addendNegative = ((bBits >> kFractionBits) & 1) != 0;
    bool negative = (((aBits >> kFractionBits) & 1) != 0) != (d < 0);

    // Every diameter a series has: below 2^24 the product of a 40-bit significand fits 64 bits,
    // so the working precision holds it without rounding; with exponents at most 63 apart the
    // exact sum then fits 128 bits, and the sum's rounding to 64 bits is the only one before
    // Real6's.
    int exponent = aExponent;
    Wide sum = 0;
    const int apart = aExponent - bExponent;
    if (ud < (std::uint64_t{1} << 24) && apart <= 63 && apart >= -63) {
        sum = aSignificand * ud;
        Wide addend = bSignificand;
        if (apart >= 0) {
            sum <<= apart;
            exponent = bExponent;
        } else {
            addend <<= -apart;
        }
        if (negative == addendNegative) {
            sum += addend;
        } else if (sum >= addend) {
            sum -= addend;
        } else {
            sum = addend - sum;
            negative = addendNegative;
        }
    } else {
        sum =
            RoundedProductPlus(aSignificand, ud, negative, bSignificand, bExponent, addendNegative, exponent);
    }
    if (sum == 0) return 0;
    const std::uint64_t significand = RoundToWorking(sum, exponent);
    if (auto r = FromSignificand(negative, significand, exponent + 64)) return r->Packed();
    throw std::overflow_error("Floating point overflow");
}

}  // namespace morx
