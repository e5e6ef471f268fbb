#include "reference/measured_size.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "reference/marking_reader.h"

namespace morx {
namespace {

constexpr int kMaxIntegerDigits = 4;  // no catalogue bearing reaches 10 m
constexpr int kMaxDecimals = 3;       // a micrometer's reading

// The separators between the sizes, as UTF-8: the multiplication sign, the Latin and the
// Cyrillic letters x that stand for it on a keyboard, and the asterisk.
constexpr std::string_view kTimes[] = {"\u00D7", "x", "X", "\u0445", "\u0425", "*"};

struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool AtDigit() const { return !AtEnd() && text[pos] >= '0' && text[pos] <= '9'; }
    void SkipBlanks() {
        while (!AtEnd() && text[pos] == ' ') ++pos;
    }
    bool AcceptTimes() {
        for (const std::string_view times : kTimes) {
            if (text.substr(pos).starts_with(times)) {
                pos += times.size();
                return true;
            }
        }
        return false;
    }
    // A number greater than 0: digits, then a point or a comma and its decimals.
    std::optional<std::int64_t> Number() {
        std::int64_t whole = 0;
        int digits = 0;
        for (; AtDigit(); ++pos, ++digits) {
            if (digits == kMaxIntegerDigits) return std::nullopt;
            whole = whole * 10 + (text[pos] - '0');
        }
        if (digits == 0) return std::nullopt;
        std::int64_t micrometres = whole * 1000;
        if (!AtEnd() && (text[pos] == ',' || text[pos] == '.')) {
            ++pos;
            std::int64_t scale = 100;
            int decimals = 0;
            for (; AtDigit(); ++pos, ++decimals, scale /= 10) {
                if (decimals == kMaxDecimals) return std::nullopt;
                micrometres += (text[pos] - '0') * scale;
            }
            if (decimals == 0) return std::nullopt;
        }
        if (micrometres == 0) return std::nullopt;
        return micrometres;
    }
};

std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::optional<MeasuredSize> ReadMeasuredSize(std::string_view query) {
    if (Characters(query) > kMaxMarkingLength) return std::nullopt;
    Cursor at{query};
    MeasuredSize size;
    at.SkipBlanks();
    while (true) {
        const auto number = at.Number();
        if (!number) return std::nullopt;
        size.micrometres[size.count++] = *number;
        at.SkipBlanks();
        if (at.AtEnd()) break;
        if (!at.AcceptTimes()) return std::nullopt;
        at.SkipBlanks();
        if (at.AtEnd() && size.count == 2) break;  // "40×80×" while the width is being typed
        if (size.count == 3) return std::nullopt;
    }
    if (size.count < 2) return std::nullopt;
    return size;
}

void AppendMillimetres(std::string& text, std::int64_t micrometres, std::string_view separator) {
    // Whole millimetres, then the thousandths without their trailing zeros; written in place,
    // since a table with dimensions writes three of these on every line.
    const std::uint64_t magnitude = micrometres < 0 ? 0 - static_cast<std::uint64_t>(micrometres)
                                                    : static_cast<std::uint64_t>(micrometres);
    char whole[24];
    const char* wholeEnd = std::to_chars(whole, whole + sizeof whole, magnitude / 1000).ptr;
    if (micrometres < 0) text += '-';
    text.append(whole, static_cast<std::size_t>(wholeEnd - whole));
    const auto thousandths = static_cast<unsigned>(magnitude % 1000);
    if (thousandths != 0) {
        const char decimals[3] = {static_cast<char>('0' + thousandths / 100),
                                  static_cast<char>('0' + thousandths / 10 % 10),
                                  static_cast<char>('0' + thousandths % 10)};
        std::size_t count = 3;
        while (decimals[count - 1] == '0') --count;
        text.append(separator).append(decimals, count);
    }
}

std::string MillimetresText(std::int64_t micrometres, std::string_view separator) {
    std::string text;
    AppendMillimetres(text, micrometres, separator);
    return text;
}

std::int64_t Micrometres(double millimetres) { return std::llround(millimetres * 1000); }

}  // namespace morx
