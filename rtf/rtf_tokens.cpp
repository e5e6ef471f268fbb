#include "rtf/rtf_tokens.h"

#include <algorithm>
#include <string>

#include "rtf/rtf_reader.h"

namespace morx {
namespace {

// Control words and parameters are limited by RTF itself (32 letters, a 32-bit number).
constexpr qsizetype kMaxWordLetters = 32;
constexpr int kMaxParameterDigits = 10;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view RtfTokens::TakeBytes(qsizetype length) {
    const std::string_view bytes(p_, std::clamp<qsizetype>(length, 0, end_ - p_));
    p_ += bytes.size();
    return bytes;
}

bool RtfTokens::NextStartsWith(std::string_view prefix) const {
    const char* p = p_;
    while (p < end_ && (*p == ' ' || *p == '\r' || *p == '\n')) ++p;
    return std::string_view(p, end_ - p).starts_with(prefix);
}

RtfToken RtfTokens::ControlWord() {
    const char* start = p_;
    while (p_ < end_ && IsLetter(*p_)) {
        if (++p_ - start > kMaxWordLetters) {
            throw RtfError("Документ RTF повреждён: управляющее слово длиннее " +
                           std::to_string(kMaxWordLetters) + " букв");
        }
    }
    const std::string_view name(start, p_ - start);
    bool negative = false;
    if (p_ + 1 < end_ && *p_ == '-' && IsDigit(p_[1])) {
        negative = true;
        ++p_;
    }
    bool hasParameter = false;
    long long value = 0;
    for (int digits = 0; p_ < end_ && IsDigit(*p_); ++digits, ++p_) {
        if (digits == kMaxParameterDigits) {
            throw RtfError("Документ RTF повреждён: числовой параметр длиннее " +
                           std::to_string(kMaxParameterDigits) + " цифр");
        }
        value = value * 10 + (*p_ - '0');
        hasParameter = true;
    }
    if (p_ < end_ && *p_ == ' ') ++p_;  // the space that ends a control word is part of it
    if (negative) value = -value;
    return {.kind = RtfTokenKind::Word,
            .text = name,
            .hasParameter = hasParameter,
            .parameter = static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX))};
}

}  // namespace morx
