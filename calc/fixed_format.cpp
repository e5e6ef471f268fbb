#include "fixed_format.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace morx {

namespace {

constexpr int kExpansionDigits = 18;
constexpr int kMaxSignificant = 10;

struct Decimal {
    bool negative = false;
    int count = 0;     // significant digits held, the first non-zero; none for the value 0
    int pointPos = 1;  // number of digits before the decimal point (may be <= 0)
    std::array<char, kExpansionDigits + 1> digits{};  // digit values 0..9, one spare for rounding
};

// The expansion of any working value to 18 significant digits (glibc prints exactly).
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
        if (*p >= '0' && *p <= '9') d.digits[d.count++] = static_cast<char>(*p - '0');
    d.pointPos = std::atoi(p + 1) + 1;
    if (value == 0) d.count = 0;
    return d;
}

using Wide = unsigned __int128;

// The binary fraction of a value below 1 as a 192-bit fixed-point number, most significant
// word first; NextDigit multiplies it by 10 and returns the digit that leaves the point.
struct Fraction {
    std::uint64_t word[3] = {0, 0, 0};

    // Places `bits` so that its bit 0 weighs 2^-shift (shift 1..192, bits below 2^shift).
    void Set(std::uint64_t bits, int shift) {
        const int low = 192 - shift;  // position of bit 0 counted from the bottom of word[2]
        const int index = 2 - low / 64, offset = low % 64;
        word[index] |= bits << offset;
        if (offset && index > 0) word[index - 1] |= bits >> (64 - offset);
    }
    bool IsZero() const { return (word[0] | word[1] | word[2]) == 0; }
    int NextDigit() {
        if ((word[1] | word[2]) == 0) {  // the usual case: every bit in the top word
            const Wide t = static_cast<Wide>(word[0]) * 10;
            word[0] = static_cast<std::uint64_t>(t);
            return static_cast<int>(t >> 64);
        }
        std::uint64_t carry = 0;
        for (int i = 2; i >= 0; --i) {
            const Wide t = static_cast<Wide>(word[i]) * 10 + carry;
            word[i] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        return static_cast<int>(carry);
    }
};

constexpr std::uint64_t kPow10[] = {1,
                                    10,
                                    100,
                                    1000,
                                    10000,
                                    100000,
                                    1000000,
                                    10000000,
                                    100000000,
                                    1000000000,
                                    10000000000,
                                    100000000000,
                                    1000000000000,
                                    10000000000000,
                                    100000000000000,
                                    1000000000000000,
                                    10000000000000000,
                                    100000000000000000,
                                    1000000000000000000};

// Writes the 18 digits of a number below 10^18, in two independent halves.
void WriteDigits(Decimal& d, std::uint64_t digits) {
    std::uint64_t high = digits / kPow10[9], low = digits % kPow10[9];
    for (int i = 8; i >= 0; --i, high /= 10, low /= 10) {
        d.digits[i] = static_cast<char>(high % 10);
        d.digits[i + 9] = static_cast<char>(low % 10);
    }
    d.count = kExpansionDigits;
}

// The usual magnitudes (2^-25 to 2^39): an integer part below 2^39 and a fraction of at most
// 64 bits (`fraction` / 2^64). The 19 leading digits come from one 64 x 64-bit product.
Decimal ExpandSmall(Decimal d, std::uint64_t integer, std::uint64_t fraction) {
    int digits = 0;  // of the integer part
    while (digits < 12 && integer >= kPow10[digits]) ++digits;
    d.pointPos = digits;
    if (integer == 0) {  // leading zeros after the point, then the first significant digit
        do {
            const Wide t = static_cast<Wide>(fraction) * 10;
            fraction = static_cast<std::uint64_t>(t);
            integer = static_cast<std::uint64_t>(t >> 64);
            --d.pointPos;
        } while (integer == 0);
        ++d.pointPos;
        digits = 1;
    }
    const int rest = kExpansionDigits + 1 - digits;
    const Wide scaled = static_cast<Wide>(fraction) * kPow10[rest];
    const std::uint64_t held = integer * kPow10[rest] + static_cast<std::uint64_t>(scaled >> 64);
    const bool sticky = static_cast<std::uint64_t>(scaled) != 0;
    std::uint64_t rounded = held / 10;
    const int guard = static_cast<int>(held % 10);
    if (guard > 5 || (guard == 5 && (sticky || (rounded & 1)))) ++rounded;
    if (rounded == kPow10[kExpansionDigits]) {  // 999... became 1000...: one more integer digit
        rounded = kPow10[kExpansionDigits - 1];
        ++d.pointPos;
    }
    WriteDigits(d, rounded);
    return d;
}

// The exact expansion of a Real6 to 18 significant digits, rounded to nearest with a tie to
// the even digit as the working-value expansion rounds. value = m * 2^k, m below 2^40 and
// k from -167 to 87, so the integer part fits 128 bits and the fraction 192.
Decimal Expand(Real6 value) {
    Decimal d;
    const Real6::Bytes& b = value.bytes();
    if (b[0] == 0) return d;
    std::uint64_t m = 0;
    for (int i = 5; i >= 1; --i) m = (m << 8) | b[i];
    d.negative = (m >> 39) & 1;
    m = (m & ((std::uint64_t{1} << 39) - 1)) | (std::uint64_t{1} << 39);
    const int k = b[0] - 129 - 39;

    Wide integer = 0;
    Fraction fraction;
    if (k >= 0) {
        integer = static_cast<Wide>(m) << k;
    } else {
        const int shift = -k;
        if (shift < 40) integer = m >> shift;
        fraction.Set(shift < 40 ? m & ((std::uint64_t{1} << shift) - 1) : m, shift);
    }

    if (k < 0 && k >= -64) return ExpandSmall(d, static_cast<std::uint64_t>(integer), fraction.word[0]);

    // Up to 19 significant digits: 18 and the one that decides their rounding, and whether
    // anything non-zero follows that one.
    constexpr int kHeld = kExpansionDigits + 1;
    char held[kHeld];
    int count = 0;
    bool sticky = false;
    if (integer != 0) {
        char reversed[40];
        int n = 0;
        while (integer > UINT64_MAX) {
            reversed[n++] = static_cast<char>(integer % 10);
            integer /= 10;
        }
        for (auto small = static_cast<std::uint64_t>(integer); small != 0; small /= 10)
            reversed[n++] = static_cast<char>(small % 10);
        d.pointPos = n;
        for (int i = n - 1; i >= 0; --i) {
            if (count < kHeld) {
                held[count++] = reversed[i];
            } else if (reversed[i] != 0) {
                sticky = true;
            }
        }
    } else {
        d.pointPos = 0;
        while (!fraction.IsZero()) {  // leading zeros after the point
            const int digit = fraction.NextDigit();
            if (digit != 0) {
                held[count++] = static_cast<char>(digit);
                break;
            }
            --d.pointPos;
        }
    }
    while (count < kHeld && !fraction.IsZero()) held[count++] = static_cast<char>(fraction.NextDigit());
    sticky = sticky || !fraction.IsZero();
    while (count < kHeld) held[count++] = 0;

    const char guard = held[kExpansionDigits];
    bool up = guard > 5 || (guard == 5 && (sticky || (held[kExpansionDigits - 1] & 1)));
    for (int i = kExpansionDigits - 1; i >= 0; --i) {
        d.digits[i] = static_cast<char>(held[i] + (up ? 1 : 0));
        up = d.digits[i] == 10;
        if (up) d.digits[i] = 0;
    }
    if (up) {  // 999... became 1000...: one more integer digit
        d.digits[0] = 1;
        ++d.pointPos;
    }
    d.count = kExpansionDigits;
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero; keep may be <= 0.
void RoundTo(Decimal& d, int keep) {
    if (keep >= d.count) return;
    const bool up = keep >= 0 && d.digits[keep] >= 5;
    d.count = std::max(keep, 0);
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == 9) d.digits[i--] = 0;
    if (i >= 0) {
        ++d.digits[i];
    } else {  // all nines: a new leading 1
        std::memmove(d.digits.data() + 1, d.digits.data(), d.count);
        d.digits[0] = 1;
        ++d.count;
        ++d.pointPos;
    }
}

void AppendExponentForm(std::string& out, const Decimal& d, std::string_view separator) {
    if (d.negative) out += '-';
    out += static_cast<char>('0' + d.digits[0]);
    out += separator;
    for (int i = 1; i < kMaxSignificant; ++i) out += static_cast<char>('0' + (i < d.count ? d.digits[i] : 0));
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E+%02d", d.pointPos - 1);
    out += exponent;
}

void AppendDecimal(std::string& out, Decimal d, int decimals, std::string_view separator) {
    RoundTo(d, std::min(d.pointPos + decimals, kMaxSignificant));
    if (d.pointPos > kMaxSignificant && d.count > 0) return AppendExponentForm(out, d, separator);

    auto digitAt = [&](int pos) {  // pos counts from the first significant digit
        return pos >= 0 && pos < d.count ? static_cast<char>('0' + d.digits[pos]) : '0';
    };
    const bool zero = d.count == 0;
    if (d.negative && !zero) out += '-';
    if (zero || d.pointPos <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < d.pointPos; ++i) out += digitAt(i);
    }
    if (decimals > 0) {
        out += separator;
        for (int i = 0; i < decimals; ++i) out += zero ? '0' : digitAt(d.pointPos + i);
    }
}

