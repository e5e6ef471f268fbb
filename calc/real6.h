#pragma once
// The 6-byte real in which every coefficient, capacity and computed force is held,
// and in which the settings file stores the puller series.
//
// Byte 0 is the binary exponent biased by 129 (0 means the value 0); bytes 1..5 hold
// a 39-bit fraction, least significant byte first; bit 7 of byte 5 is the sign.
// value = (-1)^sign * (1 + fraction / 2^39) * 2^(exponent - 129)

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace morx {

// All arithmetic runs in x87 extended precision: 64-bit significand, round to nearest even.
using Working = long double;
#if defined(__x86_64__) || defined(__i386__)
static_assert(std::numeric_limits<Working>::digits == 64, "the working type must be x87 80-bit extended");
#endif
static_assert(std::endian::native == std::endian::little, "Real6 bytes are read as a little-endian number");

class Real6 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    constexpr Real6() = default;  // zero
    static constexpr Real6 FromBytes(const Bytes& b) { return Real6(b); }

    // Nearest Real6 (40 significant bits, a tie goes to the larger magnitude; values below
    // the smallest exponent become 0). Empty when the value is too large for the format.
    static std::optional<Real6> TryNearest(Working v);
    // As TryNearest, but an overflow throws std::overflow_error.
    static Real6 Nearest(Working v);
    // Nearest(a * d + b) as the working precision computes it, the product and then the sum
    // each rounded to 64 bits (nearest, a tie to even), but formed exactly in integers: a
    // 40-bit significand times a 32-bit integer fits 128 bits, and the result reads no
    // floating-point register back through memory. Throws as Nearest on overflow.
    static Real6 MultiplyAdd(Real6 a, std::int32_t d, Real6 b) {
        return FromPacked(MultiplyAddPacked(a.Packed(), d, b.Packed()));
    }

    const Bytes& bytes() const { return bytes_; }
    // The six bytes as one number, byte 0 (the exponent) lowest. Read as a 4-byte and a 2-byte
    // part, the way a Real6 is written and copied: each load then takes its bytes straight
    // from the store before it, where one wide load over narrower stores would wait for them
    // to reach the cache, and six byte loads cost a dozen instructions.
    std::uint64_t Packed() const {
        std::uint32_t low = 0;
        std::uint16_t high = 0;
        std::memcpy(&low, bytes_.data(), sizeof low);
        std::memcpy(&high, bytes_.data() + sizeof low, sizeof high);
        return std::uint64_t{low} | std::uint64_t{high} << 32;
    }
    // Bytes 1..5 as one number, byte 1 the lowest: the sign bit above the 39-bit fraction.
    std::uint64_t FractionBits() const { return Packed() >> 8; }
    Working value() const;  // exact: 40 bits fit the 64-bit significand
    bool IsZero() const { return bytes_[0] == 0; }

    // Ordered as their values, worked out from the bits alone: every comparison of a puller
    // series with a force stays in integers.
    friend bool operator==(const Real6& a, const Real6& b) { return a.OrderKey() == b.OrderKey(); }
    friend std::partial_ordering operator<=>(const Real6& a, const Real6& b) {
        return a.OrderKey() <=> b.OrderKey();
    }

    // Rises with the value: the exponent above the 39-bit fraction, negated for a negative
    // value; 0 for every zero. Worked out once, it serves many comparisons with one value.
    std::int64_t OrderKey() const {
        if (bytes_[0] == 0) return 0;
        const std::uint64_t fraction = FractionBits();
        const auto magnitude = static_cast<std::int64_t>((std::uint64_t{bytes_[0]} << 39) |
                                                         (fraction & ((std::uint64_t{1} << 39) - 1)));
        return (fraction >> 39) & 1 ? -magnitude : magnitude;
    }

private:
    // MultiplyAdd on the bytes as Packed() holds them. The result comes back as a number and is
    // stored by the inline MultiplyAdd as two parts: a six-byte value returned in a register is
    // stored one byte at a time, and the next read of it would wait for all six stores.
    static std::uint64_t MultiplyAddPacked(std::uint64_t a, std::int32_t d, std::uint64_t b);
    // The Real6 of Packed()'s number, written as a 4-byte and a 2-byte part.
    static Real6 FromPacked(std::uint64_t packed) {
        const auto low = static_cast<std::uint32_t>(packed);
        const auto high = static_cast<std::uint16_t>(packed >> 32);
        Real6 r;
        std::memcpy(r.bytes_.data(), &low, sizeof low);
        std::memcpy(r.bytes_.data() + sizeof low, &high, sizeof high);
        return r;
    }
    // The nearest Real6 to (significand / 2^64) * 2^exp2, the significand's top bit set.
    static std::optional<Real6> FromSignificand(bool negative, std::uint64_t significand, int exp2);
    constexpr explicit Real6(const Bytes& b) : bytes_(b) {}
    Bytes bytes_{};
};

}  // namespace morx