// Whether the shown digits go up for a rest beyond them of `rest` / 2^64, `shown` the digits
// kept: exactly when the rest, taken to the 18 significant digits of the expansion, is at least
// one half. With n digits of that rest the tie of the expansion rounds to the even 5·10^(n-1),
// so the test is rest >= 1/2 - 1/2·10^-n, made exactly in 128-bit integers.
bool ExpansionRoundsUp(std::uint64_t rest, std::uint64_t shown) {
    int digits = 0;
    while (digits < 9 && shown >= kPow10[digits]) ++digits;
    const int restDigits = kExpansionDigits - (shown == 0 ? 0 : digits);
    return 2 * static_cast<Wide>(rest) * kPow10[restDigits] >= static_cast<Wide>(kPow10[restDigits] - 1)
                                                                   << 64;
}

// "00" to "99": the two digits of n below 100, written just before p; returns their start.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

char* WritePair(char* p, std::uint64_t n) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[2 * n], 2);
    return p;
}

}  // namespace

// The two roundings of the general path collapse into one test of the rest beyond the shown
// digits. With at most nine shown digits the rest has at least nine, so the test's threshold
// lies between 1/2 - 1/2·10^-9 and 1/2: a rest below that band stays, one of at least a half
// goes up, and only the few in between need the digits counted. (With 40 significant bits and
// at most four decimals no rest comes that close to a half without being it, so the test
// decides as a plain rest >= 1/2 would; it is written out so as not to depend on that.)
char* WriteUsualFixed(char* end, const Real6& value, int decimals, std::string_view separator) {
    const std::uint64_t bits = value.Packed();
    const int shift = 129 + 39 - static_cast<int>(bits & 0xFF);  // value = m / 2^shift
    if ((bits & 0xFF) == 0 || shift < 1 || shift > 64 || decimals < 0 || decimals > 4 ||
        separator.size() > kUsualSeparatorBytes)
        return nullptr;
    const bool negative = (bits >> 47) & 1;
    const std::uint64_t m = ((bits >> 8) & ((std::uint64_t{1} << 39) - 1)) | (std::uint64_t{1} << 39);
    const std::uint64_t integer = shift < 40 ? m >> shift : 0;
    const std::uint64_t fraction = (shift < 40 ? m & ((std::uint64_t{1} << shift) - 1) : m) << (64 - shift);

    const Wide scaled = static_cast<Wide>(fraction) * kPow10[decimals];
    std::uint64_t shown = integer * kPow10[decimals] + static_cast<std::uint64_t>(scaled >> 64);
    if (shown >= kPow10[9]) return nullptr;
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    constexpr std::uint64_t kBand = kHalf / kPow10[9] + 1;  // above 2^64 · 1/2·10^-9
    const auto rest = static_cast<std::uint64_t>(scaled);
    if (rest >= kHalf || (rest >= kHalf - kBand && ExpansionRoundsUp(rest, shown))) ++shown;

    // Backwards, two digits at a time where two are left: the decimals, the separator, then
    // the integer part, at least its one digit.
    char* p = end;
    std::uint64_t left = shown;
    int i = 0;
    for (; i + 2 <= decimals; i += 2, left /= 100) p = WritePair(p, left % 100);
    if (i < decimals) {
        *--p = static_cast<char>('0' + left % 10);
        left /= 10;
    }
    if (decimals > 0) {
        for (std::size_t k = separator.size(); k > 0; --k) *--p = separator[k - 1];
    }
    for (; left >= 100; left /= 100) p = WritePair(p, left % 100);
    if (left >= 10) {
        p = WritePair(p, left);
    } else {
        *--p = static_cast<char>('0' + left);
    }
    if (negative && shown != 0) *--p = '-';
    return p;
}

std::string FormatFixed(Working value, int decimals, std::string_view separator) {
    std::string out;
    AppendDecimal(out, Expand(value), decimals, separator);
    return out;
}

void AppendFixed(std::string& out, const Real6& value, int decimals, std::string_view separator) {
    char text[kUsualFixedRoom];
    char* const end = text + sizeof text;
    if (const char* first = WriteUsualFixed(end, value, decimals, separator)) {
        out.append(first, static_cast<std::size_t>(end - first));
        return;
    }
    AppendDecimal(out, Expand(value), decimals, separator);
}

std::string FormatCapacity(Real6 capacity, std::string_view separator) {
    std::string text;
    AppendCapacity(text, capacity, separator);
    return text;
}

void AppendCapacity(std::string& out, Real6 capacity, std::string_view separator) {
    const std::size_t start = out.size();
    AppendFixed(out, capacity, 2, separator);
    if (out.find('E', start) != std::string::npos) return;  // exponent form has no decimals to trim
    if (out.size() > start && out.back() == '0') {
        out.pop_back();
        if (out.size() > start && out.back() == '0') out.erase(out.size() - 1 - separator.size());
    }
}

}  // namespace morx
